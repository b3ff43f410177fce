// The wait for the guns and the re-arm: the left gun watched while its hit
// points are not negative (its slot empty: status 0 is no reason to go
// on), else the right one with its status about 1 and 3 (the re-arm goes
// on at 1 and 3, and the right gun is let go in that frame) or both guns
// lost; each part's hit points on both sides of 0 (a lost part keeps its
// routine, one at 0 is re-armed, and so is an empty slot); the right
// shoulder and arm let go in their slots now and then.
#include "tests/game/twins/boss_states_cases.h"

using namespace boss_states_cases;

TWIN_CASES(043B7A, 300) {
  Body b = body(c, rng, OFF_PLANE);
  sides(c, rng, b, NO_SIDE);
  c.ram32(b.rec + BS_MOVEMENT, BOSS_GLIDE);
  static constexpr uint16_t HPS[] = {0, 1, 0xFFFF, 0x8000, 0x7FFF, 629};
  for (uint32_t s : LIMB_SLOTS) c.ram16(b.rec + s + BS_SLOT_HP, rng.pick(HPS));
  c.ram16(b.rec + BS_TIMER, timer(rng));
  // The right gun watched (the left one lost), in its slot: it holds the
  // routine it is re-armed with, or has hit points no re-arm reaches.
  if (rng.one_in(2)) {
    c.ram16(b.rec + BS_GUN_LEFT + BS_SLOT_HP, uint16_t(0x8000 | rng.next()));
    static constexpr uint16_t STATUSES[] = {1, 3, 2, 4, 0xFFFF, 0x0101};
    right_limb(c, rng, b, BS_GUN_RIGHT, RA_GUN_RIGHT, rng.pick(STATUSES));
  }
  // The right shoulder and arm in their slots with the routines they are
  // re-armed with: let go in this frame.
  if (rng.one_in(3)) right_limb(c, rng, b, BS_SHOULDER_RIGHT, RA_SHOULDER_RIGHT, 0xFFFF);
  if (rng.one_in(3)) right_limb(c, rng, b, BS_ARM_RIGHT, RA_ARM_RIGHT, 0xFFFF);
}
