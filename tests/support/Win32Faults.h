// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

/** The calls of Windows where a test of a save can step in. */
enum class Win32Call {
  Write,        // WriteFile
  Flush,        // FlushFileBuffers
  Rename,       // SetFileInformationByHandle with FileRenameInfo
  Disposition,  // SetFileInformationByHandle with FileDispositionInfo: a mark for deletion
  Open,         // CreateFileW: of a file, a folder or a new temporary
  Create,       // CreateFileW of a new file (CREATE_NEW): a temporary or a copy; for hooks
  Move,         // MoveFileExW: the rename that puts export's text in place
};

/**
 * for Win32Fault: each in turn cuts the next WriteFile asked for more than it to that many
 * bytes; {100, 40} cuts two writes in a row
 */
struct ShortWriteTo {
  std::vector<std::size_t> Takes;
};

/**
 * While one lives, the test program's calls of `call` fail with the Win32 error `error`
 * without reaching the system; with ShortWriteTo instead, the WriteFiles it cuts take only
 * their first bytes and report success, as a disk near its end may. It steps in at the test
 * program's own import table, through which the core it links calls Windows; no file system
 * fails on demand. One at a time; for every call but Disposition (FileInfoFault there) and
 * Create. With `times`, only the first `times` calls fail.
 */
class Win32Fault {
 public:
  Win32Fault(Win32Call call, std::uint32_t error, int times = -1);
  explicit Win32Fault(ShortWriteTo cut);
  ~Win32Fault();
  Win32Fault(const Win32Fault&) = delete;
  Win32Fault& operator=(const Win32Fault&) = delete;

  /** how many calls it changed (failed or cut) while it lived */
  int Changed() const;

 private:
  Win32Fault(Win32Call call, std::uint32_t error, std::vector<std::size_t> takes, int times);
  Win32Call call_;
};

/**
 * How SetFileInformationByHandle answers while a FileInfoFault lives. A failed mark or clear
 * leaves the file's mark for deletion as it was, as the system's own failure would.
 */
struct FileInfoFaults {
  /**
   * A rename of a file marked for deletion is refused with ERROR_ACCESS_DENIED: the answer
   * Windows may give, whose documentation leaves such a file nothing but its close. Wine
   * renames it.
   */
  bool RefuseRenameWhileMarked = false;
  std::uint32_t FirstMarkFails = 0;  // the first mark for deletion fails with this error
  std::uint32_t LaterMarksFail = 0;  // every later mark fails with this error
  std::uint32_t ClearFails = 0;      // a mark's clearing fails with this error
  std::uint32_t RenameFails = 0;     // a rename not refused as above fails with this error
  std::uint32_t AttributesFail = 0;  // a change of the attributes (FileBasicInfo) fails
};

/** Steps in at the test program's own import table, as Win32Fault does. One at a time. */
class FileInfoFault {
 public:
  explicit FileInfoFault(const FileInfoFaults& faults);
  ~FileInfoFault();
  FileInfoFault(const FileInfoFault&) = delete;
  FileInfoFault& operator=(const FileInfoFault&) = delete;

  /** how many renames were refused as RefuseRenameWhileMarked says */
  int RefusedRenames() const;
  /** how many marks for deletion were cleared */
  int ClearedMarks() const;
};

/**
 * While one lives, `before` runs each time the test program calls `call`, before the call
 * reaches the system or a fault above (a rename FileInfoFault refuses is no call of Rename).
 * The calls `before` makes itself run no hook. One at a time, beside any fault.
 */
class Win32Hook {
 public:
  Win32Hook(Win32Call call, std::function<void()> before);
  ~Win32Hook();
  Win32Hook(const Win32Hook&) = delete;
  Win32Hook& operator=(const Win32Hook&) = delete;

 private:
  Win32Call call_;
};

/** one call a Win32Trace saw: which, and what its handle had open then, as its final path */
struct TracedCall {
  Win32Call Call;
  std::string Path;  // UTF-8; empty for a pipe or a console
};

/**
 * While one lives, every WriteFile, FlushFileBuffers and SetFileInformationByHandle rename or
 * mark for deletion of the test program is noted, in order, before it reaches the system or a
 * fault above. Beside any fault or hook.
 */
class Win32Trace {
 public:
  Win32Trace();
  ~Win32Trace();
  Win32Trace(const Win32Trace&) = delete;
  Win32Trace& operator=(const Win32Trace&) = delete;

  const std::vector<TracedCall>& Calls() const { return calls_; }

 private:
  std::vector<TracedCall> calls_;
};

/** the final path of what `path` names, a file or a folder, as a TracedCall has it */
std::string FinalPathOf(const std::string& path);

}  // namespace testsupport
