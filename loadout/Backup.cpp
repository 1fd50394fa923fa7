// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/Backup.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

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

// mkostemp's six letters after the backup's name.
constexpr std::size_t TemporarySuffix = 6;

// A temporary file beside the backup; removed again unless it was renamed into place.
class TemporaryCopy {
 public:
  explicit TemporaryCopy(const std::string& backup)
      : name_(backup + "." + std::string(TemporarySuffix, 'X')) {}
  TemporaryCopy(const TemporaryCopy&) = delete;
  TemporaryCopy& operator=(const TemporaryCopy&) = delete;
  ~TemporaryCopy() {
    if (fd_ >= 0) ::close(fd_);
    if (created_) ::unlink(name_.c_str());
  }

  /** 0 or the errno of the failed creation */
  int Create() {
    std::vector<char> name(name_.begin(), name_.end());
    name.push_back('\0');
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0) return errno;
    name_ = name.data();
    created_ = true;
    return 0;
  }
  int Descriptor() const { return fd_; }
  const std::string& Name() const { return name_; }

  /** 0 or the errno of a failed close; the descriptor is gone either way */
  int Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }
  /** the name now belongs to the backup, or is gone */
  void Placed() { created_ = false; }

 private:
  std::string name_;
  int fd_ = -1;
  bool created_ = false;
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
int FillCopy(int source, TemporaryCopy& copy) {
  struct stat original {};
  if (::fstat(source, &original) != 0) return errno;
  if (::fchown(copy.Descriptor(), static_cast<uid_t>(-1), original.st_gid) != 0 && errno != EPERM)
    return errno;
  constexpr mode_t PermissionBits = S_IRWXU | S_IRWXG | S_IRWXO;
  if (::fchmod(copy.Descriptor(), original.st_mode & PermissionBits) != 0) return errno;
  if (const int error = CopyContent(source, copy.Descriptor(), original.st_size); error)
    return error;
  if (::fsync(copy.Descriptor()) != 0) return errno;
  // Checked last, so that a change while the copy was made durable counts too.
  struct stat after {};
  if (::fstat(source, &after) != 0) return errno;
  if (after.st_size != original.st_size) return SizeChanged;
  return copy.Close();
}

enum class Placement { Ours, Theirs };

// Gives the copy the backup's name unless that name exists by now; a rename that cannot refuse
// to replace falls back to a hard link, which never replaces either.
int PlaceWithoutReplacing(TemporaryCopy& copy, const std::string& backup, Placement& placement) {
  placement = Placement::Ours;
  if (::renameat2(AT_FDCWD, copy.Name().c_str(), AT_FDCWD, backup.c_str(), RENAME_NOREPLACE) == 0) {
    copy.Placed();
    return 0;
  }
  placement = Placement::Theirs;
  if (errno == EEXIST) return 0;  // another backup arrived meanwhile; it stays, ours goes
  if (errno != EINVAL && errno != ENOSYS) return errno;
  if (::link(copy.Name().c_str(), backup.c_str()) != 0) return errno == EEXIST ? 0 : errno;
  placement = Placement::Ours;
  return 0;  // the temporary name goes with the copy's guard
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The new name must survive a crash as well as the copy's bytes.
int SyncFolder(const std::string& path) {
  const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = ::fsync(fd) == 0 ? 0 : errno;
  return ::close(fd) == 0 ? error : (error ? error : errno);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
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

bool IsTemporaryName(const std::string& name, const std::string& prefix) {
  if (name.size() != prefix.size() + TemporarySuffix || name.compare(0, prefix.size(), prefix))
    return false;
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  }
  return true;
}

// The temporary copies of saves that were killed before they could remove them: regular files
// named BACKUP.XXXXXX. Under the save lock no other save is making one.
void RemoveLeftTemporaries(const std::string& backup) {
  DIR* folder = ::opendir(FolderOf(backup).c_str());
  if (folder == nullptr) return;
  const std::string prefix = NameOf(backup) + ".";
  const int at = ::dirfd(folder);
  while (const dirent* entry = ::readdir(folder)) {
    const std::string name = entry->d_name;
    struct stat status {};
    if (IsTemporaryName(name, prefix) &&
        ::fstatat(at, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode))
      static_cast<void>(::unlinkat(at, name.c_str(), 0));
  }
  ::closedir(folder);
}

}  // namespace

std::string BackupPath(const std::string& path) { return path + ".bak"; }

FileResult MakeBackupOnce(const std::string& path) {
  const int source = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (source < 0) return Failure(errno);
  FileResult result = MakeBackupOnce(path, source);
  if (::close(source) != 0 && result.Ok()) return Failure(errno);
  return result;
}

FileResult MakeBackupOnce(const std::string& path, int source) {
  const std::string backup = BackupPath(path);
  Occupant occupant = Occupant::Nothing;
  if (const int error = WhatHasTheName(backup, occupant); error) return Failure(error);
  if (occupant == Occupant::Backup) return {};
  if (occupant == Occupant::Other) return NotABackup(backup);

  RemoveLeftTemporaries(backup);
  TemporaryCopy copy(backup);
  if (const int error = copy.Create(); error) return Failure(error);
  if (const int error = FillCopy(source, copy); error) return Failure(error);
  Placement placement = Placement::Ours;
  if (const int error = PlaceWithoutReplacing(copy, backup, placement); error)
    return Failure(error);
  if (placement == Placement::Theirs) {
    // What arrived between our check and our rename stays as it is; it may still be no backup.
    if (const int error = WhatHasTheName(backup, occupant); error) return Failure(error);
    return occupant == Occupant::Backup ? FileResult{} : NotABackup(backup);
  }
  // A name that may not survive a crash is no backup: it goes again, so that the next save
  // makes it anew, and this save fails.
  if (const int error = SyncFolder(backup); error) {
    static_cast<void>(::unlink(backup.c_str()));
    return Failure(error);
  }
  return {};
}

}  // namespace loadout
