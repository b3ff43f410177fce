// The depth step: on the plane; deep in front, where the quotients fit or
// overflow 16 bits; at the divisor's edge (d = 1, 0, -1) and behind, where
// the slot is freed and the routine returns to its caller's caller.
#include "tests/game/twins/items_cases.h"

namespace {

uint32_t depth(TwinRng &rng) {
  switch (rng.below(6)) {
    case 0: return 0;
    case 1: return uint32_t(rng.range(-0x10100, -0xFE01));  // d = -1, 0 or 1
    case 2: return uint32_t(rng.range(-0x20000, -0x10000));
    case 3: return rng.next();
    default: return uint32_t(rng.range(-0xFF00, 0x80000));
  }
}

}  // namespace

TWIN_CASES(028116, 300) {
  uint32_t camera = rng.one_in(2) ? rng.next() : uint32_t(rng.range(0, 0x01000000));
  c.ram32(CAMERA_X, camera);
  uint32_t item = items_cases::slot(int(rng.below(ITEM_SLOT_COUNT)));
  c.a[4] = item;
  c.ram32(item, 0x00027E88);
  c.ram32(item + ITEM_Z, depth(rng));
  uint32_t dx = rng.one_in(3) ? rng.next() : uint32_t(rng.range(-0x80000, 0x80000));
  c.ram32(item + ITEM_X, camera + dx);
  c.ram32(item + ITEM_Y, rng.one_in(3) ? rng.next() : uint32_t(rng.range(-0x80000, 0x80000)));
  c.ram32(c.sp + 4, TW_RETURN);  // the caller's caller, reached from behind the view
}
