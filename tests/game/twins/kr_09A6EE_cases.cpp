// Ground object set-up: variants 0 to 5 (the hatches 2 and 3), the scratch
// slots of variants 0 and 1, rows naming either request, the layer's
// divisor 0 or overflowing, never struck on its first frame, drawn at the
// line -183 (kept) or -184 (released and freed) or anywhere.
#include "tests/game/twins/zoomed_layer_cases.h"

TWIN_CASES(09A6EE, 300) {
  using namespace zoomed_layer_cases;
  int16_t s = layer(c, rng, false);
  uint32_t rec = object(c, rng);
  uint8_t v = uint8_t(rng.below(6));
  c.ram8(rec + ZL_VARIANT, v);
  c.ram8(rec + ZL_SLOT, uint8_t(rng.below(4)));
  for (uint32_t r = 0; r < 6; r++) {
    uint32_t row = ZL_ROWS + ZL_ROW_BYTES * r;
    c.rom16(row, uint16_t(rng.next()));
    c.rom32(row + 2, 0x0C0000 | (rng.next() & 0xFFFE));
    c.rom32(row + 6, request(rng));
    c.rom32(row + 10, rng.next());
  }
  // The layer point the set-up will find, as the sprite offsets see it.
  int32_t x = 0, y = 0;
  for (auto [addr, b] : c.ram) {
    if (addr >= rec + OBJ_POS_X && addr < rec + OBJ_POS_X + 4) x = int32_t(uint32_t(x) << 8 | b);
    if (addr >= rec + ZL_GROUND_Y && addr < rec + ZL_GROUND_Y + 4) y = int32_t(uint32_t(y) << 8 | b);
  }
  int32_t origin = 0;
  for (auto [addr, b] : c.ram)
    if (addr >= ZL_ORIGIN_Y && addr < ZL_ORIGIN_Y + 4) origin = int32_t(uint32_t(origin) << 8 | b);
  Point at = drawn_at(c, rng, projected(x, s), projected(int32_t(uint32_t(y) - uint32_t(origin)), s),
                      line(rng, {-183, -184, 0}));
  lasers(c, rng, rec, at, 0, 3, false);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
