// Waiting for the bursts: requests still set (the guns in their bursts
// now and then), or all clear, where the living shoulders get fan A (lost
// ones keep their routine, absent ones get it unseen) and the fan delay's
// first frame is counted; with the phase monitor's inputs. A difficulty of
// 48 or more, whose fan delay runs out at once, comes only with no shoulder
// present that would start its fan then.
#include "tests/game/twins/boss_opening_cases.h"

using namespace opening_cases;

TWIN_CASES(0434C4, 300) {
  const uint32_t rec = boss_cases::record(c, rng);
  const bool waiting = rng.one_in(2);
  PartOptions o;
  o.plane_parts = true;
  o.difficulty = difficulty(rng, !waiting);
  const Routines r = waiting ? with(ATTACK_ROUTINES, {GN_LEFT_BURST, GN_RIGHT_BURST}) : ATTACK_ROUTINES;
  boss(c, rng, rec, place(rng), place(rng), phase_depth(rng, true), monitor_hp(rng), r, o);
  motion(c, rng, rec, {BOSS_GLIDE, BOSS_APPROACH_8, BOSS_BRAKE, BOSS_APPROACH_32});
  c.ram16(rec + BOSS_TIMER, timer(rng));
  uint8_t requests = uint8_t(arms_cases::written(c, rec + BOSS_REQUESTS, 1));
  if (!waiting) {
    c.ram8(rec + BOSS_REQUESTS, 0);
    if (o.difficulty >= 48)
      for (uint32_t slot : {SLOT_LEFT_SHOULDER, SLOT_RIGHT_SHOULDER}) {
        uint32_t held = arms_cases::written(c, rec + slot + SLOT_ROUTINE, 4);
        if (arms_cases::written16(c, rec + slot + SLOT_HP) >= 0 || held == LEFT_FAN_A_ARMED ||
            held == RIGHT_FAN_A_ARMED)
          c.ram16(rec + slot, 0);
      }
  } else if (requests == 0) {
    c.ram8(rec + BOSS_REQUESTS, uint8_t(0x10 << rng.below(2)));  // a fan B bit, which no part here reads
  }
  monitor(c, rng, rec);
}
