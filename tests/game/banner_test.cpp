// The text banner: its set-up and centring, the letters appearing one
// every two frames through the opening tables, the cursor and its blink,
// the room limit, the closing frames and the free; and the palette cycle
// task that alternates two colour sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/palette_queue.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"
#include "tests/game/task_pass.h"

namespace {

// Runs the banner's start, step, draw and closing-draw routines and the palette cycle on emulated
// memory, then compares the writes, registers and sprite entries they leave. place_banner lays out
// the tables, text and record, on_banner points A4 at the record and A0 at the output, and
// draw_frames starts a banner and draws it frame by frame. What carries over between frames is in
// the record, chiefly the frame counter at +100 and the letter ages from +128, so the drawing
// tests run the start first. The palette tests work on a Pass with parked tasks instead.
constexpr uint32_t BANNER = 0x41C608, DEFINITION = 0x0A0000, CLOSE = 0x40E8E0, LIMIT = 0x40E204;
constexpr uint32_t OUT = 0x608800, LIMIT_AT = 0x608000;
constexpr uint32_t OPENING = 0x3D860, SETTLE = 0x3D86E, CLOSING = 0x3D87C;

// Opening pair k: zoom 0x10 k + 1, offset -k; settle k: k - 20; closing
// pair k: zoom 0x80 + k, offset 2k.
void place_tables(RoutineBoard &b) {
  // The three tables lie back to back: 7 pairs fill the 14 bytes up to SETTLE, 14 single bytes run
  // up to CLOSING, and 9 pairs end at 0x3D88E, the address of the drawing routine. One more turn
  // in a loop would write into whatever follows.
  for (uint32_t k = 0; k <= 6; k++) {
    b.rom8(OPENING + 2 * k, uint8_t(0x10 * k + 1));
    b.rom8(OPENING + 2 * k + 1, uint8_t(-int(k)));
  }
  for (uint32_t k = 0; k <= 13; k++) b.rom8(SETTLE + k, uint8_t(int(k) - 20));
  for (uint32_t k = 0; k <= 8; k++) {
    b.rom8(CLOSING + 2 * k, uint8_t(0x80 + k));
    b.rom8(CLOSING + 2 * k + 1, uint8_t(2 * k));
  }
}

// A banner of the given text centred on x at y = 0x0123 units.
void place_banner(RoutineBoard &b, const std::string &text, int16_t centre, uint8_t style) {
  place_tables(b);
  // The definition is a centre word, a length word and then the characters, so the text needs no
  // terminator.
  b.rom16(DEFINITION, uint16_t(centre));
  b.rom16(DEFINITION + 2, uint16_t(text.size()));
  for (size_t i = 0; i < text.size(); i++) b.rom8(DEFINITION + 4 + uint32_t(i), uint8_t(text[i]));
  // One long holds both values: the style in the top byte and the definition's address in the low
  // 24 bits.
  b.poke32(BANNER + 64, uint32_t(style) << 24 | DEFINITION);
  // The low eight bits are a fraction: 0x00012340 >> 8 is the 0x0123 that the start copies to +38.
  b.poke32(BANNER + 12, 0x00012340);
  // Bit 7 is clear here, which keeps the banner open; the close tests overwrite the byte with
  // 0x80.
  b.poke8(CLOSE, 0x7F);
  b.poke32(LIMIT, LIMIT_AT);
  depth_list::place(b, 3);
}

tvn_ctx_t on_banner(RoutineBoard &b, uint32_t entry) {
  tvn_ctx_t c = b.context(entry);
  c.a[4] = BANNER;
  c.a[0] = OUT;
  return c;
}

// The first x is centre + half a column - half the text width. Five large letters of 15 give 0 + 7
// - 37 = -30, and five small ones of 8 give 100 + 4 - 20 = 84.
TEST(Banner, StartCentresTheTextAndQueuesTheDrawing) {
  const struct {
    const char *what;
    uint8_t style;
    int16_t centre;
    uint16_t first_x, spacing, control;
  } cases[] = {
      {"large: 0 + 7 - 75 / 2", 0, 0, uint16_t(-30), 15, 68},
      {"small: 100 + 4 - 40 / 2", 0x80, 100, 84, 8, 72},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place_banner(b, "AB 9Z", k.centre, k.style);
    tvn_ctx_t c = on_banner(b, 0x03D7AE);
    Want w;
    put16(w.writes, BANNER + 38, 0x0123);
    put16(w.writes, BANNER + 106, k.spacing);
    put16(w.writes, BANNER + 70, k.control);
    put16(w.writes, BANNER + 102, k.first_x);
    put16(w.writes, BANNER + 104, 5);
    put32(w.writes, BANNER + 96, DEFINITION + 4);
    // Ages start at -1, -3, -5 and so on and rise by one a frame, so letter i reaches age 0, its
    // first visible one, in frame 2i + 1.
    for (uint32_t i = 0; i < 5; i++) put16(w.writes, BANNER + 128 + 2 * i, uint16_t(-1 - 2 * int(i)));
    put16(w.writes, BANNER + 100, 0);
    put32(w.writes, BANNER + 4, 0x3D820);
    depth_list::key_writes(w.writes, 3, 64);
    const uint32_t r = depth_list::request_at(3);
    put16(w.writes, r, 0xFFFF);
    put32(w.writes, r + 6, BANNER);
    put32(w.writes, r + 12, 0x3D88E);
    w.regs = {{0, low_word(c.d[0], 64)}, {8, 0x3D88E}};
    w.scratch_regs = {1, 9};
    w.scratch_stack = 16;
    expect_call(b, Kr_03D7AE, c, w);
  }
}

// A result of -1 means the routine declined the case, where 0 means it did the work. Both entries
// decline once bit 7 of the close byte is set.
TEST(Banner, TheCloseIsLeftToTheInterpreter) {
  for (tvn_native_fn fn : {Kr_03D7AE, Kr_03D820}) {
    RoutineBoard b;
    place_banner(b, "AB", 0, 0);
    b.poke8(CLOSE, 0x80);
    tvn_ctx_t c = on_banner(b, 0);
    EXPECT_EQ(b.call(fn, c).rc, -1);
  }
}

// With the same close byte that the start declines, this entry succeeds and queues 0x3D9B4 in
// place of 0x3D88E, under the same low key word of 64.
TEST(Banner, ClosingStepQueuesTheClosingDrawing) {
  RoutineBoard b;
  place_banner(b, "AB", 0, 0);
  b.poke8(CLOSE, 0x80);
  tvn_ctx_t c = on_banner(b, 0x03D850);
  ASSERT_EQ(b.call(Kr_03D850, c).rc, 0);
  EXPECT_EQ(b.peek32(depth_list::request_at(3) + 12), 0x3D9B4u);
  EXPECT_EQ(b.peek16(depth_list::key_at(3) + 2), 64);
}

struct Sprite {
  uint16_t tile, zoom, y, x, control;
};

// The entries written below `from` down to A0.
std::vector<Sprite> sprites(RoutineBoard &b, uint32_t from, uint32_t a0) {
  std::vector<Sprite> out;
  // Entries are 16 bytes and are written downward, so walking down from the top returns them in
  // drawing order. If A0 has not moved the result is empty, and `a < from` ends the loop should
  // the address wrap below zero.
  for (uint32_t a = from - 16; a >= a0 && a < from; a -= 16)
    out.push_back({b.peek16(a), b.peek16(a + 2), b.peek16(a + 4), b.peek16(a + 6), b.peek16(a + 8)});
  return out;
}

// Starts the banner and draws `frames` frames, returning the last one's
// entries.
std::vector<Sprite> draw_frames(RoutineBoard &b, int frames) {
  tvn_ctx_t c = on_banner(b, 0x03D7AE);
  EXPECT_EQ(b.call(Kr_03D7AE, c).rc, 0);
  std::vector<Sprite> last;
  for (int f = 0; f < frames; f++) {
    // A fresh context puts A0 back at OUT, so each frame overwrites the last one's entries while
    // the ages and the counter live on in the record.
    c = on_banner(b, 0x03D88E);
    const uint32_t d7 = c.d[7];
    EXPECT_EQ(b.call(Kr_03D88E, c).rc, 0);
    EXPECT_EQ(c.d[7], d7);
    last = sprites(b, OUT, c.a[0]);
  }
  return last;
}

// In frame f letter i has age f - 1 - 2i. Its zoom and first offset stop at opening pair 6 and its
// settle value at entry 13, both subtracted from y. In frame 9 column 0 has age 8, hence zoom 0x61
// and y 0x0123 - 6 - 12.
TEST(Banner, LettersAppearEveryTwoFrames) {
  // "AB 9Z", large, first x -30: columns at x -38, -23, -8, 7, 22 less 8.
  const uint16_t A = 180, B = 181, NINE = 179, Z = 205, CURSOR = 206;
  // X values are kept to 12 bits, so -38 is 0xFDA. While letters are still to come, the cursor
  // stands 7 short of the next column at counters 0 and 2: -23 - 7 = -30, or 0xFE2. In frame 9 the
  // text is complete and it stands at column 5 itself, -38 + 75 = 37, or 0x025.
  const struct {
    const char *what;
    int frames;
    std::vector<Sprite> want;
  } cases[] = {
      {"frame 1: column 0 at age 0, then the nudged cursor",
       1,
       {{A, 0x01, 0x0123 - 20, 0xFDA, 68}, {CURSOR, 0, 0x011B, 0xFE2, 68}}},
      {"frame 2: age 1, the cursor not nudged (counter 1)",
       2,
       {{A, 0x11, 0x0123 - 1 - 19, 0xFDA, 68}, {CURSOR, 0, 0x011B, 0xFE9, 68}}},
      {"frame 3: column 1 appears",
       3,
       {{A, 0x21, 0x0123 - 2 - 18, 0xFDA, 68}, {B, 0x01, 0x0123 - 20, 0xFE9, 68}, {CURSOR, 0, 0x011B, 0xFF1, 68}}},
      {"frame 9: column 4 appears; the blank column draws tile 0 in its place",
       9,
       {{A, 0x61, 0x0123 - 6 - 12, 0xFDA, 68},
        {B, 0x61, 0x0123 - 6 - 14, 0xFE9, 68},
        {0, 0x41, 0x0123 - 4 - 16, 0xFF8, 68},
        {NINE, 0x21, 0x0123 - 2 - 18, 0x007, 68},
        {Z, 0x01, 0x0123 - 20, 0x016, 68},
        {CURSOR, 0, 0x011B, 0x025, 68}}},
      {"frame 20: column 0 settled at age 13, the others on their way",
       20,
       {{A, 0x61, 0x0123 - 6 - 7, 0xFDA, 68},
        {B, 0x61, 0x0123 - 6 - 7, 0xFE9, 68},
        {0, 0x61, 0x0123 - 6 - 7, 0xFF8, 68},
        {NINE, 0x61, 0x0123 - 6 - 7, 0x007, 68},
        {Z, 0x61, 0x0123 - 6 - 9, 0x016, 68}}},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place_banner(b, "AB 9Z", 0, 0);
    const std::vector<Sprite> got = draw_frames(b, k.frames);
    // The sizes must match before the loop indexes both lists, hence ASSERT and not EXPECT.
    ASSERT_EQ(got.size(), k.want.size());
    for (size_t i = 0; i < got.size(); i++) {
      SCOPED_TRACE(i);
      EXPECT_EQ(got[i].tile, k.want[i].tile);
      EXPECT_EQ(got[i].zoom, k.want[i].zoom);
      EXPECT_EQ(got[i].y, k.want[i].y);
      EXPECT_EQ(got[i].x, k.want[i].x);
      EXPECT_EQ(got[i].control, k.want[i].control);
    }
  }
}

// Without the stop the ages would be 29 and 27 after 30 frames and would index past the 14 settle
// entries. The frame counter has no such stop and reads 30.
TEST(Banner, AgesStopAtThirteen) {
  RoutineBoard b;
  place_banner(b, "AB", 0, 0);
  draw_frames(b, 30);
  EXPECT_EQ(b.peek16(BANNER + 128), 13);
  EXPECT_EQ(b.peek16(BANNER + 130), 13);
  EXPECT_EQ(b.peek16(BANNER + 100), 30);
}

// The counter starts at 0, so frame n is drawn with counter n - 1. Counter 72 (binary 1001000) has
// bit 3 set, yet the large cursor stays off because 72 is past 60.
TEST(Banner, CursorBlinksOnceTheTextIsComplete) {
  // "AB": complete from frame 3 (counter 2). The cursor shows while the
  // counter before the frame has bit 3 set; a large banner's only below 60.
  const struct {
    const char *what;
    uint8_t style;
    int frames;
    bool cursor;
  } cases[] = {
      {"large, counter 7: off", 0, 8, false},
      {"large, counter 8: on", 0, 9, true},
      {"large, counter 15: on", 0, 16, true},
      {"large, counter 16: off", 0, 17, false},
      {"large, counter 56: on", 0, 57, true},
      {"large, counter 72: off for good", 0, 73, false},
      {"small, counter 72: still on", 0x80, 73, true},
      {"small, counter 71: off", 0x80, 72, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place_banner(b, "AB", 0, k.style);
    const std::vector<Sprite> got = draw_frames(b, k.frames);
    ASSERT_EQ(got.size(), k.cursor ? 3u : 2u);
    if (k.cursor) {
      EXPECT_EQ(got[2].tile, k.style ? 245 : 206);
    }
  }
}

TEST(Banner, OutOfRoomStopsTheFrame) {
  // Room for entries while A0 is above the limit + 32: from limit + 64, two.
  RoutineBoard b;
  place_banner(b, "ABC", 0, 0);
  tvn_ctx_t c = on_banner(b, 0x03D7AE);
  ASSERT_EQ(b.call(Kr_03D7AE, c).rc, 0);
  // Age 4 makes all three letters visible at once, so only the lack of room can hold one back. A0
  // goes from limit + 64 to + 48 to + 32 and stops there, yet the frame counter still advances.
  for (uint32_t i = 0; i < 3; i++) b.poke16(BANNER + 128 + 2 * i, 4);
  c = on_banner(b, 0x03D88E);
  c.a[0] = LIMIT_AT + 64;
  ASSERT_EQ(b.call(Kr_03D88E, c).rc, 0);
  EXPECT_EQ(c.a[0], LIMIT_AT + 32);
  EXPECT_EQ(b.peek16(BANNER + 128), 5);
  EXPECT_EQ(b.peek16(BANNER + 130), 5);
  EXPECT_EQ(b.peek16(BANNER + 132), 4);  // not reached
  EXPECT_EQ(b.peek16(BANNER + 100), 1);
}

TEST(Banner, ClosingPlaysNineFramesThenFrees) {
  RoutineBoard b;
  place_banner(b, "A 1", 0, 0x80);
  tvn_ctx_t c = on_banner(b, 0x03D7AE);
  ASSERT_EQ(b.call(Kr_03D7AE, c).rc, 0);
  // Any nonzero word would do: it lets the last check see the routine clear the record's first
  // word.
  b.poke16(BANNER + 0, 0x0021);
  for (uint32_t i = 0; i < 3; i++) b.poke16(BANNER + 128 + 2 * i, 0);  // what the close switch leaves
  for (uint16_t t = 1; t <= 9; t++) {
    SCOPED_TRACE(t);
    c = on_banner(b, 0x03D9B4);
    ASSERT_EQ(b.call(Kr_03D9B4, c).rc, 0);
    // The age rises before the table is read, so frame 1 uses pair 1. Frame 9 repeats pair 8, the
    // last one, and still draws all three letters before the record is freed.
    const uint16_t k = t > 8 ? 8 : t;
    const std::vector<Sprite> got = sprites(b, OUT, c.a[0]);
    ASSERT_EQ(got.size(), 3u);
    const uint16_t tiles[] = {217, 0, 208};
    for (uint32_t i = 0; i < 3; i++) {
      EXPECT_EQ(got[i].tile, tiles[i]);
      EXPECT_EQ(got[i].zoom, 0x80 + k);
      EXPECT_EQ(got[i].y, 0x0123 + 2 * k + 3);
      EXPECT_EQ(got[i].x, uint16_t(-16 + 8 * int(i)) & 0xFFF);  // first x 0 + 4 - 24 / 2
      EXPECT_EQ(got[i].control, 72);
    }
    EXPECT_EQ(b.peek16(BANNER), t < 9 ? 0x0021 : 0);
  }
}

// ---- The palette cycle ---------------------------------------------------------------

constexpr uint32_t RESUME_A = 0x3D77C, RESUME_B = 0x3D7A6;

TEST(PaletteCycle, AlternatesTheColourSetsAsTheTasksGoOn) {
  // Slot 0 runs the cycle; slot 1 waits after its frame A, slot 2 after its
  // frame B with its last cycle done: the routine goes on as each in turn.
  Pass p;
  clear_queue(p.b);
  // Index 7 is D7, the cycle count. Slot 1's low word of 0xFFFF does not keep it from going on to
  // frame B, while slot 2's 0 runs out after its frame B.
  const uint32_t regs1[15] = {0, 0, 0, 0, 0, 0, 0, 0x0000FFFF};
  const uint32_t regs2[15] = {0, 0, 0, 0, 0, 0, 0, 0x00000000};
  p.park(1, slot(1) + 480, regs1, RESUME_A);
  p.park(2, slot(2) + 480, regs2, RESUME_B);
  p.b.poke32(slot(2) + 480, 0x0ABCDE);  // task 2's caller
  tvn_ctx_t c = p.running(0x03D752);
  c.d[7] = 5;
  ASSERT_EQ(p.b.call(Kr_03D752, c).rc, 0);
  const std::vector<QueuedEntry> q = queued(p.b);
  ASSERT_EQ(q.size(), 4u);
  // Each frame queues two entries, at 0x5108 and 0x5208: the first pair comes from slot 0, the
  // second from slot 1. Slot 2 ends without queuing anything.
  const uint16_t offsets[] = {0x5108, 0x5208, 0x5108, 0x5208};
  for (size_t i = 0; i < 4; i++) {
    EXPECT_EQ(q[i].type, 0);
    EXPECT_EQ(q[i].count, 13);
    EXPECT_EQ(q[i].offset, offsets[i]);
  }
  EXPECT_EQ(saved_reg(p.b, 0, 7), 4u);  // slot 0 waits in frame A with 4 cycles to go
  // A parked stack holds 15 registers of four bytes, so the resume address sits at +60.
  EXPECT_EQ(p.b.peek32(saved_sp(p.b, 0) + 60), RESUME_A);
  EXPECT_EQ(p.b.peek32(saved_sp(p.b, 1) + 60), RESUME_B);
  EXPECT_EQ(c.pc, 0x0ABCDEu);  // task 2 ran out and returned to its caller
  // The return popped the four-byte caller address that was placed at slot(2) + 480.
  EXPECT_EQ(c.a[7], slot(2) + 484);
  EXPECT_EQ(uint16_t(c.d[7]), 0xFFFF);
}

// Slot 1 resumes at an address that is not one of the cycle's own, so the routine stops with PC
// there and a result of 0. Only slot 0's frame has been queued, which makes two entries.
TEST(PaletteCycle, AnotherTaskInTheWayEndsTheCall) {
  Pass p;
  clear_queue(p.b);
  const uint32_t regs[15] = {};
  p.park(1, slot(1) + 480, regs, 0x012340);
  tvn_ctx_t c = p.running(0x03D752);
  c.d[7] = 0;
  ASSERT_EQ(p.b.call(Kr_03D752, c).rc, 0);
  EXPECT_EQ(queued(p.b).size(), 2u);
  EXPECT_EQ(c.pc, 0x012340u);
}

}  // namespace
