// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/Backup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace loadout {
namespace {

FileResult Failure(int error) { return {FileStatus::BackupFailed, std::strerror(error)}; }

// A temporary file beside the backup; removed again unless it was renamed into place.
class TemporaryCopy {
 public:
  explicit TemporaryCopy(const std::string& backup) : name_(backup + ".XXXXXX") {}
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

int WriteAll(int fd, const char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t n = ::write(fd, bytes, count);
    if (n > 0) {
      bytes += n;
      count -= static_cast<std::size_t>(n);
    } else if (n == 0) {
      return EIO;
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

constexpr std::size_t CopyChunk = std::size_t{64} * 1024;

// Reads through pread so the caller's descriptor keeps its offset.
int CopyContent(int source, int target) {
  std::vector<char> buffer(CopyChunk);
  off_t offset = 0;
  for (;;) {
    const ssize_t n = ::pread(source, buffer.data(), buffer.size(), offset);
    if (n == 0) return 0;
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (const int error = WriteAll(target, buffer.data(), static_cast<std::size_t>(n)); error)
      return error;
    offset += n;
  }
}

int FillCopy(int source, TemporaryCopy& copy) {
  struct stat original {};
  if (::fstat(source, &original) != 0) return errno;
  constexpr mode_t PermissionBits = S_IRWXU | S_IRWXG | S_IRWXO;
  if (::fchmod(copy.Descriptor(), original.st_mode & PermissionBits) != 0) return errno;
  if (const int error = CopyContent(source, copy.Descriptor()); error) return error;
  if (::fsync(copy.Descriptor()) != 0) return errno;
  return copy.Close();
}

// Gives the copy the backup's name unless that name exists by now; a rename that cannot refuse
// to replace falls back to a hard link, which never replaces either.
int PlaceWithoutReplacing(TemporaryCopy& copy, const std::string& backup) {
  if (::renameat2(AT_FDCWD, copy.Name().c_str(), AT_FDCWD, backup.c_str(), RENAME_NOREPLACE) == 0) {
    copy.Placed();
    return 0;
  }
  if (errno == EEXIST) return 0;  // another backup arrived meanwhile; it stays, ours goes
  if (errno != EINVAL && errno != ENOSYS) return errno;
  if (::link(copy.Name().c_str(), backup.c_str()) != 0) return errno == EEXIST ? 0 : errno;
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

// Whether anything at all has the backup's name: even a dangling link is not ours to replace.
int BackupExists(const std::string& backup, bool& exists) {
  struct stat status {};
  if (::lstat(backup.c_str(), &status) == 0) {
    exists = true;
    return 0;
  }
  exists = false;
  return errno == ENOENT ? 0 : errno;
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
  bool exists = false;
  if (const int error = BackupExists(backup, exists); error) return Failure(error);
  if (exists) return {};

  TemporaryCopy copy(backup);
  if (const int error = copy.Create(); error) return Failure(error);
  if (const int error = FillCopy(source, copy); error) return Failure(error);
  if (const int error = PlaceWithoutReplacing(copy, backup); error) return Failure(error);
  if (const int error = SyncFolder(backup); error) return Failure(error);
  return {};
}

}  // namespace loadout
