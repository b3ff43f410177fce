// Stand-ins for the sound board and the native layer, so frame-timing tests
// can see exactly what the frame loop hands them.
#pragma once

#include <cstdint>
#include <vector>

struct FakeSides {
  int64_t sound_cycles = 0;  // sum of en_run's n
  int run_calls = 0;
  std::vector<int> reset_levels;  // every en_set_reset
  bool verify_stuck = false;      // q7_native_verify_pending's answer
  int verify_calls = 0;
};
extern FakeSides fake;
