// The exhaust trail's own frames: staying with or letting go of its parent,
// freeing itself once its last puff is gone, drawing every other frame, and
// the sprite blocks its draw routine writes for the puffs.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/routine_board.h"

namespace {

// Absolute addresses in the emulated memory. PARENT lies 0x600 bytes, four records of 384, above
// TRAIL, so the two do not overlap. The offsets from TRAIL are the fields of its record; STATE
// holds the address of the routine to run next frame.
constexpr uint32_t TRAIL = 0x414208, PARENT = 0x414808;
constexpr uint32_t TYPE = TRAIL, STATE = TRAIL + 4, POS_Z = TRAIL + 16;
constexpr uint32_t PARENT_TYPE = TRAIL + 52, GONE = TRAIL + 54, PARITY = TRAIL + 55, PARENT_PTR = TRAIL + 60;
// Eight bytes per puff from +96 to the record's end at +384 leave room for 36 puffs, numbered 0 to
// 35.
constexpr uint32_t PUFFS = TRAIL + 96;
constexpr uint32_t ATTACHED = 0x05C078, LET_GO = 0x05C0BC, DRAW = 0x05C0D2;
constexpr uint32_t LIMIT = 0x40E204, CAMERA_X = 0x405698;
constexpr uint32_t AGE_FRAMES = 0x05C1C8, FIRST_TILE = 0xCC878, ZOOM_BYTES = 0x2EE74, ZOOM_ROWS = 0x35050;

// A puff is a live byte (255 when in use), an age byte, then words for depth, x and y.
// `Draw::place` fills them in this order.
uint32_t puff(unsigned k) { return PUFFS + 8 * k; }

// The record starts attached in the sense that its stored parent type matches the type in the
// parent's record. Since the puff area is zeroed, no puff is live until a test sets one.
struct Trail {
  Trail() {
    b.fill(TRAIL, 384, 0);
    b.poke16(TYPE, 63);
    b.poke16(PARENT, 40);
    b.poke16(PARENT_TYPE, 40);
    b.poke32(PARENT_PTR, PARENT);
    b.poke32(POS_Z, 0x12345);
    depth_list::place(b, 3);
  }
  // The routines find their record through A4. The context is updated by the call, so a test that
  // wants the registers afterwards passes `out`.
  int run(tvn_native_fn fn, uint32_t entry, tvn_ctx_t *out = nullptr) {
    tvn_ctx_t c = b.context(entry);
    c.a[4] = TRAIL;
    const int rc = b.call(fn, c).rc;
    if (out) *out = c;
    return rc;
  }
  // The constructor leaves the list's count at 3, so 4 means exactly one request was added.
  bool drew() { return b.peek16(depth_list::COUNT) == 4; }
  RoutineBoard b;
};

// A frame is drawn when the old parity is odd: 1 becomes 2 and draws, 2 becomes 3 and does not,
// 255 wraps to 0 and draws. The first case also shows that an attached trail survives without a
// live puff.
TEST(ExhaustTrail, ItStaysWithItsParentUntilTheTypeChangesOrItIsLetGo) {
  const struct {
    const char *name;
    uint16_t parent_now;
    uint8_t gone;
    bool live_puff;
    uint8_t parity;
    uint32_t state;
    bool freed, drawn;
  } cases[] = {
      {"attached, odd frame drawn", 40, 0, false, 1, ATTACHED, false, true},
      {"attached, even frame not drawn", 40, 0, true, 2, ATTACHED, false, false},
      {"the parity wraps from 255 and still alternates", 40, 0, false, 255, ATTACHED, false, true},
      {"parent record retyped: let go and drawn", 41, 0, true, 1, LET_GO, false, true},
      {"parent freed with no live puff: freed at once", 0, 0, false, 1, LET_GO, true, false},
      {"let go by the parent", 40, 1, true, 3, LET_GO, false, true},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    Trail t;
    t.b.poke32(STATE, ATTACHED);
    t.b.poke16(PARENT, k.parent_now);
    t.b.poke8(GONE, k.gone);
    t.b.poke8(PARITY, k.parity);
    if (k.live_puff) t.b.poke8(puff(20), 255);
    tvn_ctx_t c;
    ASSERT_EQ(t.run(Kr_05C078, ATTACHED, &c), 0);
    EXPECT_EQ(t.b.peek32(STATE), k.state);
    // Whichever way the trail is let go, the flag ends as 255, even where the parent had written
    // 1. The draw routine reads it to age the puffs faster.
    EXPECT_EQ(t.b.peek8(GONE), k.state == LET_GO ? 255 : 0);
    EXPECT_EQ(t.b.peek16(TYPE), k.freed ? 0 : 63);
    EXPECT_EQ(t.drew(), k.drawn);
    EXPECT_EQ(c.a[7], TEST_STACK) << "returns for the state";
    if (k.freed) {
      // Before freeing, the search has to pass every puff: A0 stands just behind the last one and
      // the loop counter in D1 has run down to -1.
      EXPECT_EQ(c.a[0], TRAIL + 384);
      EXPECT_EQ(c.d[1] & 0xFFFF, 0xFFFFu);
    } else {
      EXPECT_EQ(t.b.peek8(PARITY), uint8_t(k.parity + 1));
    }
    if (k.drawn) {
      const uint32_t r = depth_list::request_at(3);
      // The sort key is the depth's upper part plus 256: 0x12345 >> 8 is 0x123, giving 0x223. The
      // request carries the record and the draw routine's address, so the puffs are written later,
      // when the list is worked off.
      EXPECT_EQ(t.b.peek16(depth_list::key_at(3) + 2), uint16_t((0x12345 >> 8) + 256));
      EXPECT_EQ(t.b.peek32(r + 6), TRAIL);
      EXPECT_EQ(t.b.peek32(r + 12), DRAW);
    }
  }
}

TEST(ExhaustTrail, TheStartClearsTheFlagsAndDrawsInItsFirstFrame) {
  Trail t;
  // Nonzero values beforehand make the clearing visible. The start then runs on into the attached
  // frame, which is why parity reads 1 and not 0.
  t.b.poke8(GONE, 7);
  t.b.poke8(PARITY, 8);
  ASSERT_EQ(t.run(Kr_05C068, 0x05C068), 0);
  EXPECT_EQ(t.b.peek32(STATE), ATTACHED);
  EXPECT_EQ(t.b.peek8(GONE), 0);
  EXPECT_EQ(t.b.peek8(PARITY), 1) << "0 is even: the first frame is not drawn";
  EXPECT_FALSE(t.drew());
}

TEST(ExhaustTrail, LetGoItIsFreedOnlyWhenNoPuffLives) {
  for (const bool live : {false, true}) {
    SCOPED_TRACE(live);
    Trail t;
    t.b.poke8(GONE, 255);
    t.b.poke8(PARITY, 1);
    // The live puff sits in the last slot, so a search that stopped early would free the trail by
    // mistake. Parity 1 makes the surviving trail draw in this frame.
    if (live) t.b.poke8(puff(35), 255);
    tvn_ctx_t c;
    ASSERT_EQ(t.run(Kr_05C0BC, LET_GO, &c), 0);
    EXPECT_EQ(t.b.peek16(TYPE), live ? 63 : 0);
    EXPECT_EQ(t.drew(), live);
  }

  // Odd parity and a live puff mean this trail would draw; the full list is the one thing that
  // prevents it.
  Trail full;
  depth_list::place(full.b, 127);
  full.b.poke8(PARITY, 1);
  full.b.poke8(puff(0), 255);
  ASSERT_EQ(full.run(Kr_05C0BC, LET_GO), 0);
  EXPECT_EQ(full.b.peek16(depth_list::COUNT), 127) << "a full list takes no group entry";
}

// The draw routine with the ROM tables it reads.
struct Draw : Trail {
  static constexpr uint32_t OUT = 0x409000;
  Draw() {
    b.poke32(LIMIT, 0x408000);
    b.poke32(CAMERA_X, 0x1000);  // camera x 16 screen units
    b.rom16(FIRST_TILE, 0x2000);
    // Ages 0 to 9 give frames 0, 4, 8 up to 36, one step per four tiles. From age 10 the entry is
    // negative, which ends the puff.
    for (unsigned a = 0; a < 256; a++) b.rom16(AGE_FRAMES + 2 * a, uint16_t(a < 10 ? 4 * a : 0xFFFF));
  }
  void place(unsigned k, uint8_t age, uint16_t depth, uint16_t x, uint16_t y) {
    b.poke8(puff(k), 255);
    b.poke8(puff(k) + 1, age);
    b.poke16(puff(k) + 2, depth);
    b.poke16(puff(k) + 4, x);
    b.poke16(puff(k) + 6, y);
  }
  // A0 is the output pointer and moves down: each puff's 64-byte block is written below it, so the
  // first block of a call starts at `out` - 64.
  int draw(uint32_t out, tvn_ctx_t *c) {
    tvn_ctx_t x = b.context(DRAW);
    x.a[4] = TRAIL;
    x.a[0] = out;
    const int rc = b.call(Kr_05C0D2, x).rc;
    *c = x;
    return rc;
  }
};

TEST(ExhaustTrailDraw, APuffIsOneBlockOfFourEntriesAgedAsItIsDrawn) {
  Draw t;
  // Depth word 0: divisor 256, so x and y are the screen units themselves.
  t.place(4, 255, 0, 116, 40);
  // The zoom byte is indexed by the depth word plus 256. The expected zooms in these tests fit t +
  // 66 - t / 4, here with t = 248.
  t.b.rom8(ZOOM_BYTES + 256, 248);  // zoom 248 + 66 - 62 = 252
  t.b.rom16(ZOOM_ROWS + 64 * 252 + 4, 10);
  tvn_ctx_t c;
  ASSERT_EQ(t.draw(Draw::OUT, &c), 0);
  const uint32_t n = Draw::OUT - 64;
  EXPECT_EQ(c.a[0], n);
  EXPECT_EQ(t.b.peek8(puff(4) + 1), 0) << "age 255 wraps to 0";
  // The zoom byte fills both halves of its word: 252 * 257 is 0xFCFC. The row's value 10 is taken
  // off both coordinates, giving y 30 and x 90, and both are cut to 12 bits.
  const uint16_t want[] = {0x2000, 252 * 257, (40 - 10) & 0xFFF, (116 - 16 - 10) & 0xFFF, 0x08F6};
  for (unsigned i = 0; i < 5; i++) EXPECT_EQ(t.b.peek16(n + 2 * i), want[i]) << "word " << i;
  const struct {
    uint32_t at;
    uint16_t v;
  } rest[] = {{n + 16, 0x2001}, {n + 24, 0x7CF6}, {n + 32, 0x2002}, {n + 40, 0xCCF6}, {n + 48, 0x2003}, {n + 56, 0x74F6}};
  for (const auto &r : rest) EXPECT_EQ(t.b.peek16(r.at), r.v) << std::hex << r.at;
  EXPECT_EQ(c.d[3], 252u);
  EXPECT_EQ(c.d[1] & 0xFFFF, 10u);
  EXPECT_EQ(c.d[2] & 0xFFFF, 256u);
  EXPECT_EQ(c.d[0] & 0xFFFF, 252u * 257);
  EXPECT_EQ(c.d[7] & 0xFFFF, 0xFFFFu);
  EXPECT_EQ(c.a[3], TRAIL + 384);
  EXPECT_EQ(c.a[1], 0x408000u + 2304);
  EXPECT_EQ(c.d[6], 0x10u);
}

TEST(ExhaustTrailDraw, ZoomFromTheDepthByteIsCappedAt255) {
  // For t = 255 the sum is 255 + 66 - 63 = 258, which must stop at 255 or it would spill out of
  // the byte that is doubled below.
  const struct {
    uint8_t t;
    uint32_t zoom;
  } cases[] = {{0, 66}, {248, 252}, {250, 254}, {251, 255}, {255, 255}};
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.t));
    Draw t;
    t.place(0, 3, 0x10, 0, 0);
    t.b.rom8(ZOOM_BYTES + 0x110, k.t);
    tvn_ctx_t c;
    ASSERT_EQ(t.draw(Draw::OUT, &c), 0);
    EXPECT_EQ(c.d[3], k.zoom);
    EXPECT_EQ(t.b.peek16(Draw::OUT - 62), uint16_t(k.zoom * 257));
  }
}

TEST(ExhaustTrailDraw, LetGoThePuffsAgeThreeTimesAsFastAndEndOnANegativeFrame) {
  // The age is raised first and its frame looked up afterwards: 8 becomes 9 and still draws, 9
  // becomes 10 and ends. Let go, the step is 3, so 255 wraps to 2 and 7 ends at once. An ended
  // puff writes no block and A0 stays.
  const struct {
    uint8_t gone, age, after;
    bool live;
  } cases[] = {
      {0, 255, 0, true}, {255, 255, 2, true}, {0, 8, 9, true}, {0, 9, 10, false}, {255, 7, 10, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.age));
    Draw t;
    t.b.poke8(GONE, k.gone);
    t.place(0, k.age, 0, 0, 0);
    tvn_ctx_t c;
    ASSERT_EQ(t.draw(Draw::OUT, &c), 0);
    EXPECT_EQ(t.b.peek8(puff(0) + 1), k.after);
    EXPECT_EQ(t.b.peek8(puff(0)), k.live ? 255 : 0);
    EXPECT_EQ(c.a[0], k.live ? Draw::OUT - 64 : Draw::OUT);
  }
}

TEST(ExhaustTrailDraw, NearTheEndOfTheEntryAreaTheRestWaitUnaged) {
  Draw t;
  for (unsigned k = 0; k < 3; k++) t.place(k, 1, 0, 0, 0);
  // Room for one block: after it A0 is no longer above the limit + 2304.
  const uint32_t out = 0x408000 + 2304 + 64;
  tvn_ctx_t c;
  ASSERT_EQ(t.draw(out, &c), 0);
  EXPECT_EQ(c.a[0], out - 64);
  // The puffs that found no room keep age 1, so a crowded frame delays them instead of using up
  // their life.
  EXPECT_EQ(t.b.peek8(puff(0) + 1), 2);
  EXPECT_EQ(t.b.peek8(puff(1) + 1), 1);
  EXPECT_EQ(t.b.peek8(puff(2) + 1), 1);
}

TEST(ExhaustTrailDraw, TheDivisionByTheDepthFollowsTheDivideRules) {
  const struct {
    const char *name;
    uint16_t depth, x;
    uint16_t want_x;
  } cases[] = {
      // (x - 16) << 8 / r, then less the row's word 0.
      {"divided by 512", 256, 16 + 100, 50},
      {"negative difference", 256, uint16_t(16 - 100), uint16_t(-50) & 0xFFF},
      {"divisor 0 leaves it whole", 0xFF00, 16 + 1, 0x100},
      {"an overflowing quotient leaves it whole", 0xFF01, 16 + 0x7000, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    Draw t;
    t.place(0, 1, k.depth, k.x, 0);
    // The zoom depends on the depth, so every row's offset is zeroed and the x word shows the bare
    // quotient. The divisor is depth + 256: 256 gives 512, 0xFF00 wraps to 0, and 0xFF01 to 1,
    // where 0x700000 does not fit a word and its low half, 0, remains.
    for (unsigned z = 0; z < 256; z++) t.b.rom16(ZOOM_ROWS + 64 * z + 4, 0);
    tvn_ctx_t c;
    ASSERT_EQ(t.draw(Draw::OUT, &c), 0);
    EXPECT_EQ(t.b.peek16(Draw::OUT - 58), k.want_x);
  }
}

}  // namespace
