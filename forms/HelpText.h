// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

/** the help window's text, line by line; trailing spaces belong to the lines */
QStringList HelpText();
