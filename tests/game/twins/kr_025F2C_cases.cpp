// A player's drawing: flying in (into the depth list) or not, blinking or
// not, its ground image on the planes under it, the sight extending,
// extended (held or not) or retracting at screen heights around the
// sight's lowest line, the muzzle flash at each of its values, each list
// with room or full; and the wreck's script at its end, at the bytes that
// draw nothing and at any frame.
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/emitter_cases.h"
#include "tests/game/twins/ground_cases.h"
#include "tests/game/twins/ship.h"
#include "tests/game/twins/trig.h"

namespace {

constexpr uint32_t WRECK_SCRIPT = 0x0DFB00;  // free ROM

}  // namespace

TWIN_CASES(025F2C, 300) {
  bool second;
  uint32_t a4 = ship::pick_player(c, rng, second);
  ground_cases::plane_record(c, rng, a4, PLAYER_POS_X, true);
  if (rng.one_in(3)) c.ram32(a4 + PLAYER_POS_Y, uint32_t(rng.range(0, 80)) << 8 | rng.below(256));
  static constexpr uint8_t WRECK_BYTES[] = {0x80, 0xFF, 126, 127, 125, 0};
  bool wreck = rng.one_in(5);
  c.ram32(a4 + PL_WRECK_SCRIPT, wreck ? WRECK_SCRIPT : 0xFFFFFFFF - (rng.one_in(4) ? rng.below(0x1000) : 0));
  c.rom8(WRECK_SCRIPT, rng.one_in(2) ? rng.pick(WRECK_BYTES) : uint8_t(rng.next()));
  c.ram32(PL_CAMERA_DY, uint32_t(rng.one_in(3) ? rng.range(510, 514) : rng.range(-0x800, 0x800)));
  c.ram8(a4 + PL_HIT_FLAG, uint8_t(rng.next()));
  c.ram32(a4 + PL_SHIP_BANK, uint32_t(rng.range(-3, 3)) << 16 | rng.below(0x10000));
  depth_list::list(c, rng);
  depth_list::zoom_bytes(c, rng, depth_list::divisor(c.d[2]));
  emitter_cases::list(c, rng, FLAT_LIST_A, FLAT_LIST_A_END);
  emitter_cases::list(c, rng, FLAT_LIST_B, FLAT_LIST_B_END);
  emitter_cases::list(c, rng, FLAT_LIST_C, FLAT_LIST_C_END);
  ship::input_hold(c, rng, 3);
  static constexpr uint16_t EXTENTS[] = {768, 0, 85, 86, 170, 171, 683};
  c.ram16(a4 + PL_SIGHT_EXTENT, rng.one_in(2) ? rng.pick(EXTENTS) : uint16_t(rng.below(769)));
  trig::table(c, rng);
  static constexpr uint16_t FLASHES[] = {0xFFFF, 0, 1, 2, 0x7FFF, 0x8000};
  c.ram16(a4 + PL_MUZZLE_FLASH, rng.pick(FLASHES));
  static constexpr uint8_t LEVELS[] = {0, 1, 4, 5, 6, 255};
  c.ram8(a4 + PL_SHOT_LEVEL, rng.pick(LEVELS));
}
