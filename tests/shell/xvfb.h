// A virtual X display of the test's own, for the program's windowed paths.
#pragma once

#include <sys/types.h>

#include <string>

class Xvfb {
 public:
  // Starts the server on a display number nobody uses, with one screen of
  // `screen` ("WxHxDEPTH").
  explicit Xvfb(const char *screen = "2048x1536x24");
  ~Xvfb();
  Xvfb(const Xvfb &) = delete;
  Xvfb &operator=(const Xvfb &) = delete;

  // ":N", or empty when the server did not come up.
  const std::string &display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};
