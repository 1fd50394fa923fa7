#pragma once

#include <QStringList>

/** the help window's text, line by line; trailing spaces belong to the lines */
QStringList HelpText();
