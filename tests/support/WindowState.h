// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include "forms/ControlNames.h"
#include "loadout/PylonGroups.h"
#include "tests/support/Editor.h"
#include "ui/CheckListBox.h"

namespace testsupport {

/** the title as the window's frame shows it: Qt's "[*]" placeholder becomes "*" or nothing */
inline QString ShownTitle(QWidget& window) {
  window.winId();  // the platform window carries the shown title, so it must exist
  return window.windowHandle()->title();
}

/** the group a pylon 1..9 belongs to */
constexpr int GroupOfPylon(int pylon) { return pylon <= 5 ? pylon - 1 : 9 - pylon; }

/** the names of all 21 rack boxes, pylon by pylon */
inline QStringList AllRackBoxNames() {
  QStringList names;
  for (int pylon = 1; pylon <= 9; ++pylon) {
    const int positions = loadout::PylonGroups[GroupOfPylon(pylon)].Positions;
    for (int position = 1; position <= positions; ++position) names << RackBoxName(pylon, position);
  }
  return names;
}

/** the rack boxes that are checked, as "Pylon<p><k>" in pylon order */
inline QStringList CheckedBoxes(const Editor& editor) {
  QStringList names;
  for (const QString& name : AllRackBoxNames())
    if (editor.Box(name)->isChecked()) names << name;
  return names;
}

/** the rack boxes that are enabled, as "Pylon<p><k>" in pylon order */
inline QStringList EnabledBoxes(const Editor& editor) {
  QStringList names;
  for (const QString& name : AllRackBoxNames())
    if (editor.Box(name)->isEnabled()) names << name;
  return names;
}

/** the texts of the checked list entries, in list order */
inline QStringList MarkedTexts(const Editor& editor) {
  QStringList texts;
  const ui::CheckListBox* list = editor.List();
  for (int index = 0; index < list->Count(); ++index)
    if (list->Checked(index)) texts << list->item(index)->text();
  return texts;
}

/** the indexes of the checked list entries, in list order */
inline QList<int> MarkedIndexes(const Editor& editor) {
  QList<int> indexes;
  const ui::CheckListBox* list = editor.List();
  for (int index = 0; index < list->Count(); ++index)
    if (list->Checked(index)) indexes << index;
  return indexes;
}

}  // namespace testsupport
