// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Usage.h"

namespace cli {
namespace {

// Returned by HelpText for any command word other than the four named, including an empty one. As
// a raw string, its line breaks and the closing newline print exactly as written, so Emit needs no
// separator of its own.
constexpr const char* ProgramHelp =
    R"(Usage: quorix-loadout COMMAND [OPTION]... FILE...
Shows, checks, compares and sets the weapon load-outs of a Quorix 4.0 load data
file (quorix4.wld) as text. Only the five load-out blocks of the file are read
or written; every other byte stays as it was.

Commands:
  dump [--json] FILE    print the five pylon groups of FILE as a load-out
  check FILE            list slots that the simulator's catalogue cannot explain
  apply [-n] FILE LOADOUT
                        set the pylon groups that LOADOUT names in FILE; with -n
                        (--dry-run) only list what it would change
  diff A B              list the weapons added, removed and re-racked from A to B

Options:
  -h, --help            show this help; COMMAND --help shows the command's
      --version         show the version

Exit status: 0 when all went well (check found nothing, diff or apply --dry-run
found no difference), 1 when check found something or diff or apply --dry-run
found a difference, 2 on trouble (a wrong command line, a file that cannot be
read or is too short, a load-out that does not parse).
)";

// What `dump --help` prints. HelpText picks it only when the command word is exactly "dump".
constexpr const char* DumpHelp =
    R"(Usage: quorix-loadout dump [--json] FILE
Prints the five pylon groups of the load data file FILE (- for standard
input), in group order, each with its non-empty slots: slot, rack count, and
the weapon's code and name (or "id" and the number, for an id the catalogue
does not name). The same file always gives the same text, and apply takes it
back unchanged.

  --json    print the JSON form instead of the text form
)";

// The id range and rack limit named here are text only; nothing in this file checks them against
// the catalogue.
constexpr const char* CheckHelp =
    R"(Usage: quorix-loadout check FILE
Prints one line per doubtful slot of the load data file FILE, as
"group G (pylons L and R) slot S: <finding>": an id outside 0..203, an id of 0
with a rack count, a rack count above 3, a weapon held twice in one group.
Exits with 1 when it found something, 0 when not.
)";

// The longest command help. Like the others, it ends with a newline and its lines are already
// broken.
constexpr const char* ApplyHelp =
    R"(Usage: quorix-loadout apply [--dry-run] FILE LOADOUT
Sets the pylon groups that the load-out LOADOUT names in the load data file
FILE. LOADOUT is a file, or - for standard input, in the text or the JSON form
(a first non-blank "{" means JSON). Each group named replaces the group of FILE
whole: its listed slots are set, all others emptied; groups not named stay as
they are. A weapon is given by its code, by "id" and a number, or by its exact
catalogue name.

Only the five blocks are written, in one write, under a lock that keeps other
saves out (a save waits up to 5 seconds for another to finish). Nothing is
written when anything is wrong, or when FILE already holds the load-out; then
it is only synced to the disk. LOADOUT is read up to 1 MiB.

  -n, --dry-run    write nothing; list what apply would change, in the lines of
                   diff, and exit as diff does (0 for nothing, 1 for changes)
)";

// The sample line is quoted text only; ChangeSummary's lines come from words::ChangeLineWords.
constexpr const char* DiffHelp =
    R"(Usage: quorix-loadout diff A B
Lists, per pylon group, the weapons added, removed and with changed rack counts
from A to B, one line each, as "group 1 (pylons 2 and 8): added 05 MK-82,
racks 2". A and B are each a load data file or a load-out (a file, or -
for standard input); a group that a load-out does not name is not compared.
Every other difference in a group's bytes has its line too: the rack count of
a slot empty on both sides, or the same weapons in another slot order. Exits
with 1 when it found a difference, 0 when not.
)";

}  // namespace

// Matching is exact and case-sensitive: "Dump" or "diff2" falls through to the program's help
// rather than being treated as trouble. main calls this with args.Command whenever Help is set,
// and that command may be empty.
std::string HelpText(const std::string& command) {
  if (command == "dump") return DumpHelp;
  if (command == "check") return CheckHelp;
  if (command == "apply") return ApplyHelp;
  if (command == "diff") return DiffHelp;
  return ProgramHelp;
}

// QWL_VERSION is not defined here and must be a C string for std::string's operator+ to take it.
// For example, ProgramName "quorix-loadout" plus a version string of 2.1 gives "quorix-loadout
// 2.1" and a newline, ending the same way as the help texts.
std::string VersionText() { return std::string(ProgramName) + " " + QWL_VERSION + "\n"; }

}  // namespace cli
