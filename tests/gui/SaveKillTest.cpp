// SPDX-License-Identifier: GPL-3.0-or-later
// The window's Save killed at each of its steps: the file afterwards holds all old groups or
// all new ones, never a mix, every byte outside the blocks as it was; and the next Save from
// the window completes, with the backup of the original and no temporary file left.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "tests/support/Blocks.h"
#include "tests/support/FolderContents.h"
#include "tests/support/TempLoadFile.h"

namespace {

using loadout::BlockSet;
using testsupport::Block;
using testsupport::TempLoadFile;

BlockSet OldBlocks() {
  BlockSet blocks{};
  blocks[0] = Block({{0, 1, 1}});
  blocks[1] = Block({{0, 9, 3}, {1, 5, 2}});
  blocks[2] = Block({{0, 30, 3}});
  blocks[3] = Block({{0, 88, 2}});
  blocks[4] = Block({{0, 100, 1}});
  return blocks;
}

// What the child's edit makes of them: weapon 04, with 3 racks, in each group's first free slot.
BlockSet NewBlocks() {
  BlockSet blocks = OldBlocks();
  for (loadout::TPylonBlock& block : blocks) {
    for (std::size_t k = 0; k < loadout::SlotCount; ++k) {
      if (block.WeaponId[k] != 0) continue;
      block.WeaponId[k] = 4;
      block.Racks[k] = 3;
      break;
    }
  }
  return blocks;
}

struct ChildEnd {
  bool Started = false;
  bool Stopped = false;  // it told us it reached the step
  int Status = 0;
};

// Runs the child on `path`; with a step, kills it once it has stopped there.
ChildEnd RunChild(const std::string& path, const std::string& step) {
  ChildEnd end;
  int ready[2];
  if (::pipe(ready) != 0) return end;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ready[0]);
    if (::dup2(ready[1], 3) != 3) ::_exit(126);
    std::vector<const char*> argv{QWL_SAVE_CHILD, path.c_str()};
    if (!step.empty()) argv.push_back(step.c_str());
    argv.push_back(nullptr);
    ::execv(QWL_SAVE_CHILD, const_cast<char* const*>(argv.data()));
    ::_exit(127);
  }
  ::close(ready[1]);
  end.Started = child > 0;
  char here = 0;
  ssize_t n = 0;
  do n = ::read(ready[0], &here, 1);
  while (n < 0 && errno == EINTR);
  ::close(ready[0]);
  if (!end.Started) return end;
  end.Stopped = n == 1;
  if (end.Stopped) ::kill(child, SIGKILL);
  while (::waitpid(child, &end.Status, 0) < 0 && errno == EINTR) {
  }
  return end;
}

struct KillCase {
  const char* Step;
  bool WroteBlocks;  // the blocks were in the file when the kill came
};

class KilledSave : public ::testing::TestWithParam<KillCase> {};

TEST_P(KilledSave, LeavesAllOldOrAllNewAndTheNextSaveCompletes) {
  const KillCase& c = GetParam();
  TempLoadFile file(1024, OldBlocks(), 31);
  ASSERT_TRUE(file.Made());

  const ChildEnd killed = RunChild(file.Path(), c.Step);

  ASSERT_TRUE(killed.Started);
  ASSERT_TRUE(killed.Stopped) << "the child never reached " << c.Step << "; status "
                              << killed.Status;
  ASSERT_TRUE(WIFSIGNALED(killed.Status) && WTERMSIG(killed.Status) == SIGKILL);
  EXPECT_EQ(file.Blocks(), c.WroteBlocks ? NewBlocks() : OldBlocks());
  EXPECT_TRUE(file.OutsideBlocksUnchanged()) << file.OutsideBlocksChanges();

  const ChildEnd next = RunChild(file.Path(), "");
  ASSERT_TRUE(next.Started);
  ASSERT_TRUE(WIFEXITED(next.Status) && WEXITSTATUS(next.Status) == 0)
      << "the next save did not complete; status " << next.Status;
  EXPECT_EQ(file.Blocks(), NewBlocks());
  EXPECT_TRUE(file.OutsideBlocksUnchanged()) << file.OutsideBlocksChanges();
  EXPECT_EQ(testsupport::FileBytes(file.Path() + ".bak"), file.Original());
  EXPECT_EQ(testsupport::FolderEntries(file.Directory()),
            (std::vector<std::string>{"quorix4.wld", "quorix4.wld.bak"}));
}

INSTANTIATE_TEST_SUITE_P(Steps, KilledSave,
                         ::testing::Values(KillCase{"backup", false}, KillCase{"place", false},
                                           KillCase{"folder-sync", false}, KillCase{"write", false},
                                           KillCase{"sync", true}),
                         [](const auto& info) {
                           std::string name = info.param.Step;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
