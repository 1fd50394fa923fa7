// SPDX-License-Identifier: GPL-3.0-or-later
// The file layer on POSIX systems (Linux): every call of the system the core makes on files.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "loadout/FileLayer.h"

namespace loadout {
namespace {

SystemError Fail(FailedStep step, int number = errno) { return SystemError::Of(step, number); }

SystemError NotRegular() { return {FailureCause::NotRegular, FailedStep::Open, 0}; }

int Fd(const FileHandle& file) { return static_cast<int>(file.Native()); }

FileKind KindOf(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::Regular;
  if (S_ISDIR(mode)) return FileKind::Folder;
  if (S_ISLNK(mode)) return FileKind::Link;
  return FileKind::Other;
}

constexpr mode_t PermissionBits = S_IRWXU | S_IRWXG | S_IRWXO;
constexpr mode_t ModeBits = PermissionBits | S_ISUID | S_ISGID | S_ISVTX;

FileInfo InfoOf(const struct stat& status) {
  return {KindOf(status.st_mode),
          status.st_size,
          {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)},
          static_cast<std::uint32_t>(status.st_mode & ModeBits)};
}

extern "C" void IgnoreSignal(int /*signal*/) {}

// A new file in `folder` under a name of `leaf`'s own, made with O_EXCL so that nothing
// another program put under that name is ever written through: its descriptor, or -1 with
// errno set. `name` gets the name it was made under.
int CreateExclusive(int folder, const std::string& leaf, int flags, mode_t mode,
                    std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string tried =
        leaf + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    const int fd = ::openat(folder, tried.c_str(),
                            flags | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
    if (fd >= 0) {
      name = tried;
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

// The copy's descriptor, closed on every path; a named temporary's name goes with it unless it
// became the target's. Made, named and removed in the folder held open, never by a path.
class Copy {
 public:
  explicit Copy(const HeldName& target) : folder_(Fd(target.Folder)), leaf_(target.Leaf) {}
  Copy(const Copy&) = delete;
  Copy& operator=(const Copy&) = delete;
  ~Copy() {
    if (fd_ >= 0) ::close(fd_);
    if (!temporaryName_.empty()) ::unlinkat(folder_, temporaryName_.c_str(), 0);
  }

  /** a file without a name in the target's folder; 0 or the errno of the failed open */
  int CreateUnnamed() {
    fd_ = ::openat(folder_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC | O_NOCTTY, S_IRUSR | S_IWUSR);
    return fd_ >= 0 ? 0 : errno;
  }

  /** a named temporary beside the target, for file systems that cannot make one without a name */
  int CreateNamed() {
    fd_ = CreateExclusive(folder_, leaf_, O_WRONLY, S_IRUSR | S_IWUSR, temporaryName_);
    return fd_ >= 0 ? 0 : errno;
  }

  int Descriptor() const { return fd_; }
  bool Named() const { return !temporaryName_.empty(); }

  /**
   * Gives the complete copy the target's name; never replaces what has that name by now
   * (EEXIST then). 0 or the errno.
   */
  int Link() {
    if (Named()) {
      if (::renameat2(folder_, temporaryName_.c_str(), folder_, leaf_.c_str(), RENAME_NOREPLACE) ==
          0) {
        temporaryName_.clear();
        return 0;
      }
      if (errno != EINVAL && errno != ENOSYS) return errno;
      // A file system that cannot rename without replacing can still link, which never does.
      return ::linkat(folder_, temporaryName_.c_str(), folder_, leaf_.c_str(), 0) == 0 ? 0 : errno;
    }
    // Through /proc, since linking the descriptor itself needs a privilege users lack.
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    if (::linkat(AT_FDCWD, self.c_str(), folder_, leaf_.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    if (errno != ENOENT) return errno;
    return ::linkat(fd_, "", folder_, leaf_.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
  }

  /** 0 or the errno of a failed close; the descriptor is gone either way */
  int Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }

  /** takes the name given by Link away again; 0 or the errno */
  int Unlink() { return ::unlinkat(folder_, leaf_.c_str(), 0) == 0 ? 0 : errno; }

 private:
  int folder_;
  std::string leaf_;
  int fd_ = -1;
  std::string temporaryName_;
};

constexpr std::size_t CopyChunk = std::size_t{64} * 1024;

// Exactly the `size` bytes the file held when the copy began; a file that ends earlier has
// been cut meanwhile. Reads through pread so the caller's descriptor keeps its offset.
SystemError CopyContent(const FileHandle& source, int target, std::int64_t size) {
  std::vector<std::uint8_t> buffer(CopyChunk);
  std::int64_t offset = 0;
  const FileHandle out = FileHandle::Borrow(target);
  while (offset < size) {
    const auto wanted = static_cast<std::size_t>(
        std::min<std::int64_t>(size - offset, static_cast<std::int64_t>(CopyChunk)));
    const ssize_t n = ::pread(Fd(source), buffer.data(), wanted, static_cast<off_t>(offset));
    if (n == 0) return {FailureCause::SizeChanged, FailedStep::Read, 0};
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail(FailedStep::Read);
    }
    if (SystemError error = WriteAll(out, std::span(buffer.data(), static_cast<std::size_t>(n)));
        error.Failed())
      return error;
    offset += n;
  }
  return {};
}

// The group first: changing it may clear the set-group-id bit that the mode then restores.
// A group the user is no member of cannot be given; the copy keeps the user's own then.
SystemError FillCopy(const FileHandle& source, const FileInfo& info, int target) {
  struct stat original {};
  if (::fstat(Fd(source), &original) != 0) return Fail(FailedStep::Examine);
  if (::fchown(target, static_cast<uid_t>(-1), original.st_gid) != 0 && errno != EPERM)
    return Fail(FailedStep::Permissions);
  if (::fchmod(target, original.st_mode & PermissionBits) != 0)
    return Fail(FailedStep::Permissions);
  if (SystemError error = CopyContent(source, target, info.Size); error.Failed()) return error;
  if (::fsync(target) != 0) return Fail(FailedStep::Sync);
  // Checked last, so that a change while the copy was made durable counts too.
  struct stat after {};
  if (::fstat(Fd(source), &after) != 0) return Fail(FailedStep::Examine);
  if (after.st_size != info.Size) return {FailureCause::SizeChanged, FailedStep::Examine, 0};
  return {};
}

// A file system without files that have no name says so in one of these ways.
bool CannotBeUnnamed(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL || error == ENOENT;
}

// A temporary in the held folder, created with O_EXCL so that nothing another program put
// under its name is ever written through; removed again unless it was renamed into place.
class Temporary {
 public:
  explicit Temporary(const HeldName& held) : folder_(Fd(held.Folder)), leaf_(held.Leaf) {}
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;
  ~Temporary() {
    if (fd_ >= 0) ::close(fd_);
    if (!name_.empty()) ::unlinkat(folder_, name_.c_str(), 0);
  }

  /** 0 or the errno of the failed creation; the kernel applies the umask to the mode */
  int Create() {
    fd_ = CreateExclusive(folder_, leaf_, O_WRONLY, 0666, name_);
    return fd_ >= 0 ? 0 : errno;
  }
  int Descriptor() const { return fd_; }

  /** 0 or the errno of a failed close; the descriptor is gone either way */
  int Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }

  /**
   * 0 or the errno of the failed rename onto the leaf; after success the name is the leaf's.
   * Onto a new name it never replaces what took the name meanwhile (EEXIST then).
   */
  int Place(bool replacing) {
    if (!replacing) {
      if (::renameat2(folder_, name_.c_str(), folder_, leaf_.c_str(), RENAME_NOREPLACE) == 0) {
        name_.clear();
        return 0;
      }
      if (errno != EINVAL && errno != ENOSYS) return errno;
    }
    if (::renameat(folder_, name_.c_str(), folder_, leaf_.c_str()) != 0) return errno;
    name_.clear();
    return 0;
  }

 private:
  int folder_;
  std::string leaf_;
  std::string name_;
  int fd_ = -1;
};

// The type, mode, size and identity only: asking for timestamps too makes the kernel stamp the
// next write with a fine-grained time, which costs a save about a fifth of its time. stat
// remains for kernels or file systems that cannot answer.
constexpr unsigned Wanted = STATX_TYPE | STATX_MODE | STATX_SIZE | STATX_INO;

bool Answered(const struct statx& status) { return (status.stx_mask & Wanted) == Wanted; }

FileInfo InfoOf(const struct statx& status) {
  return {KindOf(status.stx_mode),
          static_cast<std::int64_t>(status.stx_size),
          {static_cast<std::uint64_t>(makedev(status.stx_dev_major, status.stx_dev_minor)),
           status.stx_ino},
          static_cast<std::uint32_t>(status.stx_mode & ModeBits)};
}

// What `name` in `folder` is (the open file itself for an empty name), by statx's few fields.
SystemError ExamineAt(int folder, const std::string& name, int flags, FileInfo& info) {
  struct statx status {};
  if (::statx(folder, name.c_str(), flags, Wanted, &status) == 0 && Answered(status)) {
    info = InfoOf(status);
    return {};
  }
  struct stat fallback {};
  if (::fstatat(folder, name.c_str(), &fallback, flags) != 0) return Fail(FailedStep::Examine);
  info = InfoOf(fallback);
  return {};
}

// The name's last part and the folder before it; "" for a name that ends in a separator.
std::string LastPart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The descriptor an open gave, kept only when it leads to a regular file.
SystemError AdoptRegular(int fd, FileHandle& file, FileInfo& info) {
  if (fd < 0) return Fail(FailedStep::Open);
  FileHandle opened;
  opened.Own(fd);
  if (SystemError error = Examine(opened, info); error.Failed()) return error;
  if (!info.Regular()) return NotRegular();
  file = std::move(opened);
  return {};
}

}  // namespace

FileHandle FileHandle::StandardInput() { return Borrow(STDIN_FILENO); }
FileHandle FileHandle::StandardOutput() { return Borrow(STDOUT_FILENO); }
FileHandle FileHandle::StandardError() { return Borrow(STDERR_FILENO); }

SystemError FileHandle::Close() {
  const std::intptr_t native = std::exchange(native_, Closed);
  const bool owned = std::exchange(owned_, false);
  if (!owned || native == Closed) return {};
  if (::close(static_cast<int>(native)) != 0) return Fail(FailedStep::Close);
  return {};
}

// O_NONBLOCK keeps the open of a FIFO or device from hanging before it can be refused; it
// means nothing for a regular file.
SystemError OpenRegular(const std::string& path, Access access, Links links, FileHandle& file,
                        FileInfo& info) {
  int flags = (access == Access::ReadOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  if (links == Links::DoNotFollow) flags |= O_NOFOLLOW;
  return AdoptRegular(::open(path.c_str(), flags), file, info);
}

SystemError OpenStream(const std::string& path, FileHandle& file) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Fail(FailedStep::Open);
  file.Own(fd);
  return {};
}

SystemError Examine(const FileHandle& file, FileInfo& info) {
  return ExamineAt(Fd(file), "", AT_EMPTY_PATH, info);
}

SystemError ExamineName(const std::string& path, Links links, FileInfo& info) {
  return ExamineAt(AT_FDCWD, path, links == Links::Follow ? 0 : AT_SYMLINK_NOFOLLOW, info);
}

SystemError ReadAt(const FileHandle& file, std::int64_t offset, std::span<std::uint8_t> bytes,
                   std::size_t& done) {
  done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pread(Fd(file), bytes.data() + done, bytes.size() - done,
                              static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      return Fail(FailedStep::Read);
    }
  }
  return {};
}

SystemError ReadSome(const FileHandle& file, std::span<char> bytes, std::size_t& done) {
  done = 0;
  for (;;) {
    const ssize_t n = ::read(Fd(file), bytes.data(), bytes.size());
    if (n >= 0) {
      done = static_cast<std::size_t>(n);
      return {};
    }
    if (errno != EINTR) return Fail(FailedStep::Read);
  }
}

SystemError WriteOnceAt(const FileHandle& file, std::int64_t offset,
                        std::span<const std::uint8_t> bytes, std::size_t& done) {
  done = 0;
  ssize_t n = -1;
  do {
    n = ::pwrite(Fd(file), bytes.data(), bytes.size(), static_cast<off_t>(offset));
  } while (n < 0 && errno == EINTR);
  if (n < 0) return Fail(FailedStep::Write);
  done = static_cast<std::size_t>(n);
  return {};
}

SystemError WriteAll(const FileHandle& file, std::span<const std::uint8_t> bytes,
                     std::optional<std::int64_t> offset) {
  const std::uint8_t* next = bytes.data();
  std::size_t count = bytes.size();
  while (count > 0) {
    const ssize_t n = offset ? ::pwrite(Fd(file), next, count, static_cast<off_t>(*offset))
                             : ::write(Fd(file), next, count);
    if (n > 0) {
      next += n;
      count -= static_cast<std::size_t>(n);
      if (offset) *offset += n;
    } else if (n == 0) {
      return Fail(FailedStep::Write, EIO);
    } else if (errno != EINTR) {
      return Fail(FailedStep::Write);
    }
  }
  return {};
}

SystemError WriteAll(const FileHandle& file, std::string_view text) {
  return WriteAll(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// A terminal takes UTF-8 as it is, and lines end in LF.
SystemError WriteText(const FileHandle& file, std::string_view text) {
  return WriteAll(file, text);
}
std::string WithSystemLineEnds(std::string text) { return text; }

// One thread asks at a time: strerror's buffer is not shared.
std::string SystemErrorMessage(std::uint32_t error) {
  return std::strerror(static_cast<int>(error));
}

bool ReadOnlyIsAnAttribute() { return false; }

SystemError SyncData(const FileHandle& file) {
  if (::fdatasync(Fd(file)) != 0) return Fail(FailedStep::Sync);
  return {};
}

// An open-file-description lock; a kernel without them gets flock, which is just as tied to
// the descriptor.
SystemError TryLock(const FileHandle& file, bool& taken) {
  taken = false;
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;  // from 0 to the end, however far the file grows
  for (;;) {
    if (::fcntl(Fd(file), F_OFD_SETLK, &lock) == 0) break;
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EACCES) return {};
    if (errno != EINVAL) return Fail(FailedStep::Lock);
    if (::flock(Fd(file), LOCK_EX | LOCK_NB) == 0) break;
    if (errno == EWOULDBLOCK) return {};
    if (errno != EINTR) return Fail(FailedStep::Lock);
  }
  taken = true;
  return {};
}

namespace {

// Without a name where the file system can make one, else as `named`, a named temporary; both
// in the held folder.
SystemError MakeCopy(const FileHandle& source, const FileInfo& info, const HeldName& target,
                     Copy& named) {
  {
    Copy unnamed(target);
    if (const int error = unnamed.CreateUnnamed(); error == 0) {
      if (SystemError filled = FillCopy(source, info, unnamed.Descriptor()); filled.Failed())
        return filled;
      const int linked = unnamed.Link();
      if (linked == 0) return {};
      // Without /proc and the privilege to link a descriptor, no name can be given to it.
      if (linked != ENOENT && linked != EPERM) return Fail(FailedStep::Link, linked);
    } else if (!CannotBeUnnamed(error)) {
      return Fail(FailedStep::Create, error);
    }
  }
  // No file without a name here, or none that could be given one: a named temporary instead.
  if (const int created = named.CreateNamed(); created != 0)
    return Fail(FailedStep::Create, created);
  if (SystemError filled = FillCopy(source, info, named.Descriptor()); filled.Failed())
    return filled;
  if (const int closed = named.Close(); closed != 0) return Fail(FailedStep::Close, closed);
  if (const int linked = named.Link(); linked != 0) return Fail(FailedStep::Rename, linked);
  return {};
}

}  // namespace

SystemError CopyToNewName(const FileHandle& source, const FileInfo& info,
                          const std::string& target) {
  HeldName held;
  if (SystemError error = HoldName(target, held); error.Failed()) return error;
  Copy named(held);
  return MakeCopy(source, info, held, named);
}

SystemError CopyToHeld(const FileHandle& source, const FileInfo& info, const HeldName& target) {
  Copy named(target);
  if (SystemError error = MakeCopy(source, info, target, named); error.Failed()) return error;
  if (::fsync(Fd(target.Folder)) == 0) return {};
  SystemError error = Fail(FailedStep::Sync);
  // A name that may not survive a crash is no backup: it goes again, and the next save makes it
  // anew. The copy's file is the same whether it was linked or renamed.
  static_cast<void>(named.Unlink());
  return error;
}

SystemError HoldName(const std::string& path, HeldName& held) {
  std::string resolved;
  if (SystemError error = ResolveName(path, resolved); error.Failed()) {
    if (!errors::IsNotFound(error.Number)) return error;
    // A new name, or a link to nothing: the folder resolved, the last part as it was given.
    std::string folder;
    if (SystemError unfound = ResolveName(FolderOf(path), folder); unfound.Failed()) return unfound;
    resolved = (folder == "/" ? folder : folder + "/") + LastPart(path);
  }
  const std::string leaf = LastPart(resolved);
  if (leaf.empty() || leaf == "." || leaf == "..") return Fail(FailedStep::Resolve, EISDIR);
  const int fd = ::open(FolderOf(resolved).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Fail(FailedStep::Open);
  held.Folder.Own(fd);
  held.Leaf = leaf;
  held.Resolved = resolved;
  return {};
}

SystemError ExamineHeld(const HeldName& held, FileInfo& info) {
  return ExamineAt(Fd(held.Folder), held.Leaf, AT_SYMLINK_NOFOLLOW, info);
}

SystemError ConfirmBeside(const HeldName& held, const std::string& leaf,
                          const FileIdentity& identity) {
  FileInfo info;
  const SystemError error = ExamineAt(Fd(held.Folder), leaf, AT_SYMLINK_NOFOLLOW, info);
  if (error.Failed() && !errors::IsNotFound(error.Number)) return error;
  if (error.Failed() || !info.Regular() || info.Identity != identity)
    return {FailureCause::Swapped, FailedStep::Examine};
  return {};
}

SystemError OpenHeld(const HeldName& held, FileHandle& file, FileInfo& info) {
  return AdoptRegular(::openat(Fd(held.Folder), held.Leaf.c_str(),
                               O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW),
                      file, info);
}

SystemError ReplaceHeld(const HeldName& held, std::string_view bytes,
                        const std::optional<FileIdentity>& checked,
                        std::optional<std::uint32_t> permissions, bool& placed) {
  placed = false;
  Temporary temporary(held);
  if (const int error = temporary.Create(); error != 0) return Fail(FailedStep::Create, error);
  const int fd = temporary.Descriptor();
  if (permissions && ::fchmod(fd, static_cast<mode_t>(*permissions)) != 0)
    return Fail(FailedStep::Permissions);
  if (SystemError error = WriteAll(FileHandle::Borrow(fd), bytes); error.Failed()) return error;
  if (::fsync(fd) != 0) return Fail(FailedStep::Sync);
  if (const int error = temporary.Close(); error != 0) return Fail(FailedStep::Close, error);
  if (SystemError error = ConfirmHeld(held, checked); error.Failed()) return error;
  if (const int error = temporary.Place(checked.has_value()); error != 0) {
    if (!checked && error == EEXIST) return {FailureCause::Swapped, FailedStep::Rename};
    return Fail(FailedStep::Rename, error);
  }
  placed = true;
  if (::fsync(Fd(held.Folder)) != 0) return Fail(FailedStep::Sync);
  return {};
}

SystemError RemoveName(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return Fail(FailedStep::Remove);
  return {};
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

SystemError SyncFolderOf(const std::string& path) {
  const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Fail(FailedStep::Open);
  SystemError error = ::fsync(fd) == 0 ? SystemError{} : Fail(FailedStep::Sync);
  if (::close(fd) != 0 && !error.Failed()) error = Fail(FailedStep::Close);
  return error;
}

SystemError ResolveName(const std::string& path, std::string& real) {
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) return Fail(FailedStep::Resolve);
  real = resolved;
  return {};
}

// The kernel's own name for the descriptor; without /proc, none can be asked for.
SystemError ResolveOpen(const FileHandle& file, std::string& real) {
  const std::string self = "/proc/self/fd/" + std::to_string(Fd(file));
  std::vector<char> name(PATH_MAX + 1);
  const ssize_t length = ::readlink(self.c_str(), name.data(), name.size());
  if (length < 0) return Fail(FailedStep::Resolve);
  if (static_cast<std::size_t>(length) >= name.size())
    return Fail(FailedStep::Resolve, ENAMETOOLONG);
  real.assign(name.data(), static_cast<std::size_t>(length));
  return {};
}

std::optional<std::uint64_t> FileSizeLimitNow() {
  rlimit limit{};
  // A limit that cannot be asked for is checked by the write itself, which then fails.
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
    return std::nullopt;
  return static_cast<std::uint64_t>(limit.rlim_cur);
}

// A handler that does nothing rather than SIG_IGN, so that programs started from ours get the
// default again; a write past the limit then fails with EFBIG instead of a SIGXFSZ ending us.
bool SurviveFileSizeLimit() {
  struct sigaction action {};
  action.sa_handler = IgnoreSignal;
  action.sa_flags = SA_RESTART;
  if (::sigemptyset(&action.sa_mask) != 0) return false;
  return ::sigaction(SIGXFSZ, &action, nullptr) == 0;
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return {argv, argv + std::max(argc, 0)};
}

}  // namespace loadout
