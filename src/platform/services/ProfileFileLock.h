// The advisory lock that lets one program at a time save a profile file.
#pragma once

#include <filesystem>

namespace tilebloom::platform {

// Holds an exclusive flock on the file at `path` for its lifetime, so two copies of the program
// that end together save one after the other, each on the other's result. It waits while another
// holds the lock, up to a bound: a program stopped in the middle of its save must not keep this
// one from ending. A file that does not exist yet, or is no regular file, has nothing to lock.
//
// flock, not fcntl: an fcntl lock belongs to the process and silently goes when any descriptor
// of the file is closed, and the save reads the file through descriptors of its own. The file
// itself rather than a lock file beside it: the folder keeps only the file. Since a save puts a
// new file in place, a lock taken on a file that has been replaced meanwhile is taken again on
// the new one.
class ProfileFileLock {
 public:
  explicit ProfileFileLock(const std::filesystem::path& path);
  ~ProfileFileLock();
  ProfileFileLock(const ProfileFileLock&) = delete;
  ProfileFileLock& operator=(const ProfileFileLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace tilebloom::platform
