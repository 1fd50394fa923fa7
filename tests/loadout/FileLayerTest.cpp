// SPDX-License-Identifier: GPL-3.0-or-later
// The file layer on real files, the same table on POSIX and on Windows (under Wine in the
// Windows test build), with each system's own cases after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "loadout/FileLayer.h"
#include "tests/support/ParamName.h"
#include "tests/support/TempDir.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using loadout::Access;
using loadout::FailureCause;
using loadout::FileHandle;
using loadout::FileInfo;
using loadout::Links;
using loadout::SystemError;
using testsupport::TempDir;

// The path for the standard library, which on Windows needs the \\?\ form past MAX_PATH.
std::filesystem::path Native(const std::string& utf8) {
  // Building the path from a u8string makes the bytes read as UTF-8 whatever the locale or code
  // page is, so the non-ASCII names in the table reach the system unchanged.
  std::filesystem::path path{std::u8string(utf8.begin(), utf8.end())};
#ifdef _WIN32
  path = std::filesystem::absolute(path).make_preferred();
  if (path.native().size() >= 200) path = L"\\\\?\\" + path.native();
#endif
  return path;
}

// The names in a folder, as UTF-8, sorted. Windows' own listing on Windows, which the C
// library's cannot do past MAX_PATH.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
#ifdef _WIN32
  WIN32_FIND_DATAW found{};
  // The pattern "*" under the folder lists every entry, folders included.
  const HANDLE search = ::FindFirstFileW((Native(folder) / "*").c_str(), &found);
  // A listing that fails gives a name no folder holds, so an expected empty or exact list cannot
  // match by accident.
  if (search == INVALID_HANDLE_VALUE) return {"(cannot list)"};
  do {
    const std::wstring name = found.cFileName;
    // FindFirstFileW returns the "." and ".." entries, which directory_iterator never does, so
    // they are dropped to keep both systems' lists alike.
    if (name == L"." || name == L"..") continue;
    const std::u8string utf8 = std::filesystem::path(name).u8string();
    names.emplace_back(utf8.begin(), utf8.end());
  } while (::FindNextFileW(search, &found) != FALSE);
  ::FindClose(search);
#else
  for (const auto& entry : std::filesystem::directory_iterator(Native(folder))) {
    const std::u8string name = entry.path().filename().u8string();
    names.emplace_back(name.begin(), name.end());
  }
#endif
  // Sorting makes the result independent of listing order. Byte order on UTF-8 puts a name before
  // its own extension, for example "quorix4.wld" before "quorix4.wld.bak".
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::uint8_t> Pattern(std::size_t size, std::uint8_t seed) {
  std::vector<std::uint8_t> bytes(size);
  // Byte i is seed + 7*i, kept modulo 256: seed 3 gives 3, 10, 17, .... Since 7 is odd, no value
  // repeats within 256 bytes, so a span written at the wrong offset shows up.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7U);
  return bytes;
}

std::string_view Text(const std::vector<std::uint8_t>& bytes) {
  // The view borrows the vector's storage and is valid only while that vector lives.
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The whole file through the layer: a reader of its own handle.
std::vector<std::uint8_t> Content(const std::string& path) {
  FileHandle file;
  FileInfo info;
  // Any failure gives an empty vector, which differs from every non-empty expected content.
  if (loadout::OpenRegular(path, Access::ReadOnly, Links::Follow, file, info).Failed()) return {};
  // The buffer is sized from the size the open reported, then cut to the count actually read.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.Size));
  std::size_t done = 0;
  if (loadout::ReadAt(file, 0, bytes, done).Failed()) return {};
  bytes.resize(done);
  return bytes;
}

void MakeReadOnly(const std::string& path) {
#ifdef _WIN32
  std::filesystem::permissions(Native(path), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
#else
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
#endif
}

// Names as users give their copies, and one whose full path is longer than Windows' MAX_PATH.
struct NameCase {
  std::string Name;
  // Empty puts the file directly in the temporary folder. Otherwise the folder, which may be
  // nested, is made first.
  std::string Folder;  // below the temporary folder; may be empty
};

class FileLayerNames : public ::testing::TestWithParam<NameCase> {};

// Walks one name through the whole layer: create, open for writing, lock, write a span, read it
// back, sync, back up, close, and remove. The folder listing is checked at the end.
TEST_P(FileLayerNames, OpensWritesCopiesAndReplacesUnderEveryName) {
  TempDir temp;
  ASSERT_FALSE(temp.Path().empty());
  std::string folder = temp.Path();
  if (!GetParam().Folder.empty()) {
    folder += "/" + GetParam().Folder;
    std::error_code made;
    // Going through Native lets the long nested folder be made past MAX_PATH on Windows.
    std::filesystem::create_directories(Native(folder), made);
    ASSERT_FALSE(made) << made.message();
  }
  const std::string path = folder + "/" + GetParam().Name;
  const std::vector<std::uint8_t> original = Pattern(5000, 3);
  ASSERT_FALSE(loadout::ReplaceWhole(path, Text(original), std::nullopt).Failed());
  EXPECT_EQ(Content(path), original);

  FileHandle file;
  FileInfo info;
  ASSERT_FALSE(loadout::OpenRegular(path, Access::ReadWrite, Links::Follow, file, info).Failed());
  EXPECT_TRUE(info.Regular());
  EXPECT_TRUE(info.Writable());
  EXPECT_EQ(info.Size, 5000);
  // The identity read by name must equal the one taken from the open handle.
  EXPECT_EQ(loadout::IdentityOf(path), info.Identity);

  bool taken = false;
  // TryLock reports through taken. An error means the attempt itself failed, not that the lock was
  // held.
  ASSERT_FALSE(loadout::TryLock(file, taken).Failed());
  EXPECT_TRUE(taken);
  const std::vector<std::uint8_t> span = Pattern(480, 200);
  // Writes 480 bytes at offset 1000, replacing bytes 1000 through 1479 of the 5000.
  ASSERT_FALSE(loadout::WriteAll(file, span, 1000).Failed());
  std::vector<std::uint8_t> expected = original;
  // Mirrors that write, so the expected content is the original with bytes 1000 through 1479
  // replaced.
  std::copy(span.begin(), span.end(), expected.begin() + 1000);
  std::vector<std::uint8_t> back(480);
  std::size_t done = 0;
  ASSERT_FALSE(loadout::ReadAt(file, 1000, back, done).Failed());
  EXPECT_EQ(done, 480U);
  EXPECT_EQ(back, span);
  ASSERT_FALSE(loadout::SyncData(file).Failed());

  const std::string backup = path + ".bak";
  // The copy is taken from the open handle, after the write and the sync, so the backup must hold
  // the changed bytes.
  ASSERT_FALSE(loadout::CopyToNewName(file, info, backup).Failed());
  EXPECT_EQ(Content(backup), expected);
  // The backup must be a file of its own, not another name for the same file.
  EXPECT_NE(loadout::IdentityOf(backup), info.Identity);
  ASSERT_FALSE(file.Close().Failed());
  EXPECT_EQ(Content(path), expected);
  // Exactly two entries must be left: the file and its backup. Any extra temporary name fails
  // this.
  EXPECT_EQ(Names(folder), (std::vector<std::string>{GetParam().Name, GetParam().Name + ".bak"}));

  ASSERT_FALSE(loadout::RemoveName(backup).Failed());
  ASSERT_FALSE(loadout::RemoveName(path).Failed());
  // Removing both names must leave the folder empty.
  EXPECT_TRUE(Names(folder).empty());
}

// The names cover spaces, parentheses, an upper-case extension, and non-ASCII letters in both name
// and folder. The last folder is 120+1+120+1+60 = 302 characters, so with the temporary folder the
// full path passes MAX_PATH.
INSTANTIATE_TEST_SUITE_P(Names, FileLayerNames,
                         ::testing::Values(NameCase{"quorix4.wld", ""},
                                           NameCase{"Copy of quorix4.wld", ""},
                                           NameCase{"quorix4 - Kopie (2).WLD", "Mes données"},
                                           NameCase{"Überflug ÆØÅ 日本.wld", "Spiele"},
                                           NameCase{"quorix4.wld", std::string(120, 'a') + "/" +
                                                                       std::string(120, 'b') + "/" +
                                                                       std::string(60, 'c')}),
                         [](const auto& info) {
                           // The folder length keeps the two "quorix4.wld" cases apart: "_0" for
                           // the first and "_302" for the last.
                           return testsupport::ParamName(info.param.Name) + "_" +
                                  std::to_string(info.param.Folder.size());
                         });

// What may not be opened as a load data file, and what the layer says of it.
struct RefusalCase {
  std::string Name;
  // Chooses what is put at the path before it is opened.
  enum { Missing, Folder, Device, ReadOnly } What;
  Access Wanted;
  FailureCause Why;
  // The expected system number, 0 where the cause is not System.
  int Number;
};

class FileLayerRefuses : public ::testing::TestWithParam<RefusalCase> {};

// root may open a file without write permission for writing (and Wine lets every user); it
// is still told the file is read-only.
TEST_P(FileLayerRefuses, WhatIsNoWritableRegularFile) {
  TempDir temp;
  ASSERT_FALSE(temp.Path().empty());
  std::string path = temp.File("quorix4.wld");
  switch (GetParam().What) {
    case RefusalCase::Missing: break;
    // The path names a folder instead of a file.
    case RefusalCase::Folder: std::filesystem::create_directory(Native(path)); break;
    case RefusalCase::Device:
#ifdef _WIN32
      // The system's null device exists under its own name but is not a regular file.
      path = "NUL";
#else
      path = "/dev/null";
#endif
      break;
    case RefusalCase::ReadOnly:
      ASSERT_FALSE(loadout::ReplaceWhole(path, "load data", std::nullopt).Failed());
      MakeReadOnly(path);
      break;
  }
  FileHandle file;
  FileInfo info;
  const SystemError error =
      loadout::OpenRegular(path, GetParam().Wanted, Links::Follow, file, info);
  // For read-only cases the open may succeed, for example as root or under Wine, so cause and
  // number are compared only when it failed. All other kinds are always compared.
  if (GetParam().What != RefusalCase::ReadOnly || error.Failed()) {
    EXPECT_EQ(error.Cause, GetParam().Why);
    EXPECT_EQ(error.Number, GetParam().Number);
  }
  // A handle must be open exactly when the open reported no error.
  EXPECT_EQ(file.IsOpen(), !error.Failed());
  if (GetParam().What == RefusalCase::ReadOnly) {
    FileInfo named;
    // Even when the open for writing succeeded, examining the name must still report the file as
    // regular and not writable.
    ASSERT_FALSE(loadout::ExamineName(path, Links::Follow, named).Failed());
    EXPECT_FALSE(named.Writable());
    EXPECT_TRUE(named.Regular());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FileLayerRefuses,
    ::testing::Values(
        RefusalCase{"missing", RefusalCase::Missing, Access::ReadOnly, FailureCause::System,
                    ENOENT},
        RefusalCase{"folder", RefusalCase::Folder, Access::ReadOnly, FailureCause::NotRegular, 0},
        RefusalCase{"device", RefusalCase::Device, Access::ReadWrite, FailureCause::NotRegular, 0},
        RefusalCase{"read_only", RefusalCase::ReadOnly, Access::ReadWrite, FailureCause::System,
                    EACCES},
        RefusalCase{"read_only_for_reading", RefusalCase::ReadOnly, Access::ReadOnly,
                    FailureCause::None, 0}),
    testsupport::ByName{});

// A backup name already taken must never be overwritten. The copy fails with an "exists" number,
// the old backup keeps its bytes, and no temporary name is left.
TEST(FileLayer, BackupNeverReplacesAndLeavesNoTemporary) {
  TempDir temp;
  ASSERT_FALSE(temp.Path().empty());
  const std::string path = temp.File("quorix4.wld");
  const std::string backup = path + ".bak";
  ASSERT_FALSE(loadout::ReplaceWhole(path, "the file now", std::nullopt).Failed());
  ASSERT_FALSE(loadout::ReplaceWhole(backup, "the oldest original", std::nullopt).Failed());

  FileHandle file;
  FileInfo info;
  ASSERT_FALSE(loadout::OpenRegular(path, Access::ReadWrite, Links::Follow, file, info).Failed());
  const SystemError error = loadout::CopyToNewName(file, info, backup);
  EXPECT_EQ(error.Cause, FailureCause::System);
  // IsExists takes the system's number rather than one constant, which keeps the check the same on
  // both systems.
  EXPECT_TRUE(loadout::errors::IsExists(error.Number));
  const std::string_view oldest = "the oldest original";
  EXPECT_EQ(Content(backup), std::vector<std::uint8_t>(oldest.begin(), oldest.end()));
  EXPECT_EQ(Names(temp.Path()), (std::vector<std::string>{"quorix4.wld", "quorix4.wld.bak"}));
}

// Both handles belong to this one process, so the lock must bind per handle, not per process.
TEST(FileLayer, SecondLockWaitsForTheFirstHandle) {
  TempDir temp;
  ASSERT_FALSE(temp.Path().empty());
  const std::string path = temp.File("quorix4.wld");
  ASSERT_FALSE(loadout::ReplaceWhole(path, "load data", std::nullopt).Failed());
  FileHandle first;
  FileHandle second;
  FileInfo info;
  ASSERT_FALSE(loadout::OpenRegular(path, Access::ReadWrite, Links::Follow, first, info).Failed());
  ASSERT_FALSE(loadout::OpenRegular(path, Access::ReadWrite, Links::Follow, second, info).Failed());
  bool taken = false;
  ASSERT_FALSE(loadout::TryLock(first, taken).Failed());
  ASSERT_TRUE(taken);
  ASSERT_FALSE(loadout::TryLock(second, taken).Failed());
  // A held lock is not an error: the call succeeds and taken turns false.
  EXPECT_FALSE(taken);
  // Closing the first handle must release its lock, so the second attempt succeeds.
  ASSERT_FALSE(first.Close().Failed());
  ASSERT_FALSE(loadout::TryLock(second, taken).Failed());
  EXPECT_TRUE(taken);
}

TEST(FileLayer, IdentityIsTheFilesWhateverTheName) {
  TempDir temp;
  ASSERT_FALSE(temp.Path().empty());
  const std::string path = temp.File("quorix4.wld");
  const std::string link = temp.File("another name.wld");
  const std::string other = temp.File("quorix4 copy.wld");
  ASSERT_FALSE(loadout::ReplaceWhole(path, "load data", std::nullopt).Failed());
  ASSERT_FALSE(loadout::ReplaceWhole(other, "load data", std::nullopt).Failed());
  std::error_code linked;
  // A hard link is a second name for the same file.
  std::filesystem::create_hard_link(Native(path), Native(link), linked);
  ASSERT_FALSE(linked) << linked.message();
  ASSERT_TRUE(loadout::IdentityOf(path).has_value());
  EXPECT_EQ(loadout::IdentityOf(link), loadout::IdentityOf(path));
  // Equal content under another name is still another file.
  EXPECT_NE(loadout::IdentityOf(other), loadout::IdentityOf(path));
  // A name with no file behind it gives no identity.
  EXPECT_FALSE(loadout::IdentityOf(temp.File("none.wld")).has_value());
  // A file put in place of another under its name is another file.
  ASSERT_FALSE(loadout::ReplaceWhole(link, "new data", std::nullopt).Failed());
  // ReplaceWhole puts a new file under the name rather than rewriting the old one, so the two
  // names part.
  EXPECT_NE(loadout::IdentityOf(link), loadout::IdentityOf(path));
}

TEST(FileLayer, FolderOfKnowsTheSystemsSeparators) {
  // A bare name lies in "." and a file at the root keeps "/".
  EXPECT_EQ(loadout::FolderOf("quorix4.wld"), ".");
  EXPECT_EQ(loadout::FolderOf("/quorix4.wld"), "/");
  EXPECT_EQ(loadout::FolderOf("games/quorix/quorix4.wld"), "games/quorix");
#ifdef _WIN32
  EXPECT_EQ(loadout::FolderOf("C:\\Games\\Quorix\\quorix4.wld"), "C:\\Games\\Quorix");
  // A drive root keeps its backslash, and a drive-relative path keeps just "D:".
  EXPECT_EQ(loadout::FolderOf("C:\\quorix4.wld"), "C:\\");
  EXPECT_EQ(loadout::FolderOf("D:quorix4.wld"), "D:");
#endif
}

#ifdef _WIN32

std::wstring Wide(const std::string& path) { return Native(path).make_preferred().wstring(); }

// Another program's handle on the file, opened with the given sharing.
struct OtherProgram {
  // Opens for reading and writing with the given sharing. On failure the handle is
  // INVALID_HANDLE_VALUE, which each test asserts against.
  OtherProgram(const std::string& path, DWORD share)
      : handle(::CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~OtherProgram() {
    if (handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
  }
  // Not copyable, so the handle is closed exactly once.
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;
  HANDLE handle;
};

TEST(FileLayerWindows, FileAnotherProgramHasOpen) {
  TempDir temp;
  ASSERT_FALSE(temp.Path().empty());
  const std::string path = temp.File("quorix4.wld");
  ASSERT_FALSE(loadout::ReplaceWhole(path, "load data", std::nullopt).Failed());
  {
    // The simulator keeps the file open for reading and writing, and lets others do so too.
    OtherProgram simulator(path, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_NE(simulator.handle, INVALID_HANDLE_VALUE);
    FileHandle file;
    FileInfo info;
    ASSERT_FALSE(loadout::OpenRegular(path, Access::ReadWrite, Links::Follow, file, info).Failed());
    ASSERT_FALSE(loadout::WriteAll(file, std::vector<std::uint8_t>{'L'}, 0).Failed());
    char seen = 0;
    DWORD n = 0;
    // The other handle's file pointer is still at 0, so it reads the byte our handle wrote there.
    ASSERT_TRUE(::ReadFile(simulator.handle, &seen, 1, &n, nullptr));
    EXPECT_EQ(seen, 'L');
  }
  {
    // A program that lets no one else write it: refused, and the file left as it is.
    OtherProgram exclusive(path, FILE_SHARE_READ);
    ASSERT_NE(exclusive.handle, INVALID_HANDLE_VALUE);
    FileHandle file;
    FileInfo info;
    const SystemError error =
        loadout::OpenRegular(path, Access::ReadWrite, Links::Follow, file, info);
    EXPECT_EQ(error.Cause, FailureCause::System);
    EXPECT_EQ(error.Number, EBUSY);
  }
  // Our handle lets others remove and rename the file while it is open.
  FileHandle file;
  FileInfo info;
  ASSERT_FALSE(loadout::OpenRegular(path, Access::ReadWrite, Links::Follow, file, info).Failed());
  // MoveFileW on an open file succeeds only when every handle on it shares delete, so this proves
  // the layer's handle does.
  EXPECT_TRUE(::MoveFileW(Wide(path).c_str(), Wide(temp.File("renamed.wld")).c_str()));
}

TEST(FileLayerWindows, LockedSpanKeepsOthersOut) {
  TempDir temp;
  ASSERT_FALSE(temp.Path().empty());
  const std::string path = temp.File("quorix4.wld");
  ASSERT_FALSE(loadout::ReplaceWhole(path, Text(Pattern(4096, 1)), std::nullopt).Failed());
  FileHandle file;
  FileInfo info;
  ASSERT_FALSE(loadout::OpenRegular(path, Access::ReadWrite, Links::Follow, file, info).Failed());
  {
    // Another program holds a lock on part of the file: no save lock. (Windows also refuses
    // every write into a locked span; Wine does not, so that is not asked here.)
    OtherProgram other(path, FILE_SHARE_READ | FILE_SHARE_WRITE);
    OVERLAPPED at{};
    // Locks 480 bytes starting at offset 1000 from the other handle.
    at.Offset = 1000;
    ASSERT_TRUE(::LockFileEx(other.handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                             480, 0, &at));
    // Starting true proves that TryLock itself sets taken to false.
    bool taken = true;
    ASSERT_FALSE(loadout::TryLock(file, taken).Failed());
    EXPECT_FALSE(taken);
    // Unlocked before the scope ends, so that closing the handle is not what frees the span.
    ASSERT_TRUE(::UnlockFileEx(other.handle, 0, 480, 0, &at));
  }
  // Once the other lock is gone the save may take its own.
  bool taken = false;
  ASSERT_FALSE(loadout::TryLock(file, taken).Failed());
  EXPECT_TRUE(taken);
}

TEST(FileLayerWindows, BackupOfAReadOnlyFileIsReadOnly) {
  TempDir temp;
  ASSERT_FALSE(temp.Path().empty());
  const std::string path = temp.File("quorix4.wld");
  ASSERT_FALSE(loadout::ReplaceWhole(path, "load data", std::nullopt).Failed());
  MakeReadOnly(path);
  FileHandle file;
  FileInfo info;
  // Opened for reading only, since the file can no longer be opened for writing.
  ASSERT_FALSE(loadout::OpenRegular(path, Access::ReadOnly, Links::Follow, file, info).Failed());
  ASSERT_FALSE(loadout::CopyToNewName(file, info, path + ".bak").Failed());
  FileInfo backup;
  ASSERT_FALSE(loadout::ExamineName(path + ".bak", Links::Follow, backup).Failed());
  // The backup must carry over the original's read-only state.
  EXPECT_FALSE(backup.Writable());
}

#else

TEST(FileLayerPosix, LinkIsRefusedWhereNoneMayBeFollowed) {
  TempDir temp;
  ASSERT_FALSE(temp.Path().empty());
  const std::string path = temp.File("quorix4.wld");
  ASSERT_FALSE(loadout::ReplaceWhole(path, "load data", std::nullopt).Failed());
  ASSERT_EQ(::symlink(path.c_str(), temp.File("link.wld").c_str()), 0);
  FileHandle file;
  FileInfo info;
  const SystemError error = loadout::OpenRegular(temp.File("link.wld"), Access::ReadWrite,
                                                 Links::DoNotFollow, file, info);
  // Opening a symbolic link without following it fails with a loop number, the error O_NOFOLLOW
  // gives on a link.
  EXPECT_TRUE(loadout::errors::IsLoop(error.Number));
  // The same link opens when following is allowed.
  EXPECT_FALSE(
      loadout::OpenRegular(temp.File("link.wld"), Access::ReadWrite, Links::Follow, file, info)
          .Failed());
}

#endif

}  // namespace
