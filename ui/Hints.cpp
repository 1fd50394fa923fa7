// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Hints.h"

#include <QApplication>
#include <QProxyStyle>
#include <QWidget>

namespace ui {

namespace {

// The platform style's own delay is longer than the half second the windows expect.
class HintTimingStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return HintPauseMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

void InstallHintTiming(QApplication& app) {
  // The application takes ownership of the style.
  app.setStyle(new HintTimingStyle);
}

void SetHint(QWidget* widget, const QString& hint) {
  widget->setToolTip(hint);
  widget->setToolTipDuration(HintHideMs);
}

}  // namespace ui
