// The tile probes: a screen point through a playfield's zoom and tile
// scroll into its map, and the walk of the 2 x 2 block of cells there; and
// the contact test of a box against the players' body boxes.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// One table of screen points is run against four probes that differ in map base, zoom byte and
// scroll words, and one table of boxes against the contact routine. A probe takes x in D0 and y in
// D1, turns them into a row and a column, and walks right, down and back left through the cells,
// stopping at an empty one among the first three. The contact routine takes its box in D2 to D5
// and reports through D0 and a bit in each touched player's flag byte. Every case uses a new
// board, so no state passes between cases.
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

// D2 is the offset of the last cell tested. After a stop, D0 and D1 are that cell's row and column
// offsets and add up to D2, as 0x900 + 0x2C = 0x92C. If the first three cells are drawn, D0 is
// instead the whole offset of the fourth, left for the caller to test.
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
      // The fill covers the whole map, 32 rows of 256 bytes, so every tile word starts as 0x1111
      // and counts as drawn.
      b.fill(p.base, 0x2000, 0x11);
      // The tile is the second word of a cell. The attribute word before it stays 0x1111, so a
      // probe that tested the whole long would miss the empty cell.
      for (uint16_t cell : k.empty) b.poke16(p.base + cell + 2, 0);
      b.poke8(p.zoom, k.zoom);
      b.poke16(p.scroll, uint16_t(k.tx));
      b.poke16(p.scroll + 2, uint16_t(k.ty));
      tvn_ctx_t c = b.context(p.entry);
      // The coordinates are signed words; the junk above them must not affect the sum or the
      // shift.
      c.d[0] = 0xABCD0000 | uint16_t(k.x);
      c.d[1] = 0xABCD0000 | uint16_t(k.y);
      const tvn_ctx_t in = c;
      CallResult r = b.call(p.probe, c);
      ASSERT_EQ(r.rc, 0);
      // A probe answers in registers alone and leaves memory untouched.
      EXPECT_TRUE(r.changed.empty());
      EXPECT_EQ(c.d[2] & 0xFFFF, k.d2);
      EXPECT_EQ(c.d[0] & 0xFFFF, k.d0);
      EXPECT_EQ(c.d[1] & 0xFFFF, k.d1);
      EXPECT_EQ(c.a[0], p.base);
      EXPECT_EQ(c.a[2], in.a[2]);
      // The probe pops its return address, which moves A7 up by 4.
      EXPECT_EQ(c.a[7], in.a[7] + 4);
    }
  }
}

// Bit 0 of this byte makes player 1 targetable and bit 1 player 2.
constexpr uint32_t TARGETABLE = 0x404B12;
constexpr uint32_t BOX[2] = {0x404B54, 0x404C54}, HIT_FLAG[2] = {0x404B3C, 0x404C3C};

struct Box {
  int32_t x_min, x_max, y_min, y_max;
};

// Player 1's body box spans x 0x1000..0x2000, y 0x3000..0x4000; player 2's
// x 0x5000..0x6000, y 0x3000..0x4000.
const Box PLAYER_BOX[2] = {{0x1000, 0x2000, 0x3000, 0x4000}, {0x5000, 0x6000, 0x3000, 0x4000}};

// The bounds are compared in stored order, stopping at the first that rules contact out, so A0
// tells how far the test went: +4 after x min, +8 after x max, +12 after y min, +16 after y max. A
// player's minimum is exclusive and its x maximum inclusive: a box ending at 0x1000 misses, one
// starting at 0x2000 touches.
struct ContactCase {
  const char *what;
  uint8_t targetable;
  Box box;
  bool touched[2];
  uint32_t a0;  // past the last box long read, 0: as it came
};

const ContactCase CONTACTS[] = {
    {"inside player 1", 1, {0x1800, 0x1900, 0x3800, 0x3900}, {true, false}, BOX[0] + 16},
    {"over both, both targetable", 3, {0x0000, 0x7000, 0x3800, 0x3900}, {true, true}, BOX[1] + 16},
    {"over both, only player 2 targetable", 2, {0x0000, 0x7000, 0x3800, 0x3900}, {false, true}, BOX[1] + 16},
    {"touching only player 2 while only player 1 is targetable", 1, {0x5800, 0x5900, 0x3800, 0x3900}, {false, false},
     BOX[0] + 8},
    {"the box's x max on a player's x min: no contact", 1, {0x0800, 0x1000, 0x3800, 0x3900}, {false, false}, BOX[0] + 4},
    {"the box's x min on a player's x max: contact", 1, {0x2000, 0x2800, 0x3800, 0x3900}, {true, false}, BOX[0] + 16},
    {"the box's y max on a player's y min: no contact", 1, {0x1800, 0x1900, 0x2000, 0x3000}, {false, false},
     BOX[0] + 12},
    {"below a player: the fourth long decides", 1, {0x1800, 0x1900, 0x4001, 0x5000}, {false, false}, BOX[0] + 16},
    {"negative coordinates compare signed", 1, {-0x100000, 0x1800, -0x100000, 0x3800}, {true, false}, BOX[0] + 16},
    {"nobody targetable", 0, {0x0000, 0x7000, 0x0000, 0x7000}, {false, false}, 0},
};

TEST(PlayerContact, MarksEveryTargetablePlayerTheBoxTouches) {
  for (const ContactCase &k : CONTACTS) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    // The six upper bits are set in every case to show that they are ignored, even when nobody is
    // targetable.
    b.poke8(TARGETABLE, uint8_t(0xFC | k.targetable));
    for (unsigned p = 0; p < 2; p++) {
      const Box &pb = PLAYER_BOX[p];
      b.poke32(BOX[p], uint32_t(pb.x_min));
      b.poke32(BOX[p] + 4, uint32_t(pb.x_max));
      b.poke32(BOX[p] + 8, uint32_t(pb.y_min));
      b.poke32(BOX[p] + 12, uint32_t(pb.y_max));
      // The flag starts with other bits set; a contact must add bit 7 and keep them, giving 0x85,
      // and a miss must leave 0x05.
      b.poke8(HIT_FLAG[p], 0x05);
    }
    tvn_ctx_t c = b.context(0x025930);
    c.d[2] = uint32_t(k.box.x_min);
    c.d[3] = uint32_t(k.box.x_max);
    c.d[4] = uint32_t(k.box.y_min);
    c.d[5] = uint32_t(k.box.y_max);
    Want w;
    for (unsigned p = 0; p < 2; p++)
      if (k.touched[p]) w.writes[HIT_FLAG[p]] = 0x85;
    // D0 is a full long of ones if at least one player was touched, whichever it was.
    w.regs[0] = k.touched[0] || k.touched[1] ? 0xFFFFFFFF : 0;
    // With nobody targetable no box is read, so A0 gets no expectation of its own and must come
    // back as it was.
    if (k.a0) w.regs[8] = k.a0;
    expect_call(b, Kr_025930, c, w);
  }
}

}  // namespace
