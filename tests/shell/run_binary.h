// Runs the real program as a child process, the way a user would.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct RunResult {
  int exit_code;  // -1 when the program did not exit by itself in time
  std::string out, err;
  long peak_rss_kb = 0;  // the most memory the program held at once
};

// Runs `program` with `args` in `cwd`. The child gets this process's
// environment without any TVN_* or SDL_* variables, with `env` over it.
RunResult run_binary(const std::string &program, const std::vector<std::string> &args,
                     const std::filesystem::path &cwd,
                     const std::map<std::string, std::string> &env = {}, int timeout_s = 120);

// The same for the tessivane program of this build.
RunResult run_tessivane(const std::vector<std::string> &args, const std::filesystem::path &cwd,
                        const std::map<std::string, std::string> &env = {});
