#include "board/replace_file.h"

#include <fcntl.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

constexpr int kLinkHops = 40;    // a longer chain is taken for a loop, as the system does
constexpr int kTempNames = 100;  // "<file>.tmp", then "<file>.tmp.1" to "<file>.tmp.99"

#ifdef _WIN32
int create_exclusive(const std::string &path) {
  return _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
int open_in_place(const std::string &path) { return _open(path.c_str(), _O_WRONLY | _O_BINARY); }
FILE *stream_of(int fd) { return _fdopen(fd, "wb"); }
bool sync_to_disk(FILE *f) { return _commit(_fileno(f)) == 0; }
#else
// A new file gets the usual mode less the umask, as with any file created.
int create_exclusive(const std::string &path) {
  return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}
int open_in_place(const std::string &path) { return open(path.c_str(), O_WRONLY | O_CLOEXEC); }
FILE *stream_of(int fd) { return fdopen(fd, "wb"); }
bool sync_to_disk(FILE *f) { return fsync(fileno(f)) == 0; }
#endif

bool set_errno(const std::error_code &ec) {
  errno = ec.value();
  return false;
}

// `p` with the symbolic links at it followed to the file they name, which
// need not exist yet.
bool follow_links(fs::path &p) {
  for (int hops = 0;; hops++) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) return true;
    if (hops == kLinkHops) {
      errno = ELOOP;
      return false;
    }
    const fs::path to = fs::read_symlink(p, ec);
    if (ec) return set_errno(ec);
    p = p.parent_path() / to;  // an absolute `to` stands for itself
  }
}

}  // namespace

FileReplacement::FileReplacement(const char *path) {
  fs::path target = path;
  if (!follow_links(target)) return;
  target_ = target.string();
  std::error_code ec;
  const fs::file_status old = fs::status(target, ec);
  if (ec && old.type() != fs::file_type::not_found) {
    set_errno(ec);
    return;
  }
  const bool exists = fs::exists(old);
  int fd = -1;
  if (exists && fs::is_directory(old)) {
    errno = EISDIR;
    return;
  }
  if (exists && !fs::is_regular_file(old)) {
    fd = open_in_place(target_);
  } else {
    for (int i = 0; i < kTempNames && fd < 0; i++) {
      temp_ = target_ + (i == 0 ? ".tmp" : ".tmp." + std::to_string(i));
      fd = create_exclusive(temp_);
      if (fd < 0 && errno != EEXIST) break;
    }
  }
  if (fd < 0) {
    temp_.clear();  // whatever stands at the last name tried is not ours
    return;
  }
  file_ = stream_of(fd);
  if (!file_) {
    const int why = errno;
#ifdef _WIN32
    _close(fd);
#else
    close(fd);
#endif
    errno = why;
    fail();
    return;
  }
  if (!temp_.empty() && exists) {
    fs::permissions(temp_, old.permissions(), ec);
    if (ec) {
      set_errno(ec);
      fail();
    }
  }
}

FileReplacement::~FileReplacement() { fail(); }

void FileReplacement::fail() {
  const int why = errno;
  if (file_) std::fclose(file_);
  file_ = nullptr;
  if (!temp_.empty()) std::remove(temp_.c_str());
  temp_.clear();
  errno = why;
}

bool FileReplacement::write(const void *data, size_t size) {
  if (!file_) return false;
  if (std::fwrite(data, 1, size, file_) == size) return true;
  fail();
  return false;
}

bool FileReplacement::write_at(long offset, const void *data, size_t size) {
  if (!file_) return false;
  if (std::fseek(file_, offset, SEEK_SET) == 0 && write(data, size) &&
      std::fseek(file_, 0, SEEK_END) == 0)
    return true;
  fail();
  return false;
}

bool FileReplacement::commit() {
  if (!file_) return false;
  // A device or pipe written in place takes no sync.
  if (std::fflush(file_) != 0 || (!temp_.empty() && !sync_to_disk(file_))) {
    fail();
    return false;
  }
  FILE *f = file_;
  file_ = nullptr;
  if (std::fclose(f) != 0) {
    fail();
    return false;
  }
  if (temp_.empty()) return true;
  std::error_code ec;
  fs::rename(temp_, target_, ec);  // replaces the old file on every platform
  if (ec) {
    set_errno(ec);
    fail();
    return false;
  }
  temp_.clear();
  return true;
}

bool tvn_replace_file(const char *path, const void *data, size_t size) {
  FileReplacement f(path);
  return f.write(data, size) && f.commit();
}
