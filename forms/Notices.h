// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include "loadout/History.h"
#include "loadout/LoadFile.h"

/**
 * The words of the notices that tell what a command did, one line each. Files are named as
 * the user chose them, by their name without the folder; `index` is a weapon's catalogue
 * index, `g` a group.
 */
class Notices {
  Q_DECLARE_TR_FUNCTIONS(Notices)

 public:
  static QString Read(const QString& path, const loadout::BlockSet& blocks);
  /** Read of a file that can be read but not written */
  static QString ReadOnlyRead(const QString& path, const loadout::BlockSet& blocks);
  /** `backup`: the backup this save made, as the core named it; empty for none */
  static QString Saved(const QString& path, const QString& backup);
  /** Update: `racks` is the count the slot took, or held already when `changed` is false */
  static QString Updated(int index, int g, int racks, bool changed);
  static QString UpdateNotLoaded(int index, int g);
  /** a click in the weapon list: the weapon added with `racks`, or removed from every slot */
  static QString Added(int index, int g, int racks);
  static QString Removed(int index, int g);
  static QString UpdateWithoutWeapon();
  static QString Imported(const QString& path, int groups, bool changed);
  /** Export to `path`; its folder is named in full where it is not that of `loadDataFile` */
  static QString Exported(const QString& path, const QString& loadDataFile);
  static QString Restored(const QString& originalPath);
  static QString Copied(int g);
  static QString Pasted(int g, bool changed);
  /** `step`: the step undone or redone, which changed `before` into `after` */
  static QString Undone(loadout::StepKind step, const loadout::BlockSet& before,
                        const loadout::BlockSet& after);
  static QString Redone(loadout::StepKind step, const loadout::BlockSet& before,
                        const loadout::BlockSet& after);
};
