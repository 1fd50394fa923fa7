// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <array>
#include <cstdlib>
#include <optional>

namespace ui {

namespace {

const QString WindowsFamilyName = QStringLiteral("MS Sans Serif");

// Tried in order where "MS Sans Serif" itself is not installed or only as bitmaps. Windows has
// it only as bitmaps, one face per size, and Qt's look-up takes a bitmap face's cell for its
// character height, so 8 points comes out in the 10-point face; Windows' own outline successor
// has the classic font's metrics at every size. Liberation Sans keeps Arial's widths, close to
// the classic font's, so texts fit the controls drawn for it.
QStringList Substitutes() {
  return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
          QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")};
}

// A family the windows can draw at the sizes they ask for: an outline font.
bool Drawable(const QStringList& installed, const QString& family) {
  return installed.contains(family, Qt::CaseInsensitive) &&
         QFontDatabase::isSmoothlyScalable(family);
}

// The family a request for "MS Sans Serif" ends at: itself or its first installed substitute,
// asked for by its own name, so that every font is found at once instead of after a miss and a
// walk through the substitutes, a look-up per font. Looked up once, in one list of the installed
// families. Where neither is installed the request stays as it was, for Qt's own fall-back.
const QString& InstalledWindowsFamily() {
  static const QString Family = [] {
    const QStringList installed = QFontDatabase::families();
    for (const QString& name : QStringList{WindowsFamilyName} + Substitutes())
      if (Drawable(installed, name)) return name;
    return WindowsFamilyName;
  }();
  return Family;
}

QFont WindowsFamily(int points, int pixels, bool bold) {
  QFont font(InstalledWindowsFamily());
  font.setBold(bold);
  if (points > 0) font.setPointSize(points);
  if (pixels > 0) font.setPixelSize(pixels);
  return font;
}

int CellHeight(const QFont& font) {
  const QFontMetrics metrics(font);
  return metrics.ascent() + metrics.descent();
}

/** the pixel size whose cell the search in WindowsFontByCellHeight settles on, for one font */
struct KnownCell {
  const char* Family;
  bool Bold;
  int Cell;
  int Pixels;
};

// Worked out once with that search, for the fonts the package depends on, so that start-up
// loads the one size it draws with instead of trying one size after another.
constexpr std::array<KnownCell, 2> KnownCells{{
    {"Liberation Sans", true, 20, 18},
    {"DejaVu Sans", true, 20, 17},
}};

// The known size, if this font is in the table and still has the cell the table says; else
// nothing, and the search runs. The size below it has a smaller cell in the fonts measured.
std::optional<QFont> KnownCellFont(int pixels, bool bold) {
  for (const KnownCell& known : KnownCells) {
    if (WindowsFontFamily() != QLatin1String(known.Family) || known.Bold != bold ||
        known.Cell != pixels)
      continue;
    QFont font = WindowsFontByCharHeight(known.Pixels, bold);
    if (CellHeight(font) == pixels) return font;
  }
  return std::nullopt;
}

}  // namespace

void MapWindowsFonts() { QFont::insertSubstitutions(WindowsFamilyName, Substitutes()); }

QString WindowsFontFamily() { return InstalledWindowsFamily(); }

QFont WindowsFont(int points, bool bold) { return WindowsFamily(points, -1, bold); }

QFont WindowsFontByCharHeight(int pixels, bool bold) { return WindowsFamily(-1, pixels, bold); }

// The cell grows with the pixel size, so the search stops once it overshoots by more
// than the best miss so far.
QFont WindowsFontByCellHeight(int pixels, bool bold) {
  if (std::optional<QFont> known = KnownCellFont(pixels, bold)) return *known;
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
