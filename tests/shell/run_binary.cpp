/*
 * Starts a program in a forked child with its own folder, environment and output files, then polls
 * until it ends or the time runs out. The output goes through files rather than pipes, so a child
 * that writes a lot cannot block on a reader, and the texts are copied into the result before
 * their scratch folder is removed.
 */
#include "tests/shell/run_binary.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "tests/shell/scratch.h"

extern char **environ;

namespace {

// Inherited variables that would change what the program does.
bool left_out(const std::string &entry, const std::map<std::string, std::string> &env) {
  if (entry.rfind("TVN_", 0) == 0 || entry.rfind("SDL_", 0) == 0) return true;
  // Names that `env` sets are dropped here, so the child never sees an inherited value beside the
  // new one.
  return env.count(entry.substr(0, entry.find('='))) > 0;
}

}  // namespace

RunResult run_binary(const std::string &program, const std::vector<std::string> &args,
                     const std::filesystem::path &cwd,
                     const std::map<std::string, std::string> &env, int timeout_s) {
  // The streams go to files beside the working folder, not into it.
  ScratchDir streams;
  const std::string out_path = streams.file("stdout"), err_path = streams.file("stderr");

  std::vector<std::string> env_text;
  for (char **e = environ; *e; e++)
    if (!left_out(*e, env)) env_text.push_back(*e);
  for (const auto &[name, value] : env) env_text.push_back(name + "=" + value);
  // The pointers are taken only once `env_text` is complete, because a growing vector moves its
  // strings.
  std::vector<char *> envp, argv{const_cast<char *>(program.c_str())};
  for (std::string &e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);
  for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
  argv.push_back(nullptr);

  pid_t pid = fork();
  if (pid == 0) {
    // Run as a user would, even by root: file modes hold for the program.
    // Without the power to drop these (not root) there is nothing to drop.
    prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
    prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
    int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 || chdir(cwd.c_str()) != 0)
      _exit(127);
    execve(program.c_str(), argv.data(), envp.data());
    // Reached only when execve fails. `_exit` skips the exit handlers and stdio buffers copied
    // from the parent; the caller sees exit code 127.
    _exit(127);
  }
  RunResult r{-1, "", ""};
  if (pid < 0) return r;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_s);
  int status = 0;
  for (;;) {
    rusage usage{};
    // wait4 returns 0 while the child runs, and on its end reaps it and gives its own memory peak.
    // Death by a signal leaves `exit_code` at -1.
    if (wait4(pid, &status, WNOHANG, &usage) == pid) {
      if (WIFEXITED(status)) r.exit_code = WEXITSTATUS(status);
      r.peak_rss_kb = usage.ru_maxrss;
      break;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      // The killed child is still reaped, so no zombie stays; its memory peak is left at 0.
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  r.out = read_file(out_path);
  r.err = read_file(err_path);
  return r;
}

RunResult run_tessivane(const std::vector<std::string> &args, const std::filesystem::path &cwd,
                        const std::map<std::string, std::string> &env) {
  return run_binary(TVN_TESSIVANE, args, cwd, env);
}
