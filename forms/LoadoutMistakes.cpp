// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/LoadoutMistakes.h"

#include "forms/Translated.h"
#include "words/LoadoutMistakes.h"

// The JSON parser's own English is the tool's alone: the window says where the text goes
// wrong in the user's language.
QString MistakeText(const loadout::LoadoutMistake& m) { return Translated(words::MistakeWords(m)); }
