// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Fonts.h"

#include <QFontMetrics>
#include <QStringList>
#include <cstdlib>

namespace ui {

namespace {

const QString WindowsFamilyName = QStringLiteral("MS Sans Serif");

QFont WindowsFamily(bool bold) {
  QFont font(WindowsFamilyName);
  font.setBold(bold);
  return font;
}

int CellHeight(const QFont& font) {
  const QFontMetrics metrics(font);
  return metrics.ascent() + metrics.descent();
}

}  // namespace

void MapWindowsFonts() {
  // Tried in order where "MS Sans Serif" itself is not installed. Liberation Sans keeps
  // Arial's widths, close to the classic font's, so texts fit the controls drawn for it.
  QFont::insertSubstitutions(WindowsFamilyName,
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                              QStringLiteral("Sans Serif")});
}

QFont WindowsFont(int points, bool bold) {
  QFont font = WindowsFamily(bold);
  font.setPointSize(points);
  return font;
}

QFont WindowsFontByCharHeight(int pixels, bool bold) {
  QFont font = WindowsFamily(bold);
  font.setPixelSize(pixels);
  return font;
}

// The cell grows with the pixel size, so the search stops once it overshoots by more
// than the best miss so far.
QFont WindowsFontByCellHeight(int pixels, bool bold) {
  QFont best = WindowsFontByCharHeight(1, bold);
  int bestMiss = std::abs(CellHeight(best) - pixels);
  for (int size = 2; size <= 2 * pixels; ++size) {
    const QFont candidate = WindowsFontByCharHeight(size, bold);
    const int cell = CellHeight(candidate);
    const int miss = std::abs(cell - pixels);
    if (miss < bestMiss) {
      best = candidate;
      bestMiss = miss;
    }
    if (cell - pixels > bestMiss) break;
  }
  return best;
}

}  // namespace ui
