// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ChangeSummary.h"

#include <QCoreApplication>
#include <QStringList>

#include "loadout/Changes.h"

namespace {

QString PylonsText(int g) {
  const loadout::PylonGroup& group = loadout::PylonGroups.at(static_cast<std::size_t>(g));
  if (group.RightPylon == 0)
    return QCoreApplication::translate("ChangeSummary", "pylon %1").arg(group.LeftPylon);
  return QCoreApplication::translate("ChangeSummary", "pylons %1 and %2")
      .arg(group.LeftPylon)
      .arg(group.RightPylon);
}

}  // namespace

QString ChangedPylons(const loadout::BlockSet& before, const loadout::BlockSet& after) {
  QStringList pylons;
  for (const int g : loadout::ChangedGroups(before, after)) pylons << PylonsText(g);
  return pylons.join(QCoreApplication::translate("ChangeSummary", ", "));
}

int ChangedGroupCount(const loadout::BlockSet& before, const loadout::BlockSet& after) {
  return static_cast<int>(loadout::ChangedGroups(before, after).size());
}

QString ChangeDetails(const loadout::BlockSet& before, const loadout::BlockSet& after) {
  QStringList lines;
  for (const std::string& line :
       loadout::ChangeLines(before, after, loadout::GroupNaming::WithPylons))
    lines << QString::fromStdString(line);
  return lines.join('\n');
}
