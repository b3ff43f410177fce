// The layer offset-list emitters, which move a sprite by its layer's sprite
// offset, and the projection of a point onto layer 1.
#include <gtest/gtest.h>

#include <string>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"
#include "tests/game/sprite_requests.h"

namespace {

// Bytes in one list entry: the write pointer advances by this much on an append.
constexpr uint32_t REQUEST = 20;

// Each list spans 0x506 bytes: a pointer long, a count word, then 64 entries of 20 bytes. For the
// first, 0x409894 + 6 + 64 * 20 = 0x409D9A, so end doubles as the full mark.
struct Layer {
  uint32_t offset;     // the x offset word; the y word follows it
  uint32_t list, end;  // the offset list's write pointer, and the next list's start
};

// The offsets are the SPRITE_X and SPRITE_Y words of consecutive layer records, 0x200 apart.
const Layer LAYERS[] = {
    {0x4038FC, 0x409894, 0x409D9A},
    {0x403AFC, 0x40A2A0, 0x40A7A6},
    {0x403CFC, 0x40ACAC, 0x40B1B2},
    {0x403EFC, 0x40B6B8, 0x40BBBE},
};

struct Member {
  const char *name;
  tvn_native_fn fn;
  unsigned layer;
  bool zoomed;  // the request takes D4's low word as its zoom word
  // The address expected in the appended entry; it tells apart members that share a layer and zoom
  // mode.
  uint32_t draw;
  bool refusal_leaves_pointer;  // A1 after a refusal: the write pointer, else kept
};

const Member MEMBERS[] = {
    {"02A154", Kr_02A154, 0, false, 0x32652, false}, {"02A194", Kr_02A194, 0, false, 0x323F6, false},
    {"02A1D4", Kr_02A1D4, 0, false, 0x32446, false}, {"02A214", Kr_02A214, 0, false, 0x32542, false},
    {"02A254", Kr_02A254, 1, false, 0x32652, false}, {"02A2D4", Kr_02A2D4, 1, false, 0x32446, false},
    {"02A794", Kr_02A794, 1, true, 0x32404, false},  {"02A814", Kr_02A814, 1, true, 0x3257E, false},
    {"02A914", Kr_02A914, 2, true, 0x3257E, false},  {"02A454", Kr_02A454, 3, false, 0x32652, true},
    {"02A494", Kr_02A494, 3, false, 0x323F6, true},  {"02A4D4", Kr_02A4D4, 3, false, 0x32446, true},
    {"02A514", Kr_02A514, 3, false, 0x32542, true},  {"02A954", Kr_02A954, 3, true, 0x32686, false},
    {"02A9D4", Kr_02A9D4, 3, true, 0x3247C, true},   {"02AA14", Kr_02AA14, 3, true, 0x3257E, true},
};

// The additions are 16 bits wide, so moved_x and moved_y keep the high words of x and y.
struct Placement {
  const char *what;
  uint32_t x, y;            // D0 and D1 at entry
  uint16_t dx, dy;          // the layer's offset words
  uint32_t moved_x, moved_y;
};

const Placement PLACEMENTS[] = {
    {"moved by the offset", 0xD0D00010, 0xD1D10100, 0x0005, 0xFFF0, 0xD0D00015, 0xD1D100F0},
    {"a sum past 0x7FFF is stored as it is", 0xD0D07FF0, 0xD1D10100, 0x0020, 0x0002, 0xD0D08010, 0xD1D10102},
    {"a carry out of 16 bits wraps and keeps the high words", 0xD0D0FFF0, 0xD1D10010, 0x0020, 0xFFF0, 0xD0D00010,
     0xD1D10000},
};

// Runs every emitter against every placement on a fresh board, comparing both the memory written
// and the registers left behind.
TEST(LayerOffsetEmitter, AppendsTheSpriteMovedByItsLayersOffset) {
  for (const Member &k : MEMBERS)
    for (const Placement &s : PLACEMENTS) {
      SCOPED_TRACE(std::string(k.name) + ": " + s.what);
      const Layer &l = LAYERS[k.layer];
      RoutineBoard b;
      // Nine slots are already filled, so the append must land in the tenth.
      const uint32_t p = l.list + 6 + 9 * REQUEST;
      b.poke32(l.list, p);
      // The count word runs one behind the number of filled slots: 8 goes with nine entries, and
      // the append raises it to 9.
      b.poke16(l.list + 4, 8);
      b.poke16(l.offset, s.dx);
      b.poke16(l.offset + 2, s.dy);
      tvn_ctx_t c = b.context(0x02AA14);
      c.d[0] = s.x;
      c.d[1] = s.y;
      // The high word is a marker: a zoomed member must store just 0x1234, the others 0.
      c.d[4] = 0xD4D41234;
      Want w;
      put_appended(w.writes, l.list, 9, p, c, k.zoomed ? 0x1234 : 0, uint16_t(s.moved_x), uint16_t(s.moved_y),
                   k.draw);
      w.regs[0] = s.moved_x;
      w.regs[1] = s.moved_y;
      w.regs[9] = p + REQUEST;
      expect_call(b, k.fn, c, w);
    }
}

// The room test compares the pointer with the list's end, unsigned. A signed compare would take
// end + 0x80000000 for a negative address and append there.
TEST(LayerOffsetEmitter, RefusesOnceThePointerReachesTheNextList) {
  const struct {
    const char *what;
    uint32_t from_end;  // added to the list's end
    bool appends;
  } cases[] = {
      {"the 64th slot", uint32_t(-20), true},
      {"at the end", 0, false},
      {"beyond the end", 40, false},
      {"far beyond, unsigned", 0x80000000, false},
  };
  for (const Member &k : MEMBERS)
    for (const auto &s : cases) {
      SCOPED_TRACE(std::string(k.name) + ": " + s.what);
      const Layer &l = LAYERS[k.layer];
      RoutineBoard b;
      const uint32_t p = l.end + s.from_end;
      b.poke32(l.list, p);
      b.poke16(l.list + 4, 0xFFFF);  // out of step with the pointer: not read for the test
      // One long sets both offset words: x moves by 1 and y by 2.
      b.poke32(l.offset, 0x00010002);
      tvn_ctx_t c = b.context(0x02AA14);
      Want w;
      if (s.appends) {
        // The count of 0xFFFF wraps to 0 on the append.
        put_appended(w.writes, l.list, 0, p, c, k.zoomed ? uint16_t(c.d[4]) : 0, uint16_t(c.d[0] + 1),
                     uint16_t(c.d[1] + 2), k.draw);
        w.regs[0] = c.d[0] + 1;
        w.regs[1] = c.d[1] + 2;
        w.regs[9] = p + REQUEST;
      } else {
        // A refusal writes no entry but still changes registers: the low words of D0 and D1 become
        // 0x7FF and that of D2 0xFFFF, with the high words kept.
        w.regs[0] = low_word(c.d[0], 0x7FF);
        w.regs[1] = low_word(c.d[1], 0x7FF);
        w.regs[2] = low_word(c.d[2], 0xFFFF);
        if (k.refusal_leaves_pointer) w.regs[9] = p;
      }
      expect_call(b, k.fn, c, w);
    }
}

// ---- Layer-1 projection ------------------------------------------------------------

TEST(LayerProjection, DividesByTheLayersScaleAndReadsItsZoomByte) {
  const struct {
    const char *what;
    uint16_t scale;
    uint32_t origin_y;
    uint32_t x, y;
    uint32_t projected_x, projected_y;  // remainder and quotient, or kept
    uint32_t zoom_at;
  } cases[] = {
      {"a zero scale subtracts the origin and divides nothing", 0, 0x1000, 0x00012345, 0x5000, 0x00012345, 0x4000,
       0x2EE74},
      {"remainders go to the high words", 0x0200, 0x0100, 0x00012345, 0x00010100, 0x01450091, 0x00000080,
       0x2EE74 + 0x200},
      {"a negative scale indexes below the table", 0xFFF0, 0, 0x00000105, 0xFFFFFF00, 0x0005FFF0, 0x00000010,
       0x2EE64},
      {"a quotient that does not fit keeps the dividend", 0xFFFF, 0, 0x80000000, 0x00000010, 0x80000000,
       0x0000FFF0, 0x2EE73},
      {"the y dividend is the difference", 0x0001, 0x00000100, 0x00000007, 0x00010100, 0x00000007, 0x00010000,
       0x2EE75},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    // The scale and y origin of layer record 1, at its offsets 40 and 36.
    b.poke16(0x403B04, k.scale);
    b.poke32(0x403B00, k.origin_y);
    // The zoom byte sits at 0x2EE74 plus the signed scale: 0xFFF0 is -16 and reads 0x2EE64. It is
    // read even when the scale is zero.
    b.rom8(k.zoom_at, 0x5A);
    tvn_ctx_t c = b.context(0x02A104);
    c.d[0] = k.x;
    c.d[1] = k.y;
    Want w;
    w.regs[0] = k.projected_x;
    w.regs[1] = k.projected_y;
    // The scale stays in D2's low word, and the zoom byte replaces just the low byte of D4.
    w.regs[2] = low_word(c.d[2], k.scale);
    w.regs[4] = low_byte(c.d[4], 0x5A);
    expect_call(b, Kr_02A104, c, w);
  }
}

}  // namespace
