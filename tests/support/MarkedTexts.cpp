// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/MarkedTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QWidget>

namespace testsupport {
namespace {

// A mnemonic's & and the title's modified marker are not shown as such, and an accessibility
// interface drops them or shows the marker translated; neither tells a marked text from an
// unmarked one. Nor do the blanks a text ends with.
QString Normal(QString text) {
  // "[*]" is the title's modified-state placeholder. The "*" line from PseudoLine is removed as
  // well.
  text.remove(QStringLiteral("[*]"));
  text.remove(PseudoLine(QStringLiteral("*")));
  // "&&" stands for a literal ampersand. It is parked as \x01 while single mnemonic marks are
  // removed, then restored. For example, "Save && &Quit" becomes "Save & Quit".
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove('&');
  text.replace(QChar(1), '&');
  return text.trimmed();
}

bool HasLetters(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Only text that Qt takes for rich text is converted; plain text passes through unchanged.
QString Plain(const QString& text) {
  if (!Qt::mightBeRichText(text)) return text;
  return QTextDocumentFragment::fromHtml(text).toPlainText();
}

// Each text is labelled with the widget's object name, or its class name when the widget has none,
// plus what kind of text it is, such as "Button1 caption". Empty texts are never recorded.
class Collector {
 public:
  explicit Collector(std::vector<ShownText>& texts) : texts_(texts) {}
  void Add(const QWidget& widget, const char* what, const QString& text) {
    if (text.isEmpty()) return;
    const QString name = widget.objectName().isEmpty()
                             ? QString::fromLatin1(widget.metaObject()->className())
                             : widget.objectName();
    texts_.push_back({name + ' ' + what, text});
  }

 private:
  std::vector<ShownText>& texts_;
};

// Only column 0 of each row is read, in three roles: display, tool tip and accessible text.
void AddItems(Collector& add, const QAbstractItemView& view) {
  const QAbstractItemModel* model = view.model();
  if (!model) return;
  for (int row = 0; row < model->rowCount(); ++row) {
    const QModelIndex index = model->index(row, 0);
    add.Add(view, "item", model->data(index, Qt::DisplayRole).toString());
    add.Add(view, "item tool tip", model->data(index, Qt::ToolTipRole).toString());
    add.Add(view, "item accessible text", model->data(index, Qt::AccessibleTextRole).toString());
  }
}

// Each check is a separate if, so a widget matching more than one class gives the texts of every
// class it matches.
void AddOwnTexts(Collector& add, const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget))
    add.Add(widget, "text", Plain(label->text()));
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
    add.Add(widget, "caption", button->text());
  if (const auto* edit = qobject_cast<const QPlainTextEdit*>(&widget))
    add.Add(widget, "text", edit->toPlainText());
  if (const auto* edit = qobject_cast<const QTextEdit*>(&widget))
    add.Add(widget, "text", edit->toPlainText());
  if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) {
    add.Add(widget, "text", line->text());
    add.Add(widget, "placeholder", line->placeholderText());
  }
  if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
    for (int i = 0; i < combo->count(); ++i) add.Add(widget, "choice", combo->itemText(i));
  if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget)) AddItems(add, *view);
  if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
    add.Add(widget, "title", group->title());
  if (const auto* menu = qobject_cast<const QMenu*>(&widget)) {
    for (const QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      add.Add(widget, "entry", action->text());
      add.Add(widget, "entry tool tip", action->toolTip());
    }
  }
  if (const auto* box = qobject_cast<const QMessageBox*>(&widget)) {
    add.Add(widget, "text", box->text());
    add.Add(widget, "informative text", box->informativeText());
    add.Add(widget, "details", box->detailedText());
  }
}

void AddHints(Collector& add, const QWidget& widget) {
  add.Add(widget, "tool tip", widget.toolTip());
  add.Add(widget, "status tip", widget.statusTip());
  add.Add(widget, "what's this", widget.whatsThis());
  add.Add(widget, "accessible name", widget.accessibleName());
  add.Add(widget, "accessible description", widget.accessibleDescription());
  // The accessibility query takes a non-const widget, so const is cast away for it. Widgets
  // without an interface give only the widget's own hints above.
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(&widget));
  if (!face) return;
  add.Add(widget, "name read out", face->text(QAccessible::Name));
  add.Add(widget, "description read out", face->text(QAccessible::Description));
}

// The texts in brackets at the outermost level, as a list joined with a marked separator has
// them; false when anything but blanks stands between them, as glue the translator never saw.
bool SplitAtBrackets(const QString& text, QStringList& parts) {
  // Only brackets at depth 0 start and end parts, and the brackets themselves are never added to
  // `between`. "[a] [b]" gives the parts "[a]" and "[b]" with a blank between them, so it returns
  // true. "[a], [b]" leaves a comma between them and returns false. An unclosed "[" leaves depth
  // above 0, and a stray "]" lands in `between`; both give false.
  int depth = 0;
  qsizetype start = 0;
  QString between;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == '[' && depth++ == 0) start = i;
    if (depth == 0) between += c;
    if (c == ']' && depth > 0 && --depth == 0) parts << text.mid(start, i - start + 1);
  }
  return depth == 0 && between.trimmed().isEmpty();
}

}  // namespace

QString RecordingPseudoTranslator::translate(const char* context, const char* sourceText,
                                             const char* disambiguation, int n) const {
  // Every non-empty text the pseudo-language hands out is recorded, so the check knows which texts
  // went through translation.
  QString text = PseudoTranslator::translate(context, sourceText, disambiguation, n);
  if (!text.isEmpty()) given_.insert(text);
  return text;
}

// The window's own title comes first. Then the window and every descendant that would show when
// the window does are searched for their own texts and their hints.
std::vector<ShownText> TextsOf(const QWidget& window) {
  std::vector<ShownText> texts;
  Collector add(texts);
  add.Add(window, "title", window.windowTitle());
  QList<const QWidget*> widgets{&window};
  for (const QWidget* child : window.findChildren<const QWidget*>())
    if (child->isVisibleTo(&window)) widgets << child;
  for (const QWidget* widget : widgets) {
    AddOwnTexts(add, *widget);
    AddHints(add, *widget);
  }
  return texts;
}

MarkCheck::MarkCheck(const RecordingPseudoTranslator& pseudo) : pseudo_(pseudo) {}

// Exceptions are stored normalized, the same way shown texts are normalized before they are
// compared.
void MarkCheck::AddException(const QString& text) { exceptions_.insert(Normal(text)); }

void MarkCheck::Learn() {
  // The set of given texts only grows, so an unchanged size means nothing new has arrived.
  // Otherwise everything is rebuilt from scratch.
  if (learned_ == pseudo_.Given().size()) return;
  // escape puts a backslash before "%", so a placeholder such as "%1", "%L2" or "%n" appears in
  // the escaped pattern as a backslash, a percent sign, an optional L, and then one or two digits
  // or n.
  static const QRegularExpression Blank(QStringLiteral(R"(\\%(L?[0-9]{1,2}|n))"));
  whole_.clear();
  withBlanks_.clear();
  for (const QString& given : pseudo_.Given()) {
    const QString text = Normal(given);
    QString pattern = QRegularExpression::escape(text);
    if (!pattern.contains(Blank)) {
      whole_.insert(text);
      continue;
    }
    // Each placeholder becomes a lazy capture group, so "Cannot read %1" matches "Cannot read
    // x.txt" and captures "x.txt". The pattern is anchored to the whole text, and the dot also
    // crosses newlines.
    pattern.replace(Blank, QStringLiteral("(.*?)"));
    withBlanks_.emplace_back(QRegularExpression::anchoredPattern(pattern),
                             QRegularExpression::DotMatchesEverythingOption);
  }
  learned_ = pseudo_.Given().size();
}

// A text the pseudo-language gave, or one with its blanks filled by marked texts; the
// exceptions; marked texts side by side, as in a list; or runs of lines each of which is one of
// these.
bool MarkCheck::Marked(const QString& text, int depth) {
  // The cap on depth bounds the recursion through placeholders, bracket lists and line splits.
  if (depth > 8) return false;
  // Text without a single letter, such as a number or punctuation, has nothing to translate and
  // counts as marked.
  if (!HasLetters(text) || exceptions_.contains(text.trimmed()) || whole_.contains(text.trimmed()))
    return true;
  for (const QRegularExpression& pattern : withBlanks_) {
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch()) continue;
    bool filled = true;
    // A placeholder pattern counts only when every captured part is itself marked. If one part
    // fails, the next pattern is tried.
    for (int i = 1; filled && i <= match.lastCapturedIndex(); ++i)
      filled = Marked(match.captured(i), depth + 1);
    if (filled) return true;
  }
  const auto allMarked = [&](const QStringList& parts) {
    return std::all_of(parts.begin(), parts.end(),
                       [&](const QString& part) { return Marked(part, depth + 1); });
  };
  QStringList parts;
  // A single bracketed part is not enough; it takes at least two parts side by side, and all of
  // them must be marked.
  if (SplitAtBrackets(text, parts) && parts.size() > 1 && allMarked(parts)) return true;
  // Lines glued: each run of them one of these, as a text of two lines followed by a reason.
  const QStringList lines = text.split('\n');
  // Every split point is tried, so "a\nb\nc" is tested as "a" with "b\nc", then as "a\nb" with
  // "c". Each side may be split again, down to the depth cap.
  for (qsizetype head = 1; head < lines.size(); ++head)
    if (Marked(lines.first(head).join('\n'), depth + 1) &&
        Marked(lines.sliced(head).join('\n'), depth + 1))
      return true;
  return false;
}

QStringList MarkCheck::Unmarked(const std::vector<ShownText>& texts) {
  // Learn runs first, so translations given since the last call are taken into account.
  Learn();
  QStringList unmarked;
  for (const ShownText& shown : texts) {
    if (Marked(Normal(shown.Text), 0)) continue;
    // Newlines are shown as \n so that each entry stays on one line of the failure message. An
    // entry already listed is not added again.
    const QString entry =
        shown.Where + ": \"" + QString(shown.Text).replace('\n', QStringLiteral("\\n")) + '"';
    if (!unmarked.contains(entry)) unmarked << entry;
  }
  return unmarked;
}

}  // namespace testsupport
