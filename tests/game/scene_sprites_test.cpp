// The scene's sprites and palettes: the row scroll's accumulators, the
// composite objects and groups appended to the depth list (full list and
// refusals included), and the palette blocks the steps queue.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

constexpr uint32_t SCENE_FRAME = 0x40F04C, EFFECT_COUNT = 0x40F050;
// The offsets are longwords with whole units in the high word: 0x00280000 is 40.
constexpr uint32_t OFFSET_X = 0x40F052, OFFSET_Y = 0x40F056, OFFSET_Z = 0x40F05A;
constexpr uint32_t ROW = 0x40F200;     // a row record: zoom and y accumulators
constexpr uint32_t LOCALS = 0x40F300;  // the scene locals at A2
constexpr uint32_t PAIR = 0x40F380;    // the timed pair's two frame words at A3
constexpr uint32_t BUSY = 0x401598, QUEUE_PTR = 0x40225C, QUEUE_AT = 0x401600;
constexpr int D0 = 0, D1 = 1, D2 = 2, D3 = 3, D4 = 4, D5 = 5, D6 = 6, A0 = 8, A1 = 9;

// Draw routines of the requests.
constexpr uint32_t ONE_DEFINITION = 0x032652, ONE_FRAME = 0x032446, ZOOMED_FRAME = 0x03247C;
constexpr uint32_t PLAIN_FRAME = 0x032542, ZOOMED_FRAME_2 = 0x03257E, XY_ZOOMED = 0x0325E4;
constexpr uint32_t ZOOMED_SPRITE = 0x0326E4, ZOOMED_DEFINITION = 0x032686;

// One appended request: its key and the record's fields.
struct Req {
  // Requests for the unscaled draw routines carry zoom 0.
  uint16_t key, zoom, colour, x, y, frame;
  uint32_t definition, draw;
};

// ---- Palette steps --------------------------------------------------------------

// Component tables that keep each component in its own byte, and a colour
// word of its own at every ROM address.
uint16_t word_at(uint32_t a) { return uint16_t(a * 0x9E37u >> 5 & 0x7FFF); }
// Spreads the three components over three bytes, the top one highest: 0x0421 becomes 0x00010101
// and 0x7FFF becomes 0x001F1F1F.
uint32_t entry_of(uint16_t w) { return uint32_t(w >> 10 & 31) << 16 | (w >> 5 & 31) << 8 | (w & 31); }

// Readies a board for any palette step. The three tables of 32 longwords lie end to end, 0x80
// bytes each, and their entries for one colour combine to what entry_of gives.
void place_colours(RoutineBoard &b) {
  for (unsigned v = 0; v < 32; v++) {
    b.rom32(0x0029A8 + 4 * v, v << 16);
    b.rom32(0x002A28 + 4 * v, v << 8);
    b.rom32(0x002AA8 + 4 * v, v);
  }
  // The end is exact: the last block used starts at 0x0AA0C6 and its 31 words take 62 bytes, which
  // reaches 0x0AA104.
  for (uint32_t a = 0x0A9982; a < 0x0AA104; a += 2) b.rom16(a, word_at(a));
  // The queue starts idle and empty, so the first block is expected at QUEUE_AT. A test that
  // queues again on the same board must set the pointer back itself.
  b.poke8(BUSY, 0);
  b.poke32(QUEUE_PTR, QUEUE_AT);
}

// A queued block of 31 colours at `at`; returns where the next one goes.
uint32_t queued(Want &w, uint32_t at, uint16_t offset, uint32_t colours, bool toward = false) {
  put16(w.writes, at, toward ? 1 : 0);
  // The count is stored less one: 30 for 31 colours.
  put16(w.writes, at + 2, 30);
  put16(w.writes, at + 4, offset);
  // Only a fade has a step word. For a copy these two bytes are left out of the writes, so the
  // routine must not change them.
  if (toward) put16(w.writes, at + 6, 12);
  for (unsigned i = 0; i < 31; i++) put32(w.writes, at + 8 + 4 * i, entry_of(word_at(colours + 2 * i)));
  put32(w.writes, QUEUE_PTR, at + 8 + 4 * 31);
  return at + 8 + 4 * 31;
}

// The depth list as the calls find it, and what appending in order leaves.
class DepthList {
 public:
  // The count is the index of the last request: -1 is an empty list and 127 a full one. At 125
  // there is room for two more, at 126 and 127.
  DepthList(RoutineBoard &b, int16_t count) : count_(count) { depth_list::place(b, count); }
  // The writes of the requests in order; A1 past the last.
  void appended(Want &w, const std::vector<Req> &reqs) {
    for (const Req &r : reqs) {
      depth_list::sprite_writes(w.writes, count_, r.key, {r.zoom, r.colour, r.x, r.y, r.frame, r.definition, r.draw});
      // Taken before the count moves on: a record is 20 bytes, so this is the address just past
      // the one written.
      w.regs[A1] = depth_list::request_at(count_) + 20;
      count_++;
    }
  }

 private:
  int16_t count_;
};

// Each accumulator gains its step, and a sum beyond 0xFFFF either way spills and leaves 0 or -1
// behind. The y step is the x offset divided by D5's low word: 0x10000 / 2 added to 0x10000 gives
// 0x18000, whose high word 1 takes y from 100 to 99. Downward, -0x18000 has the high word -2, so y
// becomes 102. The zoom step is half the z offset: 0x1FFFE leaves 0xFFFF and stays within, while
// 0x30000 gives 0x18000 and takes 1 from zoom 0x20.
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
    // The divisor is D4's low word over 16, so 0x0040 gives 4. The slow row's 0x000F gives 0,
    // which must act as 1, and the 0x1234 in the high word must not count.
    c.d[5] = k.d5 | (k.d4 >> 4 & 0xFFFF);
    Want w;
    put32(w.writes, ROW, uint32_t(k.zoom_after));
    put32(w.writes, ROW + 4, uint32_t(k.y_after));
    w.regs[D0] = k.d0;
    w.regs[D1] = 0xABCD0000 | k.d1;
    // Only the low byte of D4 may change. A zoom of 0x00 that should lose 1 stays at 0x00 rather
    // than wrapping.
    w.regs[D4] = low_byte(c.d[4], k.zoom);
    w.scratch_stack = 8;
    expect_call(b, Kr_0A85FE, c, w);
  }
}

struct Block {
  uint16_t offset;
  uint32_t colours;
};

// One palette step at a given scene frame, with the blocks it should queue in order; an empty list
// means the call must leave the queue alone.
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

// The flicker picks its colours by bit 0 of the frame. The fade cases sit on both sides of each
// boundary: nothing at 432, the first set from 433 to 462, the second from 463 to 482, nothing at
// 483.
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
      // A later block replaces the earlier one's register values, so the last block's offset,
      // count and colour address are what must remain. D2 is loaded for the fades alone, with the
      // step.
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


// ---- Pre-projected groups ---------------------------------------------------------

constexpr uint16_t Y = 0x0030;     // D1 at entry
constexpr uint16_t FRAME = 0xD0D5;  // D5's low word at entry

// The high half of D1 is a marker that must survive wherever a test expects only the low word to
// change. A2 and A3 are set for every routine, though not each one reads both.
tvn_ctx_t scene_context(RoutineBoard &b, uint32_t entry) {
  tvn_ctx_t c = b.context(entry);
  c.d[1] = 0x11110000 | Y;
  c.a[2] = LOCALS;
  c.a[3] = PAIR;
  return c;
}

// Five sprites share key 276 and the last has 278. With the count at 125 the first two fill the
// list and the rest are refused, yet the routine still runs through to the last definition, as A0
// shows.
TEST(SceneSprites, SpriteGroupAppendsSixSprites) {
  struct Case {
    const char *name;
    int16_t count;
    unsigned appended;  // of the six
    bool refused;
  } cases[] = {{"empty list", -1, 6, false}, {"room for two", 125, 2, true}, {"full list", 127, 0, true}};
  const std::vector<Req> all = {
      {276, 0, 0x12A, 0, Y, FRAME, 0x0C6562, ONE_DEFINITION}, {276, 0, 0x12A, 0, Y, FRAME, 0x0C6580, ONE_DEFINITION},
      {276, 0, 0x12A, 0, Y, FRAME, 0x0C65C2, ONE_DEFINITION}, {276, 0, 0x12A, 0, Y, 0, 0x0C6574, PLAIN_FRAME},
      {276, 0, 0x12A, 0, Y, 0, 0x0C6586, PLAIN_FRAME},        {278, 0, 0x12A, 0, Y, 0, 0x0C6568, ONE_DEFINITION}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    RoutineBoard b;
    DepthList list(b, k.count);
    tvn_ctx_t c = scene_context(b, 0x0A8FF6);
    Want w;
    list.appended(w, {all.begin(), all.begin() + k.appended});
    // A refused request leaves 0x7FF as both screen coordinates and -1 as the depth in D2's low
    // word, in place of x 0, y and key 278.
    w.regs[D0] = k.refused ? 0x7FF : 0;
    w.regs[D1] = k.refused ? 0x111107FF : c.d[1];
    w.regs[D2] = low_word(c.d[2], k.refused ? 0xFFFF : 278);
    w.regs[D3] = low_word(c.d[3], 0x12A);
    // A list that is full from the start never gets as far as loading D4, so it must keep its
    // entry value.
    if (k.appended) w.regs[D4] = 0;
    w.regs[D5] = 0;
    w.regs[A0] = 0x0C6568;
    w.scratch_stack = 16;
    expect_call(b, Kr_0A8FF6, c, w);
  }
}

// The halves are drawn at 64 and -64 and only then drift one unit toward each other, on odd
// frames. The last sprite's zoom is the countdown before it loses 15: 225 draws at 0x00E1 and
// leaves 210, and 15 draws at 0x000F and leaves 0. At 0 it stays there and the sprite is drawn
// without zoom.
TEST(SceneSprites, SplitGroupDriftsAndShrinksIn) {
  struct Case {
    const char *name;
    uint16_t frame, countdown;
    bool overlay;           // odd frame: the base's overlay and the drift
    uint16_t last_zoom;     // 0: the last sprite drawn plain
    uint16_t countdown_after;
  } cases[] = {
      {"odd frame, shrinking", 0x0101, 225, true, 0x00E1, 210},
      {"even frame, last zoom step", 0x0100, 15, false, 0x000F, 0},
      {"even frame, plain", 0x0100, 0, false, 0, 0},
      {"odd frame, plain", 0x0003, 0, true, 0, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    RoutineBoard b;
    DepthList list(b, -1);
    b.poke16(SCENE_FRAME, k.frame);
    b.poke16(LOCALS + 4, 64);
    b.poke16(LOCALS + 6, 0xFFC0);
    b.poke16(LOCALS + 16, k.countdown);
    tvn_ctx_t c = scene_context(b, 0x0A9056);
    Want w;
    std::vector<Req> reqs = {{275, 0, 0x12A, 0, Y, FRAME, 0x0C65C2, ONE_DEFINITION}};
    if (k.overlay) reqs.push_back({275, 0, 0x12A, 0, Y, 1, 0x0C6574, PLAIN_FRAME});
    // The requests hold the positions from before the drift, 64 and 0xFFC0, even when the locals
    // are then expected to hold 63 and 0xFFC1.
    reqs.push_back({275, 0, 0x12A, 64, Y, 1, 0x0C65B0, ONE_FRAME});
    reqs.push_back({275, 0, 0x12A, 0xFFC0, Y, 0, 0x0C65B0, ONE_FRAME});
    if (k.last_zoom)
      reqs.push_back({275, k.last_zoom, 0x12A, 0, Y, 0, 0x0C65C8, ZOOMED_SPRITE});
    else
      reqs.push_back({275, 0, 0x12A, 0, Y, 0, 0x0C65C8, ONE_DEFINITION});
    list.appended(w, reqs);
    if (k.overlay) {
      put16(w.writes, LOCALS + 4, 63);
      put16(w.writes, LOCALS + 6, 0xFFC1);
    }
    put16(w.writes, LOCALS + 16, k.countdown_after);
    w.regs[D0] = 0;
    w.regs[D2] = low_word(c.d[2], 275);
    w.regs[D3] = low_word(c.d[3], 0x12A);
    // The whole of D4 is the last sprite's zoom, 0 when it is drawn plain.
    w.regs[D4] = k.last_zoom;
    w.regs[D5] = low_word(c.d[5], 0);
    w.regs[A0] = 0x0C65C8;
    w.scratch_stack = 16;
    expect_call(b, Kr_0A9056, c, w);
  }
}

// Checks both sides of frame 1248. The early side uses an even frame and lists no writes to the
// locals, so the halves' positions must stay at 64 and -64.
TEST(SceneSprites, LateSplitGroup) {
  constexpr uint32_t GAME_FLAGS = 0x4022E4, ATTRACT_SOUND = 0x4022B0, ATTRACT_SOUND_GATE = 0x402309;
  // Before frame 1248: the split group's halves, then its plain last sprite.
  {
    RoutineBoard b;
    DepthList list(b, -1);
    b.poke16(SCENE_FRAME, 1246);
    b.poke16(LOCALS + 4, 64);
    b.poke16(LOCALS + 6, 0xFFC0);
    tvn_ctx_t c = scene_context(b, 0x0A923A);
    Want w;
    list.appended(w, {{275, 0, 0x12A, 0, Y, FRAME, 0x0C65C2, ONE_DEFINITION},
                      {275, 0, 0x12A, 64, Y, 1, 0x0C65B0, ONE_FRAME},
                      {275, 0, 0x12A, 0xFFC0, Y, 0, 0x0C65B0, ONE_FRAME},
                      {275, 0, 0x12A, 0, Y, 0, 0x0C65C8, ONE_DEFINITION}});
    w.regs[D0] = 0;
    w.regs[D2] = low_word(c.d[2], 275);
    w.regs[D3] = low_word(c.d[3], 0x12A);
    w.regs[D4] = 0;
    w.regs[D5] = low_word(c.d[5], 0);
    w.regs[A0] = 0x0C65C8;
    w.scratch_stack = 16;
    expect_call(b, Kr_0A923A, c, w);
  }
  // From 1248 on, with the gate closed: the stack of frames, the cover and
  // the pieces whose counters have passed 0.
  struct Gate {
    uint8_t flags, option, gate;
    bool closed;
  } gates[] = {{0x7F, 0xFF, 0x00, true}, {0x00, 0x00, 0xFF, true}, {0x80, 0x00, 0x00, false}, {0x00, 0x01, 0x01, false}};
  for (const Gate &g : gates) {
    SCOPED_TRACE(testing::Message() << "game flags " << int(g.flags) << ", option " << int(g.option));
    RoutineBoard b;
    DepthList list(b, -1);
    b.poke16(SCENE_FRAME, 1249);
    b.poke8(GAME_FLAGS, g.flags);
    b.poke8(ATTRACT_SOUND, g.option);
    b.poke8(ATTRACT_SOUND_GATE, g.gate);
    // Each counter goes up by one before it is tested: -1, 0 and 5 become 0, 1 and 6, so their
    // pieces are drawn with frames 0, 1 and 2. -3 becomes -2, still negative, and its piece is
    // left out.
    const uint16_t counters[] = {0xFFFF, 0, 5, 0xFFFD};
    for (unsigned k = 0; k < 4; k++) b.poke16(LOCALS + 8 + 2 * k, counters[k]);
    tvn_ctx_t c = scene_context(b, 0x0A923A);
    if (!g.closed) {
      // With the gate open the routine gives up and returns -1, so there is no outcome to compare
      // beyond that.
      EXPECT_EQ(b.call(Kr_0A923A, c).rc, -1);
      continue;
    }
    Want w;
    // The stack of frames runs from frame 3 down to 0 while its key falls from 275 to 272. The
    // last request's frame, 0xFFFE, is the fourth counter after its step, still in D5.
    list.appended(w, {{275, 0, 0x12A, 0, Y, FRAME, 0x0C65C2, ONE_DEFINITION},
                      {275, 0, 0x12A, 0, Y, 1, 0x0C6574, PLAIN_FRAME},
                      {275, 0, 0x12A, 0, Y, 3, 0x0C65B0, ONE_FRAME},
                      {274, 0, 0x12A, 0, Y, 2, 0x0C65B0, ONE_FRAME},
                      {273, 0, 0x12A, 0, Y, 1, 0x0C65B0, ONE_FRAME},
                      {272, 0, 0x12A, 0, Y, 0, 0x0C65B0, ONE_FRAME},
                      {275, 0, 0x12A, 0, Y, 0, 0x0C656E, ONE_DEFINITION},
                      {275, 0, 0x12A, 0, Y, 0, 0x0C6592, PLAIN_FRAME},
                      {275, 0, 0x12A, 0, Y, 1, 0x0C6592, PLAIN_FRAME},
                      {275, 0, 0x12A, 0, Y, 2, 0x0C6592, PLAIN_FRAME},
                      {275, 0, 0x12A, 0, Y, 0xFFFE, 0x0C65C8, ONE_DEFINITION}});
    for (unsigned k = 0; k < 4; k++) put16(w.writes, LOCALS + 8 + 2 * k, uint16_t(counters[k] + 1));
    w.regs[D0] = 0;
    w.regs[D2] = low_word(c.d[2], 275);
    w.regs[D3] = low_word(c.d[3], 0x12A);
    w.regs[D4] = 0;
    w.regs[D5] = low_word(c.d[5], 0xFFFE);
    w.regs[A0] = 0x0C65C8;
    w.scratch_stack = 16;
    expect_call(b, Kr_0A923A, c, w);
  }
}

// The first word is tested as signed, so 0x8000 and 0xFFFF both suppress the first sprite. The
// second is drawn whatever its word holds, 0xFFFF included, and neither word is changed.
TEST(SceneSprites, TimedPairDrawsItsFirstOnlyFromFrame0) {
  struct Case {
    uint16_t first, second;
  } cases[] = {{0, 5}, {3, 0xFFFF}, {0xFFFF, 2}, {0x8000, 0x8000}};
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << k.first << ", " << k.second);
    RoutineBoard b;
    DepthList list(b, -1);
    b.poke16(PAIR, k.first);
    b.poke16(PAIR + 2, k.second);
    tvn_ctx_t c = scene_context(b, 0x0A93E8);
    Want w;
    std::vector<Req> reqs;
    if (int16_t(k.first) >= 0) reqs.push_back({271, 0, 0x128, 0, Y, k.first, 0x0C653E, ONE_FRAME});
    reqs.push_back({271, 0, 0x128, 0, Y, k.second, 0x0C6548, ONE_FRAME});
    list.appended(w, reqs);
    w.regs[D0] = 0;
    w.regs[D2] = low_word(c.d[2], 271);
    w.regs[D3] = low_word(c.d[3], 0x128);
    w.regs[D4] = 0;
    w.regs[D5] = low_word(c.d[5], k.second);
    w.regs[A0] = 0x0C6548;
    w.scratch_stack = 16;
    expect_call(b, Kr_0A93E8, c, w);
  }
}

// The caller's registers supply the request: key from D2, zoom from D4, colour from D3, definition
// from A0, frame from D5. Only x differs from sprite to sprite.
TEST(SceneSprites, SpriteRowSpacesFourteenSprites) {
  for (int16_t count : {int16_t(-1), int16_t(120), int16_t(127)}) {
    SCOPED_TRACE(count);
    RoutineBoard b;
    DepthList list(b, count);
    tvn_ctx_t c = scene_context(b, 0x0A86BA);
    c.d[0] = 0x2222FFF0;
    c.d[2] = 0x33330140;
    c.d[4] = 0x44441234;
    Want w;
    std::vector<Req> reqs;
    // Stops the expected list where the depth list fills: 14 requests from -1, seven from 120,
    // none from 127.
    for (unsigned k = 0; k < 14 && count + int(k) < 127; k++)
      reqs.push_back({0x140, 0x1234, uint16_t(c.d[3]), uint16_t(0xFFF0 + 16 * k), Y, FRAME, c.a[0], XY_ZOOMED});
    list.appended(w, reqs);
    // x moves on for refused sprites too, so D0's low word ends at 0x00D0 however many were
    // appended.
    w.regs[D0] = low_word(c.d[0], uint16_t(0xFFF0 + 14 * 16));
    // D6 ends like a word counter run down past 0, with its high word clear.
    w.regs[D6] = 0x0000FFFF;
    w.scratch_stack = 48;
    expect_call(b, Kr_0A86BA, c, w);
  }
}

// ---- The composite object, pre-projected ----------------------------------------

class ProjectedObject : public ::testing::Test {
 protected:
  // The object's x is the high word of the x offset, 0x0012, and its y the high word of the z
  // offset, 0xFFF0. The y offset holds 0x7777, which must not turn up in any request. The board
  // lives through all cases of one test.
  void SetUp() override {
    place_colours(b);
    b.poke32(OFFSET_X, 0x0012ABCD);
    b.poke32(OFFSET_Y, 0x7777AAAA);
    b.poke32(OFFSET_Z, 0xFFF01234);
    b.poke16(SCENE_FRAME, 0x0201);  // odd
  }
  // The object and its two overlays; the first in front, on the odd frame.
  static std::vector<Req> object(unsigned n) {
    const std::vector<Req> all = {{288, 0, 0x120, 0x12, 0xFFF0, 0, 0x0C6472, ONE_FRAME},
                                  {289, 0, 0x120, 0x12, 0xFFF0, 1, 0x0C64B2, ONE_FRAME},
                                  {289, 0, 0x120, 0x12, 0xFFF0, 1, 0x0C64C6, ONE_FRAME}};
    return {all.begin(), all.begin() + n};
  }
  RoutineBoard b;
};

// A refused object does not stop the routine, but a refused overlay does. With a full list the
// first overlay is still tried, so A0 ends at 0x0C64B2, the same as with room for one.
TEST_F(ProjectedObject, PlainObjectKeepsD0ToD5) {
  struct Case {
    int16_t count;
    unsigned appended;
    uint32_t a0;
  } cases[] = {{-1, 3, 0x0C64C6}, {125, 2, 0x0C64C6}, {126, 1, 0x0C64B2}, {127, 0, 0x0C64B2}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.count);
    DepthList list(b, k.count);
    tvn_ctx_t c = scene_context(b, 0x0A828A);
    Want w;
    list.appended(w, object(k.appended));
    w.regs[A0] = k.a0;
    w.scratch_stack = 32;
    expect_call(b, Kr_0A828A, c, w);
  }
}

// Here the first refusal ends the drawing, so with a full list A0 stays at the object's own
// definition. The effect needs all three sprites appended and a count below 7; without it the
// plain colours are queued and the count does not move.
TEST_F(ProjectedObject, EffectIsDrawnForSevenFrames) {
  struct Case {
    const char *name;
    int16_t count;
    uint16_t effect;
    unsigned appended;
    bool with_effect;
    uint32_t a0;
  } cases[] = {
      {"first effect frame", -1, 0, 3, true, 0x0C65FE},
      {"last effect frame", -1, 6, 3, true, 0x0C65FE},
      {"effect over", -1, 7, 3, false, 0x0C64C6},
      {"third sprite refused", 125, 0, 2, false, 0x0C64C6},
      {"first overlay refused", 126, 0, 1, false, 0x0C64B2},
      {"object refused", 127, 0, 0, false, 0x0C6472},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    b.poke16(EFFECT_COUNT, k.effect);
    // The cases share one board and every call queues a block, so the pointer goes back to the
    // start each time.
    b.poke32(QUEUE_PTR, QUEUE_AT);
    DepthList list(b, k.count);
    tvn_ctx_t c = scene_context(b, 0x0A82FE);
    Want w;
    std::vector<Req> reqs = object(k.appended);
    if (k.with_effect) {
      // The effect's two frames use the count from before its step, and key 287 puts them one
      // below the object's 288.
      reqs.push_back({287, 0, 0x126, 0x12, 0xFFF0, k.effect, 0x0C65CE, PLAIN_FRAME});
      reqs.push_back({287, 0, 0x126, 0x12, 0xFFF0, k.effect, 0x0C65FE, PLAIN_FRAME});
      put16(w.writes, EFFECT_COUNT, uint16_t(k.effect + 1));
    }
    list.appended(w, reqs);
    queued(w, QUEUE_AT, 0x0004, k.with_effect ? 0x0A99C0 : 0x0A9982);
    w.regs[A0] = k.a0;
    w.scratch_stack = 96;
    expect_call(b, Kr_0A82FE, c, w);
  }
}

// Nine draws on one board, with the list and the queue reset between them but not the count. Draws
// 0 to 6 take it from 0 to 7 with the effect colours; draws 7 and 8 leave it at 7 with the plain
// ones.
TEST_F(ProjectedObject, EffectCountRunsToSevenAndStays) {
  b.poke16(EFFECT_COUNT, 0);
  for (uint16_t draw = 0; draw < 9; draw++) {
    DepthList list(b, -1);
    b.poke32(QUEUE_PTR, QUEUE_AT);
    tvn_ctx_t c = scene_context(b, 0x0A82FE);
    ASSERT_EQ(b.call(Kr_0A82FE, c).rc, 0);
    EXPECT_EQ(b.peek16(EFFECT_COUNT), draw < 7 ? draw + 1 : 7) << draw;
    // The block's first colour, just past its 8-byte header, is enough to tell the two sets apart.
    EXPECT_EQ(b.peek32(QUEUE_AT + 8), entry_of(word_at(draw < 7 ? 0x0A99C0 : 0x0A9982))) << draw;
  }
}


// ---- The composite object in the world -------------------------------------------

// A view whose transform is exact: the second rotation takes the depth from
// z alone (d = 256 + dz / 2) and the height from the first rotation's x; the
// screen x is -dy / 2 at d = 256, the screen y -dx / 4.
class WorldObject : public ::testing::Test {
 protected:
  static constexpr uint32_t CAMERA_X = 0x405698, CAMERA_Y = 0x40569C, CAMERA_Z = 0x4056A0;
  static constexpr uint32_t POSITION = 0x40F05E, SCREEN = 0x40F06A;
  // Also called in the middle of a test, to put the view back after a routine has changed it.
  void SetUp() override {
    place_colours(b);
    b.poke32(CAMERA_X, 0x00640000);  // 100
    b.poke32(CAMERA_Y, 0x00C80000);  // 200
    b.poke32(CAMERA_Z, 0x012C0000);  // 300
    b.poke16(0x4056DE, 0);       // C2
    b.poke16(0x4056E0, 0x4000);  // S2
    b.poke16(0x4056E2, 0x4000);  // C1
    b.poke16(0x4056E4, 0);       // S1
    b.poke16(SCENE_FRAME, 0x0101);
    // The zoom table covers depths below 2048. Its bytes wrap, so depth 256 gives 1795 mod 256,
    // which is 3.
    for (uint32_t d = 0; d < 2048; d++) b.rom8(0x2EE74 + d, uint8_t(d * 7 + 3));
  }
  static uint8_t zoom_at(uint32_t d) { return uint8_t(d * 7 + 3); }
  // Offsets from the camera that put the object at dx 40, dy 20 and dz.
  void offsets(int16_t dz) {
    b.poke32(OFFSET_X, 0x00280000);
    b.poke32(OFFSET_Y, 0x00140000);
    b.poke32(OFFSET_Z, uint32_t(uint16_t(dz)) << 16);
  }
  RoutineBoard b;
};

// Near, d is 256 and both screen coordinates are -10, 0xFFF6. Far, 7680 / 2 puts d at 4096, where
// -10 shrinks to -0.6 and is cut to 0. A dz of -2 gives d = 255, which is already refused.
TEST_F(WorldObject, CameraRelativeObjectAndOverlays) {
  struct Case {
    const char *name;
    int16_t count;
    int16_t dz;
    unsigned appended;  // object and overlays
    uint16_t d, zoom;   // 0: refused
    uint16_t x, y;      // on the screen
    uint32_t a0;
  } cases[] = {
      {"near", -1, 0, 3, 256, 0, 0xFFF6, 0xFFF6, 0x0C64C6},
      {"far", -1, 7680, 3, 4096, 240, 0, 0, 0x0C64C6},
      {"room for the object only", 126, 0, 1, 256, 0, 0xFFF6, 0xFFF6, 0x0C64B2},
      {"full list", 127, 0, 0, 0, 0, 0, 0, 0x0C64B2},
      {"behind the camera", -1, -2, 0, 0, 0, 0, 0, 0x0C64B2},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    offsets(k.dz);
    DepthList list(b, k.count);
    tvn_ctx_t c = scene_context(b, 0x0A7EC0);
    c.d[4] = 0x44440000;
    // Depths of 2048 and up lie past the table, so the far case states its zoom itself.
    const uint16_t zoom = k.d >= 2048 ? k.zoom : zoom_at(k.d);
    Want w;
    const std::vector<Req> all = {{k.d, zoom, 0x120, k.x, k.y, 0, 0x0C6472, ZOOMED_FRAME},
                                  {uint16_t(k.d + 1), zoom, 0x120, k.x, k.y, 1, 0x0C64B2, ZOOMED_FRAME},
                                  {uint16_t(k.d + 1), zoom, 0x120, k.x, k.y, 1, 0x0C64C6, ZOOMED_FRAME}};
    list.appended(w, {all.begin(), all.begin() + k.appended});
    w.regs[A0] = k.a0;
    w.scratch_regs = {6, 7};
    w.scratch_stack = 48;
    expect_call(b, Kr_0A7EC0, c, w);
    // D7 holds the depth divisor, -1 when the object was refused.
    tvn_ctx_t again = scene_context(b, 0x0A7EC0);
    // The temporary is made for its constructor alone: it puts the list back to the case's count,
    // since the call above has filled it.
    DepthList(b, k.count);
    ASSERT_EQ(b.call(Kr_0A7EC0, again).rc, 0);
    EXPECT_EQ(uint16_t(again.d[7]), k.d ? k.d : 0xFFFF);
  }
}

// One case queues no colours at all: when the second overlay is refused, neither set is expected.
// A refused object or first overlay gets the plain colours.
TEST_F(WorldObject, EffectObjectKeepsItsPositionAndColours) {
  struct Case {
    const char *name;
    int16_t count;
    uint16_t effect;
    unsigned appended;
    bool effect_drawn, plain_colours;
  } cases[] = {
      {"effect drawn", -1, 2, 3, true, false},
      {"effect over", -1, 7, 3, false, true},
      {"second overlay refused", 125, 0, 2, false, false},
      {"first overlay refused", 126, 0, 1, false, true},
      {"full list", 127, 0, 0, false, true},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    offsets(0);
    b.poke16(EFFECT_COUNT, k.effect);
    b.poke32(QUEUE_PTR, QUEUE_AT);
    DepthList list(b, k.count);
    tvn_ctx_t c = scene_context(b, 0x0A7F46);
    c.d[4] = 0x44440000;
    const uint16_t zoom = zoom_at(256);
    Want w;
    // Camera plus offset in whole units: 100 + 40, 200 + 20 and 300 + 0. The position is stored
    // even when the list is full, and the low words between these must stay as they are.
    put16(w.writes, POSITION, 140);
    put16(w.writes, POSITION + 4, 220);
    put16(w.writes, POSITION + 8, 300);
    std::vector<Req> reqs = {{256, zoom, 0x120, 0xFFF6, 0xFFF6, 0, 0x0C6472, ZOOMED_FRAME},
                             {257, zoom, 0x120, 0xFFF6, 0xFFF6, 1, 0x0C64B2, ZOOMED_FRAME},
                             {257, zoom, 0x120, 0xFFF6, 0xFFF6, 1, 0x0C64C6, ZOOMED_FRAME}};
    reqs.resize(k.appended);
    if (k.effect_drawn) {
      // The effect is keyed at d - 1, one less than the object, and again takes the object's zoom.
      reqs.push_back({255, zoom, 0x126, 0xFFF6, 0xFFF6, k.effect, 0x0C65CE, ZOOMED_FRAME_2});
      reqs.push_back({255, zoom, 0x126, 0xFFF6, 0xFFF6, k.effect, 0x0C65FE, ZOOMED_FRAME_2});
      put16(w.writes, EFFECT_COUNT, uint16_t(k.effect + 1));
      queued(w, QUEUE_AT, 0x0004, 0x0A99C0);
    } else if (k.plain_colours) {
      queued(w, QUEUE_AT, 0x0004, 0x0A9982);
    }
    list.appended(w, reqs);
    w.scratch_regs = {6, 7, A0};
    w.scratch_stack = 96;
    expect_call(b, Kr_0A7F46, c, w);
  }
}

// The point is given in D0 to D2 as 140, 220, 300, which is the camera plus 40, 20 and 0, so the
// screen position is again -10, -10. Refusals do not cut the routine short: A0 reaches the last
// overlay with a full list too.
TEST_F(WorldObject, ObjectAtAWorldPoint) {
  // Four overlays: two at d - 1 with frame 3, two at d + 1 on the frame's parity.
  for (int16_t count : {int16_t(-1), int16_t(127)}) {
    SCOPED_TRACE(count);
    DepthList list(b, count);
    tvn_ctx_t c = scene_context(b, 0x0A94C6);
    c.d[0] = 0xAAAA0000 | 140;
    c.d[1] = 0xBBBB0000 | 220;
    c.d[2] = 0xCCCC0000 | 300;
    c.d[4] = 0x44440000;
    const uint16_t zoom = zoom_at(256);
    Want w;
    if (count < 0)
      list.appended(w, {{256, zoom, 0x120, 0xFFF6, 0xFFF6, 1, 0x0C6472, ZOOMED_FRAME},
                        {255, zoom, 0x120, 0xFFF6, 0xFFF6, 3, 0x0C647C, ZOOMED_FRAME},
                        {255, zoom, 0x120, 0xFFF6, 0xFFF6, 3, 0x0C648E, ZOOMED_FRAME},
                        {257, zoom, 0x120, 0xFFF6, 0xFFF6, 1, 0x0C64BC, ZOOMED_FRAME},
                        {257, zoom, 0x120, 0xFFF6, 0xFFF6, 1, 0x0C64D0, ZOOMED_FRAME}});
    w.regs[D3] = count < 0 ? 0x120 : 0xFFFF0120;  // the high word: the transform's depth, low
    // D4 takes the zoom in its low byte only when the requests were accepted.
    w.regs[D4] = count < 0 ? low_byte(c.d[4], zoom) : c.d[4];
    w.regs[D5] = low_word(c.d[5], 1);
    w.regs[A0] = 0x0C64D0;
    w.scratch_regs = {6, 7};
    w.scratch_stack = 48;
    expect_call(b, Kr_0A94C6, c, w);
  }
}

// Camera z moves by 4 from 300, down for the offset with its top bit set and up for the other two,
// even when nothing could be drawn. The request is projected with the view as it was at entry; the
// turned terms are what the call leaves behind.
TEST_F(WorldObject, RotatingObjectMovesTheCameraDepth) {
  struct Case {
    const char *name;
    int16_t count;
    uint32_t offset_z;
    uint16_t camera_z_after;
    bool drawn;
  } cases[] = {
      {"ahead", -1, 0x00000000, 304, true},
      {"back", -1, 0x80000000, 296, true},
      {"full list", 127, 0x00010000, 304, false},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    b.poke32(OFFSET_Z, k.offset_z);
    b.poke32(CAMERA_Z, 0x012C0000);
    b.poke16(0x4056D2, 0x0100);
    b.poke16(0x4056D6, 0x0080);
    // The rotation terms the turn leaves, from a turn alone; then the view's
    // own terms back for the request.
    tvn_ctx_t t = b.context(0x02E3AC);
    ASSERT_EQ(b.call(Kr_02E3AC, t).rc, 0);
    uint16_t turned[6];
    for (unsigned i = 0; i < 6; i++) turned[i] = b.peek16(0x4056DA + 2 * i);
    // Must come after the turned words are saved, as it writes over four of the six. Without it
    // the object would be projected through the turned view and the exact -10, -10 would no longer
    // hold.
    SetUp();
    b.poke32(OFFSET_Z, k.offset_z);
    b.poke32(CAMERA_Z, 0x012C0000);
    DepthList list(b, k.count);
    tvn_ctx_t c = scene_context(b, 0x0A8B12);
    c.d[0] = 0xAAAA0000 | 40;
    c.d[1] = 0xBBBB0000 | 20;
    c.d[2] = 0xCCCC0000;
    c.d[4] = 0x44440000;
    const uint16_t zoom = zoom_at(256);
    Want w;
    if (k.drawn)
      list.appended(w, {{256, zoom, 0x120, 0xFFF6, 0xFFF6, FRAME, 0x0C64DA, ZOOMED_DEFINITION},
                        {257, zoom, 0x120, 0xFFF6, 0xFFF6, 1, 0x0C64E0, ZOOMED_FRAME_2}});
    // The screen record holds x, y, zoom and depth. A refusal stores 0x07FF twice, then 0 and -1.
    put16(w.writes, SCREEN, k.drawn ? 0xFFF6 : 0x07FF);
    put16(w.writes, SCREEN + 2, k.drawn ? 0xFFF6 : 0x07FF);
    put16(w.writes, SCREEN + 4, k.drawn ? zoom : 0);
    put16(w.writes, SCREEN + 6, k.drawn ? 256 : 0xFFFF);
    put16(w.writes, CAMERA_Z, k.camera_z_after);
    put16(w.writes, 0x4056D2, 0x0100);
    put16(w.writes, 0x4056D6, 0x0080);
    for (unsigned i = 0; i < 6; i++) put16(w.writes, 0x4056DA + 2 * i, turned[i]);
    w.regs[D4] = k.drawn ? low_byte(c.d[4], zoom) : c.d[4];
    w.regs[A0] = t.a[0];  // as the turn's cosine leaves it
    w.scratch_regs = {5, 6, 7};
    w.scratch_stack = 64;
    expect_call(b, Kr_0A8B12, c, w);
  }
}

}  // namespace
