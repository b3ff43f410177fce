// The init: a freshly allocated boss (its lock bytes clear) above y
// 0x2000, anywhere on the camera's y, the players about it; the two
// animation records from made-up ROM tables; the enemy records the wing
// pieces spawn into (room for all four, or for pieces 0 and 1 never less);
// then the first frame with every part as just set up.
#include "tests/game/twins/boss_opening_cases.h"

using namespace opening_cases;

TWIN_CASES(0431D0, 300) {
  const uint32_t rec = boss_cases::record(c, rng);
  static constexpr int32_t YS[] = {0x2001, 0x2002, 0x4000};
  int32_t y = rng.one_in(3) ? rng.pick(YS) : rng.range(0x2001, 0x60000);
  body(c, rng, rec, place(rng), y, 0x8000, 4175);
  c.ram32(rec + LOCK_AREA, 0);
  c.ram32(CAMERA_Y, rng.one_in(2) ? rng.next() : uint32_t(rng.range(-0x10000, 0x10000)));
  c.ram32(GROUND_SCROLL_DY, rng.one_in(4) ? rng.next() : uint32_t(rng.range(-0x800, 0x800)));
  for (uint32_t player : {PLAYER_1, PLAYER_2}) c.ram8(player + NO_LOCK, uint8_t(1 + rng.below(255)));

  // Script 2 and emitter 6: the script anywhere in work RAM.
  const uint32_t script = 0x41E100 + 2 * rng.below(0x100);
  c.rom32(ANIM_SCRIPTS + 4 * 2, script);
  c.rom32(ANIM_EMITTERS + 4 * 6, rng.one_in(2) ? DEPTH_EMITTER : rng.next());
  for (uint32_t i = 0; i < 8; i += 2) c.ram16(script + i, uint16_t(rng.next()));

  // The enemy records: at least four free.
  bool free[ENEMY_TAIL_RECORDS];
  uint32_t count = 0;
  for (uint32_t i = 0; i < ENEMY_TAIL_RECORDS; i++) count += free[i] = rng.one_in(2);
  for (uint32_t i = rng.below(ENEMY_TAIL_RECORDS); count < 4; i = (i + 11) % ENEMY_TAIL_RECORDS)
    if (!free[i]) free[i] = true, count++;
  for (uint32_t i = 0; i < ENEMY_TAIL_RECORDS; i++)
    c.ram16(ENEMY_TAIL_FIRST + ENEMY_SIZE * i, free[i] ? 0 : uint16_t(1 + rng.below(0xFFFF)));
  c.ram8(ENEMY_TOGGLE, pools::toggle(rng));
  pools::handler(c, rng, pools::ENEMY_TAIL, WING_KIND);
}
