// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "loadout/Failure.h"

namespace loadout {

/** which file a name leads to, whatever the name: the same for every link to it */
struct FileIdentity {
  std::uint64_t Device = 0;
  std::uint64_t Inode = 0;

  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

/** why a call of the file layer failed, as a value: the wording is the caller's */
struct [[nodiscard]] SystemError {
  FailureCause Cause = FailureCause::None;  // None, System, NotRegular, SizeChanged, Swapped
  FailedStep Step = FailedStep::None;       // the call that failed
  int Number = 0;  // the system's error number, as errno; 0 unless Cause is System
  // Windows' own error (GetLastError's) that Number stands for; 0 on POSIX, and where the
  // layer itself found the fault.
  std::uint32_t Native = 0;

  bool Failed() const { return Cause != FailureCause::None; }
  static SystemError Of(FailedStep step, int number, std::uint32_t native = 0) {
    return {FailureCause::System, step, number, native};
  }
};

/** The system's error numbers that callers tell apart. */
namespace errors {
bool IsExists(int number);    // the name is taken
bool IsNotFound(int number);  // no such file
bool IsLoop(int number);      // a symbolic link where none may be followed
bool IsDenied(int number);    // no permission
}  // namespace errors

enum class FileKind { Regular, Folder, Link, Other };

/** what the system tells of a file */
struct FileInfo {
  FileKind Kind = FileKind::Other;
  std::int64_t Size = 0;
  FileIdentity Identity;
  std::uint32_t Permissions = 0;  // as 0644, with the set-id and sticky bits

  bool Regular() const { return Kind == FileKind::Regular; }
  /** whether any write permission bit is set, whoever asks: root is told no for 0444 too */
  bool Writable() const { return (Permissions & 0222U) != 0; }
};

/**
 * An open file of the system, closed when it goes unless borrowed. Holds the system's own
 * handle as a number; only the file layer looks inside.
 */
class FileHandle {
 public:
  FileHandle() = default;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  FileHandle(FileHandle&& other) noexcept;
  FileHandle& operator=(FileHandle&& other) noexcept;
  ~FileHandle();

  /** a handle the program got elsewhere (a standard stream); never closed by this */
  static FileHandle Borrow(std::intptr_t native);
  static FileHandle StandardInput();
  static FileHandle StandardOutput();
  static FileHandle StandardError();

  bool IsOpen() const { return native_ != Closed; }
  std::intptr_t Native() const { return native_; }
  /** a handle of the layer's making takes ownership of `native` */
  void Own(std::intptr_t native) {
    native_ = native;
    owned_ = true;
  }
  /** gives the handle up; closes it when owned; the close's error, which loses nothing read */
  SystemError Close();

  static constexpr std::intptr_t Closed = -1;

 private:
  std::intptr_t native_ = Closed;
  bool owned_ = false;
};

enum class Access { ReadOnly, ReadWrite };
enum class Links { Follow, DoNotFollow };

/**
 * Opens an existing file without waiting (a FIFO or device cannot hang the open) and asks the
 * opened handle what it is before a byte is read: anything but a regular file is refused
 * (NotRegular) and closed again. With DoNotFollow a symbolic link is refused (a System error
 * for which errors::IsLoop holds). `info` gets what the handle tells of the file.
 */
SystemError OpenRegular(const std::string& path, Access access, Links links, FileHandle& file,
                        FileInfo& info);

/** Opens any existing file for reading, waiting as the file does: for a pipe's writer. */
SystemError OpenStream(const std::string& path, FileHandle& file);

/** what the open file is now */
SystemError Examine(const FileHandle& file, FileInfo& info);

/** what the name leads to, following symbolic links or not */
SystemError ExamineName(const std::string& path, Links links, FileInfo& info);

/** the file `path` leads to now, following symbolic links; nothing when there is none */
std::optional<FileIdentity> IdentityOf(const std::string& path);

/**
 * Reads into `bytes` from `offset` until it is full or the file ends; `done` tells how many
 * arrived. Interrupted reads go on.
 */
SystemError ReadAt(const FileHandle& file, std::int64_t offset, std::span<std::uint8_t> bytes,
                   std::size_t& done);

/** reads on from where the last read ended; `done` 0 at the end */
SystemError ReadSome(const FileHandle& file, std::span<char> bytes, std::size_t& done);

/**
 * One write at `offset`, not continued when it comes up short: `done` tells how many bytes the
 * file took, as one step it takes them in.
 */
SystemError WriteOnceAt(const FileHandle& file, std::int64_t offset,
                        std::span<const std::uint8_t> bytes, std::size_t& done);

/**
 * All of `bytes` at `offset`, or from where the last write ended when `offset` is empty,
 * going on after short writes; a write that takes no byte at all fails as EIO would.
 */
SystemError WriteAll(const FileHandle& file, std::span<const std::uint8_t> bytes,
                     std::optional<std::int64_t> offset = std::nullopt);
SystemError WriteAll(const FileHandle& file, std::string_view text);

/**
 * Writes UTF-8 text for a person to read: to a console as its characters (Windows' console
 * takes UTF-16, which shows every letter whatever its code page), anywhere else as its bytes,
 * as WriteAll does.
 */
SystemError WriteText(const FileHandle& file, std::string_view text);

/** text whose lines end as the system's own text files' do: LF, or CRLF on Windows */
std::string WithSystemLineEnds(std::string text);

/**
 * The system's own text for its error, in the user's language: Windows' (FormatMessageW) for
 * a Windows error; the C library's for an error number elsewhere, in the program's locale.
 */
std::string SystemErrorMessage(std::uint32_t error);

/** true where a file is kept from writes by its read-only attribute (Windows), not by modes */
bool ReadOnlyIsAnAttribute();

/** makes the file's data durable (its size too, not its times) */
SystemError SyncData(const FileHandle& file);

/**
 * Tries once to take the exclusive save lock on the whole file, held until the handle closes;
 * `taken` false while another holds it. Advisory: it keeps our saves apart.
 */
SystemError TryLock(const FileHandle& file, bool& taken);

/**
 * Makes a copy of the `info.Size` bytes `source` holds, with its permissions and, where the
 * user may give it, its group, and names it `target` once complete and durable; it never
 * replaces what has that name (a System error for which errors::IsExists holds). Made without
 * a name where the file system can, else as a named temporary beside `target`, removed again
 * on every failure. SizeChanged when the source's size changed meanwhile.
 */
SystemError CopyToNewName(const FileHandle& source, const FileInfo& info,
                          const std::string& target);

/**
 * A name resolved once: its links followed, its folder held open, and its last part, which is
 * no link unless it leads nowhere. What is looked at and replaced through it stays in that
 * folder, whatever the name given leads to meanwhile.
 */
struct HeldName {
  FileHandle Folder;
  std::string Leaf;      // the last part of the resolved path
  std::string Resolved;  // the whole resolved path
};

/**
 * Resolves `path` once: an existing file's real path, or for a new name (or a link to
 * nothing) its folder's real path and its own last part; then opens that folder.
 */
SystemError HoldName(const std::string& path, HeldName& held);

/** what the held name is now, not following a link */
SystemError ExamineHeld(const HeldName& held, FileInfo& info);

/**
 * Opens the held name for reading as OpenRegular does, never through a link (errors::IsLoop),
 * so that what is read is the file ExamineHeld tells of.
 */
SystemError OpenHeld(const HeldName& held, FileHandle& file, FileInfo& info);

/**
 * Whether the held name still leads to `checked`, a regular file and no link, or to nothing
 * when `checked` is empty: Swapped when it leads elsewhere.
 */
SystemError ConfirmHeld(const HeldName& held, const std::optional<FileIdentity>& checked);

/**
 * Whether `leaf` in the held name's folder is still the regular file `identity`, not a link:
 * Swapped when it is another or none, so that what is made beside it lands beside that file.
 */
SystemError ConfirmBeside(const HeldName& held, const std::string& leaf,
                          const FileIdentity& identity);

/**
 * Makes the copy as CopyToNewName does, but in the held name's folder, whatever its path
 * leads to meanwhile, and the folder synced, so that the new name survives a crash: a name
 * that cannot be made durable is taken away again (a Sync error).
 */
SystemError CopyToHeld(const FileHandle& source, const FileInfo& info, const HeldName& target);

/**
 * Makes `bytes` the whole content of the held name by a temporary in its folder, made durable
 * and renamed onto the name, then the folder synced. Just before the rename ConfirmHeld must
 * hold for `checked`, or nothing is placed. `placed` tells whether the rename was done, so that a
 * failure after it is not taken for one that left the old file. `permissions` for the new
 * file, else the usual.
 */
SystemError ReplaceHeld(const HeldName& held, std::string_view bytes,
                        const std::optional<FileIdentity>& checked,
                        std::optional<std::uint32_t> permissions, bool& placed);

/**
 * Makes `bytes` the whole content of `target`, whatever it holds now, as ReplaceHeld does.
 * `permissions` for the new file, else the usual.
 */
SystemError ReplaceWhole(const std::string& target, std::string_view bytes,
                         std::optional<std::uint32_t> permissions);

/** removes the name; a file it names goes once no one has it open */
SystemError RemoveName(const std::string& path);

/** the folder that holds `path`: "." for a bare name */
std::string FolderOf(const std::string& path);

/** makes the folder's names durable: a new or renamed name in it survives a crash */
SystemError SyncFolderOf(const std::string& path);

/** the real file's path that `path` leads to, symbolic links followed */
SystemError ResolveName(const std::string& path, std::string& real);

/** the real path of the file `file` has open, however it was named when it was opened */
SystemError ResolveOpen(const FileHandle& file, std::string& real);

/** the most bytes a write may reach into a file; nothing when there is no limit */
std::optional<std::uint64_t> FileSizeLimitNow();

/**
 * For a program's start: a write past the file-size limit then fails, which a save undoes,
 * instead of ending the process. False if that could not be arranged.
 */
bool SurviveFileSizeLimit();

/**
 * The program's arguments as UTF-8, the form the layer takes paths in: `argv` as it is on
 * POSIX; on Windows, which hands main its arguments in the ANSI code page, the command line's
 * UTF-16 words converted. The first is the program's name.
 */
std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace loadout
