// A command line built from literals, as main() receives it.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

class Argv {
 public:
  // The program name comes first, as in a real argv.
  Argv(std::initializer_list<const char *> args) : text_{"tessivane"} {
    text_.insert(text_.end(), args.begin(), args.end());
    for (std::string &s : text_) ptrs_.push_back(s.data());
    ptrs_.push_back(nullptr);
  }
  Argv(const Argv &) = delete;
  Argv &operator=(const Argv &) = delete;

  int argc() const { return int(text_.size()); }
  char **argv() { return ptrs_.data(); }

 private:
  std::vector<std::string> text_;
  std::vector<char *> ptrs_;
};
