// The hold after a shot attack: its count about running out, on screen or
// off it (either ends the hold); the end up to the phase's 1440th tick
// (1441 and on are kept out), the new height about its clamps at 4096 and
// 0x8000 from the random word's high bits, then the chase's first frame
// toward a target further than 1536 in x.
#include "tests/game/twins/boss_states_cases.h"

using namespace boss_states_cases;

TWIN_CASES(044228, 300) {
  Body b = third_phase(c, rng, ANYWHERE);
  static constexpr uint32_t MODES[] = {BOSS_BRAKE, BOSS_APPROACH_8, BOSS_GLIDE};
  movement(c, rng, b.rec, MODES);
  const uint16_t t = timer(rng);
  c.ram16(b.rec + BS_TIMER, t);
  const int16_t sx = screen_x(rng, 0x7FFF);
  c.ram16(b.rec + BS_SCREEN_X, uint16_t(sx));
  if (!runs_out(t) && sx >= -111 && sx <= 111) return;
  // The end.
  static constexpr uint16_t PHASES[] = {0, 1439, 1440};
  uint16_t ph = rng.one_in(2) ? rng.pick(PHASES) : uint16_t(rng.below(1441));
  c.ram16(b.rec + BS_PHASE, ph);
  static constexpr int32_t FAR[] = {1537, -1537, 0x4000, -0x4000};
  target_at(c, rng, b, rng.one_in(2) ? rng.pick(FAR) : (rng.one_in(2) ? 1 : -1) * rng.range(1537, 0x10000));
  const uint16_t r = uint16_t(rng.next());
  c.ram32(BS_RNG, uint32_t(r) << 16 | (rng.next() & 0xFFFF));
  // The target's y about the clamps: h = (r >> 3) + y + 0xD000.
  const int32_t noise = int16_t(r) >> 3;
  static constexpr int32_t H[] = {4095, 4096, 4097, 0x7FFF, 0x8000, 0x8001, 0x5000, -0x10000, 0x20000};
  const int32_t h = rng.one_in(2) ? rng.pick(H) : rng.range(-0x4000, 0x10000);
  uint32_t player = written(c, b.rec + BOSS_TARGET, 4);
  c.ram32(player + OBJ_POS_Y, uint32_t(h - 0xD000 - noise));
  directions(c, rng);
  trig::table(c, rng);
  // The chase's first count runs on screen: it cannot run out from 80.
  (void)sx;
}
