// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;

namespace ui {

class CheckListBox;

/**
 * The list as a screen reader finds it: a list whose entries are check boxes, each with its
 * mark as its checked state and a toggle action that is a click on its mark
 * (CheckListBox::ClickMark). Selecting a row through it is selecting the entry from the
 * keyboard.
 */
QAccessibleInterface* MakeCheckListBoxInterface(CheckListBox* list);

}  // namespace ui
