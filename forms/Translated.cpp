// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Translated.h"

#include <QCoreApplication>
#include <QStringList>
#include <limits>

#include "forms/FileTexts.h"
#include "forms/Shown.h"
#include "loadout/FileLayer.h"
#include "loadout/Quoted.h"
#include "ui/NativePath.h"

namespace {

QString ValueText(const words::Value& value) {
  using Kind = words::Value::Kind;
  switch (value.What) {
    case Kind::Text: return Shown(QString::fromStdString(value.Text));
    case Kind::Path: return Shown(FromNativePath(value.Text));
    case Kind::Number: return QString::number(value.Number);
    case Kind::Words: return value.Words.empty() ? QString() : Translated(value.Words[0]);
    case Kind::System: return Shown(SystemErrorText(static_cast<int>(value.Number)));
    case Kind::Native:
      return Shown(QString::fromStdString(
          loadout::SystemErrorMessage(static_cast<std::uint32_t>(value.Number))));
    case Kind::Bytes: return QString::fromStdString(loadout::Escaped(value.Text));
  }
  return {};
}

// %1 … %9 in one pass, so that a value holding "%2" stays as it is.
QString FillIn(const QString& pattern, const QStringList& values) {
  QString filled;
  filled.reserve(pattern.size());
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar next = i + 1 < pattern.size() ? pattern[i + 1] : QChar();
    const int index = next.unicode() - u'1';
    if (pattern[i] == u'%' && index >= 0 && index < 9 && index < values.size()) {
      filled += values[index];
      ++i;
    } else {
      filled += pattern[i];
    }
  }
  return filled;
}

// Qt counts in int. A larger count (a file's size) is translated as one that ends in the same
// two digits, which is all any plural rule looks at beyond that, and then written in full.
QString CatalogueText(const words::Sentence& sentence, std::int64_t count) {
  if (count >= 0 && count <= std::numeric_limits<int>::max())
    return QCoreApplication::translate(sentence.Context, sentence.English, nullptr,
                                       static_cast<int>(count));
  const int stand = 1'000'000'000 + static_cast<int>(count % 100);
  return QCoreApplication::translate(sentence.Context, sentence.English, nullptr, stand)
      .replace(QString::number(stand), QString::number(count));
}

// Where no catalogue has the sentence, Qt gives its English back; English words a count of one
// itself, where that differs.
QString CountedText(const words::Sentence& sentence, std::int64_t count) {
  QString text = CatalogueText(sentence, count);
  const char* english = words::EnglishFor(sentence, count);
  if (english == sentence.English) return text;
  const QString number = QString::number(count);
  if (text != QString::fromUtf8(sentence.English).replace(QStringLiteral("%n"), number))
    return text;
  return QString::fromUtf8(english).replace(QStringLiteral("%n"), number);
}

}  // namespace

QString Translated(const words::Phrase& phrase) {
  QStringList values;
  for (const words::Value& value : phrase.Values) values << ValueText(value);
  const words::Sentence& sentence = phrase.Of;
  if (sentence.Context == nullptr) return FillIn(QString::fromUtf8(sentence.English), values);
  const QString text = sentence.Counted
                           ? CountedText(sentence, phrase.Count)
                           : QCoreApplication::translate(sentence.Context, sentence.English);
  return FillIn(text, values);
}
