// The scene's sprites and palettes: the row scroll's accumulators, the
// composite objects and groups appended to the depth list (full list and
// refusals included), and the palette blocks the steps queue.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

constexpr uint32_t SCENE_FRAME = 0x40F04C;
constexpr uint32_t OFFSET_X = 0x40F052, OFFSET_Z = 0x40F05A;
constexpr uint32_t ROW = 0x40F200;  // a row record: zoom and y accumulators
constexpr uint32_t BUSY = 0x401598, QUEUE_PTR = 0x40225C, QUEUE_AT = 0x401600;
constexpr int D0 = 0, D1 = 1, D2 = 2, D4 = 4, A0 = 8;

// ---- Palette steps --------------------------------------------------------------

// Component tables that keep each component in its own byte, and a colour
// word of its own at every ROM address.
uint16_t word_at(uint32_t a) { return uint16_t(a * 0x9E37u >> 5 & 0x7FFF); }
uint32_t entry_of(uint16_t w) { return uint32_t(w >> 10 & 31) << 16 | (w >> 5 & 31) << 8 | (w & 31); }

void place_colours(RoutineBoard &b) {
  for (unsigned v = 0; v < 32; v++) {
    b.rom32(0x0029A8 + 4 * v, v << 16);
    b.rom32(0x002A28 + 4 * v, v << 8);
    b.rom32(0x002AA8 + 4 * v, v);
  }
  for (uint32_t a = 0x0A9982; a < 0x0AA104; a += 2) b.rom16(a, word_at(a));
  b.poke8(BUSY, 0);
  b.poke32(QUEUE_PTR, QUEUE_AT);
}

// A queued block of 31 colours at `at`; returns where the next one goes.
uint32_t queued(Want &w, uint32_t at, uint16_t offset, uint32_t colours, bool toward = false) {
  put16(w.writes, at, toward ? 1 : 0);
  put16(w.writes, at + 2, 30);
  put16(w.writes, at + 4, offset);
  if (toward) put16(w.writes, at + 6, 12);
  for (unsigned i = 0; i < 31; i++) put32(w.writes, at + 8 + 4 * i, entry_of(word_at(colours + 2 * i)));
  put32(w.writes, QUEUE_PTR, at + 8 + 4 * 31);
  return at + 8 + 4 * 31;
}

TEST(SceneSprites, RowScrollSpillsWholeUnits) {
  struct Case {
    const char *name;
    uint32_t d4, d5;
    int32_t offset_x, offset_z, zoom_acc, y_acc;
    uint32_t d0;
    uint16_t d1;  // from 100
    uint8_t zoom;
    int32_t zoom_after, y_after;
  } cases[] = {
      {"y spills up", 0x0020, 0, 0, 0x10000, 5, 0x10000, 0x0000FF98, 99, 0x20, 5, 0},
      {"y spills down", 0x0020, 0, 0, -0x10000, 5, -0x10000, 0xFFFFFF98, 102, 0x20, 5, -1},
      {"y within", 0x0040, 0, 0, 0x20000, 5, 0, 0x0000FF98, 100, 0x40, 5, 0x8000},
      {"y within, negative step", 0x0040, 0, 0, -0x400, 5, 0, 0xFFFFFF98, 100, 0x40, 5, -0x100},
      {"y within, large step", 0x0010, 0, 0, 0x10000, 5, -0x8000, 0x0001FF98, 100, 0x10, 5, 0x8000},
      {"slow row divides by 1", 0x000F, 0x12340000, 0, 0x7FFF, 5, 0, 0x0000FF98, 100, 0x0F, 5, 0x7FFF},
      {"y at the limit", 0x0010, 0, 0, 0xFFFF, 5, 0, 0x0000FF98, 100, 0x10, 5, 0xFFFF},
      {"y at the lower limit", 0x0010, 0, 0, -0xFFFF, 5, 0, 0xFFFFFF98, 100, 0x10, 5, -0xFFFF},
      {"zoom shrinks", 0x1220, 0, 0x30000, 0, 0, 0, 0x0000FF98, 100, 0x1F, 0, 0},
      {"zoom floors at 0", 0x1200, 0, 0x30000, 0, 0, 0, 0x0000FF98, 100, 0x00, 0, 0},
      {"zoom down to 0", 0x1201, 0, 0x30000, 0, 0, 0, 0x0000FF98, 100, 0x00, 0, 0},
      {"zoom takes the spilt byte", 0x12FF, 0, -0x30000, 0, 0, 0, 0x0000FF98, 100, 0x01, -1, 0},
      {"zoom borrows to 0xFF", 0x1220, 0, -0x30000, 0, 0, 0, 0x0000FF98, 100, 0xFF, -1, 0},
      {"zoom within", 0x1220, 0, 0x1FFFE, 0, 0, 0, 0x0000FF98, 100, 0x20, 0xFFFF, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    RoutineBoard b;
    b.poke32(OFFSET_X, uint32_t(k.offset_x));
    b.poke32(OFFSET_Z, uint32_t(k.offset_z));
    b.poke32(ROW, uint32_t(k.zoom_acc));
    b.poke32(ROW + 4, uint32_t(k.y_acc));
    tvn_ctx_t c = b.context(0x0A85FE);
    c.a[2] = ROW;
    c.d[1] = 0xABCD0000 | 100;
    c.d[4] = 0x5A5A0000 | k.d4;
    c.d[5] = k.d5 | (k.d4 >> 4 & 0xFFFF);
    Want w;
    put32(w.writes, ROW, uint32_t(k.zoom_after));
    put32(w.writes, ROW + 4, uint32_t(k.y_after));
    w.regs[D0] = k.d0;
    w.regs[D1] = 0xABCD0000 | k.d1;
    w.regs[D4] = low_byte(c.d[4], k.zoom);
    w.scratch_stack = 8;
    expect_call(b, Kr_0A85FE, c, w);
  }
}

struct Block {
  uint16_t offset;
  uint32_t colours;
};

struct PaletteCase {
  const char *name;
  tvn_native_fn fn;
  uint16_t frame;
  std::vector<Block> blocks;
  bool keeps;           // D0, D1 and A0 as they were
  bool toward = false;  // fade entries of step 12 rather than copies
};

// n blocks a palette row apart with colours 62 bytes apart.
std::vector<Block> run(uint16_t offset, uint32_t colours, unsigned n) {
  std::vector<Block> v;
  for (unsigned i = 0; i < n; i++) v.push_back({uint16_t(offset + 0x80 * i), colours + 62 * i});
  return v;
}

TEST(ScenePalette, StepsQueueTheirBlocks) {
  const PaletteCase cases[] = {
      {"first colours", Kr_0A968A, 0,
       {{0x4804, 0x0A9982}, {0x4884, 0x0A9A3C}, {0x4904, 0x0A9A7A}, {0x4984, 0x0A9AB8}, {0x4A04, 0x0A9AF6},
        {0x4A84, 0x0A9B34}, {0x4B04, 0x0A9BB0}, {0x2004, 0x0AA04A}, {0x2084, 0x0AA088}, {0x2104, 0x0AA0C6}},
       false},
      {"ten rows", Kr_0A9816, 0, run(0x4B84, 0x0A9BEE, 10), false},
      {"eight rows", Kr_0A98E0, 0, run(0x4B84, 0x0A9E5A, 8), false},
      {"effect colours", Kr_0A9754, 5, {{0x0004, 0x0A99C0}}, true},
      {"plain colours", Kr_0A9772, 5, {{0x0004, 0x0A9982}}, true},
      {"flicker, odd frame", Kr_0A9790, 0x0101, {{0x4A84, 0x0A9B34}}, true},
      {"flicker, even frame", Kr_0A9790, 0x0100, {{0x4A84, 0x0A9B72}}, true},
      {"fade before its frames", Kr_0A97C4, 432, {}, false, true},
      {"fade, first frame", Kr_0A97C4, 433, {{0x4884, 0x0A99FE}}, false, true},
      {"fade, last frame of the first set", Kr_0A97C4, 462, {{0x4884, 0x0A99FE}}, false, true},
      {"fade, first frame of the second set", Kr_0A97C4, 463, {{0x4884, 0x0A9A3C}}, false, true},
      {"fade, last frame", Kr_0A97C4, 482, {{0x4884, 0x0A9A3C}}, false, true},
      {"fade after its frames", Kr_0A97C4, 483, {}, false, true},
  };
  for (const PaletteCase &k : cases) {
    SCOPED_TRACE(k.name);
    RoutineBoard b;
    place_colours(b);
    b.poke16(SCENE_FRAME, k.frame);
    tvn_ctx_t c = b.context(0x0A9000);
    Want w;
    uint32_t at = QUEUE_AT;
    for (const Block &blk : k.blocks) {
      at = queued(w, at, blk.offset, blk.colours, k.toward);
      if (!k.keeps) {
        w.regs[D0] = low_word(c.d[0], blk.offset);
        w.regs[D1] = low_word(c.d[1], 30);
        w.regs[A0] = blk.colours;
        if (k.toward) w.regs[D2] = low_word(c.d[2], 12);
      }
    }
    w.scratch_stack = 64;
    expect_call(b, k.fn, c, w);
  }
}


}  // namespace
