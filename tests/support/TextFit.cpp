// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TextFit.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QWidget>
#include <cmath>

namespace testsupport {
namespace {

QString Name(const QWidget& widget) {
  const QString name = widget.objectName();
  return name.isEmpty() ? QString::fromLatin1(widget.metaObject()->className()) : name;
}

QString SizeText(QSizeF size) {
  return QString("%1x%2").arg(std::ceil(size.width())).arg(std::ceil(size.height()));
}

// The font as drawn, since a misfit is often the font's and not the layout's.
QString FontText(const QWidget& widget) {
  const QFontInfo font = widget.fontInfo();
  const QFontMetrics metrics = widget.fontMetrics();
  return QString("%1 %2 px, line %3, ascent %4, descent %5")
      .arg(font.family())
      .arg(font.pixelSize())
      .arg(metrics.height())
      .arg(metrics.ascent())
      .arg(metrics.descent());
}

QString Misfit(const QWidget& widget, const QString& text, QSizeF needs, QSizeF has) {
  return QString("%1 \"%2\" needs %3, has %4 (%5)")
      .arg(Name(widget), QString(text).replace('\n', "\\n"), SizeText(needs), SizeText(has),
           FontText(widget));
}

// The room a button's style leaves its caption, beside its icon.
QRect CaptionRoom(const QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  option.icon = button.icon();
  option.iconSize = button.iconSize();
  const bool isCheckBox = qobject_cast<const QCheckBox*>(&button) != nullptr;
  QRect room = button.style()->subElementRect(
      isCheckBox ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, &button);
  if (!button.icon().isNull()) room.setLeft(room.left() + button.iconSize().width() + 4);
  return room;
}

void CheckButton(const QAbstractButton& button, QStringList& misfits) {
  if (button.text().isEmpty()) return;
  const QSize needs = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
  const QRect room = CaptionRoom(button);
  if (needs.width() > room.width() || needs.height() > room.height())
    misfits << Misfit(button, button.text(), needs, room.size());
}

// Under Wine, Qt's own message box draws in whatever Wine gives for the system's message font
// ("MS Shell Dlg"): a Linux math font, whose letters stand a pixel taller than its line. Windows
// gives a real face there, so only that box's height is taken as Qt lays it out.
bool InWinesStandIn(const QLabel& label) {
#ifdef _WIN32
  return label.objectName() == QLatin1String("qt_msgbox_label") &&
         label.fontInfo().family() == QLatin1String("DejaVu Math TeX Gyre");
#else
  static_cast<void>(label);
  return false;
#endif
}

// One line is cut where its letters are: a font whose cell is a pixel taller than the label,
// centred in it, still shows every letter whole.
void CheckLabel(const QLabel& label, QStringList& misfits) {
  if (label.text().trimmed().isEmpty()) return;
  const QSize has = label.contentsRect().size();
  QSize needs = label.sizeHint() - (label.size() - has);
  if (label.wordWrap())
    needs = {has.width(), label.heightForWidth(label.width()) - (label.height() - has.height())};
  else if (!label.text().contains('\n') && !InWinesStandIn(label))
    needs.setHeight(label.fontMetrics().tightBoundingRect(label.text()).height());
  if (needs.width() > has.width() || needs.height() > has.height())
    misfits << Misfit(label, label.text(), needs, has);
}

// Each row of the text, as wrapped in the view, within the view's width.
void CheckTextBox(const QPlainTextEdit& box, QStringList& misfits) {
  const qreal margin = box.document()->documentMargin();
  const qreal room = box.viewport()->width() - 2 * margin;
  for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    for (int row = 0; layout != nullptr && row < layout->lineCount(); ++row) {
      const QTextLine line = layout->lineAt(row);
      QString shown = block.text().mid(line.textStart(), line.textLength());
      while (shown.endsWith(' ')) shown.chop(1);
      const qreal needs = box.fontMetrics().horizontalAdvance(shown);
      if (needs > room)
        misfits << Misfit(box, shown, {needs, line.height()}, {room, line.height()});
    }
  }
}

}  // namespace

QStringList TextsThatDoNotFit(const QWidget& window) {
  QStringList misfits;
  QList<const QWidget*> widgets{&window};
  for (const QWidget* child : window.findChildren<const QWidget*>()) widgets << child;
  for (const QWidget* widget : widgets) {
    if (!widget->isVisibleTo(&window) && widget != &window) continue;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
      CheckButton(*button, misfits);
    else if (const auto* label = qobject_cast<const QLabel*>(widget))
      CheckLabel(*label, misfits);
    else if (const auto* box = qobject_cast<const QPlainTextEdit*>(widget))
      CheckTextBox(*box, misfits);
  }
  return misfits;
}

}  // namespace testsupport
