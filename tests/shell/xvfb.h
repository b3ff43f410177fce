// A virtual X display of the test's own, for the program's windowed paths.
#pragma once

#include <sys/types.h>

#include <string>

class Xvfb {
 public:
  // Starts the server on a display number nobody uses.
  Xvfb();
  ~Xvfb();
  Xvfb(const Xvfb &) = delete;
  Xvfb &operator=(const Xvfb &) = delete;

  // ":N", or empty when the server did not come up.
  const std::string &display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};
