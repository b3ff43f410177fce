/* The tile probes and the contact test: the playfields' tile maps, zoom
   bytes and tile scrolls, the players' body boxes, as their twins and case
   generators see them: plain defines for both, then the cases' helpers. */
#ifndef TVN_TWIN_PROBE_H
#define TVN_TWIN_PROBE_H

#define TILE_MAPS 0x00610000 /* playfield n at + 0x2000 n */
#define TILE_MAP_SIZE 0x2000
#define ZOOM_BYTES 0x004000CC /* playfield n at + 2 n */
#define TILE_SCROLL_X 0x0040390E /* layer block n's word +50, at + 0x200 n */
#define TILE_SCROLL_Y 0x00403910
#define ROW_BIAS 104
#define COLUMN_BIAS 152

#define TARGETABLE 0x00404B12
#define BODY_BOX_1 0x00404B54
#define BODY_BOX_2 0x00404C54
#define HIT_FLAG_1 0x00404B3C
#define HIT_FLAG_2 0x00404C3C

#ifndef __ASSEMBLER__

#include <cstdint>

#include "tests/game/twins/twin.h"

namespace probe {

// A probe of playfield n: its zoom (0 and 128 of the examples, the
// extremes, any), its scroll, and a point whose four cells are drawn or
// empty in every mix, at the map's last row and column now and then.
inline void probe_case(TwinCase &c, TwinRng &rng, uint32_t n) {
  static constexpr uint8_t ZOOMS[] = {0, 0, 128, 1, 255};
  uint8_t zoom = rng.one_in(2) ? rng.pick(ZOOMS) : uint8_t(rng.next());
  c.ram8(ZOOM_BYTES + 2 * n, zoom);
  int16_t x = int16_t(rng.one_in(4) ? rng.next() : uint32_t(rng.range(-400, 400)));
  int16_t y = int16_t(rng.one_in(4) ? rng.next() : uint32_t(rng.range(-400, 400)));
  int16_t tx = int16_t(rng.one_in(4) ? rng.next() : uint32_t(rng.range(-2048, 2048)));
  int16_t ty = int16_t(rng.one_in(4) ? rng.next() : uint32_t(rng.range(-2048, 2048)));
  if (rng.one_in(4)) {
    // Straight onto the last row or column (the next one wraps) unzoomed.
    c.ram8(ZOOM_BYTES + 2 * n, 0);
    if (rng.one_in(2)) tx = int16_t(16 * 31 + rng.below(16) - ROW_BIAS - x);
    if (rng.one_in(2)) ty = int16_t(16 * 63 + rng.below(16) - COLUMN_BIAS - y);
  }
  c.d[0] = (rng.next() & 0xFFFF0000) | uint16_t(x);
  c.d[1] = (rng.next() & 0xFFFF0000) | uint16_t(y);
  c.ram16(TILE_SCROLL_X + 0x200 * n, uint16_t(tx));
  c.ram16(TILE_SCROLL_Y + 0x200 * n, uint16_t(ty));
  // Every tile word of the map drawn or empty: mostly drawn, so that the
  // walk gets far.
  uint32_t empty_in = rng.one_in(3) ? 2 : 6;
  uint32_t map = TILE_MAPS + TILE_MAP_SIZE * n;
  for (uint32_t cell = 0; cell < TILE_MAP_SIZE; cell += 4)
    c.ram16(map + cell + 2, rng.one_in(empty_in) ? 0 : uint16_t(1 + rng.below(0xFFFF)));
  c.sr = uint16_t(0x2700 | rng.below(32));
}

// A box edge near another: equal, one off either way, or anywhere.
inline int32_t near(TwinRng &rng, int32_t edge) {
  static constexpr int32_t OFFSETS[] = {0, 0, 1, -1, 256, -256};
  return rng.one_in(4) ? int32_t(rng.next()) : edge + rng.pick(OFFSETS) + (rng.one_in(2) ? rng.range(-4096, 4096) : 0);
}

// The contact test: the caller's box and each player's body box with edges
// that meet exactly, just overlap or just miss, players targetable or not
// (only the low two bits count), hit flags of any value.
inline void contact_case(TwinCase &c, TwinRng &rng) {
  int32_t x0 = rng.range(-0x10000, 0x10000), y0 = rng.range(-0x10000, 0x10000);
  int32_t box[4] = {x0, x0 + rng.range(0, 0x3000), y0, y0 + rng.range(0, 0x3000)};
  for (int i = 0; i < 4; i++) c.d[2 + i] = uint32_t(box[i]);
  for (uint32_t body : {BODY_BOX_1, BODY_BOX_2}) {
    // Each player's x min against the box's x max and so on.
    c.ram32(body, uint32_t(near(rng, box[1])));
    c.ram32(body + 4, uint32_t(near(rng, box[0])));
    c.ram32(body + 8, uint32_t(near(rng, box[3])));
    c.ram32(body + 12, uint32_t(near(rng, box[2])));
    if (rng.one_in(3)) {
      // A body inside the box.
      c.ram32(body, uint32_t(box[0]));
      c.ram32(body + 4, uint32_t(box[1]));
      c.ram32(body + 8, uint32_t(box[2]));
      c.ram32(body + 12, uint32_t(box[3]));
    }
  }
  c.ram8(TARGETABLE, uint8_t(rng.next()));
  c.ram8(HIT_FLAG_1, uint8_t(rng.next()));
  c.ram8(HIT_FLAG_2, uint8_t(rng.next()));
  c.sr = uint16_t(0x2700 | rng.below(32));
}

}  // namespace probe

#endif
#endif
