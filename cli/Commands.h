// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/Arguments.h"

namespace cli {

// Each command returns the program's exit code and has told the user of any trouble.
int Dump(const Arguments& args);
int Check(const Arguments& args);
int Apply(const Arguments& args);
int Diff(const Arguments& args);

}  // namespace cli
