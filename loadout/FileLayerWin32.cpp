// SPDX-License-Identifier: GPL-3.0-or-later
// The file layer on Windows: every call of the system the core makes on files. Paths arrive
// as UTF-8 and go to the system as UTF-16; failures travel as the errno values the POSIX side
// gives for the same cause, so that everything above tells them apart alike, with Windows' own
// error beside it.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <utility>
#include <vector>

#include "loadout/FileLayer.h"
#include "loadout/WindowsErrors.h"

namespace loadout {
namespace {

static_assert(windows::AccessDenied == ERROR_ACCESS_DENIED &&
              windows::WriteProtect == ERROR_WRITE_PROTECT &&
              windows::SharingViolation == ERROR_SHARING_VIOLATION &&
              windows::LockViolation == ERROR_LOCK_VIOLATION &&
              windows::HandleDiskFull == ERROR_HANDLE_DISK_FULL &&
              windows::BadNetworkPath == ERROR_BAD_NETPATH &&
              windows::NetworkNameDeleted == ERROR_NETNAME_DELETED &&
              windows::BadNetworkName == ERROR_BAD_NET_NAME &&
              windows::DiskFull == ERROR_DISK_FULL);

int ErrnoOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_DRIVE: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_CANNOT_MAKE: return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_DELETE_PENDING: return EBUSY;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return ENOMEM;
    case ERROR_INVALID_HANDLE: return EBADF;
    case ERROR_INVALID_PARAMETER:
    case ERROR_INVALID_NAME:
    case ERROR_NO_UNICODE_TRANSLATION: return EINVAL;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_DIRECTORY: return ENOTDIR;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA: return EPIPE;
    case ERROR_CANT_RESOLVE_FILENAME: return ELOOP;
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION: return ENOSYS;
    default: return EIO;
  }
}

// Windows' own error travels beside the errno value, for words that say what Windows says.
SystemError Fail(FailedStep step, DWORD error = ::GetLastError()) {
  return SystemError::Of(step, ErrnoOf(error), static_cast<std::uint32_t>(error));
}

// Windows' handles are pointers, which FileHandle keeps as the number it holds for every system.
HANDLE Handle(const FileHandle& file) {
  return reinterpret_cast<HANDLE>(file.Native());  // NOLINT(performance-no-int-to-ptr)
}
std::intptr_t NativeOf(HANDLE handle) { return reinterpret_cast<std::intptr_t>(handle); }

// UTF-8 to UTF-16, made absolute, and long paths given the \\?\ form that lifts MAX_PATH.
// False for a name that is no valid UTF-8 (or holds a NUL), with the error set.
bool Wide(const std::string& path, std::wstring& wide) {
  if (path.empty() || path.find('\0') != std::string::npos ||
      path.size() > static_cast<std::size_t>(INT_MAX)) {
    ::SetLastError(ERROR_INVALID_NAME);
    return false;
  }
  const int size = static_cast<int>(path.size());
  const int count =
      ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, nullptr, 0);
  if (count <= 0) return false;
  std::wstring given(static_cast<std::size_t>(count), L'\0');
  if (::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, given.data(),
                            count) != count)
    return false;
  if (given.starts_with(L"\\\\?\\")) {
    wide = std::move(given);
    return true;
  }
  const DWORD needed = ::GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return false;
  std::wstring full(needed, L'\0');
  const DWORD length = ::GetFullPathNameW(given.c_str(), needed, full.data(), nullptr);
  if (length == 0 || length >= needed) return false;
  full.resize(length);
  // Below MAX_PATH less room for a temporary's suffix, a path stays as the user knows it.
  constexpr std::size_t Short = MAX_PATH - 20;
  if (full.size() < Short) {
    wide = std::move(full);
  } else if (full.starts_with(L"\\\\")) {
    wide = L"\\\\?\\UNC\\" + full.substr(2);
  } else {
    wide = L"\\\\?\\" + full;
  }
  return true;
}

// Text, not a path: a byte that is no UTF-8 becomes U+FFFD, as a console would show it.
std::wstring WideText(std::string_view text) {
  if (text.empty() || text.size() > static_cast<std::size_t>(INT_MAX)) return {};
  const int size = static_cast<int>(text.size());
  const int count = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  if (count <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(count), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), count);
  return wide;
}

std::string Narrow(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int count =
      ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  if (count <= 0) return {};
  std::string narrow(static_cast<std::size_t>(count), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, narrow.data(), count, nullptr, nullptr);
  return narrow;
}

// Every kind of sharing, as the Overview wants: others may read and write the file, even
// rename or remove it, while we hold it open.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A virus scanner or an indexer holds a file a moment and lets no one write it meanwhile;
// whatever still refuses after about a second keeps the file open, the simulator perhaps,
// and is reported.
constexpr ULONGLONG SharingPatience = 1000;  // milliseconds
constexpr DWORD SharingPause = 50;

// `attempt` (ERROR_SUCCESS, or the system's error) again while it meets a sharing violation,
// for up to SharingPatience; its last answer, which is the thread's last error too.
template <typename Attempt>
DWORD RetriedWhileShared(Attempt attempt) {
  const ULONGLONG until = ::GetTickCount64() + SharingPatience;
  DWORD error = attempt();
  while (error == ERROR_SHARING_VIOLATION && ::GetTickCount64() < until) {
    ::Sleep(SharingPause);
    error = attempt();
  }
  ::SetLastError(error);
  return error;
}

// Backup semantics let a folder be opened too, so that it is refused for what it is. An open
// for writing waits out a brief sharing violation.
HANDLE OpenExisting(const std::wstring& wide, DWORD access, Links links) {
  DWORD flags = FILE_FLAG_BACKUP_SEMANTICS;
  if (links == Links::DoNotFollow) flags |= FILE_FLAG_OPEN_REPARSE_POINT;
  HANDLE handle = INVALID_HANDLE_VALUE;
  const auto open = [&] {
    handle = ::CreateFileW(wide.c_str(), access, ShareAll, nullptr, OPEN_EXISTING, flags, nullptr);
    return handle == INVALID_HANDLE_VALUE ? ::GetLastError() : ERROR_SUCCESS;
  };
  if ((access & GENERIC_WRITE) == 0) {
    open();
    return handle;
  }
  static_cast<void>(RetriedWhileShared(open));
  return handle;
}

// Windows has no mode bits: read-only by the attribute stands for 0444, else 0666 (0777 for
// a folder), so that Writable tells what a write would meet.
std::uint32_t PermissionsOf(DWORD attributes) {
  const std::uint32_t all = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? 0777U : 0666U;
  return (attributes & FILE_ATTRIBUTE_READONLY) != 0 ? (all & ~0222U) : all;
}

FileKind KindOf(HANDLE handle, DWORD attributes) {
  if (::GetFileType(handle) != FILE_TYPE_DISK) return FileKind::Other;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return FileKind::Link;
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return FileKind::Folder;
  if ((attributes & FILE_ATTRIBUTE_DEVICE) != 0) return FileKind::Other;
  return FileKind::Regular;
}

// The most one ReadFile or WriteFile is asked to move.
constexpr std::size_t Chunk = std::size_t{1} << 30;

OVERLAPPED At(std::int64_t offset) {
  OVERLAPPED at{};
  const auto position = static_cast<std::uint64_t>(offset);
  at.Offset = static_cast<DWORD>(position & 0xFFFFFFFFU);
  at.OffsetHigh = static_cast<DWORD>(position >> 32U);
  return at;
}

// One WriteFile at `offset` (or at the handle's position); `done` the bytes it took.
bool WriteOnce(HANDLE handle, const std::uint8_t* bytes, std::size_t count,
               std::optional<std::int64_t> offset, DWORD& done) {
  done = 0;
  const auto wanted = static_cast<DWORD>(std::min(count, Chunk));
  if (!offset) return ::WriteFile(handle, bytes, wanted, &done, nullptr) != FALSE;
  OVERLAPPED at = At(*offset);
  return ::WriteFile(handle, bytes, wanted, &done, &at) != FALSE;
}

SystemError SetDeleteOnClose(HANDLE handle, bool remove) {
  FILE_DISPOSITION_INFO disposition{};
  disposition.DeleteFile = remove ? TRUE : FALSE;
  if (::SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof disposition) ==
      FALSE)
    return Fail(FailedStep::Remove);
  return {};
}

// Renames the open file to `target` without replacing what has that name, past a brief sharing
// violation: ERROR_SUCCESS, or the system's error.
DWORD RenameNoReplace(HANDLE handle, const std::wstring& target) {
  const std::size_t bytes = target.size() * sizeof(wchar_t);
  std::vector<std::uint8_t> buffer(sizeof(FILE_RENAME_INFO) + bytes);
  auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  rename->ReplaceIfExists = FALSE;
  rename->RootDirectory = nullptr;
  rename->FileNameLength = static_cast<DWORD>(bytes);
  std::copy(target.begin(), target.end(), rename->FileName);
  return RetriedWhileShared([&] {
    return ::SetFileInformationByHandle(handle, FileRenameInfo, rename,
                                        static_cast<DWORD>(buffer.size())) == FALSE
               ? ::GetLastError()
               : ERROR_SUCCESS;
  });
}

// How Windows refuses to rename a file marked for deletion, where it will not: Windows' own
// documentation leaves such a file nothing but its close, and its status "delete pending"
// reaches a program as ERROR_ACCESS_DENIED, or as ERROR_DELETE_PENDING itself.
bool RefusedAsMarked(DWORD error) {
  return error == ERROR_ACCESS_DENIED || error == ERROR_DELETE_PENDING;
}

// A new file beside `target`, named TARGET.tmpPID-N, never one that exists already.
SystemError CreateBeside(const std::wstring& target, DWORD access, HANDLE& handle,
                         std::wstring& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = target + L".tmp" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
           std::to_wstring(attempt);
    handle = ::CreateFileW(name.c_str(), access, FILE_SHARE_READ, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) return {};
    const DWORD error = ::GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
      return Fail(FailedStep::Create, error);
  }
  return Fail(FailedStep::Create, ERROR_FILE_EXISTS);
}

constexpr std::size_t CopyChunk = std::size_t{64} * 1024;

// Exactly the `size` bytes the file held when the copy began; a file that ends earlier has
// been cut meanwhile.
SystemError CopyContent(const FileHandle& source, HANDLE target, std::int64_t size) {
  std::vector<std::uint8_t> buffer(CopyChunk);
  const FileHandle out = FileHandle::Borrow(NativeOf(target));
  std::int64_t offset = 0;
  while (offset < size) {
    const auto wanted = static_cast<std::size_t>(
        std::min<std::int64_t>(size - offset, static_cast<std::int64_t>(CopyChunk)));
    std::size_t done = 0;
    if (SystemError error = ReadAt(source, offset, std::span(buffer.data(), wanted), done);
        error.Failed())
      return error;
    if (done < wanted) return {FailureCause::SizeChanged, FailedStep::Read, 0};
    if (SystemError error = WriteAll(out, std::span(buffer.data(), done), offset); error.Failed())
      return error;
    offset += static_cast<std::int64_t>(done);
  }
  return {};
}

// The copy's handle, closed on every path, and removed with it unless it was given its name
// and kept: it is marked for deletion from its creation on, so that a kill leaves nothing.
// Where the mark cannot be set again, the copy is removed by its temporary name once closed;
// never by the target's, which another program may take as soon as the copy is closed, and
// where a complete copy is the original's backup anyway.
class Copy {
 public:
  Copy() = default;
  Copy(const Copy&) = delete;
  Copy& operator=(const Copy&) = delete;
  ~Copy() {
    if (handle_ == INVALID_HANDLE_VALUE) return;
    const bool marked = kept_ || !SetDeleteOnClose(handle_, true).Failed();
    ::CloseHandle(handle_);
    if (!marked && !named_) ::DeleteFileW(temporary_.c_str());
  }

  SystemError Create(const std::wstring& target) {
    if (SystemError error =
            CreateBeside(target, GENERIC_READ | GENERIC_WRITE | DELETE, handle_, temporary_);
        error.Failed())
      return error;
    return SetDeleteOnClose(handle_, true);
  }
  HANDLE Handle() const { return handle_; }

  /**
   * Gives the complete copy the target's name, never replacing what has it, and keeps it.
   * Where a file marked for deletion may not be renamed, the mark goes just before the rename
   * and comes back at once when the rename fails: a kill between those calls alone leaves the
   * copy behind, under its temporary name.
   */
  SystemError Place(const std::wstring& target) {
    const DWORD refused = RenameNoReplace(handle_, target);
    if (refused == ERROR_SUCCESS) {
      named_ = true;
      return Keep();
    }
    if (!RefusedAsMarked(refused)) return Fail(FailedStep::Link, refused);
    if (SystemError error = SetDeleteOnClose(handle_, false); error.Failed()) return error;
    if (const DWORD error = RenameNoReplace(handle_, target); error != ERROR_SUCCESS) {
      static_cast<void>(SetDeleteOnClose(handle_, true));
      return Fail(FailedStep::Link, error);
    }
    named_ = true;
    kept_ = true;
    return {};
  }

  /**
   * The original's read-only attribute goes with the copy, as the mode bits do on POSIX. A
   * copy that cannot have it is not kept.
   */
  SystemError MakeReadOnly() {
    FILE_BASIC_INFO basic{};
    if (::GetFileInformationByHandleEx(handle_, FileBasicInfo, &basic, sizeof basic) != FALSE) {
      basic.FileAttributes |= FILE_ATTRIBUTE_READONLY;
      if (::SetFileInformationByHandle(handle_, FileBasicInfo, &basic, sizeof basic) != FALSE)
        return {};
    }
    const SystemError error = Fail(FailedStep::Permissions);
    kept_ = false;
    return error;
  }

  SystemError Close() {
    const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
    if (::CloseHandle(handle) == FALSE) return Fail(FailedStep::Close);
    return {};
  }

 private:
  // The mark goes only once the copy has its name.
  SystemError Keep() {
    if (SystemError error = SetDeleteOnClose(handle_, false); error.Failed()) return error;
    kept_ = true;
    return {};
  }

  HANDLE handle_ = INVALID_HANDLE_VALUE;
  std::wstring temporary_;  // the copy's name until it has the target's
  bool named_ = false;
  bool kept_ = false;
};

// The name's last part, after either separator.
std::string LastPart(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// `leaf` in the folder that holds `path`, its separator kept: "C:\" ends in one.
std::string Beside(const std::string& path, const std::string& leaf) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? leaf : path.substr(0, slash + 1) + leaf;
}

// The final path the system answers in, back to the form users know when it fits MAX_PATH.
SystemError FinalPathOf(HANDLE handle, std::string& real) {
  const DWORD needed = ::GetFinalPathNameByHandleW(handle, nullptr, 0, VOLUME_NAME_DOS);
  if (needed == 0) return Fail(FailedStep::Resolve);
  std::wstring final(needed, L'\0');
  const DWORD length = ::GetFinalPathNameByHandleW(handle, final.data(), needed, VOLUME_NAME_DOS);
  if (length == 0 || length >= needed) return Fail(FailedStep::Resolve);
  final.resize(length);
  if (final.size() < MAX_PATH) {
    if (final.starts_with(L"\\\\?\\UNC\\"))
      final = L"\\\\" + final.substr(8);
    else if (final.starts_with(L"\\\\?\\"))
      final = final.substr(4);
  }
  real = Narrow(final);
  return {};
}

}  // namespace

FileHandle FileHandle::StandardInput() {
  return Borrow(NativeOf(::GetStdHandle(STD_INPUT_HANDLE)));
}
FileHandle FileHandle::StandardOutput() {
  return Borrow(NativeOf(::GetStdHandle(STD_OUTPUT_HANDLE)));
}
FileHandle FileHandle::StandardError() {
  return Borrow(NativeOf(::GetStdHandle(STD_ERROR_HANDLE)));
}

// The save lock goes with the handle; released first, since Windows frees it only some time
// after the close.
SystemError FileHandle::Close() {
  const std::intptr_t native = std::exchange(native_, Closed);
  const bool owned = std::exchange(owned_, false);
  if (!owned || native == Closed) return {};
  const auto handle = reinterpret_cast<HANDLE>(native);  // NOLINT(performance-no-int-to-ptr)
  OVERLAPPED whole{};
  static_cast<void>(::UnlockFileEx(handle, 0, MAXDWORD, MAXDWORD, &whole));
  if (::CloseHandle(handle) == FALSE) return Fail(FailedStep::Close);
  return {};
}

SystemError OpenRegular(const std::string& path, Access access, Links links, FileHandle& file,
                        FileInfo& info) {
  std::wstring wide;
  if (!Wide(path, wide)) return Fail(FailedStep::Open);
  const DWORD wanted = access == Access::ReadOnly ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
  const HANDLE handle = OpenExisting(wide, wanted, links);
  if (handle == INVALID_HANDLE_VALUE) return Fail(FailedStep::Open);
  FileHandle opened;
  opened.Own(NativeOf(handle));
  if (SystemError error = Examine(opened, info); error.Failed()) return error;
  if (info.Kind == FileKind::Link) return SystemError::Of(FailedStep::Open, ELOOP);
  if (!info.Regular()) return {FailureCause::NotRegular, FailedStep::Open, 0};
  file = std::move(opened);
  return {};
}

SystemError OpenStream(const std::string& path, FileHandle& file) {
  std::wstring wide;
  if (!Wide(path, wide)) return Fail(FailedStep::Open);
  const HANDLE handle = ::CreateFileW(wide.c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return Fail(FailedStep::Open);
  file.Own(NativeOf(handle));
  return {};
}

// Identity by the volume's serial number and the file's index, which every name of the file
// shares.
SystemError Examine(const FileHandle& file, FileInfo& info) {
  BY_HANDLE_FILE_INFORMATION status{};
  if (::GetFileInformationByHandle(Handle(file), &status) == FALSE) {
    // A pipe or console answers no such question; it is no regular file either way.
    if (::GetFileType(Handle(file)) != FILE_TYPE_DISK) {
      info = FileInfo{};
      return {};
    }
    return Fail(FailedStep::Examine);
  }
  info.Kind = KindOf(Handle(file), status.dwFileAttributes);
  info.Size =
      static_cast<std::int64_t>((std::uint64_t{status.nFileSizeHigh} << 32U) | status.nFileSizeLow);
  info.Identity = {status.dwVolumeSerialNumber,
                   (std::uint64_t{status.nFileIndexHigh} << 32U) | status.nFileIndexLow};
  info.Permissions = PermissionsOf(status.dwFileAttributes);
  return {};
}

SystemError ExamineName(const std::string& path, Links links, FileInfo& info) {
  std::wstring wide;
  if (!Wide(path, wide)) return Fail(FailedStep::Examine);
  const HANDLE handle = OpenExisting(wide, FILE_READ_ATTRIBUTES, links);
  if (handle == INVALID_HANDLE_VALUE) return Fail(FailedStep::Examine);
  FileHandle opened;
  opened.Own(NativeOf(handle));
  return Examine(opened, info);
}

SystemError ReadAt(const FileHandle& file, std::int64_t offset, std::span<std::uint8_t> bytes,
                   std::size_t& done) {
  done = 0;
  while (done < bytes.size()) {
    OVERLAPPED at = At(offset + static_cast<std::int64_t>(done));
    const auto wanted = static_cast<DWORD>(std::min(bytes.size() - done, Chunk));
    DWORD n = 0;
    if (::ReadFile(Handle(file), bytes.data() + done, wanted, &n, &at) == FALSE) {
      if (::GetLastError() == ERROR_HANDLE_EOF) break;
      return Fail(FailedStep::Read);
    }
    if (n == 0) break;
    done += n;
  }
  return {};
}

// A pipe whose writer has gone has ended, as a POSIX read of 0 says.
SystemError ReadSome(const FileHandle& file, std::span<char> bytes, std::size_t& done) {
  done = 0;
  DWORD n = 0;
  const auto wanted = static_cast<DWORD>(std::min(bytes.size(), Chunk));
  if (::ReadFile(Handle(file), bytes.data(), wanted, &n, nullptr) == FALSE) {
    const DWORD error = ::GetLastError();
    if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) return {};
    return Fail(FailedStep::Read, error);
  }
  done = n;
  return {};
}

SystemError WriteOnceAt(const FileHandle& file, std::int64_t offset,
                        std::span<const std::uint8_t> bytes, std::size_t& done) {
  DWORD n = 0;
  const bool wrote = WriteOnce(Handle(file), bytes.data(), bytes.size(), offset, n);
  done = n;
  if (!wrote) return Fail(FailedStep::Write);
  return {};
}

SystemError WriteAll(const FileHandle& file, std::span<const std::uint8_t> bytes,
                     std::optional<std::int64_t> offset) {
  const std::uint8_t* next = bytes.data();
  std::size_t count = bytes.size();
  while (count > 0) {
    DWORD n = 0;
    if (!WriteOnce(Handle(file), next, count, offset, n)) return Fail(FailedStep::Write);
    if (n == 0) return SystemError::Of(FailedStep::Write, EIO);
    next += n;
    count -= n;
    if (offset) *offset += n;
  }
  return {};
}

SystemError WriteAll(const FileHandle& file, std::string_view text) {
  return WriteAll(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// A console shows the bytes it is given in its code page, 437 or 850 on most, which garbles
// every letter beyond ASCII; its characters, in UTF-16, it shows as they are. Written in
// pieces that split no surrogate pair, since a console takes only so much at once.
SystemError WriteText(const FileHandle& file, std::string_view text) {
  DWORD mode = 0;
  if (::GetConsoleMode(Handle(file), &mode) == FALSE) return WriteAll(file, text);
  const std::wstring wide = WideText(text);
  constexpr std::size_t Piece = 8192;
  for (std::size_t at = 0; at < wide.size();) {
    std::size_t count = std::min(Piece, wide.size() - at);
    if (at + count < wide.size() && IS_HIGH_SURROGATE(wide[at + count - 1])) --count;
    DWORD done = 0;
    if (::WriteConsoleW(Handle(file), wide.data() + at, static_cast<DWORD>(count), &done,
                        nullptr) == FALSE)
      return Fail(FailedStep::Write);
    if (done == 0) return SystemError::Of(FailedStep::Write, EIO);
    at += done;
  }
  return {};
}

std::string WithSystemLineEnds(std::string text) {
  std::string ended;
  ended.reserve(text.size() + text.size() / 16);
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\n' && (at == 0 || text[at - 1] != '\r')) ended += '\r';
    ended += text[at];
  }
  return ended;
}

// In the user's language, as Windows' own programs speak it, without the line end the text
// comes with.
std::string SystemErrorMessage(std::uint32_t error) {
  LPWSTR text = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
  if (length == 0 || text == nullptr) return "Windows error " + std::to_string(error);
  std::wstring message(text, length);
  ::LocalFree(text);
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                              message.back() == L' ' || message.back() == L'.'))
    message.pop_back();
  return Narrow(message);
}

bool ReadOnlyIsAnAttribute() { return true; }

SystemError SyncData(const FileHandle& file) {
  if (::FlushFileBuffers(Handle(file)) == FALSE) return Fail(FailedStep::Sync);
  return {};
}

// The whole file, exclusively, without waiting. Unlike POSIX's this lock is mandatory: while
// it is held no other program, the simulator among them, reads or writes the file's bytes.
SystemError TryLock(const FileHandle& file, bool& taken) {
  taken = false;
  OVERLAPPED whole{};
  if (::LockFileEx(Handle(file), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                   MAXDWORD, &whole) != FALSE) {
    taken = true;
    return {};
  }
  const DWORD error = ::GetLastError();
  if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) return {};
  return Fail(FailedStep::Lock, error);
}

// The copy is marked for deletion while it is filled, so that a kill at any point leaves
// nothing; it is renamed to `target` without replacing, and only then kept.
SystemError CopyToNewName(const FileHandle& source, const FileInfo& info,
                          const std::string& target) {
  std::wstring wide;
  if (!Wide(target, wide)) return Fail(FailedStep::Create);
  Copy copy;
  if (SystemError error = copy.Create(wide); error.Failed()) return error;
  if (SystemError error = CopyContent(source, copy.Handle(), info.Size); error.Failed())
    return error;
  if (::FlushFileBuffers(copy.Handle()) == FALSE) return Fail(FailedStep::Sync);
  FileInfo after;
  if (SystemError error = Examine(source, after); error.Failed()) return error;
  if (after.Size != info.Size) return {FailureCause::SizeChanged, FailedStep::Examine, 0};
  if (SystemError error = copy.Place(wide); error.Failed()) return error;
  if (!info.Writable()) {
    if (SystemError error = copy.MakeReadOnly(); error.Failed()) return error;
  }
  // Flushed, named and kept: it is the backup, whatever the close says, and a failure told now
  // would be untrue.
  static_cast<void>(copy.Close());
  return {};
}

// Resolved once; the name's identity is confirmed just before the move (ReplaceHeld). A new
// name keeps the form it was given, as Windows' own long-path form needs. The folder is held
// open without letting others delete or rename it, so that the resolved path leads into the
// same folder until the move is done: no one can put another folder, or a junction, in its
// place meanwhile.
SystemError HoldName(const std::string& path, HeldName& held) {
  std::string resolved;
  if (SystemError error = ResolveName(path, resolved); error.Failed()) {
    if (!errors::IsNotFound(error.Number)) return error;
    resolved = path;
  }
  const std::string leaf = LastPart(resolved);
  if (leaf.empty() || leaf == "." || leaf == "..")
    return Fail(FailedStep::Resolve, ERROR_DIRECTORY);
  std::wstring folder;
  if (!Wide(FolderOf(resolved), folder)) return Fail(FailedStep::Open);
  const HANDLE handle =
      ::CreateFileW(folder.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return Fail(FailedStep::Open);
  held.Folder.Own(NativeOf(handle));
  held.Leaf = leaf;
  held.Resolved = resolved;
  return {};
}

SystemError ExamineHeld(const HeldName& held, FileInfo& info) {
  return ExamineName(held.Resolved, Links::DoNotFollow, info);
}

SystemError OpenHeld(const HeldName& held, FileHandle& file, FileInfo& info) {
  return OpenRegular(held.Resolved, Access::ReadOnly, Links::DoNotFollow, file, info);
}

// The held folder is open without delete sharing, so it cannot be renamed or replaced while
// held: its resolved path still names it.
SystemError ConfirmBeside(const HeldName& held, const std::string& leaf,
                          const FileIdentity& identity) {
  FileInfo info;
  const SystemError error = ExamineName(Beside(held.Resolved, leaf), Links::DoNotFollow, info);
  if (error.Failed() && !errors::IsNotFound(error.Number)) return error;
  if (error.Failed() || !info.Regular() || info.Identity != identity)
    return {FailureCause::Swapped, FailedStep::Examine};
  return {};
}

SystemError CopyToHeld(const FileHandle& source, const FileInfo& info, const HeldName& target) {
  if (SystemError error = CopyToNewName(source, info, target.Resolved); error.Failed())
    return error;
  SystemError error = SyncFolderOf(target.Resolved);
  if (error.Failed()) static_cast<void>(RemoveName(target.Resolved));
  return error;
}

// A temporary beside the target, written, flushed and moved onto it with write-through, so
// the target is all old or all new; the temporary is removed on every failure. The move
// replaces a link that took the name meanwhile, never the file it leads to.
SystemError ReplaceHeld(const HeldName& held, std::string_view bytes,
                        const std::optional<FileIdentity>& checked,
                        std::optional<std::uint32_t> permissions, bool& placed) {
  placed = false;
  std::wstring wide;
  if (!Wide(held.Resolved, wide)) return Fail(FailedStep::Create);
  HANDLE handle = INVALID_HANDLE_VALUE;
  std::wstring temporary;
  if (SystemError error = CreateBeside(wide, GENERIC_WRITE, handle, temporary); error.Failed())
    return error;
  FileHandle out;
  out.Own(NativeOf(handle));
  const auto fail = [&](SystemError error) {
    static_cast<void>(out.Close());
    ::SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileW(temporary.c_str());
    return error;
  };
  if (SystemError error = WriteAll(out, bytes); error.Failed()) return fail(error);
  if (::FlushFileBuffers(handle) == FALSE) return fail(Fail(FailedStep::Sync));
  if (SystemError error = out.Close(); error.Failed()) return fail(error);
  if (permissions && (*permissions & 0222U) == 0 &&
      ::SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_READONLY) == FALSE)
    return fail(Fail(FailedStep::Permissions));
  if (SystemError error = ConfirmHeld(held, checked); error.Failed()) return fail(error);
  const DWORD replacing = checked ? MOVEFILE_REPLACE_EXISTING : 0;
  const DWORD moved = RetriedWhileShared([&] {
    return ::MoveFileExW(temporary.c_str(), wide.c_str(), replacing | MOVEFILE_WRITE_THROUGH) ==
                   FALSE
               ? ::GetLastError()
               : ERROR_SUCCESS;
  });
  if (moved != ERROR_SUCCESS) {
    if (!checked && (moved == ERROR_ALREADY_EXISTS || moved == ERROR_FILE_EXISTS))
      return fail({FailureCause::Swapped, FailedStep::Rename});
    return fail(Fail(FailedStep::Rename, moved));
  }
  placed = true;
  // The new name survives a power cut only once its folder is flushed, as the backup's is (see
  // SyncFolderOf); write-through alone flushes only a move Windows makes as a copy.
  return SyncFolderOf(held.Resolved);
}

SystemError RemoveName(const std::string& path) {
  std::wstring wide;
  if (!Wide(path, wide)) return Fail(FailedStep::Remove);
  if (::DeleteFileW(wide.c_str()) == FALSE) return Fail(FailedStep::Remove);
  return {};
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  if (slash == std::string::npos) {
    // "C:name" lies in drive C's current folder.
    return path.size() >= 2 && path[1] == ':' ? path.substr(0, 2) : ".";
  }
  // A drive's or the root's folder keeps its separator: "C:\", "\".
  if (slash == 0 || (slash == 2 && path[1] == ':')) return path.substr(0, slash + 1);
  return path.substr(0, slash);
}

// A rename within a volume is made durable by no promise of its own: MoveFileEx's
// MOVEFILE_WRITE_THROUGH flushes only a move it makes as a copy and a delete (its
// documentation), and SetFileInformationByHandle's rename promises nothing. A flush of the
// folder is what Windows does promise: FlushFileBuffers is NtFlushBuffersFile, whose
// documentation (NtFlushBuffersFileEx, flags 0) writes "file data and metadata in the file
// cache" and synchronizes "the underlying storage ... to flush its cache", and names directory
// handles among those it takes; CreateFile opens a folder given FILE_FLAG_BACKUP_SEMANTICS.
// The flush needs write access (FILE_ADD_FILE, for a folder), which whoever just named a file
// in it has.
SystemError SyncFolderOf(const std::string& path) {
  std::wstring wide;
  if (!Wide(FolderOf(path), wide)) return Fail(FailedStep::Open);
  const HANDLE folder = ::CreateFileW(wide.c_str(), FILE_WRITE_DATA, ShareAll, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (folder == INVALID_HANDLE_VALUE) return Fail(FailedStep::Open);
  SystemError error = ::FlushFileBuffers(folder) == FALSE ? Fail(FailedStep::Sync) : SystemError{};
  if (::CloseHandle(folder) == FALSE && !error.Failed()) error = Fail(FailedStep::Close);
  return error;
}

SystemError ResolveName(const std::string& path, std::string& real) {
  std::wstring wide;
  if (!Wide(path, wide)) return Fail(FailedStep::Resolve);
  const HANDLE handle = OpenExisting(wide, FILE_READ_ATTRIBUTES, Links::Follow);
  if (handle == INVALID_HANDLE_VALUE) return Fail(FailedStep::Resolve);
  FileHandle opened;
  opened.Own(NativeOf(handle));
  return FinalPathOf(handle, real);
}

SystemError ResolveOpen(const FileHandle& file, std::string& real) {
  return FinalPathOf(Handle(file), real);
}

// Windows has no per-process limit on a file's size.
std::optional<std::uint64_t> FileSizeLimitNow() { return std::nullopt; }
bool SurviveFileSizeLimit() { return true; }

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int count = 0;
  LPWSTR* words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (words == nullptr) return {argv, argv + std::max(argc, 0)};
  std::vector<std::string> arguments;
  arguments.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) arguments.push_back(Narrow(words[i]));
  ::LocalFree(words);
  return arguments;
}

}  // namespace loadout
