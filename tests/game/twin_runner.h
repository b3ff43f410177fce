// Runs the cases of a twin (tests/game/twins) on the test ROM's board under
// verify mode: the native routine and its 68k twin at the game address, one
// case after another, each judged on its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/board/board_driver.h"
#include "tests/game/twins/twin.h"

struct TwinEntry {
  uint32_t addr;
  int cases;
  TwinGenerator gen;
};

// The registered generators, by address.
const std::vector<TwinEntry> &twin_entries();
const TwinEntry *twin_entry(uint32_t addr);

// The twins the build found (generated twin_list.cpp).
extern const uint32_t tvn_twin_addresses[];
extern const uint32_t tvn_twin_count;

struct TwinRun {
  int cases = 0;
  int failed = 0;
  std::string report;  // the first failures: seed, what went wrong, inputs
};

class TwinRunner {
 public:
  // Boots the test ROM with the native layer in verify mode and parks its
  // main loop.
  TwinRunner();
  bool ok() const { return ok_; }
  const std::string &error() const { return error_; }

  TwinRun run(const TwinEntry &twin);

 private:
  // "" when the case verified clean, else what went wrong.
  std::string run_case(uint32_t addr, const TwinCase &c, uint64_t seed);
  void start(uint32_t addr, const TwinCase &c);
  bool run_until_done();

  TestBoard b_;
  bool ok_ = false;
  std::string error_;
};
