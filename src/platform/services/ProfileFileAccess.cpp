// Reading and replacing a profile file on disk without blocking, without signals and without leftovers.
#include "platform/services/ProfileFileAccess.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace tilebloom::platform {
namespace {

constexpr int kMaxLinkHops = 40;  // as the kernel allows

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

// Removes temporary files of `target` whose writer no longer runs: a run killed while saving
// leaves one. A writer that still runs may be saving right now, so its file is kept.
void RemoveStaleTemporaries(const std::filesystem::path& target) {
  const std::string prefix = TemporaryPrefix(target.filename().string());
  const std::filesystem::path folder = FolderOf(target);
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (!name.starts_with(prefix)) continue;
    const std::string_view rest = name.substr(prefix.size());
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos ||
        rest.substr(0, dash).find_first_not_of("0123456789") != std::string_view::npos) {
      continue;
    }
    const long writer = std::strtol(std::string(rest.substr(0, dash)).c_str(), nullptr, 10);
    const bool gone = writer == getpid() || (writer > 0 && kill(static_cast<pid_t>(writer), 0) != 0 && errno == ESRCH);
    struct stat info {};
    const std::filesystem::path path = folder / name;
    if (gone && lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) unlink(path.c_str());
  }
  closedir(dir);
}

// Creates a new, empty temporary file beside `target`; -1 when the folder takes none.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
  static unsigned counter = 0;
  const std::string prefix = TemporaryPrefix(target.filename().string()) + std::to_string(getpid()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = FolderOf(target) / (prefix + std::to_string(counter++));
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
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

// Writes `contents` to a temporary file beside `target` and renames it over `target`, which is
// no link. An existing file keeps its mode `old_mode`; a new one gets the usual one.
bool WriteAndRename(const std::filesystem::path& target, std::string_view contents, std::optional<mode_t> old_mode) {
  std::filesystem::path temporary;
  const FileSizeSignalIgnored no_signal;
  const int fd = CreateTemporary(target, temporary);
  if (fd < 0) return false;
  bool ok = (!old_mode || fchmod(fd, *old_mode) == 0) && WriteAll(fd, contents) && fsync(fd) == 0;
  ok = (close(fd) == 0) && ok;
  ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    unlink(temporary.c_str());
    return false;
  }
  SyncFolder(FolderOf(target));
  return true;
}

}  // namespace

std::string TemporaryPrefix(std::string_view file_name) { return "." + std::string(file_name) + ".tmp-"; }

ProfileRead ReadProfileBytes(const std::filesystem::path& path, std::size_t max_size, std::string& contents) {
  contents.clear();
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ProfileRead::Missing : ProfileRead::Refused;
  struct stat info {};
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) <= max_size &&
            ReadAll(fd, static_cast<std::size_t>(info.st_size), max_size, contents) && !StartsWithUtf16Mark(contents);
  close(fd);
  if (!ok) {
    contents.clear();
    contents.shrink_to_fit();
  }
  return ok ? ProfileRead::Read : ProfileRead::Refused;
}

bool ReplaceProfileBytes(const std::filesystem::path& path, std::string_view contents) {
  if (path.empty()) return false;
  const std::optional<std::filesystem::path> target = FollowLinks(path);
  if (!target) return false;
  struct stat info {};
  std::optional<mode_t> old_mode;
  if (lstat(target->c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode) || !BitsAllowWriting(info)) return false;
    old_mode = info.st_mode & 07777;
  } else if (errno != ENOENT) {
    return false;
  } else if (*target == path) {
    CreateFolders(FolderOf(path));
  }
  RemoveStaleTemporaries(*target);
  return WriteAndRename(*target, contents, old_mode);
}

}  // namespace tilebloom::platform
