// Runs the cases of a twin (tests/game/twins) under verify mode: the native
// routine and its 68k twin at the game address, one case after another,
// each judged on its own.
#pragma once

#include <string>

#include "tests/game/twin_board.h"
#include "tests/game/twin_cases.h"

struct TwinRun {
  int cases = 0;
  int failed = 0;
  std::string report;  // the first failures: number, seed, what went wrong, inputs
};

class TwinRunner {
 public:
  TwinRunner() : b_(1) {}
  bool ok() const { return b_.ok(); }
  const std::string &error() const { return b_.error(); }

  TwinRun run(const TwinEntry &twin);

 private:
  // "" when the case verified clean, else what went wrong.
  std::string run_case(uint32_t addr, const TwinCase &c, uint64_t seed);

  TwinBoard b_;
};
