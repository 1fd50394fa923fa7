// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "words/Phrase.h"

/**
 * a phrase of the table of words in the user's language: its sentence through the catalogues,
 * then its values, paths and the load-out's words escaped as Shown escapes them
 */
QString Translated(const words::Phrase& phrase);
