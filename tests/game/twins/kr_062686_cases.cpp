// Attack cycle step: the frame about 15/16 (the idle test), 20, 75/76 and
// 79/80, and 142/143 and 255; idle or not, players in play or not, the ROM
// pattern and the rapid fire about the difficulty's window. A shot is the
// interpreter's: where one would fall, its pattern byte is 0, or (rapid
// fire) no player is in play, which idles the cycle.
#include "tests/game/twins/hatch_carrier_cases.h"

using namespace hatch_carrier_cases;

TWIN_CASES(062686, 300) {
  const uint32_t rec = carrier(c, rng, true);
  static constexpr int16_t COUNTS[] = {-1, 0, 1, -0x8000, 80};
  c.ram16(rec + HC_ATTACK_COUNT, uint16_t(rng.one_in(3) ? rng.pick(COUNTS) : int16_t(rng.below(0x8000))));
  static constexpr uint8_t FRAMES[] = {0, 14, 15, 16, 18, 19, 20, 23, 24, 74, 75, 76, 78, 79, 80, 142, 143, 255};
  const uint8_t f = rng.one_in(2) ? rng.pick(FRAMES) : uint8_t(rng.next());
  c.ram8(rec + HC_ATTACK_FRAME, f);
  c.ram8(rec + HC_IDLE, rng.one_in(2) ? 0 : flag(rng));
  c.ram16(rec + HC_CORE_FRAME, uint16_t(rng.next()));
  c.ram16(rec + HC_ATTACK_SHOTS, uint16_t(rng.next()));
  const uint8_t rapid = rng.one_in(2) ? flag(rng) : 0;
  c.ram8(rec + HC_RAPID, rapid);
  static constexpr uint16_t LEVELS[] = {0, 40, 15, 16, 36, 0xFFFF};
  const uint16_t level = rng.one_in(2) ? rng.pick(LEVELS) : uint16_t(rng.below(48));
  c.ram16(HC_DIFFICULTY, level);
  uint8_t in_play = rng.one_in(4) ? 0 : uint8_t(1 + rng.below(255));
  for (uint32_t i = 0; i < 56; i++) c.rom8(HC_PATTERN + i, rng.one_in(2) ? 0 : uint8_t(rng.next()));
  // Would this frame fire?
  const uint8_t m = uint8_t(f + 1);
  const bool counting = int16_t(read16(c, rec + HC_ATTACK_COUNT)) >= 0;
  const bool idle = int8_t(uint8_t(f - 15)) >= 0 ? in_play == 0 : read(c, rec + HC_IDLE, 1, false) != 0;
  if (counting && !idle && m >= 20 && m <= 75) {
    const int16_t at = int16_t(m - 20);
    if (!rapid)
      c.rom8(HC_PATTERN + uint32_t(at), 0);
    else if (at < int16_t(uint16_t(level + 16)) && (at & 3) == 0)
      in_play = 0;
  }
  c.ram8(HC_IN_PLAY, in_play);
}
