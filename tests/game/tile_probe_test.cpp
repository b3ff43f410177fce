// The tile probes: a screen point through a playfield's zoom and tile
// scroll into its map, and the walk of the 2 x 2 block of cells there.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"

namespace {

struct Playfield {
  tvn_native_fn probe;
  uint32_t entry, base, zoom, scroll;  // scroll: layer_tile_scroll x, then y
};

const Playfield PLAYFIELDS[] = {
    {Kr_025A0E, 0x025A0E, 0x610000, 0x4000CC, 0x40390E},
    {Kr_025A82, 0x025A82, 0x612000, 0x4000CE, 0x403B0E},
    {Kr_025AF6, 0x025AF6, 0x614000, 0x4000D0, 0x403D0E},
    {Kr_025B6A, 0x025B6A, 0x616000, 0x4000D2, 0x403F0E},
};

struct ProbeCase {
  const char *what;
  int16_t x, y, tx, ty;
  uint8_t zoom;
  std::vector<uint16_t> empty;  // cells (byte offsets) whose tile word is 0
  uint16_t d2, d0, d1;
};

// x = 24, y = 8 unscrolled: row 8 (0x800), column 10 (0x28), so the cells
// 0x828, 0x82C, 0x92C and 0x928 in walking order.
const ProbeCase CASES[] = {
    {"all four drawn: D0 names the fourth cell", 24, 8, 0, 0, 0, {}, 0x92C, 0x928, 0x28},
    {"the fourth cell is only the caller's to test", 24, 8, 0, 0, 0, {0x928}, 0x92C, 0x928, 0x28},
    {"the first cell empty, whatever the others", 24, 8, 0, 0, 0, {0x828, 0x82C, 0x92C}, 0x828, 0x800, 0x28},
    {"the second cell empty", 24, 8, 0, 0, 0, {0x82C}, 0x82C, 0x800, 0x2C},
    {"the third cell empty", 24, 8, 0, 0, 0, {0x92C}, 0x92C, 0x900, 0x2C},
    {"the tile scroll moves the point", 8, -8, 16, 16, 0, {}, 0x92C, 0x928, 0x28},
    {"zoom 128 halves the point: x 100 is taken as 50 (row 9)", 100, 16, 0, 0, 128, {}, 0xA2C, 0xA28, 0x28},
    {"zoom 0 leaves it: x 100 is row 12", 100, 16, 0, 0, 0, {0xC28}, 0xC28, 0xC00, 0x28},
    {"row 31 wraps to row 0 (x + tx + 104 = 511)", 407, 8, 0, 0, 0, {}, 0x002C, 0x0028, 0x28},
    {"column 63 wraps to column 0 of the same row", 24, 864, 0, 0, 0, {0x800}, 0x800, 0x800, 0x00},
    {"column 63: the fourth cell is in column 63 of the next row", 24, 864, 0, 0, 0, {}, 0x900, 0x9FC, 0xFC},
    {"negative sums shift arithmetically: row 31, column 63", -120, -168, 0, 0, 0, {}, 0x000, 0x0FC, 0xFC},
};

TEST(TileProbe, WalksTheBlockUntilAnEmptyCell) {
  for (const Playfield &p : PLAYFIELDS) {
    for (const ProbeCase &k : CASES) {
      SCOPED_TRACE(k.what);
      SCOPED_TRACE(p.entry);
      RoutineBoard b;
      b.fill(p.base, 0x2000, 0x11);
      for (uint16_t cell : k.empty) b.poke16(p.base + cell + 2, 0);
      b.poke8(p.zoom, k.zoom);
      b.poke16(p.scroll, uint16_t(k.tx));
      b.poke16(p.scroll + 2, uint16_t(k.ty));
      tvn_ctx_t c = b.context(p.entry);
      c.d[0] = 0xABCD0000 | uint16_t(k.x);
      c.d[1] = 0xABCD0000 | uint16_t(k.y);
      const tvn_ctx_t in = c;
      CallResult r = b.call(p.probe, c);
      ASSERT_EQ(r.rc, 0);
      EXPECT_TRUE(r.changed.empty());
      EXPECT_EQ(c.d[2] & 0xFFFF, k.d2);
      EXPECT_EQ(c.d[0] & 0xFFFF, k.d0);
      EXPECT_EQ(c.d[1] & 0xFFFF, k.d1);
      EXPECT_EQ(c.a[2], p.base);
      // The sprite definition of a ground emitter's caller stays in A0.
      EXPECT_EQ(c.a[0], in.a[0]);
      EXPECT_EQ(c.a[7], in.a[7] + 4);
    }
  }
}

}  // namespace
