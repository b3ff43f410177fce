// Replacing a file so that it is never left short, empty or foreign: the new
// bytes go to a temporary file created beside it, reach the disk, and are
// renamed over it.
//
// The temporary file is created exclusively, so nothing already at its name
// (a stale file, a planted link) is opened, followed or removed; the next name
// is tried instead. A symbolic link at the destination is followed: its
// target is what gets replaced and the link stays. The old file's mode is
// kept. A destination that exists but is not a regular file (a device such as
// /dev/null, a pipe) cannot be renamed over and is written in place. On any
// failure the old file is left as it was, the temporary file is removed and
// errno tells why.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

class FileReplacement {
 public:
  // Creates the temporary file; ok() tells whether that worked.
  explicit FileReplacement(const char *path);
  // Without a commit the temporary file is removed.
  ~FileReplacement();
  FileReplacement(const FileReplacement &) = delete;
  FileReplacement &operator=(const FileReplacement &) = delete;

  // false once anything failed; errno tells why.
  bool ok() const { return file_ != nullptr; }
  bool write(const void *data, size_t size);
  // Overwrites bytes already written, `offset` bytes from the start.
  bool write_at(long offset, const void *data, size_t size);
  // Flushes to the disk and renames over the destination; true when the
  // destination now holds exactly what was written.
  bool commit();

 private:
  void fail();

  std::string target_;  // the destination with its links followed
  std::string temp_;    // empty when written in place
  FILE *file_ = nullptr;
};

// The whole file in one go: true when `path` now holds exactly the `size`
// bytes at `data`.
bool tvn_replace_file(const char *path, const void *data, size_t size);
