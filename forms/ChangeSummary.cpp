// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ChangeSummary.h"

#include <QCoreApplication>
#include <QStringList>

#include "forms/Translated.h"
#include "loadout/Changes.h"
#include "words/ChangeLines.h"

// A change becomes words through words::ChangeLineWords, and Translated turns those words into the
// user's language.
QString ChangeLineText(const loadout::GroupChange& change) {
  return Translated(words::ChangeLineWords(change));
}

// Groups come in the order ChangedGroups gives them. The separator is translatable so a language
// can use its own list punctuation. No changed group gives an empty string.
QString ChangedPylons(const loadout::BlockSet& before, const loadout::BlockSet& after) {
  QStringList pylons;
  for (const int g : loadout::ChangedGroups(before, after))
    pylons << Translated(words::PylonsWords(g));
  return pylons.join(QCoreApplication::translate("ChangeSummary", ", "));
}

// This counts the same list ChangedPylons names, so the count and the names agree.
int ChangedGroupCount(const loadout::BlockSet& before, const loadout::BlockSet& after) {
  return static_cast<int>(loadout::ChangedGroups(before, after).size());
}

// Lines are joined without a trailing newline. No change gives an empty string, which
// ChangesWindow::Lines takes to mean "no changes".
QString ChangeDetails(const loadout::BlockSet& before, const loadout::BlockSet& after) {
  QStringList lines;
  for (const loadout::GroupChange& change : loadout::AllChanges(before, after))
    lines << ChangeLineText(change);
  return lines.join('\n');
}
