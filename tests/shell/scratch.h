// Scratch folders and small files for the shell's tests.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A fresh folder, removed with everything in it at the end of the test.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir &) = delete;
  ScratchDir &operator=(const ScratchDir &) = delete;

  const std::filesystem::path &path() const { return path_; }
  std::string file(const std::string &name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Runs the test from inside a folder, going back at the end.
class WorkingDir {
 public:
  explicit WorkingDir(const std::filesystem::path &dir);
  ~WorkingDir();
  WorkingDir(const WorkingDir &) = delete;
  WorkingDir &operator=(const WorkingDir &) = delete;

 private:
  std::filesystem::path previous_;
};

void write_file(const std::string &path, const std::string &bytes);
std::string read_file(const std::string &path);
