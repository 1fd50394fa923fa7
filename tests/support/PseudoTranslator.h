// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTranslator>

namespace testsupport {

/**
 * The next language, before anyone writes it: every text 40 % longer than its English, in
 * brackets ("[Update Upd]"), line by line. The added letters are the line's own, so the text
 * keeps English's widths; placeholders, the & of a mnemonic and a line's closing spaces stay.
 */
class PseudoTranslator : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override;
};

/** `line` as the pseudo-language has it */
QString PseudoLine(const QString& line);

}  // namespace testsupport
