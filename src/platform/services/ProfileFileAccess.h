// Reading and replacing a profile file on disk without blocking, without signals and without leftovers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tilebloom::platform {

// Far above any real file of this kind: a larger one is not read and never replaced.
inline constexpr std::size_t kMaxProfileFileSize = std::size_t{1} << 20;

enum class ProfileRead {
  Read,     // a regular file within the size limit; `contents` holds it
  Missing,  // nothing there (nor at the end of a symbolic link): an empty file
  Refused,  // anything else: not ours to read, and so not ours to replace
};

// Which file was read, and as what: enough to see that another program has replaced it, or
// written to it, since.
struct ProfileFileIdentity {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modified_ns = 0;

  bool operator==(const ProfileFileIdentity&) const = default;
};

// Reads the file at `path`, following symbolic links. Only a regular file of at most `max_size`
// bytes is read; a FIFO, socket, device or folder is refused without waiting on it (the type is
// checked on the open descriptor, which was opened without blocking), as is a larger file, a
// link loop and a file that starts with a UTF-16 byte-order mark. The memory taken is the file's
// size. `identity`, when given, tells which file was read.
ProfileRead ReadProfileBytes(const std::filesystem::path& path, std::size_t max_size, std::string& contents,
                             ProfileFileIdentity* identity = nullptr);

enum class ProfileWrite {
  Written,           // the file now holds the contents
  ChangedMeanwhile,  // the file is no longer the one read: nothing was written
  Failed,            // nothing was written
};

// Replaces the file at `path` with `contents` atomically: a temporary file beside it, flushed,
// renamed over it. Symbolic links are followed, and a dangling one is written where it points
// when that folder exists (no folder is created at the end of a link). Nothing is written when
// what lies there is not a regular file or its permission bits deny the user writing it (even
// when the user could override them). A bare path gets its folders created, private. SIGXFSZ is
// ignored while writing, so a file size limit fails the write instead of ending the program; on
// any failure the old file stays whole and no temporary file is left. Temporary files that
// earlier runs left when they were killed are removed first.
// Given `read_as`, the file is replaced only while it is still the one read (checked just
// before the rename), so what another program wrote meanwhile is not lost unseen. Since another
// program may still write between that check and the rename, or into the old file it holds
// open, `replaced` (when given) receives what the replaced file finally held once the rename
// had been made durable, for the caller to compare with what it read.
ProfileWrite ReplaceProfileBytes(const std::filesystem::path& path, std::string_view contents,
                                 const ProfileFileIdentity* read_as = nullptr, std::string* replaced = nullptr);

// The prefix of the temporary files ReplaceProfileBytes makes for a file called `file_name`;
// the writer's process id and a counter follow it. The writer holds a flock on its temporary
// file until it is renamed: one that nobody holds a lock on is left over from a killed run,
// whatever process now has the id in its name.
std::string TemporaryPrefix(std::string_view file_name);

}  // namespace tilebloom::platform
