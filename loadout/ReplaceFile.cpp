// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "loadout/FileSizeLimit.h"
#include "loadout/WriteAll.h"

namespace loadout {
namespace {

FileResult Failure(int error) { return {FileStatus::IoError, std::strerror(error)}; }

// The file a name stands for: a symbolic link's target, so the link stays a link.
std::string Target(const std::string& path) {
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
}

std::string Folder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A temporary beside the target, created with O_EXCL so that nothing another program put
// under its name is ever written through; removed again unless it was renamed into place.
class Temporary {
 public:
  explicit Temporary(std::string target) : target_(std::move(target)) {}
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;
  ~Temporary() {
    if (fd_ >= 0) ::close(fd_);
    if (!name_.empty()) ::unlink(name_.c_str());
  }

  /** 0 or the errno of the failed creation; the kernel applies the umask to the mode */
  int Create() {
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::string name =
          target_ + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
      fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (fd_ >= 0) {
        name_ = name;
        return 0;
      }
      if (errno != EEXIST) return errno;
    }
    return EEXIST;
  }
  int Descriptor() const { return fd_; }

  /** 0 or the errno of a failed close; the descriptor is gone either way */
  int Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }
  /** 0 or the errno of the failed rename; after success the name is the target's */
  int Place() {
    if (::rename(name_.c_str(), target_.c_str()) != 0) return errno;
    name_.clear();
    return 0;
  }

 private:
  std::string target_;
  std::string name_;
  int fd_ = -1;
};

// The rename reaches the disk only with its folder.
int SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = ::fsync(fd) == 0 ? 0 : errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

// 0 with `mode` the existing file's permissions, ENOENT for a new file, or why it is refused.
int ExistingMode(const std::string& target, mode_t& mode) {
  struct stat status {};
  if (::stat(target.c_str(), &status) != 0) return errno;
  if (!S_ISREG(status.st_mode)) return EEXIST;
  mode = status.st_mode & 07777;
  return 0;
}

}  // namespace

FileResult ReplaceFile(const std::string& path, std::string_view bytes) {
  const std::string target = Target(path);
  mode_t mode = 0;
  const int existing = ExistingMode(target, mode);
  if (existing == EEXIST) return {FileStatus::CannotOpen, "not a regular file"};
  if (existing != 0 && existing != ENOENT) return {FileStatus::CannotOpen, std::strerror(existing)};

  // Refused before anything is made: a write past the limit would end by the signal or leave a
  // temporary cut short.
  if (FileResult within = WithinFileSizeLimit(std::int64_t(bytes.size()), "the text"); !within.Ok())
    return within;

  Temporary temporary(target);
  if (const int error = temporary.Create(); error != 0)
    return {FileStatus::CannotOpen, std::strerror(error)};
  const int fd = temporary.Descriptor();
  if (existing == 0 && ::fchmod(fd, mode) != 0) return Failure(errno);
  if (const int error = WriteAll(fd, bytes); error != 0) return Failure(error);
  if (::fsync(fd) != 0) return Failure(errno);
  if (const int error = temporary.Close(); error != 0) return Failure(error);
  if (const int error = temporary.Place(); error != 0) return Failure(error);
  if (const int error = SyncFolder(Folder(target)); error != 0) return Failure(error);
  return {};
}

}  // namespace loadout
