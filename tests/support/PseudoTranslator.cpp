// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/PseudoTranslator.h"

#include <QStringList>
#include <cmath>

namespace testsupport {

// Trailing spaces are split off and put back after the bracket; an empty or all-space line comes
// back unchanged. The filler is ceil(40 % of the rest), cycled from its letters or "x": "Update"
// gets 3, "[Update Upd]"; "%1" gives "[%1 x]".
QString PseudoLine(const QString& line) {
  QString text = line;
  QString closing;
  while (text.endsWith(' ')) {
    closing += ' ';
    text.chop(1);
  }
  if (text.isEmpty()) return line;
  QString letters;
  for (const QChar c : text)
    if (c.isLetter()) letters += c;
  if (letters.isEmpty()) letters = QStringLiteral("x");
  const auto added = static_cast<qsizetype>(std::ceil(text.size() * 0.4));
  QString filler;
  for (qsizetype i = 0; filler.size() < added; ++i) filler += letters[i % letters.size()];
  return '[' + text + ' ' + filler + ']' + closing;
}

QString PseudoTranslator::translate(const char* /*context*/, const char* sourceText,
                                    const char* /*disambiguation*/, int /*n*/) const {
  // A null or empty source gives an empty string; each line is marked on its own.
  if (sourceText == nullptr || *sourceText == '\0') return {};
  QStringList lines = QString::fromUtf8(sourceText).split('\n');
  for (QString& line : lines) line = PseudoLine(line);
  return lines.join('\n');
}

}  // namespace testsupport
