// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/Backup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "loadout/FileSizeLimit.h"
#include "loadout/WriteAll.h"

namespace loadout {
namespace {

// Beside the errno values: the file's size changed while it was copied.
constexpr int SizeChanged = -1;

FileResult Failure(int error) {
  if (error == SizeChanged)
    return {FileStatus::BackupFailed, "the file changed its size while it was copied"};
  return {FileStatus::BackupFailed, std::strerror(error)};
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The copy's descriptor, closed on every path; a named temporary's name goes with it unless it
// became the backup's.
class Copy {
 public:
  Copy() = default;
  Copy(const Copy&) = delete;
  Copy& operator=(const Copy&) = delete;
  ~Copy() {
    if (fd_ >= 0) ::close(fd_);
    if (!temporaryName_.empty()) ::unlink(temporaryName_.c_str());
  }

  /** a file without a name in the backup's folder; 0 or the errno of the failed open */
  int CreateUnnamed(const std::string& backup) {
    fd_ = ::open(FolderOf(backup).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    return fd_ >= 0 ? 0 : errno;
  }

  /** a file named BACKUP.XXXXXX, for file systems that cannot make one without a name */
  int CreateNamed(const std::string& backup) {
    std::string pattern = backup + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0) return errno;
    temporaryName_ = name.data();
    return 0;
  }

  int Descriptor() const { return fd_; }
  bool Named() const { return !temporaryName_.empty(); }

  /**
   * Gives the complete copy the backup's name; never replaces what has that name by now
   * (EEXIST then). 0 or the errno.
   */
  int Link(const std::string& backup) {
    if (Named()) {
      if (::renameat2(AT_FDCWD, temporaryName_.c_str(), AT_FDCWD, backup.c_str(),
                      RENAME_NOREPLACE) == 0) {
        temporaryName_.clear();
        return 0;
      }
      if (errno != EINVAL && errno != ENOSYS) return errno;
      // A file system that cannot rename without replacing can still link, which never does.
      return ::link(temporaryName_.c_str(), backup.c_str()) == 0 ? 0 : errno;
    }
    // Through /proc, since linking the descriptor itself needs a privilege users lack.
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, backup.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return 0;
    if (errno != ENOENT) return errno;
    return ::linkat(fd_, "", AT_FDCWD, backup.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
  }

  /** 0 or the errno of a failed close; the descriptor is gone either way */
  int Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_ = -1;
  std::string temporaryName_;
};

constexpr std::size_t CopyChunk = std::size_t{64} * 1024;

// Exactly the `size` bytes the file held when the copy began; a file that ends earlier has
// been cut meanwhile. Reads through pread so the caller's descriptor keeps its offset.
int CopyContent(int source, int target, off_t size) {
  std::vector<char> buffer(CopyChunk);
  off_t offset = 0;
  while (offset < size) {
    const auto wanted =
        static_cast<std::size_t>(std::min<off_t>(size - offset, static_cast<off_t>(CopyChunk)));
    const ssize_t n = ::pread(source, buffer.data(), wanted, offset);
    if (n == 0) return SizeChanged;
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (const int error = WriteAll(target, buffer.data(), static_cast<std::size_t>(n)); error)
      return error;
    offset += n;
  }
  return 0;
}

// The group first: changing it may clear the set-group-id bit that the mode then restores.
// A group the user is no member of cannot be given; the copy keeps the user's own then.
int FillCopy(int source, const struct stat& original, int target) {
  if (::fchown(target, static_cast<uid_t>(-1), original.st_gid) != 0 && errno != EPERM)
    return errno;
  constexpr mode_t PermissionBits = S_IRWXU | S_IRWXG | S_IRWXO;
  if (::fchmod(target, original.st_mode & PermissionBits) != 0) return errno;
  if (const int error = CopyContent(source, target, original.st_size); error) return error;
  if (::fsync(target) != 0) return errno;
  // Checked last, so that a change while the copy was made durable counts too.
  struct stat after {};
  if (::fstat(source, &after) != 0) return errno;
  return after.st_size == original.st_size ? 0 : SizeChanged;
}

// A file system without files that have no name says so in one of these ways.
bool CannotBeUnnamed(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL || error == ENOENT;
}

// The copy made and given the backup's name. EEXIST when the name was taken meanwhile.
int MakeCopy(int source, const struct stat& original, const std::string& backup) {
  Copy unnamed;
  if (const int error = unnamed.CreateUnnamed(backup); error == 0) {
    if (const int filled = FillCopy(source, original, unnamed.Descriptor()); filled != 0)
      return filled;
    const int linked = unnamed.Link(backup);
    // Without /proc and the privilege to link a descriptor, no name can be given to it.
    if (linked != ENOENT && linked != EPERM) return linked;
  } else if (!CannotBeUnnamed(error)) {
    return error;
  }
  // No file without a name here, or none that could be given one: a named temporary instead.
  Copy named;
  if (const int created = named.CreateNamed(backup); created != 0) return created;
  if (const int filled = FillCopy(source, original, named.Descriptor()); filled != 0) return filled;
  if (const int closed = named.Close(); closed != 0) return closed;
  return named.Link(backup);
}

// The new name must survive a crash as well as the copy's bytes.
int SyncFolder(const std::string& path) {
  const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = ::fsync(fd) == 0 ? 0 : errno;
  return ::close(fd) == 0 ? error : (error ? error : errno);
}

enum class Occupant { Nothing, Backup, Other };

// Only a regular file of that name, not a link to one, is a backup. Anything else is not ours
// to replace, and no backup either.
int WhatHasTheName(const std::string& backup, Occupant& occupant) {
  struct stat status {};
  if (::lstat(backup.c_str(), &status) == 0) {
    occupant = S_ISREG(status.st_mode) ? Occupant::Backup : Occupant::Other;
    return 0;
  }
  occupant = Occupant::Nothing;
  return errno == ENOENT ? 0 : errno;
}

FileResult NotABackup(const std::string& backup) {
  return {FileStatus::BackupFailed, backup + " exists and is not a regular file"};
}

// What arrived between our check and our link stays as it is; it may still be no backup.
FileResult TheirBackup(const std::string& backup) {
  Occupant occupant = Occupant::Nothing;
  if (const int error = WhatHasTheName(backup, occupant); error) return Failure(error);
  return occupant == Occupant::Backup ? FileResult{} : NotABackup(backup);
}

}  // namespace

std::string BackupPath(const std::string& path) { return path + ".bak"; }

FileResult MakeBackupOnce(const std::string& path, int source, bool& made) {
  made = false;
  const std::string backup = BackupPath(path);
  Occupant occupant = Occupant::Nothing;
  if (const int error = WhatHasTheName(backup, occupant); error) return Failure(error);
  if (occupant == Occupant::Backup) return {};
  if (occupant == Occupant::Other) return NotABackup(backup);

  struct stat original {};
  if (::fstat(source, &original) != 0) return Failure(errno);
  if (FileResult within = WithinFileSizeLimit(original.st_size, "the size of its backup");
      !within.Ok())
    return within;
  if (const int error = MakeCopy(source, original, backup); error) {
    if (error == EEXIST) return TheirBackup(backup);
    return Failure(error);
  }
  // A name that may not survive a crash is no backup: this save made it, and removes it again,
  // so that the next save makes it anew; this one fails.
  if (const int error = SyncFolder(backup); error) {
    static_cast<void>(::unlink(backup.c_str()));
    return Failure(error);
  }
  made = true;
  return {};
}

}  // namespace loadout
