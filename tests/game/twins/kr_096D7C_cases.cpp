// Salvos: outside the open phase nothing; a series armed in this call
// (firing at once), running with the salvo or step countdown at 0, 1 and
// more, at each step, the last step of the last salvo (the series ends)
// and of an earlier one; the bullets over the firing routine's pool,
// types, speeds and players.
#include "tests/game/twins/hinge_cases.h"

TWIN_CASES(096D7C, 300) {
  uint32_t a4 = hinge_cases::record(c, rng);
  c.ram16(a4 + HG_PHASE, rng.one_in(6) ? uint16_t(rng.pick((const uint16_t[]){0, 1, 2, 4, 0x103})) : 3);
  bool running = !rng.one_in(4);
  uint8_t flags = uint8_t(rng.next());
  c.ram8(a4 + HG_SALVO_FLAGS, running ? flags | 2 : flags & ~2);
  static constexpr uint8_t COUNTS[] = {0, 0, 0, 1, 2, 17, 0xFF};
  c.ram8(a4 + HG_SALVO_DELAY, rng.one_in(2) ? 0 : rng.pick(COUNTS));
  c.ram8(a4 + HG_STEP_DELAY, rng.one_in(2) ? 0 : rng.pick(COUNTS));
  c.ram8(a4 + HG_STEP, uint8_t(rng.one_in(2) ? 2 : rng.below(3)));
  c.ram8(a4 + HG_SALVOS_LEFT, rng.one_in(3) ? 1 : uint8_t(rng.pick((const uint8_t[]){0, 2, 3, 0x80})));
  c.ram8(a4 + HG_SALVO_INTERVAL, uint8_t(rng.one_in(2) ? HG_INTERVAL : rng.next()));
  for (uint32_t i = 0; i < 8 * HG_STEPS; i += 2) c.rom16(HG_GUNS + i, uint16_t(rng.range(-0x3000, 0x3000)));
  // The bullets, aimed from about the object's place.
  int32_t x = rng.range(-0x200000, 0x200000), y = rng.range(-0x20000, 0x20000);
  c.ram32(a4 + HG_POS_X, uint32_t(x));
  c.ram32(a4 + HG_POS_Y, uint32_t(y));
  firing_cases::pool(c, rng);
  c.ram16(SHOT_CANCEL, rng.one_in(8) ? uint16_t(1 + rng.below(0xFFFF)) : 0);
  firing_cases::type_row(c, rng, HG_BULLET_KIND >> 16);
  firing_cases::speeds(c, rng);
  firing_cases::players(c, rng);
  c.d[0] = uint32_t(x);
  c.d[1] = uint32_t(y);
  firing_cases::aim(c, rng);
  c.d[0] = rng.next();
  c.d[1] = rng.next();
  c.d[4] = rng.next();
}
