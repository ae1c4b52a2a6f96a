// Reading and replacing a profile file on disk without blocking, without signals and without leftovers.
#include "platform/services/ProfileFileAccess.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <optional>

namespace tilebloom::platform {
namespace {

constexpr int kMaxLinkHops = 40;  // as the kernel allows

ProfileFileIdentity IdentityOf(const struct stat& info) {
  constexpr std::int64_t kNsPerSecond = 1000000000;
  return {.exists = true,
          .device = info.st_dev,
          .inode = info.st_ino,
          .size = info.st_size,
          .modified_ns = info.st_mtim.tv_sec * kNsPerSecond + info.st_mtim.tv_nsec};
}

// What lies at `path` now (links not followed: `path` is no link).
ProfileFileIdentity IdentityAt(const std::filesystem::path& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 ? IdentityOf(info) : ProfileFileIdentity{};
}

bool StartsWithUtf16Mark(std::string_view contents) {
  return contents.starts_with("\xFF\xFE") || contents.starts_with("\xFE\xFF");
}

// Reads the open descriptor until its end, refusing more than `max_size` bytes (the file may grow
// after its size was taken).
bool ReadAll(int fd, std::size_t expected, std::size_t max_size, std::string& contents) {
  contents.resize(std::min(expected, max_size) + 1);
  std::size_t got = 0;
  for (;;) {
    if (got == contents.size()) {
      if (got > max_size) return false;
      contents.resize(std::min(got * 2, max_size + 1));
    }
    const ssize_t n = read(fd, contents.data() + got, contents.size() - got);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    got += static_cast<std::size_t>(n);
  }
  contents.resize(got);  // the one spare byte is not worth copying the file to free
  return true;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t put = write(fd, data.data(), data.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

// Where `path` leads when its symbolic links are followed, the last one possibly dangling;
// nothing for a loop or a link that cannot be read.
std::optional<std::filesystem::path> FollowLinks(std::filesystem::path path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    std::string target(PATH_MAX, '\0');
    const ssize_t length = readlink(path.c_str(), target.data(), target.size());
    if (length < 0 || static_cast<std::size_t>(length) >= target.size()) return std::nullopt;
    target.resize(static_cast<std::size_t>(length));
    const std::filesystem::path next(target);
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return std::nullopt;
}

// The permission bits that apply to this user. They decide even for a user who could override
// them: a file made read-only is left alone, as the classic profile service does.
bool BitsAllowWriting(const struct stat& info) {
  if (info.st_uid == geteuid()) return (info.st_mode & S_IWUSR) != 0;
  if (info.st_gid == getegid()) return (info.st_mode & S_IWGRP) != 0;
  return (info.st_mode & S_IWOTH) != 0;
}

// The configuration folder may not exist yet; private folders, as is usual for it.
void CreateFolders(const std::filesystem::path& folder) {
  if (folder.empty() || folder == folder.root_path()) return;
  std::error_code error;
  if (std::filesystem::exists(folder, error)) return;
  CreateFolders(folder.parent_path());
  mkdir(folder.c_str(), 0700);
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// The counter part of a temporary file's name after its prefix: "<process id>-<counter>".
bool IsTemporarySuffix(std::string_view rest) {
  const std::size_t dash = rest.find('-');
  const auto digits = [](std::string_view part) {
    return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  return dash != std::string_view::npos && digits(rest.substr(0, dash)) && digits(rest.substr(dash + 1));
}

// Removes temporary files of `target` that no writer holds: a run killed while saving leaves
// one. The lock dies with its process, so a process id reused by another program, or by this
// very run, cannot make a leftover look alive; a writer saving right now keeps its file.
void RemoveStaleTemporaries(const std::filesystem::path& target) {
  const std::string prefix = TemporaryPrefix(target.filename().string());
  const std::filesystem::path folder = FolderOf(target);
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (!name.starts_with(prefix) || !IsTemporarySuffix(name.substr(prefix.size()))) continue;
    const std::filesystem::path path = folder / name;
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0) unlink(path.c_str());
    close(fd);
  }
  closedir(dir);
}

// Creates a new, empty temporary file beside `target`, locked as its writer's; -1 when the
// folder takes none.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
  static unsigned counter = 0;
  const std::string prefix = TemporaryPrefix(target.filename().string()) + std::to_string(getpid()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = FolderOf(target) / (prefix + std::to_string(counter++));
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0 || flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    // Another save's clean-up took it between its creation and its lock: it will be removed.
    close(fd);
  }
  return -1;
}

// Makes the rename itself durable; a failure here loses nothing, so it is not reported.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Ignores SIGXFSZ for its lifetime: a write past the file size limit then fails with EFBIG.
class FileSizeSignalIgnored {
 public:
  FileSizeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, &old_);
  }
  ~FileSizeSignalIgnored() { sigaction(SIGXFSZ, &old_, nullptr); }
  FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
  FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

 private:
  struct sigaction old_ {};
};

ProfileWrite Renamed(const std::filesystem::path& temporary, const std::filesystem::path& target) {
  return std::rename(temporary.c_str(), target.c_str()) == 0 ? ProfileWrite::Written : ProfileWrite::Failed;
}

// What the file open as `fd` holds; empty when that is more than a profile file may hold.
std::string ContentsOf(int fd) {
  std::string contents;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      !ReadAll(fd, static_cast<std::size_t>(info.st_size), kMaxProfileFileSize, contents)) {
    contents.clear();
  }
  return contents;
}

// Puts `temporary` in the place of `target`, which was what `read_as` says until just now and
// still exists; `replaced` gets what the replaced file held once the rename was durable.
ProfileWrite SwapExisting(const std::filesystem::path& temporary, const std::filesystem::path& target,
                          std::string* replaced) {
  // Exchanged, the temporary name holds the file that was in place at that very moment, even if
  // another program renamed its own there after the check.
  if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
    SyncFolder(FolderOf(target));
    const int old = open(temporary.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    unlink(temporary.c_str());
    if (old >= 0) {
      if (replaced != nullptr) *replaced = ContentsOf(old);
      close(old);
    }
    return ProfileWrite::Written;
  }
  if (errno != EINVAL) return ProfileWrite::Failed;
  // A file system without exchange: the old file is held open across a plain rename instead.
  const int old = open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
  const ProfileWrite result = Renamed(temporary, target);
  if (result == ProfileWrite::Written) SyncFolder(FolderOf(target));
  if (old >= 0) {
    if (result == ProfileWrite::Written && replaced != nullptr) *replaced = ContentsOf(old);
    close(old);
  }
  return result;
}

// Puts `temporary` in the place of `target` while `target` is still what `read_as` says; one
// that did not exist must still not exist, and a file created meanwhile is not replaced.
ProfileWrite SwapIfUnchanged(const std::filesystem::path& temporary, const std::filesystem::path& target,
                             const ProfileFileIdentity& read_as, std::string* replaced) {
  if (IdentityAt(target) != read_as) return ProfileWrite::ChangedMeanwhile;
  if (read_as.exists) return SwapExisting(temporary, target, replaced);
  if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
    SyncFolder(FolderOf(target));
    return ProfileWrite::Written;
  }
  if (errno == EEXIST) return ProfileWrite::ChangedMeanwhile;
  // A file system without the flag: the check above is as near as it gets.
  if (errno != EINVAL) return ProfileWrite::Failed;
  const ProfileWrite result = Renamed(temporary, target);
  if (result == ProfileWrite::Written) SyncFolder(FolderOf(target));
  return result;
}

// Writes `contents` to a temporary file beside `target` and renames it over `target`, which is
// no link. An existing file keeps its mode `old_mode`; a new one gets the usual one. The
// temporary file stays open, and so locked, until it has been renamed or removed.
ProfileWrite WriteAndRename(const std::filesystem::path& target, std::string_view contents,
                            std::optional<mode_t> old_mode, const ProfileFileIdentity* read_as, std::string* replaced) {
  std::filesystem::path temporary;
  const FileSizeSignalIgnored no_signal;
  const int fd = CreateTemporary(target, temporary);
  if (fd < 0) return ProfileWrite::Failed;
  ProfileWrite result = ProfileWrite::Failed;
  if ((!old_mode || fchmod(fd, *old_mode) == 0) && WriteAll(fd, contents) && fsync(fd) == 0) {
    if (read_as != nullptr) {
      result = SwapIfUnchanged(temporary, target, *read_as, replaced);
    } else if ((result = Renamed(temporary, target)) == ProfileWrite::Written) {
      SyncFolder(FolderOf(target));
    }
  }
  if (result != ProfileWrite::Written) unlink(temporary.c_str());
  close(fd);
  return result;
}

}  // namespace

std::string TemporaryPrefix(std::string_view file_name) { return "." + std::string(file_name) + ".tmp-"; }

ProfileRead ReadProfileBytes(const std::filesystem::path& path, std::size_t max_size, std::string& contents,
                             ProfileFileIdentity* identity) {
  contents.clear();
  if (identity != nullptr) *identity = {};
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ProfileRead::Missing : ProfileRead::Refused;
  struct stat info {};
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) <= max_size &&
            ReadAll(fd, static_cast<std::size_t>(info.st_size), max_size, contents) && !StartsWithUtf16Mark(contents);
  // As it was before the reading: a write while it read shows as a change.
  if (ok && identity != nullptr) *identity = IdentityOf(info);
  close(fd);
  if (!ok) {
    contents.clear();
    contents.shrink_to_fit();
  }
  return ok ? ProfileRead::Read : ProfileRead::Refused;
}

ProfileWrite ReplaceProfileBytes(const std::filesystem::path& path, std::string_view contents,
                                 const ProfileFileIdentity* read_as, std::string* replaced) {
  if (path.empty()) return ProfileWrite::Failed;
  const std::optional<std::filesystem::path> target = FollowLinks(path);
  if (!target) return ProfileWrite::Failed;
  struct stat info {};
  std::optional<mode_t> old_mode;
  if (lstat(target->c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode) || !BitsAllowWriting(info)) return ProfileWrite::Failed;
    old_mode = info.st_mode & 07777;
  } else if (errno != ENOENT) {
    return ProfileWrite::Failed;
  } else if (*target == path) {
    CreateFolders(FolderOf(path));
  }
  RemoveStaleTemporaries(*target);
  return WriteAndRename(*target, contents, old_mode, read_as, replaced);
}

}  // namespace tilebloom::platform
