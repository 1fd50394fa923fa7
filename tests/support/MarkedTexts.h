// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

#include "tests/support/PseudoTranslator.h"

class QWidget;

namespace testsupport {

/** The pseudo-language, remembering every text it gave, so a shown text can be traced to them. */
class RecordingPseudoTranslator : public PseudoTranslator {
 public:
  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override;
  const QSet<QString>& Given() const { return given_; }

 private:
  mutable QSet<QString> given_;
};

/** A text the user sees, and where: "Button1 tool tip". */
struct ShownText {
  QString Where;
  QString Text;
};

/**
 * Every text a window shows or tells a screen reader: its title, each visible control's
 * caption, contents, items, tool tip, accessible name and description (as set and as the
 * accessibility interface reports them), a menu's entries, a box's text and details.
 */
std::vector<ShownText> TextsOf(const QWidget& window);

/**
 * Tells whether a shown text is made of the pseudo-language's texts: each a text it gave, its
 * placeholders filled with such texts or with what needs no translation (numbers, and the
 * exceptions: weapon names, file names). Line by line where the lines came apart.
 */
class MarkCheck {
 public:
  explicit MarkCheck(const RecordingPseudoTranslator& pseudo);
  /** a text shown as it is in every language, a file name or a weapon's */
  void AddException(const QString& text);
  /** the texts that are not made of marked texts, as "WHERE: "TEXT"" */
  QStringList Unmarked(const std::vector<ShownText>& texts);

 private:
  bool Marked(const QString& text, int depth);
  void Learn();

  const RecordingPseudoTranslator& pseudo_;
  QSet<QString> exceptions_;
  QSet<QString> whole_;                         // given texts without placeholders
  std::vector<QRegularExpression> withBlanks_;  // given texts with placeholders, as patterns
  qsizetype learned_ = -1;                      // how many given texts they cover
};

}  // namespace testsupport
