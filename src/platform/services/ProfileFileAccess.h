// Reading and replacing a profile file on disk without blocking, without signals and without leftovers.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace tilebloom::platform {

enum class ProfileRead {
  Read,     // a regular file within the size limit; `contents` holds it
  Missing,  // nothing there (nor at the end of a symbolic link): an empty file
  Refused,  // anything else: not ours to read, and so not ours to replace
};

// Reads the file at `path`, following symbolic links. Only a regular file of at most `max_size`
// bytes is read; a FIFO, socket, device or folder is refused without waiting on it (the type is
// checked on the open descriptor, which was opened without blocking), as is a larger file, a
// link loop and a file that starts with a UTF-16 byte-order mark. The memory taken is the file's
// size.
ProfileRead ReadProfileBytes(const std::filesystem::path& path, std::size_t max_size, std::string& contents);

// Replaces the file at `path` with `contents` atomically: a temporary file beside it, flushed,
// renamed over it. Symbolic links are followed, and a dangling one is written where it points
// when that folder exists (no folder is created at the end of a link). Nothing is written when
// what lies there is not a regular file or its permission bits deny the user writing it (even
// when the user could override them). A bare path gets its folders created, private. SIGXFSZ is
// ignored while writing, so a file size limit fails the write instead of ending the program; on
// any failure the old file stays whole and no temporary file is left. Temporary files that
// earlier runs left when they were killed are removed first. True when the file now holds
// `contents`.
bool ReplaceProfileBytes(const std::filesystem::path& path, std::string_view contents);

// The prefix of the temporary files ReplaceProfileBytes makes for a file called `file_name`;
// the writer's process id and a counter follow it.
std::string TemporaryPrefix(std::string_view file_name);

}  // namespace tilebloom::platform
