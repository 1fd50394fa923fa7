// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPushButton;

namespace ui {

/** the smallest font a caption is given to fit its button */
inline constexpr double LeastCaptionPoints = 6;

/**
 * Makes a button's caption fit the room its style leaves it, for a language whose words are
 * longer than English: where it is wider, that button alone takes a smaller font, a quarter
 * point at a time down to LeastCaptionPoints. A caption that fits keeps its font. Call once
 * the button has its caption, font and size.
 */
void FitCaption(QPushButton& button);

}  // namespace ui
