// SPDX-License-Identifier: GPL-3.0-or-later
// A document on a real file, driven through long random walks of reads, edits, undo, redo and
// saves, with faults injected into the saves' system calls, another writer between the steps,
// the file replaced by a rename, a name that is a link, and odd files at FILE.bak. After every
// step what is on disk and what the document says are checked against a plain model.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "loadout/Document.h"
#include "tests/support/FolderContents.h"
#include "tests/support/PlainWrite.h"
#include "tests/support/RandomBlocks.h"
#include "tests/support/SaveSteps.h"
#include "tests/support/TempDir.h"
#include "tests/support/TempLoadFile.h"

namespace {

using loadout::BlockSet;
using loadout::FileNow;
using loadout::FileStatus;
using loadout::SaveResult;
using testsupport::FileBytes;
using testsupport::FolderEntries;
using testsupport::SaveStep;

// What may lie at FILE.bak, as the user left it.
enum class BackupState { Missing, Empty, Folder, Original };

// What the walk knows without asking the document.
struct Model {
  BlockSet Known{};      // what the document last read from the file or saved to it
  bool Unknown = false;  // a save that may have written did not complete since
  BackupState Backup = BackupState::Missing;
  std::vector<std::uint8_t> BackupBytes;  // for Original: what it must hold, byte for byte
};

// A fault in one system call of a save, and whether the save may have written then.
struct Fault {
  const char* Name;
  SaveStep Step;
  int Error;  // 0: the write takes only part of the bytes, with no error
  bool MayHaveWritten;
};

const std::vector<Fault> Faults{
    {"O_TMPFILE refused", SaveStep::Unnamed, EOPNOTSUPP, false},
    {"backup's sync fails", SaveStep::Backup, EIO, false},
    {"backup's link fails", SaveStep::Place, EIO, false},
    {"folder's sync fails", SaveStep::FolderSync, EIO, false},
    {"write fails", SaveStep::Write, EIO, false},
    {"write past the size limit", SaveStep::Write, EFBIG, false},
    {"no space for the write", SaveStep::Write, ENOSPC, false},
    {"short write", SaveStep::Write, 0, false},
    {"sync fails", SaveStep::Sync, EIO, true},
};

class Walk {
 public:
  Walk(std::uint32_t seed, bool throughLink)
      : random_(seed), file_(1024, testsupport::RandomBlocks(seed), seed) {
    name_ = file_.Path();
    if (throughLink) {
      name_ = links_.File("link.wld");
      if (::symlink(file_.Path().c_str(), name_.c_str()) != 0) problems_ << "no link made\n";
    }
    document_.ChooseFile(name_);
    Log("read " + std::string(throughLink ? "through a link" : "by its name"));
    if (!document_.Read().Ok()) problems_ << "first read failed\n";
    model_.Known = file_.Blocks();
  }

  void Step() {
    switch (Pick(10)) {
      case 0:
      case 1: Edit(); break;
      case 2: Log("undo"), document_.Undo(); break;
      case 3: Log("redo"), document_.Redo(); break;
      case 4: Save(std::nullopt); break;
      case 5: Save(Faults[Pick(Faults.size())]); break;
      case 6: OtherWriter(); break;
      case 7: Read(); break;
      case 8: ReplaceByRename(); break;
      case 9: ChangeBackup(); break;
    }
    Check();
  }

  std::string Problems() const { return problems_.str(); }
  std::string Steps() const { return steps_.str(); }

 private:
  std::size_t Pick(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
  }

  void Log(const std::string& step) { steps_ << "  " << step << "\n"; }

  std::string Backup() const { return file_.Path() + ".bak"; }

  void Edit() {
    const int g = static_cast<int>(Pick(loadout::GroupCount));
    const BlockSet blocks = testsupport::RandomBlocks(static_cast<std::uint32_t>(random_()));
    Log("edit group " + std::to_string(g));
    document_.ReplaceGroup(g, blocks[static_cast<std::size_t>(g)]);
  }

  void Read() {
    Log("read");
    if (document_.Read().Ok()) {
      model_.Known = file_.Blocks();
      model_.Unknown = false;
    }
  }

  void OtherWriter() {
    Log("another program writes");
    if (!testsupport::WriteLoadout(file_.Path(),
                                   testsupport::RandomBlocks(static_cast<std::uint32_t>(random_())))
             .Ok())
      problems_ << "the other writer failed\n";
  }

  // Another program saves as many do: a new file renamed over the old one.
  void ReplaceByRename() {
    Log("another program replaces the file by a rename");
    std::vector<std::uint8_t> bytes = file_.Bytes();
    const BlockSet blocks = testsupport::RandomBlocks(static_cast<std::uint32_t>(random_()));
    for (std::size_t g = 0; g < blocks.size(); ++g) {
      const loadout::BlockBytes block = loadout::EncodeBlock(blocks[g]);
      std::copy(block.begin(), block.end(),
                bytes.begin() + static_cast<std::ptrdiff_t>(loadout::BlockOffset[g]));
    }
    const std::string temporary = file_.Directory() + "/quorix4.wld.new";
    if (!testsupport::StoreFile(temporary, std::string(bytes.begin(), bytes.end())) ||
        ::rename(temporary.c_str(), file_.Path().c_str()) != 0)
      problems_ << "the replacement failed\n";
  }

  // The user moves FILE.bak away, or puts an empty file or a folder there.
  void ChangeBackup() {
    if (model_.Backup == BackupState::Original) return;  // the walk keeps a true original
    const std::string backup = Backup();
    if (model_.Backup == BackupState::Empty) ::unlink(backup.c_str());
    if (model_.Backup == BackupState::Folder) ::rmdir(backup.c_str());
    model_.Backup = static_cast<BackupState>(Pick(3));
    Log("FILE.bak now " + std::string(model_.Backup == BackupState::Missing ? "missing"
                                      : model_.Backup == BackupState::Empty ? "empty"
                                                                            : "a folder"));
    if (model_.Backup == BackupState::Empty) std::ofstream{backup};
    if (model_.Backup == BackupState::Folder) ::mkdir(backup.c_str(), 0755);
  }

  void Save(const std::optional<Fault>& fault) {
    Log(std::string("save") + (fault ? std::string(", ") + fault->Name : ""));
    const BlockSet before = file_.Blocks();
    const std::vector<std::uint8_t> bytesBefore = file_.Bytes();
    const BlockSet wanted = document_.Blocks();
    const bool backupMissing = model_.Backup == BackupState::Missing;
    SaveResult result;
    {
      std::optional<testsupport::SaveStepFault> failing;
      std::optional<testsupport::ShortWrite> shortWrite;
      if (fault && fault->Error != 0) failing.emplace(fault->Step, fault->Error);
      if (fault && fault->Error == 0) shortWrite.emplace(100);
      result = document_.HasUnsavedChanges() ? document_.Save() : document_.ConfirmSaved();
      if (result.Status == FileStatus::ChangedOnDisk && Pick(2) == 0) {
        BlockSet seen{};
        if (document_.ReadFileNow(seen).Ok()) {
          Log("  overwrite what it showed");
          result = document_.Overwrite(seen);
        }
      }
    }
    const BlockSet after = file_.Blocks();
    if (after != before && after != wanted)
      problems_ << "the blocks are neither all old nor all new\n";
    if (result.Ok()) {
      if (after != wanted) problems_ << "saved, but the file lacks the blocks\n";
      model_.Known = wanted;
      model_.Unknown = false;
    } else if (result.File == FileNow::AsBefore) {
      if (after != before) problems_ << "nothing written, but the file changed\n";
    } else {
      model_.Known = after;
      model_.Unknown = true;
    }
    if (fault && !fault->MayHaveWritten && result.File != FileNow::AsBefore &&
        result.Status != FileStatus::Ok)
      problems_ << "a fault before the write left the file unsure\n";
    if (backupMissing && FileBytes(Backup()) == bytesBefore && !bytesBefore.empty()) {
      model_.Backup = BackupState::Original;
      model_.BackupBytes = bytesBefore;
    }
    if (model_.Backup == BackupState::Missing && result.Ok() && before != wanted)
      problems_ << "saved new blocks without a backup\n";
    if ((model_.Backup == BackupState::Empty || model_.Backup == BackupState::Folder) &&
        after != before)
      problems_ << "wrote with no original kept\n";
  }

  void Check() {
    if (file_.Bytes().size() != 1024 || !file_.OutsideBlocksUnchanged())
      problems_ << "bytes outside the blocks changed: " << file_.OutsideBlocksChanges() << "\n";
    const bool backupThere = model_.Backup != BackupState::Missing;
    const std::vector<std::string> expected =
        backupThere ? std::vector<std::string>{"quorix4.wld", "quorix4.wld.bak"}
                    : std::vector<std::string>{"quorix4.wld"};
    if (FolderEntries(file_.Directory()) != expected) problems_ << "files beside it changed\n";
    if (FolderEntries(links_.Path()).size() > 1) problems_ << "a file beside the link\n";
    if (model_.Backup == BackupState::Original && FileBytes(Backup()) != model_.BackupBytes)
      problems_ << "FILE.bak is no longer the original\n";
    if (model_.Backup == BackupState::Empty && !FileBytes(Backup()).empty())
      problems_ << "the empty FILE.bak was written\n";
    const bool differs = document_.Blocks() != model_.Known;
    if (document_.DiffersFromFile() != differs || document_.FileStateUnknown() != model_.Unknown ||
        document_.HasUnsavedChanges() != (differs || model_.Unknown))
      problems_ << "the unsaved state is not \"differs or unknown\"\n";
  }

  std::mt19937 random_;
  testsupport::TempLoadFile file_;
  testsupport::TempDir links_;
  std::string name_;
  loadout::Document document_;
  Model model_;
  std::ostringstream steps_;
  std::ostringstream problems_;
};

TEST(RandomWalk, TheFileAndItsOriginalAlwaysAgreeWithTheModel) {
  constexpr int Walks = 12;
  constexpr int StepsEach = 40;
  for (std::uint32_t seed = 1; seed <= Walks; ++seed) {
    Walk walk(seed, seed % 2 == 0);
    for (int step = 0; step < StepsEach && walk.Problems().empty(); ++step) walk.Step();
    ASSERT_EQ(walk.Problems(), "") << "seed " << seed << ", steps:\n" << walk.Steps();
  }
}

}  // namespace
