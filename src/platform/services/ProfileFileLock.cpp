// The advisory lock that lets one program at a time save a profile file.
#include "platform/services/ProfileFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace tilebloom::platform {
namespace {

// Far longer than any save takes; a holder that keeps it longer has stopped.
constexpr std::chrono::seconds kLongestWait{10};
constexpr std::chrono::milliseconds kPoll{2};

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool WaitForLock(int fd, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPoll);
  }
}

}  // namespace

ProfileFileLock::ProfileFileLock(const std::filesystem::path& path) {
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  while (std::chrono::steady_clock::now() < deadline) {
    // Without blocking: whatever lies there is only looked at, never waited on.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat locked {};
    if (fstat(fd, &locked) != 0 || !S_ISREG(locked.st_mode)) {
      close(fd);
      return;
    }
    if (!WaitForLock(fd, deadline)) {
      close(fd);  // no lock to be had (or not in time): the save goes ahead without it
      return;
    }
    struct stat now {};
    if (stat(path.c_str(), &now) == 0 && SameFile(locked, now)) {
      fd_ = fd;
      return;
    }
    close(fd);  // the holder replaced the file while this one waited: lock the new one
  }
}

ProfileFileLock::~ProfileFileLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace tilebloom::platform
