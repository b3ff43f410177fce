// The registered case generators of the twins (tests/game/twins) and the
// cases they make: case i of a twin always comes out the same, from its seed.
#pragma once

#include <cstdint>
#include <vector>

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
// The twins whose native routine is not written yet: in the test ROM, so
// that other twins can call them, but not run against anything.
extern const std::vector<uint32_t> tvn_twins_waiting;

uint64_t twin_seed(uint32_t addr, int i);
// Case i of the twin: random registers and inputs, A5 = 0x408000, then the
// generator.
TwinCase twin_case(const TwinEntry &twin, int i);
