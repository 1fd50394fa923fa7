// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QApplication;
class QWidget;

namespace ui {

inline constexpr int HintPauseMs = 500;
inline constexpr int HintHideMs = 2500;

/** makes hints appear HintPauseMs after the mouse comes to rest; call once at start */
void InstallHintTiming(QApplication& app);

/** a hint shown when the mouse rests on the widget, hidden again after HintHideMs */
void SetHint(QWidget* widget, const QString& hint);

}  // namespace ui
