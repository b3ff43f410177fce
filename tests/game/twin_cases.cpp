#include "tests/game/twin_cases.h"

namespace {

constexpr uint32_t GAME_A5 = 0x408000;

std::vector<TwinEntry> &registry() {
  static std::vector<TwinEntry> r;
  return r;
}

}  // namespace

bool twin_register(uint32_t addr, int cases, TwinGenerator gen) {
  registry().push_back({addr, cases, gen});
  return true;
}

const std::vector<TwinEntry> &twin_entries() { return registry(); }

const TwinEntry *twin_entry(uint32_t addr) {
  for (const TwinEntry &t : registry())
    if (t.addr == addr) return &t;
  return nullptr;
}

uint64_t twin_seed(uint32_t addr, int i) { return uint64_t(addr) << 16 | uint32_t(i); }

TwinCase twin_case(const TwinEntry &twin, int i) {
  TwinRng rng(twin_seed(twin.addr, i));
  TwinCase c;
  for (uint32_t &d : c.d) d = rng.next();
  for (uint32_t &a : c.a) a = rng.next();
  c.a[5] = GAME_A5;
  // The inputs from a randomness of their own, so that the generators'
  // draws stay what they were before the inputs were part of a case.
  TwinRng inputs(~twin_seed(twin.addr, i));
  c.in_system = uint8_t(inputs.next());
  c.in_buttons = uint16_t(inputs.next());
  c.in_dirs = uint16_t(inputs.next());
  c.latch04 = uint16_t(inputs.next());
  c.latch14 = uint16_t(inputs.next());
  twin.gen(c, rng);
  return c;
}
