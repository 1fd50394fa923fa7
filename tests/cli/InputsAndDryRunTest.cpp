// SPDX-License-Identifier: GPL-3.0-or-later
// What the program makes of its inputs, as a user meets them: a text file named as the load
// data file, whatever its size; a load data file on standard input; a weapon's name typed
// short; and apply's dry run, which says what apply would change and changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loadout/LoadoutText.h"
#include "tests/cli/RunCli.h"
#include "tests/support/Blocks.h"
#include "tests/support/FolderContents.h"
#include "tests/support/ParamName.h"
#include "tests/support/RandomBlocks.h"
#include "tests/support/TempLoadFile.h"

namespace {

using clitest::RunCli;
using testsupport::Block;

// In the arguments and the expected texts: the load data file, the text file beside it, and
// the load data file's dump.
constexpr const char* File = "FILE";
constexpr const char* Notes = "NOTES";
constexpr const char* Dumped = "DUMP";

struct InputCase {
  const char* Name;
  std::vector<std::string> Args;
  std::string Notes;  // the text file's bytes; none made when empty
  std::string Input;  // standard input; FILE stands for the load data file's bytes
  int Exit;
  std::string Out;
  std::string Err;
};

std::string Filled(std::string text, const std::string& mark, const std::string& by) {
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
    text.replace(at, mark.size(), by), at += by.size();
  return text;
}

std::string TextOf(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

loadout::BlockSet FileBlocks() {
  loadout::BlockSet blocks = testsupport::RandomBlocks(31);
  blocks[1] = Block({{0, 4, 3}});
  blocks[3] = {};
  blocks[4] = Block({{0, 12, 1}});
  return blocks;
}

class Inputs : public testing::TestWithParam<InputCase> {};

// Nothing here writes: the file keeps every byte and no backup appears.
TEST_P(Inputs, AreReadAsTheUserMeantAndNothingIsWritten) {
  const InputCase& c = GetParam();
  const testsupport::TempLoadFile file(1024, FileBlocks(), 8);
  ASSERT_TRUE(file.Made());
  const std::string notes = file.Directory() + "/notes.txt";
  std::vector<std::string> entries{"quorix4.wld"};
  if (!c.Notes.empty()) {
    ASSERT_TRUE(testsupport::StoreFile(notes, c.Notes));
    entries.insert(entries.begin(), "notes.txt");
  }
  const auto fill = [&](const std::string& text) {
    const std::string dump = loadout::LoadoutText(loadout::GroupsOf(FileBlocks()));
    return Filled(Filled(Filled(text, Dumped, dump), Notes, notes), File, file.Path());
  };
  std::vector<std::string> args;
  for (const std::string& arg : c.Args) args.push_back(fill(arg));
  const std::string input = c.Input == File ? TextOf(file.Original()) : c.Input;

  const clitest::Run run = RunCli(args, {.Input = input});

  EXPECT_EQ(run.Exit, c.Exit);
  EXPECT_EQ(run.Out, fill(c.Out));
  EXPECT_EQ(run.Err, fill(c.Err));
  EXPECT_EQ(file.Bytes(), file.Original());
  EXPECT_EQ(testsupport::FolderEntries(file.Directory()), entries);
}

const std::string Note68 = "Remember: pylons 3 and 7 get the AIM-9M before the next sortie.\nOK\n";
const std::string Note2000 = std::string(1999, 'n') + "\n";
const std::string TextFile = "quorix-loadout: NOTES is a text file, not a load data file\n";

// Text as PowerShell 5.1's ">" writes it: UTF-16 LE after its byte-order mark; ASCII only.
std::string Utf16(std::string_view ascii) {
  std::string bytes = "\xff\xfe";
  for (const char c : ascii) bytes += std::string{c, '\0'};
  return bytes;
}

const char* const RacksTo2 = "group 1\r\nslot 0 racks 2 04\r\n";
const char* const ChangedTo2 = "group 1 (pylons 2 and 8): changed 04 AGM-65B, racks 3 -> 2\n";

const InputCase InputCases[] = {
    {"a text file of 68 bytes", {"dump", Notes}, Note68, "", 2, "", TextFile},
    {"a text file of 2,000 bytes", {"dump", Notes}, Note2000, "", 2, "", TextFile},
    {"a short text file checked", {"check", Notes}, Note68, "", 2, "", TextFile},
    {"a load data file on standard input", {"dump", "-"}, "", File, 0, Dumped, ""},
    {"a load-out on standard input, for dump",
     {"dump", "-"},
     "",
     "group 0\n",
     2,
     "",
     "quorix-loadout: <stdin> is a text file, not a load data file\n"},
    {"too few bytes on standard input",
     {"dump", "-"},
     "",
     std::string(10, '\0'),
     2,
     "",
     "quorix-loadout: <stdin>: the file holds 10 bytes and at least 898 are needed\n"},
    {"a weapon's name typed short",
     {"apply", File, "-"},
     "",
     "group 2\nslot 0 racks 1 GBU-12\n",
     2,
     "",
     "<stdin>:2:16: no weapon is called \"GBU-12\"; did you mean \"GBU-15\" (A5) or "
     "\"GBU-12B/B\" (44)?\n"},
    {"a dry run that would change two groups",
     {"apply", "--dry-run", File, "-"},
     "",
     "group 1\nslot 0 racks 2 04\nslot 1 racks 2 MK-82\ngroup 4\n",
     1,
     "group 1 (pylons 2 and 8): changed 04 AGM-65B, racks 3 -> 2\n"
     "group 1 (pylons 2 and 8): added 05 MK-82, racks 2\n"
     "group 4 (pylon 5): removed 0C AIM-9M, racks 1\n",
     ""},
    {"a dry run, as -n after the operands, that changes nothing",
     {"apply", File, "-", "-n"},
     "",
     "group 1\nslot 0 racks 3 04\n",
     0,
     "",
     ""},
    {"a dry run keeps apply's warnings",
     {"apply", "-n", File, "-"},
     "",
     "group 3\nslot 2 racks 5 05\n",
     1,
     "group 3 (pylons 4 and 6): added 05 MK-82, racks 5\n",
     "quorix-loadout: FILE: warning: group 3 (pylons 4 and 6) slot 2: rack count 5 is above 3\n"},
    {"a dry run of a load-out that does not parse",
     {"apply", "--dry-run", File, "-"},
     "",
     "group 9\n",
     2,
     "",
     "<stdin>:1:7: expected a group number from 0 to 4, found \"9\"\n"},
    {"a UTF-16 load-out", {"apply", "-n", File, Notes}, Utf16(RacksTo2), "", 1, ChangedTo2, ""},
    {"a load-out in UTF-8 with its mark",
     {"apply", "-n", File, Notes},
     std::string("\xef\xbb\xbf") + RacksTo2,
     "",
     1,
     ChangedTo2,
     ""},
    {"a UTF-16 load-out compared", {"diff", File, Notes}, Utf16(RacksTo2), "", 1, ChangedTo2, ""},
    {"a UTF-16 text file dumped", {"dump", Notes}, Utf16(Note68), "", 2, "", TextFile},
    {"a Latin-1 byte in a load-out",
     {"apply", File, "-"},
     "",
     "group 1\n# caf\xe9\n",
     2,
     "",
     "<stdin>:2:6: unexpected \\xe9, which is not text; a load-out is plain text in UTF-8, or in "
     "UTF-16 with a byte-order mark\n"},
};

INSTANTIATE_TEST_SUITE_P(Cli, Inputs, testing::ValuesIn(InputCases), testsupport::ByName());

}  // namespace
