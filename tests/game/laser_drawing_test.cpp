// The lock-on lasers' own drawing: the hit sparks and the trail written as
// hardware sprite entries, the spark queueing and the trail's depth key.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/routine_board.h"

namespace {

constexpr uint32_t P1 = 0x404B14, P2 = 0x404C14;
// The third record of a row of 448-byte records, so a routine that ignored A4 and used the first
// would fail.
constexpr uint32_t REC = 0x40C600 + 448 * 2;
// Sprite entries are written downward from OUT, 16 bytes each, toward the lower limit stored at
// LIMIT.
constexpr uint32_t LIMIT = 0x40E204, OUT = 0x608800;
constexpr uint32_t ZOOM_ROWS = 0x35050, SPARK_BASE = 0xC7384;
constexpr uint32_t OFFSETS = 0x31726, OFFSETS_MIRRORED = 0x31746, LENGTHS = 0x31766, TILES = 0x31966;

// The five words of a 16-byte entry that the tests compare; the other bytes are not looked at.
struct Entry {
  uint16_t tile, zoom, y, x, colour;
  bool operator==(const Entry &) const = default;
};

// Returns the entries in the order they were drawn: the first one lies just below `from`, the last
// one at `to`.
std::vector<Entry> entries_below(RoutineBoard &b, uint32_t from, uint32_t to) {
  std::vector<Entry> out;
  for (uint32_t at = from - 16; at >= to; at -= 16)
    out.push_back({b.peek16(at), b.peek16(at + 2), b.peek16(at + 4), b.peek16(at + 6), b.peek16(at + 8)});
  return out;
}

void drawing_board(RoutineBoard &b, uint32_t owner = P1) {
  b.poke32(LIMIT, 0x608000);
  b.poke32(0x405698, 0);
  // The spark's tile is this base plus the script's tile, 0x2000 + 7. For player 2 it is 30
  // higher, 0x2025.
  b.rom16(SPARK_BASE, 0x2000);
  // Row 0x40 is the zoom byte that `spark` stores; its second word, 3, is subtracted from both
  // screen coordinates.
  b.rom16(ZOOM_ROWS + 64 * 0x40 + 2, 3);
  b.rom16(ZOOM_ROWS + 2, 0);
  // Four spark slots of 24 bytes. A slot whose script address is 0 is free.
  b.fill(REC + 128, 96, 0);
  b.poke32(REC + 84, owner);
  // The sparks take their colour bits from offset 81 and the trail from offset 80. The two differ
  // here, so the 0x40 in 0x0050 and the 0x80 in 22 | 0x80 show which byte was read.
  b.poke8(REC + 81, 0x40);
  b.poke8(REC + 80, 0x80);
  // Simple tables keep the results readable: a piece is moved back by 4 + K, or by 8 + K when
  // mirrored, a length maps to itself, and the tile is 0x1000 + 16 x the y length + the x length.
  for (uint32_t k = 0; k < 16; k++) {
    b.rom16(OFFSETS + 2 * k, uint16_t(4 + k));
    b.rom16(OFFSETS_MIRRORED + 2 * k, uint16_t(8 + k));
    for (uint32_t c = 0; c < 16; c++) b.rom16(LENGTHS + 2 * (16 * k + c), uint16_t(c));
  }
  for (uint32_t i = 0; i < 256; i++) b.rom16(TILES + 2 * i, uint16_t(0x1000 + i));
}

// A spark in slot s: script in ROM at 0xC8000 + 0x40 s with {tile, dx, dy}
// frames, the second frame's tile `next_tile`.
void spark(RoutineBoard &b, unsigned s, uint8_t mirror, uint16_t d, int32_t x, int32_t y, int32_t vx, int32_t vy,
           int16_t next_tile) {
  // A script frame is three words, 6 bytes: tile 7, dx 2, dy -1. Only the tile of the second frame
  // is set, because the routine looks ahead to it to see whether the script ends.
  const uint32_t at = REC + 128 + 24 * s, script = 0xC8000 + 0x40 * s;
  b.rom16(script, 7);
  b.rom16(script + 2, 2);
  b.rom16(script + 4, uint16_t(-1));
  b.rom16(script + 6, uint16_t(next_tile));
  b.poke32(at, script);
  b.poke32(at + 4, uint32_t(x));
  b.poke32(at + 8, uint32_t(y));
  b.poke16(at + 12, d);
  b.poke8(at + 14, mirror);
  b.poke8(at + 15, 0x40);
  b.poke32(at + 16, uint32_t(vx));
  b.poke32(at + 20, uint32_t(vy));
}

tvn_ctx_t draw_call(RoutineBoard &b, uint32_t out = OUT) {
  tvn_ctx_t c = b.context(0x031E80);
  c.a[4] = REC;
  c.a[0] = out;
  return c;
}

// The mirror code turns only the script's offsets, not the velocity: with code 1, x = 0x1000 +
// 0x100 - 0x200 = 0x0F00. Bit 0 mirrors x and sets 0x200 in the colour word, bit 1 mirrors y and
// sets 0x100.
TEST(LaserDrawing, ASparkMovesByItsScriptAndIsProjected) {
  struct Case {
    const char *what;
    uint8_t mirror;
    uint32_t owner;
    int32_t x_after, y_after;
    Entry entry;
  } cases[] = {
      // x = 0x1000 + 0x100 + 2 x 256; y = 0x2000 + 0x80 - 256; d = 256.
      {"unmirrored", 0, P1, 0x1300, 0x1F80, {0x2007, 0x40, uint16_t(0x1F - 3), uint16_t(0x13 - 3), 0x0050}},
      {"mirrored across: dx negated", 1, P1, 0x0F00, 0x1F80, {0x2007, 0x40, 0x1C, 0x0C, 0x0250}},
      {"mirrored both ways", 3, P1, 0x0F00, 0x2180, {0x2007, 0x40, 0x1E, 0x0C, 0x0350}},
      {"player 2's tiles", 2, P2, 0x1300, 0x2180, {0x2025, 0x40, 0x1E, 0x10, 0x0150}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    drawing_board(b, k.owner);
    spark(b, 1, k.mirror, 256, 0x1000, 0x2000, 0x100, 0x80, 9);
    tvn_ctx_t c = draw_call(b);
    ASSERT_EQ(b.call(Kr_031E80, c).rc, 0);
    EXPECT_EQ(c.a[0], OUT - 16);
    EXPECT_EQ(int32_t(b.peek32(REC + 128 + 24 + 4)), k.x_after);
    EXPECT_EQ(int32_t(b.peek32(REC + 128 + 24 + 8)), k.y_after);
    EXPECT_EQ(entries_below(b, OUT, OUT - 16), std::vector<Entry>{k.entry});
    // Slot 1 has its script at 0xC8040, and one frame of 6 bytes has been used.
    EXPECT_EQ(b.peek32(REC + 128 + 24), 0xC8046u) << "a frame on";
  }
}

// The script adds 2 x 256 to x before the division, so the 0x200 subtracted in each case leaves
// the round number as the dividend. 0x2000 / 128 = 0x40. If the divisor is 0 or the quotient does
// not fit a signed word, the dividend's low word is used: 0x123456 gives 0x3456. The entry keeps
// 12 bits after the 3 is taken off.
TEST(LaserDrawing, ProjectionFollowsTheSignedDivisionRule) {
  struct Case {
    const char *what;
    uint16_t d;
    int32_t x;
    uint16_t entry_x;
  } cases[] = {
      {"camera-relative, divided", 128, 0x2000 - 0x200, uint16_t(0x40 - 3)},
      {"negative", 256, -0x5000 - 0x200, uint16_t((-0x50 - 3) & 0xFFF)},
      {"divisor 0 keeps the low word", 0, 0x12345 - 0x200, uint16_t((0x2345 - 3) & 0xFFF)},
      {"an overflowing quotient too", 1, 0x123456 - 0x200, uint16_t((0x3456 - 3) & 0xFFF)},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    drawing_board(b);
    spark(b, 0, 0, k.d, k.x, 0, 0, 0, 9);
    tvn_ctx_t c = draw_call(b);
    ASSERT_EQ(b.call(Kr_031E80, c).rc, 0);
    EXPECT_EQ(b.peek16(OUT - 16 + 6), k.entry_x);
  }
}

// An entry takes 16 bytes, but the routine asks for more than 32 above the limit: 33 is enough and
// 32 is not. Without room the script does not advance either.
TEST(LaserDrawing, SparksEndRunOutOfRoomOrGiveUp) {
  struct Case {
    const char *what;
    int16_t next_tile;
    uint8_t mirror;
    uint32_t out;
    int rc;
    unsigned drawn;
    uint32_t script_after;
  } cases[] = {
      {"a negative next tile: drawn, then freed", -1, 0, OUT, 0, 1, 0},
      {"room for two entries needed", 9, 0, 0x608000 + 33, 0, 1, 0xC8006},
      {"no room: nothing drawn", 9, 0, 0x608000 + 32, 0, 0, 0xC8000},
      {"a mirror code above 3", 9, 4, OUT, -1, 0, 0xC8000},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    drawing_board(b);
    spark(b, 0, k.mirror, 256, 0, 0, 0, 0, k.next_tile);
    tvn_ctx_t c = draw_call(b, k.out);
    EXPECT_EQ(b.call(Kr_031E80, c).rc, k.rc);
    // When the routine gives up, only its return code is checked.
    if (k.rc == 0) {
      EXPECT_EQ(c.a[0], k.out - 16 * k.drawn);
      EXPECT_EQ(b.peek32(REC + 128), k.script_after);
    }
  }
}

TEST(LaserDrawing, TheSparksAreQueuedWhileOneIsLive) {
  for (bool live : {false, true}) {
    SCOPED_TRACE(live ? "live" : "none");
    RoutineBoard b;
    drawing_board(b);
    // The count is stored less one, so 4 means five entries; a queued spark request becomes the
    // one at index 4 + 1.
    depth_list::place(b, 4);
    b.poke16(REC + 69, 0x0100);
    // Only the last of the four slots is live, so a routine that stopped at the first free slot
    // would queue nothing.
    if (live) b.poke32(REC + 128 + 24 * 3, 0xC8000);
    tvn_ctx_t c = b.context(0x031142);
    c.a[4] = REC;
    ASSERT_EQ(b.call(Kr_031142, c).rc, 0);
    EXPECT_EQ(b.peek16(depth_list::COUNT), live ? 5 : 4);
    if (live) {
      // The key is the depth word at offset 69 plus 252, 0x100 + 252 = 508. The request names
      // 0x31E80, the spark drawing tested above.
      EXPECT_EQ(b.peek16(depth_list::key_at(4) + 2), 0x100 + 252);
      EXPECT_EQ(b.peek32(depth_list::request_at(4) + 12), 0x31E80u);
    }
  }
}

// ---- Trail ------------------------------------------------------------------------------------

// Trail point n of the ring at screen (x, y) with divisor 256 and zoom step k.
void point(RoutineBoard &b, unsigned n, int16_t x, int16_t y, uint16_t k) {
  // A point is 12 bytes. Its x is kept unprojected with the divisor beside it and is divided when
  // the trail is drawn, whereas y is already a screen coordinate.
  const uint32_t p = REC + 280 + 12 * n;
  b.poke32(p, uint32_t(int32_t(x) * 256));
  b.poke16(p + 4, 256);
  b.poke16(p + 6, uint16_t(y));
  b.poke16(p + 8, k);
  b.poke16(p + 10, 0x3131);
}

// The timer at offset 26 sets how many segments are drawn, and the long at offset 20 points at the
// newest point, from which the ring is followed back.
tvn_ctx_t trail_call(RoutineBoard &b, int16_t timer, unsigned newest) {
  b.poke16(REC + 26, uint16_t(timer));
  b.poke32(REC + 20, REC + 280 + 12 * newest);
  tvn_ctx_t c = b.context(0x03116A);
  c.a[4] = REC;
  c.a[0] = OUT;
  return c;
}

// Pieces start at the older point B and run toward A. From 10 to 28 two pieces of 9 lie at 10 - 6
// = 4 and 4 + 9 = 13. Four pieces of 15 are the most a segment gets, so a length of 100 is covered
// only in part. An axis that runs backwards uses the mirrored offset: 30 - 8 = 22, then 12.
TEST(LaserDrawing, ASegmentIsCutIntoPiecesByItsLength) {
  struct Case {
    const char *what;
    int16_t ax, ay;  // the newest point; the older one is at (10, 20) unless mirrored
    int16_t bx, by;
    uint16_t k;
    std::vector<Entry> pieces;
  } cases[] = {
      {"short: one piece", 20, 20, 10, 20, 2, {{0x1000 + 10, 0x3131, 20 - 6, 10 - 6, 22 | 0x80}}},
      {"length 20 with K: two pieces half apart", 28, 20, 10, 20, 2,
       {{0x1000 + 9, 0x3131, 14, 4, 22 | 0x80}, {0x1000 + 9, 0x3131, 14, 13, 22 | 0x80}}},
      {"length 100, K 0: four pieces 15 apart", 110, 20, 10, 20, 0,
       {{0x1000 + 15, 0x3131, 16, 6, 22 | 0x80},
        {0x1000 + 15, 0x3131, 16, 21, 22 | 0x80},
        {0x1000 + 15, 0x3131, 16, 36, 22 | 0x80},
        {0x1000 + 15, 0x3131, 16, 51, 22 | 0x80}}},
      {"mirrored across: back from B", 10, 20, 30, 20, 0,
       {{0x1000 + 10, 0x3131, 16, 22, 22 | 0x80 | 0x200}, {0x1000 + 10, 0x3131, 16, 12, 22 | 0x80 | 0x200}}},
      {"both axes: the tile by both lengths", 30, 0, 10, 20, 0,
       {{0x1000 + 16 * 10 + 10, 0x3131, 12, 6, 22 | 0x80 | 0x100},
        {0x1000 + 16 * 10 + 10, 0x3131, 2, 16, 22 | 0x80 | 0x100}}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    drawing_board(b);
    point(b, 4, k.ax, k.ay, 0);
    point(b, 3, k.bx, k.by, k.k);
    tvn_ctx_t c = trail_call(b, 4, 4);  // one segment, colour 2 + 2 x 10
    ASSERT_EQ(b.call(Kr_03116A, c).rc, 0);
    EXPECT_EQ(c.a[0], OUT - 16 * uint32_t(k.pieces.size()));
    // A1 is the lowest address the trail could need: 11 segments x 4 pieces x 16 bytes = 704.
    EXPECT_EQ(c.a[1], OUT - 704);
    EXPECT_EQ(entries_below(b, OUT, c.a[0]), k.pieces);
    // The colour word has moved on by 2, ready for the next segment.
    EXPECT_EQ(b.peek16(REC + 28), (22 | 0x80) + 2);
    EXPECT_EQ(b.peek16(REC + 32), 0);
  }
}

// A running hit timer leaves timer - 3 segments, so 13 gives ten and 4 gives one. They are dropped
// from the front of the colour range: the first colour is 2 + 2 x (11 - segments), which is 4 for
// ten and 22 for one. Player 2's colours lie 26 higher.
TEST(LaserDrawing, TheStrikeShortensTheTrail) {
  struct Case {
    const char *what;
    int16_t timer;
    uint32_t owner;
    unsigned segments;
    uint16_t first_colour;
  } cases[] = {
      {"in flight: eleven", -1, P1, 11, 2},
      {"hit timer 13: ten, from base + 2", 13, P1, 10, 4},
      {"hit timer 4: one", 4, P1, 1, 22},
      {"player 2's palette", 13, P2, 10, 30},
      {"hit timer 3: none", 3, P1, 0, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    drawing_board(b, k.owner);
    // Without the band bits the colour word is the bare palette number.
    b.poke8(REC + 80, 0);
    for (unsigned n = 0; n < 12; n++) point(b, n, int16_t(2 * n), 0, 0);  // one piece each
    tvn_ctx_t c = trail_call(b, k.timer, 11);
    ASSERT_EQ(b.call(Kr_03116A, c).rc, 0);
    EXPECT_EQ(c.a[0], OUT - 16 * k.segments);
    std::vector<Entry> drawn = entries_below(b, OUT, c.a[0]);
    for (unsigned s = 0; s < drawn.size(); s++) EXPECT_EQ(drawn[s].colour, k.first_colour + 2 * s) << s;
  }
}

// The limits themselves are still on the screen: 160 is drawn and 161 is not. A trail entirely
// outside counts all 11 segments in the word at offset 32, by which the flight decides that a
// laser is over.
TEST(LaserDrawing, ATrailOffTheScreenIsCountedNotDrawn) {
  struct Case {
    const char *what;
    int16_t x, y;
    uint16_t gone;
  } cases[] = {
      {"beyond x 160", 161, 0, 11},
      {"at x 160", 160, 0, 0},
      {"beyond x -160", -161, 0, 11},
      {"beyond y 208", 0, 209, 11},
      {"at y -208", 0, -208, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    drawing_board(b);
    for (unsigned n = 0; n < 12; n++) point(b, n, k.x, k.y, 0);
    // The newest point is number 0, so the walk back has to wrap to point 11.
    tvn_ctx_t c = trail_call(b, -1, 0);
    ASSERT_EQ(b.call(Kr_03116A, c).rc, 0);
    EXPECT_EQ(b.peek16(REC + 32), k.gone);
    EXPECT_EQ(c.a[0], k.gone ? OUT : OUT - 16 * 11);
  }
}

// Room is asked for the worst case of 704 bytes even though these points all coincide, and it has
// to be more than that: 705 passes.
TEST(LaserDrawing, TheTrailNeedsRoomForAllItsPieces) {
  for (uint32_t room : {704u, 705u}) {
    SCOPED_TRACE(room);
    RoutineBoard b;
    drawing_board(b);
    b.poke16(REC + 32, 5);
    for (unsigned n = 0; n < 12; n++) point(b, n, 0, 0, 0);
    tvn_ctx_t c = trail_call(b, -1, 0);
    c.a[0] = 0x608000 + room;
    ASSERT_EQ(b.call(Kr_03116A, c).rc, 0);
    EXPECT_EQ(b.peek16(REC + 32), room == 704 ? 5 : 0) << "not even reset without room";
  }
}

}  // namespace
