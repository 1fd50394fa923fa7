// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>

// The keys of the main window's commands, in one place: the shortcuts that run them and the
// context menu that shows them. None is taken from another meaning among Qt's standard keys.
namespace keys {

inline constexpr QKeyCombination Read = Qt::ControlModifier | Qt::Key_R;
inline constexpr QKeyCombination Save = Qt::ControlModifier | Qt::Key_S;
inline constexpr QKeyCombination Update = Qt::ControlModifier | Qt::Key_U;
inline constexpr QKeyCombination Open = Qt::ControlModifier | Qt::Key_O;
inline constexpr QKeyCombination Import = Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_I;
inline constexpr QKeyCombination Export = Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_E;
// D for the differences: Qt's standard keys give it no meaning on any desktop.
inline constexpr QKeyCombination Changes = Qt::ControlModifier | Qt::Key_D;
inline constexpr QKeyCombination Help = QKeyCombination(Qt::Key_F1);
inline constexpr QKeyCombination Undo = Qt::ControlModifier | Qt::Key_Z;
inline constexpr QKeyCombination Redo = Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z;
inline constexpr QKeyCombination RedoToo = Qt::ControlModifier | Qt::Key_Y;
// The context menu from the keyboard.
inline constexpr QKeyCombination MenuKey = QKeyCombination(Qt::Key_Menu);
inline constexpr QKeyCombination ContextMenu = Qt::ShiftModifier | Qt::Key_F10;

}  // namespace keys
