// Waiting for the fans: requests still set (the guns in their bursts now
// and then), or all clear on the first or second cycle (and the count's
// wrap from 0xFFFF), where the pause starts and, with a difficulty of 20
// or more, runs out at once into the flight toward a point not yet
// reached; with the phase monitor's inputs.
#include "tests/game/twins/boss_opening_cases.h"

using namespace opening_cases;

namespace {

// The target player's x half-way of its point: far from the body's x, so
// that the flight has not arrived.
void far_target(TwinCase &c, TwinRng &rng, uint32_t rec, int32_t x) {
  uint32_t player = arms_cases::written(c, rec + BOSS_TARGET, 4);
  int32_t off = rng.range(0x801, 0x8000);
  c.ram32(player + PLAYER_POS_X, uint32_t(2 * (x + (rng.one_in(2) ? off : -off))));
}

}  // namespace

TWIN_CASES(043516, 300) {
  const uint32_t rec = boss_cases::record(c, rng);
  const bool waiting = rng.one_in(2);
  PartOptions o;
  o.plane_parts = true;
  o.difficulty = difficulty(rng, waiting);
  const int32_t x = place(rng);
  if (waiting) {
    boss(c, rng, rec, x, place(rng), phase_depth(rng, true), monitor_hp(rng), with(ATTACK_ROUTINES, {GN_LEFT_BURST, GN_RIGHT_BURST}),
         o);
    motion(c, rng, rec, {BOSS_GLIDE, BOSS_APPROACH_8, BOSS_BRAKE, BOSS_APPROACH_32});
    if (arms_cases::written(c, rec + BOSS_REQUESTS, 1) == 0) c.ram8(rec + BOSS_REQUESTS, uint8_t(1u << rng.below(8)));
    static constexpr uint16_t CYCLES[] = {0, 1, 2, 3, 0xFFFF};
    c.ram16(rec + BOSS_CYCLE, rng.pick(CYCLES));
  } else {
    o.beam = o.wings = false;
    boss(c, rng, rec, x, place(rng), phase_depth(rng, false), monitor_hp(rng), FLIGHT_ROUTINES, o);
    motion(c, rng, rec, {BOSS_GLIDE, BOSS_APPROACH_8, BOSS_BRAKE, BOSS_APPROACH_32});
    c.ram8(rec + BOSS_REQUESTS, 0);
    static constexpr uint16_t CYCLES[] = {0, 1, 0xFFFF};
    c.ram16(rec + BOSS_CYCLE, rng.pick(CYCLES));
    far_target(c, rng, rec, x);
  }
  c.ram16(rec + BOSS_TIMER, timer(rng));
  monitor(c, rng, rec);
}
