// A laser's launch delay of either player: counting (sparks and the head)
// or its end: the launch of a locked laser or a free shot from any place
// in the volley, the ship above or below the middle and banked any way,
// its fire sound heard or not, and the first flight frame.
#include "tests/game/twins/flight_cases.h"

namespace {

// The launch's ROM tables: spreads, volley headings, flash choices by
// heading, launch offsets by bank and flash scripts.
void launch_tables(TwinCase &c, TwinRng &rng) {
  using namespace flight_cases;
  for (uint32_t i = 0; i < 160; i++) c.rom8(SPREADS + i, uint8_t(rng.next()));
  for (uint32_t i = 0; i < 16; i++) c.rom8(VOLLEY_HEADINGS + i, uint8_t(rng.next()));
  for (uint32_t i = 0; i < 32; i++) c.rom8(FLASH_BY_HEADING + i, uint8_t(rng.below(14)));
  for (uint32_t r = 0; r < 7; r++) {
    uint32_t pairs = LAUNCH_OFFSET_PAIRS + 0x100 * r;
    c.rom32(LAUNCH_OFFSETS + 4 * (int32_t(r) - BANK_MOST), pairs);
    for (uint32_t i = 0; i < 17; i++) c.rom32(pairs + 4 * i, uint32_t(rng.range(-0x10000, 0x10000)));
  }
  for (uint32_t i = 0; i < 7; i++) c.rom32(FLASH_SCRIPTS + 4 * i, flash_script(c, rng));
}

}  // namespace

TWIN_CASES(030A66, 300) {
  using namespace flight_cases;
  int p = int(rng.below(2));
  uint32_t at = record(c, rng, p);
  if (rng.one_in(3)) {
    c.ram16(at + LASER_STATE, rng.one_in(2) ? 2 : uint16_t(rng.range(3, 0x10000)));
    target_sprite(c, rng, at, false);
    sparks(c, rng, at);
    return;
  }
  c.ram16(at + LASER_STATE, 1);
  uint8_t fired = uint8_t(rng.one_in(3) ? 1 + rng.below(255) : 0);
  c.ram8(at + LASER_FIRED, fired);
  c.ram8(at + LASER_RELEASE, 0);
  c.ram8(player(p) + NO_LOCK, 0);
  c.ram16(at + LASER_LOCK_NUMBER, uint16_t(rng.range(0, 10)));
  c.ram16(at + LASER_VOLLEY, uint16_t(rng.range(0, 3)));
  c.ram16(at + LASER_PATTERN, uint16_t(rng.next()));
  c.ram32(player(p) + PLAYER_POS_X, place(rng));
  static constexpr uint32_t HEIGHTS[] = {0, 0xFFFFFFFF, 0xFFFFFF00, 0x7FF, 0x800};
  c.ram32(player(p) + PLAYER_POS_Y, rng.one_in(4) ? rng.pick(HEIGHTS) : place(rng));
  c.ram32(player(p) + SHIP_BANK, uint32_t(rng.range(-5, 5)) << 16 | rng.below(0x10000));
  launch_tables(c, rng);
  flight_tables(c, rng);
  frame_tail(c, rng, at, !(fired & 0x80));
  sound_of(c, rng, uint16_t(25 + p));
}
