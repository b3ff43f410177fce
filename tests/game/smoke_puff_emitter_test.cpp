// The smoke puff emitter: its spawn for a parent, the puffs handed to it,
// its frame that lets the puffs run out once the parent is gone, and the
// composer that writes, ages and moves the puffs.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/routine_board.h"

namespace {

// Four routines work on one kind of 384-byte emitter record, and each is called here on its own.
// The spawn takes a free record for a parent, the emit routine fills a free puff slot in it, and
// the state routine queues the composer at the emitter's depth while the parent or a puff remains.
// The composer turns live slots into sprite entries and also ages, moves and ends the puffs. An
// orphaned emitter is therefore released only after the live bytes of its slots have been cleared.
constexpr uint32_t EMITTER = 0x414388, PARENT = 0x413C08;
constexpr uint32_t TYPE = EMITTER, STATE = EMITTER + 4, POS_X = EMITTER + 8, POS_Y = EMITTER + 12,
                   POS_Z = EMITTER + 16;
// The slots fill the record exactly: 96 + 18 x 16 = 384. A scan that runs through all of them ends
// at the start of the next record.
constexpr uint32_t PARENT_TYPE = EMITTER + 54, PARENT_PTR = EMITTER + 60, PUFFS = EMITTER + 96;
// The spawn searches 48 records, since LAST is 47 x 384 past FIRST. PARENT lies four records
// before FIRST, outside the search, and EMITTER is the second record inside it.
constexpr uint32_t TOGGLE = 0x40E209, FIRST = 0x414208, LAST = 0x418888;
constexpr uint32_t RUNNING = 0x05CEEE, GONE_STATE = 0x05CF18, COMPOSER = 0x05CF2E;
constexpr uint32_t LIMIT = 0x40E204, CAMERA_X = 0x405698, GROUND_DY = 0x4056B4;
constexpr uint32_t AGE_FRAMES = 0x05D024, FIRST_TILE = 0xC7F6C, ZOOM_BYTES = 0x2EE74, ZOOM_ROWS = 0x35050;
constexpr uint32_t SINE = 0x9EF6, COSINE = 0x9F76;

uint32_t puff(unsigned k) { return PUFFS + 16 * k; }

struct Board {
  Board() {
    // Marks all 52 records as taken, the four before the searched range included, so a test
    // decides exactly which ones the spawn can find.
    for (uint32_t r = 0x413C08; r < 0x418A08; r += 384) b.poke16(r, 5);
    b.poke16(PARENT, 77);
  }
  tvn_ctx_t ctx(uint32_t entry) {
    tvn_ctx_t c = b.context(entry);
    c.a[4] = PARENT;
    return c;
  }
  RoutineBoard b;
};

TEST(SmokePuffEmitterSpawn, TheEmitterTakesTheParentAndClearsItsPuffs) {
  // Two records are free in both rows, so the result shows the direction of the search and not
  // merely that a free record was found.
  const struct {
    uint8_t toggle;
    uint32_t free_a, free_b, want;
  } cases[] = {
      {0xFF, EMITTER, LAST, EMITTER},  // complemented to 0: searched upward
      {0x00, EMITTER, LAST, LAST},     // to 0xFF: downward
  };
  for (const auto &k : cases) {
    Board t;
    t.b.poke8(TOGGLE, k.toggle);
    t.b.poke16(k.free_a, 0);
    t.b.poke16(k.free_b, 0);
    t.b.rom32(0x3904C + 4 * 78, 0x05CEE6);
    tvn_ctx_t c = t.ctx(0x05D046);
    c.d[0] = 0x100, c.d[1] = 0x200, c.d[2] = 0x300, c.d[4] = 0x01020304;
    ASSERT_EQ(t.b.call(Kr_05D046, c).rc, 0);
    const uint32_t r = k.want;
    EXPECT_EQ(c.a[1], r);
    EXPECT_EQ(t.b.peek8(TOGGLE), uint8_t(~k.toggle));
    EXPECT_EQ(t.b.peek16(r), 78);
    EXPECT_EQ(t.b.peek32(r + 4), 0x05CEE6u);
    EXPECT_EQ(t.b.peek32(r + 8), 0x100u);
    EXPECT_EQ(t.b.peek32(r + 64), 0x01020304u);
    EXPECT_EQ(t.b.peek16(r + 36), 2047);
    EXPECT_EQ(t.b.peek16(r + 54), 77) << "the parent's type";
    // Type and address are both stored, because the address alone could not tell the parent from a
    // later user of the same record.
    EXPECT_EQ(t.b.peek32(r + 60), PARENT);
    for (unsigned p = 0; p < 18; p++) EXPECT_EQ(t.b.peek8(r + 96 + 16 * p), 0);
    // The caller's A0, D1 and D3 are not kept: they come back with the values left by the work on
    // the new record.
    EXPECT_EQ(c.a[0], r + 384);
    EXPECT_EQ(c.d[1], 0xFFFFu);
    EXPECT_EQ(c.d[3], 78u);
    EXPECT_EQ(c.a[7], TEST_STACK);
  }

  Board full;
  full.b.poke8(TOGGLE, 0);
  tvn_ctx_t c = full.ctx(0x05D046);
  ASSERT_EQ(full.b.call(Kr_05D046, c).rc, 0);
  // A1 = 0 is how a caller learns that nothing was spawned, so it has to be tested before A1 is
  // used as a record.
  EXPECT_EQ(c.a[1], 0u) << "the last 48 records all taken";
  EXPECT_EQ(full.b.peek8(TOGGLE), 0xFF) << "the toggle still flips";
  EXPECT_EQ(c.a[7], TEST_STACK);
}

TEST(SmokePuffEmitterEmit, APuffTakesTheFirstFreeSlotAndAVelocityAlongItsDirection) {
  Board t;
  t.b.fill(EMITTER, 384, 0);
  // With slots 0 and 1 live, the first free one is slot 2.
  t.b.poke8(puff(0), 255);
  t.b.poke8(puff(1), 255);
  t.b.rom16(COSINE + 2 * 0x40, 0x2000);
  t.b.rom16(SINE + 2 * 0x40, uint16_t(-0x1000));
  tvn_ctx_t c = t.ctx(0x05D06E);
  c.a[1] = EMITTER;
  c.d[0] = 0x5000, c.d[1] = 0x6000, c.d[2] = 0x1FF00;
  // Only the low byte of D3 is the direction and only the low word of D4 the speed. The 0xAB and
  // 0x1234 above them must have no effect.
  c.d[3] = 0xAB40, c.d[4] = 0x12340800;
  ASSERT_EQ(t.b.call(Kr_05D06E, c).rc, 0);
  EXPECT_EQ(t.b.peek32(POS_Z), 0x20000u) << "the depth + 256";
  const uint32_t p = puff(2);
  EXPECT_EQ(t.b.peek8(p), 255);
  EXPECT_EQ(t.b.peek8(p + 1), 255);
  EXPECT_EQ(t.b.peek16(p + 2), 0x200) << "(D + 256) >> 8";
  EXPECT_EQ(t.b.peek32(p + 4), 0x5000u);
  EXPECT_EQ(t.b.peek32(p + 8), 0x6000u);
  // 0x800 x 0x2000 x 4 is 0x4000000, whose high word is 0x400. The sine is half as large and
  // negative, which gives -0x200.
  EXPECT_EQ(t.b.peek16(p + 12), 0x800 * 0x2000 * 4 >> 16);
  EXPECT_EQ(int16_t(t.b.peek16(p + 14)), -(0x800 * 0x1000 * 4 >> 16));
  EXPECT_EQ(c.a[1], p + 12);
  EXPECT_EQ(c.d[2], 0x40u) << "the angle of the polar step";
  EXPECT_EQ(c.a[0], COSINE);

  Board full;
  full.b.fill(EMITTER, 384, 0);
  for (unsigned k = 0; k < 18; k++) full.b.poke8(puff(k), 255);
  tvn_ctx_t f = full.ctx(0x05D06E);
  f.a[1] = EMITTER;
  f.d[0] = 0x77, f.d[2] = 0;
  ASSERT_EQ(full.b.call(Kr_05D06E, f).rc, 0);
  EXPECT_EQ(full.b.peek32(POS_X), 0x77u) << "the emitter still moves";
  EXPECT_EQ(full.b.peek32(POS_Z), 256u);
  // A1 past the record and D2 still holding the depth show that the routine left before the polar
  // step, which would have put the angle in D2.
  EXPECT_EQ(f.a[1], EMITTER + 384);
  EXPECT_EQ(f.d[2], 256u);
}

struct Emitter {
  Emitter() {
    b.fill(EMITTER, 384, 0);
    b.poke16(TYPE, 78);
    b.poke16(PARENT, 77);
    b.poke16(PARENT_TYPE, 77);
    b.poke32(PARENT_PTR, PARENT);
    // A negative depth of -4096 checks that the shift keeps the sign: -4096 >> 8 is -16, and
    // adding 256 gives a key of 240.
    b.poke32(POS_Z, 0xFFFFF000);
    depth_list::place(b, 9);
  }
  // A4 points to the emitter itself here, whereas the spawn and emit tests pass the parent in it.
  int run(tvn_native_fn fn, uint32_t entry, tvn_ctx_t *out) {
    tvn_ctx_t c = b.context(entry);
    c.a[4] = EMITTER;
    const int rc = b.call(fn, c).rc;
    *out = c;
    return rc;
  }
  RoutineBoard b;
};

TEST(SmokePuffEmitterState, ItDrawsEveryFrameAndFreesItselfOnceTheParentAndThePuffsAreGone) {
  // The parent counts as present only while its record still has the remembered type 77. Type 12
  // means that the record has a new user, and 0 that it is free. The state changes to GONE_STATE
  // in both cases, even when the emitter is released in the same call.
  const struct {
    const char *name;
    uint16_t parent_now;
    bool live;
    uint32_t state;
    bool freed;
  } cases[] = {
      {"parent there", 77, false, RUNNING, false},
      {"parent gone, a puff lives", 12, true, GONE_STATE, false},
      {"parent gone, no puff", 0, false, GONE_STATE, true},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    Emitter t;
    t.b.poke32(STATE, 0x05CEE6);
    t.b.poke16(PARENT, k.parent_now);
    // Uses the last slot, so the scan has to reach the end before it can decide that no puff is
    // left.
    if (k.live) t.b.poke8(puff(17), 255);
    tvn_ctx_t c;
    ASSERT_EQ(t.run(Kr_05CEE6, 0x05CEE6, &c), 0);
    EXPECT_EQ(t.b.peek32(STATE), k.state);
    EXPECT_EQ(t.b.peek16(TYPE), k.freed ? 0 : 78);
    EXPECT_EQ(c.a[7], TEST_STACK);
    if (k.freed) {
      EXPECT_EQ(c.a[0], EMITTER + 384);
      EXPECT_EQ(c.d[1] & 0xFFFF, 0xFFFFu);
      // The count stays at 9: an emitter that releases itself queues no drawing in that frame.
      EXPECT_EQ(t.b.peek16(depth_list::COUNT), 9);
    } else {
      EXPECT_EQ(t.b.peek16(depth_list::COUNT), 10);
      EXPECT_EQ(t.b.peek16(depth_list::key_at(9) + 2), uint16_t(0xFFFFFFF0 + 256)) << "pos_z >> 8, + 256";
      // The request carries the composer's address and the emitter's, so the record must stay
      // valid until the list is drawn.
      EXPECT_EQ(t.b.peek32(depth_list::request_at(9) + 12), COMPOSER);
      EXPECT_EQ(t.b.peek32(depth_list::request_at(9) + 6), EMITTER);
    }
  }
}

struct Composer : Emitter {
  static constexpr uint32_t OUT = 0x409800;
  Composer() {
    b.poke32(LIMIT, 0x408000);
    b.poke32(CAMERA_X, 0x3000);
    b.poke32(GROUND_DY, 0x40);
    b.rom16(FIRST_TILE, 0x1000);
    // Ages 0 to 3 give the frame words 0, 2, 4 and 6. From age 4 on the word is negative, which
    // ends the puff.
    for (unsigned a = 0; a < 256; a++) b.rom16(AGE_FRAMES + 2 * a, uint16_t(a < 4 ? 2 * a : 0x8000));
    // The word at offset 4 of each zoom row is subtracted from both screen coordinates, so a puff
    // at 30, 20 is written at 22, 12.
    for (unsigned z = 0; z < 256; z++) b.rom16(ZOOM_ROWS + 64 * z + 4, 8);
  }
  // A slot holds the live byte, the age, the depth word, two position longs and two velocity
  // words, 16 bytes in all.
  void place(unsigned k, uint8_t age, uint16_t depth, uint32_t x, uint32_t y, int16_t vx, int16_t vy) {
    const uint32_t p = puff(k);
    b.poke8(p, 255);
    b.poke8(p + 1, age);
    b.poke16(p + 2, depth);
    b.poke32(p + 4, x);
    b.poke32(p + 8, y);
    b.poke16(p + 12, uint16_t(vx));
    b.poke16(p + 14, uint16_t(vy));
  }
  int compose(uint32_t out, tvn_ctx_t *c) {
    tvn_ctx_t x = b.context(COMPOSER);
    x.a[4] = EMITTER;
    // Entries are written downwards from this address, 64 bytes for each puff, and A0 comes back
    // at the lowest one written.
    x.a[0] = out;
    const int rc = b.call(Kr_05CF2E, x).rc;
    *c = x;
    return rc;
  }
};

TEST(SmokePuffComposer, EachLivePuffIsABlockAgedAndMoved) {
  Composer t;
  // Depth index 256: divided by 512.
  t.place(3, 255, 256, 0x3000 + 512 * 30, 512 * 20, -5, 7);
  // The zoom byte is looked up at depth + 256, here 512. The result is t less a quarter of t plus
  // 66.
  t.b.rom8(ZOOM_BYTES + 512, 100);  // 100 - 25 + 66 = 141
  tvn_ctx_t c;
  ASSERT_EQ(t.compose(Composer::OUT, &c), 0);
  const uint32_t n = Composer::OUT - 64;
  EXPECT_EQ(c.a[0], n);
  EXPECT_EQ(t.b.peek8(puff(3) + 1), 0) << "255 wraps to 0 on the first composed frame";
  const struct {
    uint32_t at;
    uint16_t v;
  } words[] = {{n, 0x1000},      {n + 2, 141 * 257}, {n + 4, 20 - 8},    {n + 6, 30 - 8},
               {n + 8, 0x0836},  {n + 16, 0x1001},   {n + 24, 0x7C36},   {n + 32, 0x1002},
               {n + 40, 0xCC36}, {n + 48, 0x1003},   {n + 56, 0x7436}};
  for (const auto &w : words) EXPECT_EQ(t.b.peek16(w.at), w.v) << std::hex << w.at;
  // The move follows the drawing: the entry has x = 30 - 8, while the moved position would already
  // divide down to 29.
  EXPECT_EQ(t.b.peek32(puff(3) + 4), uint32_t(0x3000 + 512 * 30 - 5));
  EXPECT_EQ(t.b.peek32(puff(3) + 8), uint32_t(512 * 20 + 7 + 0x40)) << "the ground scroll too";
  EXPECT_EQ(c.d[0], uint32_t(-5));
  EXPECT_EQ(c.d[1], uint32_t(7 + 0x40));
  EXPECT_EQ(c.d[3], 141u);
  EXPECT_EQ(c.d[4] & 0xFFFF, 0x1000u);
  EXPECT_EQ(c.d[2] & 0xFFFF, 512u);
  EXPECT_EQ(c.d[7] & 0xFFFF, 0xFFFFu);
  EXPECT_EQ(c.a[3], EMITTER + 384);
  EXPECT_EQ(c.a[1], 0x408000u + 1152);
  EXPECT_EQ(c.d[6], 0x3000u);
}

TEST(SmokePuffComposer, ZoomDivisionAndTheEndOfThePuffFollowTheirRules) {
  // For t = 255 the sum is 255 - 63 + 66 = 258, which is held at 255. Depth 0 divides by 256, so
  // 256 x 3 gives 3, and 3 - 8 is stored in 12 bits as 0xFFB. In the last row age 3 becomes 4
  // before the lookup and meets the negative frame.
  const struct {
    const char *name;
    uint8_t age, t;
    uint16_t depth;
    uint32_t x;
    bool ends;
    uint32_t zoom;
    uint16_t word_x;
  } cases[] = {
      {"t = 255 caps the zoom", 0, 255, 0, 0x3000 + 256 * 3, false, 255, (3 - 8) & 0xFFF},
      {"t = 0 gives 66", 0, 0, 0, 0x3000, false, 66, uint16_t(-8) & 0xFFF},
      {"depth index 0xFF00: undivided", 0, 100, 0xFF00, 0x3000 + 0x123, false, 141, 0x123 - 8},
      {"a negative frame ends the puff", 3, 100, 0, 0, true, 0, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    Composer t;
    t.place(0, k.age, k.depth, k.x, 0, 0, 0);
    // The sum wraps at 16 bits: 0xFF00 + 256 is 0, so that row reads the first zoom byte.
    t.b.rom8(ZOOM_BYTES + uint16_t(k.depth + 256), k.t);
    tvn_ctx_t c;
    ASSERT_EQ(t.compose(Composer::OUT, &c), 0);
    if (k.ends) {
      EXPECT_EQ(t.b.peek8(puff(0)), 0);
      // The ended puff writes no entries, so A0 has not moved.
      EXPECT_EQ(c.a[0], Composer::OUT);
      continue;
    }
    EXPECT_EQ(c.d[3], k.zoom);
    EXPECT_EQ(t.b.peek16(Composer::OUT - 64 + 6), k.word_x);
  }
}

TEST(SmokePuffComposer, NearTheEndOfTheEntryAreaTheRestAreNeitherAgedNorMoved) {
  Composer t;
  for (unsigned k = 0; k < 2; k++) t.place(k, 0, 0, 0x3000, 0, 1, 1);
  // Leaves room for one block above the reserve of 1152 bytes, which equals 18 blocks of 64. The
  // first puff brings A0 down to the limit plus 1152, and the composer stops there.
  const uint32_t out = 0x408000 + 1152 + 64;
  tvn_ctx_t c;
  ASSERT_EQ(t.compose(out, &c), 0);
  EXPECT_EQ(c.a[0], out - 64);
  EXPECT_EQ(t.b.peek8(puff(0) + 1), 1);
  EXPECT_EQ(t.b.peek8(puff(1) + 1), 0);
  EXPECT_EQ(t.b.peek32(puff(1) + 4), 0x3000u);
}

}  // namespace
