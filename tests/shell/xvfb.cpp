#include "tests/shell/xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

Xvfb::Xvfb(const char *screen) {
  int fds[2];
  if (pipe(fds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    // The server picks a free display and writes its number to the pipe.
    const std::string fd = std::to_string(fds[1]);
    std::vector<const char *> argv = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0",
                                      screen, "-nolisten", "tcp"};
#ifdef __SANITIZE_ADDRESS__
    // Without GLX the programs draw without the GL driver, which is unloaded
    // at exit and would leave its allocations behind as leaks that no
    // suppression can name: the code that made them is gone by then.
    argv.insert(argv.end(), {"-extension", "GLX"});
#endif
    argv.push_back(nullptr);
    execvp("Xvfb", const_cast<char *const *>(argv.data()));
    _exit(127);
  }
  close(fds[1]);
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  char c;
  while (pid_ > 0 && poll(&p, 1, 20000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n')
    number += c;
  close(fds[0]);
  if (!number.empty()) display_ = ":" + number;
}

Xvfb::~Xvfb() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}
