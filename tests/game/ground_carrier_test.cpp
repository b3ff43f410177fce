// The ground carrier: its start by difficulty, the approach and descent,
// the release schedule with each released enemy's fields and speeds, the
// body's laser damage, flash, screen tests and freeing, the leave, and the
// wreck piece.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/routine_board.h"

namespace {

// Each test builds a fresh board, puts one carrier record on it, calls a native routine once per
// simulated frame and reads the record, the enemy pool and the drawn request back from memory. A
// return of 0 means the routine did the frame itself, -1 that it left the frame to the
// interpreter. What one frame leaves in board memory is the next one's input, so a test that
// starts in the middle of the carrier's life first pokes the fields its state reads. The names
// from here to VARIANT are absolute addresses, with the record's base already added.
constexpr uint32_t CARRIER = 0x413C08;
constexpr uint32_t TYPE = CARRIER, STATE = CARRIER + 4, POS_X = CARRIER + 8, POS_Y = CARRIER + 12;
constexpr uint32_t POS_Z = CARRIER + 16, VEL_Y = CARRIER + 28, SCREEN_X = CARRIER + 36, SCREEN_Y = CARRIER + 38;
constexpr uint32_t HIT_POINTS = CARRIER + 54, HIT_FLASH = CARRIER + 58, LOCKS = CARRIER + 60;
constexpr uint32_t ITEM = CARRIER + 64, ATTR = CARRIER + 70;
constexpr uint32_t TIMER = CARRIER + 96, LEFT = CARRIER + 98, HATCH = CARRIER + 100, BEEN_ON = CARRIER + 102;
constexpr uint32_t RELEASED = CARRIER + 114, ALT = CARRIER + 126, VARIANT = CARRIER + 214;

// FIRST and LAST are both records of the pool: 0x4680 bytes apart, / 384 = 47 steps, so 48
// records. A loop over them needs <= to reach the last one.
constexpr uint32_t FIRST = 0x414208, LAST = 0x418888, SIZE = 384, TOGGLE = 0x40E209, HANDLERS = 0x3904C;
constexpr uint32_t DIFFICULTY = 0x402310, RANDOM_WORD = 0x4000F8, TARGETABLE = 0x404B12;
constexpr uint32_t CAMERA_X = 0x405698, LASER_1 = 0x40C600;
constexpr uint32_t RELEASE_VX = 0x40FB0, RELEASE_VY = 0x40FC0;
constexpr uint32_t CAMERA = 0x00100000;
// The divisor from position to screen: at this depth one screen unit is 1023 position units. It
// has to change together with the z the fixture pokes, or the expected screen positions no longer
// fit.
constexpr uint16_t DEPTH_KEY = 1023;  // z 0x2FF00: 0x2FF + 256

constexpr uint32_t START = 0x40E24, APPROACH = 0x40EA2, DESCENT = 0x40EBC, RELEASE = 0x40ED2, LEAVE = 0x40FD0;

// A carrier at depth 0x2FF00 in the middle of the screen, no laser on it,
// nobody in the game (no lock test), an empty depth list and an enemy pool
// with `free_records` free records from the first.
struct Carrier {
  explicit Carrier(unsigned free_records = 8) {
    b.poke32(CAMERA_X, CAMERA);
    b.poke8(TARGETABLE, 0);
    b.poke8(0x4022E6, 0);
    b.poke8(0x4022E8, 0);
    depth_list::place(b, -1);
    // A type word of 0 marks a record free and 1 marks it taken, so a small free_records makes
    // later release searches find nothing.
    for (uint32_t a = FIRST, k = 0; a <= LAST; a += SIZE, k++) b.poke16(a, k < free_records ? 0 : 1);
    // From this value the first search takes the low end of the pool, which the sideways speed
    // test relies on when it reads its enemy at FIRST.
    b.poke8(TOGGLE, 0xFF);
    // Entry 4 of a table of longs, 4 x 4 = 16 bytes in: a released enemy has type 4 and gets this
    // address as its state.
    b.rom32(HANDLERS + 16, 0x3E392);
    b.poke16(TYPE, 30);
    b.poke32(POS_X, CAMERA);
    b.poke32(POS_Y, 0);
    b.poke32(POS_Z, 0x2FF00);
    b.poke32(LOCKS, 0);
    b.poke16(HIT_POINTS, 223);
    // 0xFFFF is the flash counter at rest, so the first hit can start a flash.
    b.poke16(HIT_FLASH, 0xFFFF);
    b.poke16(ATTR, 25);
    b.poke8(HATCH, 0);
    b.poke8(ALT, 0);
    b.poke8(BEEN_ON, 0xFF);
    // The item and the variant are values the release test looks for again in the released
    // enemies.
    b.poke8(ITEM, 7);
    b.poke16(VARIANT, 5);
    b.poke16(RELEASED, 0);
  }
  int run(tvn_native_fn fn, CallResult *out = nullptr) {
    // START is the entry address in the context whichever routine is called; the record reaches
    // the routine in A4.
    tvn_ctx_t c = b.context(START);
    c.a[4] = CARRIER;
    CallResult r = b.call(fn, c);
    if (out) *out = r;
    // Puts the list back so that the next frame's request lands in the same slot. The request just
    // drawn survives this, which lets colour() and the sprite checks read request_at(-1) after
    // run() has returned.
    depth_list::place(b, -1);
    return r.rc;
  }
  // The colour of the sprite the last frame drew.
  uint16_t colour() { return b.peek16(depth_list::request_at(-1) + 4); }
  // Player 1's laser 0 striking through the carrier's lock: 16 damage.
  void laser_strike() {
    // Nothing is damaged here: the next body run takes the 16 points. The three values work
    // together: the lock test switched on, bit 0 of the first lock byte naming the laser, and that
    // laser's own strike word.
    b.poke8(TARGETABLE, 1);
    b.poke8(LOCKS, 1);
    b.poke16(LASER_1 + 72, 0x4000);
  }
  RoutineBoard b;
};

TEST(GroundCarrierStart, ReleasesByDifficultyAndTheApproachAtOnce) {
  // The counts fit 5 + difficulty / 4 in whole numbers: 3 still gives 5, 4 gives 6 and 8 gives 7.
  const struct {
    uint16_t difficulty, releases;
  } cases[] = {{0, 5}, {3, 5}, {4, 6}, {8, 7}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.difficulty);
    Carrier t;
    t.b.poke16(DIFFICULTY, k.difficulty);
    t.b.poke16(RANDOM_WORD, 0x123E);
    // Nonzero on purpose. The approach moves on to the descent when it finds this flag set, so the
    // APPROACH state expected below shows that the start cleared it first. The 0xFF read back
    // afterwards comes from the same frame's screen test.
    t.b.poke8(BEEN_ON, 0x55);
    t.b.poke16(HIT_FLASH, 3);
    ASSERT_EQ(t.run(Kr_040E24), 0);
    EXPECT_EQ(t.b.peek16(LEFT), k.releases);
    EXPECT_EQ(t.b.peek16(RELEASED), 0);
    EXPECT_EQ(t.b.peek16(HIT_POINTS), 223);
    // The fixture left 5 here, so a start that did not write the variant would fail.
    EXPECT_EQ(t.b.peek16(VARIANT), 6);
    EXPECT_EQ(t.b.peek16(TIMER), 18);
    EXPECT_EQ(t.b.peek32(POS_Z), 0x2FF00u);
    EXPECT_EQ(t.b.peek32(CARRIER + 40), 0x2000u);
    EXPECT_EQ(t.b.peek32(CARRIER + 44), 0x6000u);
    EXPECT_EQ(t.b.peek16(CARRIER + 104), 0);
    EXPECT_EQ(t.b.peek32(VEL_Y), 352u);
    // The approach's frame: moved, drawn with the hatch closed, on screen.
    EXPECT_EQ(int32_t(t.b.peek32(POS_Y)), -0x38000 + 352);
    EXPECT_EQ(t.b.peek32(STATE), APPROACH);
    EXPECT_EQ(t.b.peek8(BEEN_ON), 0xFF);
    // DEPTH_KEY promotes to int, so the division stays signed and drops the fraction toward zero:
    // -229024 / 1023 gives -223, not -224.
    EXPECT_EQ(int16_t(t.b.peek16(SCREEN_Y)), (-0x38000 + 352) / DEPTH_KEY);
    EXPECT_EQ(t.b.peek16(HIT_FLASH), 0xFFFF);
    EXPECT_EQ(t.b.peek32(depth_list::request_at(-1) + 12), 0xC0DCCu);
  }
}

TEST(GroundCarrierStates, ApproachDescentAndLeave) {
  // Each row is one frame, and the switches look at values from before that frame's move. At
  // -0x20001 the descent ends the frame well past -0x20000 and still stays in its state; starting
  // at -0x20000 it switches. In the same way the unseen approach is on screen in its own frame but
  // keeps its state until the next one.
  const struct {
    const char *what;
    tvn_native_fn fn;
    uint8_t been_on;
    int32_t y, vy;
    uint32_t state;
    int32_t y_after, vy_after;
    uint8_t hatch;
  } cases[] = {
      {"approach, not yet seen", Kr_040EA2, 0, 0, 352, APPROACH, 352, 352, 0},
      {"approach, seen: descent next", Kr_040EA2, 0xFF, 0, 352, DESCENT, 352, 352, 0},
      {"descent above the opening depth", Kr_040EBC, 0xFF, -0x20001, 352, DESCENT, -0x20001 + 352, 352, 0},
      // Opens and runs the release now: braked by 16, then moved.
      {"descent at the opening depth", Kr_040EBC, 0xFF, -0x20000, 352, RELEASE, -0x20000 + 336, 336, 0xFF},
      {"release brakes to 64", Kr_040ED2, 0xFF, 0, 80, RELEASE, 64, 64, 0},
      {"release at 64", Kr_040ED2, 0xFF, 0, 64, RELEASE, 64, 64, 0},
      {"leave speeds up", Kr_040FD0, 0xFF, 0, 504, LEAVE, 512, 512, 0},
      {"leave at 512", Kr_040FD0, 0xFF, 0, 512, LEAVE, 512, 512, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Carrier t;
    t.b.poke8(BEEN_ON, k.been_on);
    // The state starts as the routine's own address, so a row without a switch expects to find it
    // unchanged.
    t.b.poke32(STATE, k.fn == Kr_040EA2 ? APPROACH : k.fn == Kr_040EBC ? DESCENT : k.fn == Kr_040ED2 ? RELEASE : LEAVE);
    t.b.poke32(POS_Y, uint32_t(k.y));
    t.b.poke32(VEL_Y, uint32_t(k.vy));
    // Far enough from running out that the rows running the release neither let an enemy go nor
    // start the leave.
    t.b.poke16(TIMER, 10);
    ASSERT_EQ(t.run(k.fn), 0);
    EXPECT_EQ(t.b.peek32(STATE), k.state);
    EXPECT_EQ(int32_t(t.b.peek32(POS_Y)), k.y_after);
    EXPECT_EQ(int32_t(t.b.peek32(VEL_Y)), k.vy_after);
    EXPECT_EQ(t.b.peek8(HATCH), k.hatch);
    if (k.fn == Kr_040EBC && k.hatch) {
      EXPECT_EQ(t.b.peek32(depth_list::request_at(-1) + 12), 0xC0DE0u) << "drawn open";
    }
  }
}

TEST(GroundCarrierRelease, ScheduleItemAndLeave) {
  // The first release comes when the timer of 18 runs out, the others 24 frames apart, and the
  // leave 48 frames after the last slot: 114 + 48 = 162, 162 + 48 = 210. A search that finds no
  // record still uses up its slot, so the short pool leaves at 162 too. The item belongs to the
  // last scheduled slot, not to the last enemy that found a record.
  const struct {
    const char *what;
    uint16_t releases;
    unsigned free_records;
    std::vector<unsigned> release_frames;
    unsigned leave_frame;
    int item_enemy;  // which released enemy carries the item, -1 none
  } cases[] = {
      {"five releases", 5, 8, {18, 42, 66, 90, 114}, 162, 4},
      {"seven releases", 7, 8, {18, 42, 66, 90, 114, 138, 162}, 210, 6},
      // The fourth and fifth find no record: the item goes nowhere.
      {"pool runs out", 5, 3, {18, 42, 66}, 162, -1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Carrier t(k.free_records);
    t.b.poke32(STATE, RELEASE);
    t.b.poke16(TIMER, 18);
    t.b.poke16(LEFT, k.releases);
    t.b.poke8(HATCH, 0xFF);
    t.b.poke32(VEL_Y, 0);
    std::vector<unsigned> frames;
    unsigned leave = 0;
    // The bound lies beyond the latest expected leave, 210. If the leave never comes, the variable
    // stays 0 and the comparison fails instead of the loop hanging.
    for (unsigned f = 1; f <= 250 && !leave; f++) {
      const uint16_t before = t.b.peek16(RELEASED);
      ASSERT_EQ(t.run(Kr_040ED2), 0);
      if (t.b.peek16(RELEASED) != before) frames.push_back(f);
      if (t.b.peek32(STATE) == LEAVE) leave = f;
    }
    EXPECT_EQ(frames, k.release_frames);
    EXPECT_EQ(leave, k.leave_frame);
    EXPECT_EQ(t.b.peek8(HATCH), 0);
    // The count goes one below zero: 0 is reached at the last release, and a further timer run
    // takes it to -1.
    EXPECT_EQ(t.b.peek16(LEFT), 0xFFFF);
    // The searches alternate between the pool's ends: the released enemies
    // are told apart by their release index.
    std::vector<uint32_t> released(k.release_frames.size(), 0);
    // The type check skips the records the fixture marked taken, and the index check keeps a stray
    // value from writing outside the vector.
    for (uint32_t e = FIRST; e <= LAST; e += SIZE)
      if (t.b.peek16(e) == 4 && t.b.peek16(e + 138) < released.size()) released[t.b.peek16(e + 138)] = e;
    for (unsigned n = 0; n < released.size(); n++) {
      SCOPED_TRACE(n);
      const uint32_t e = released[n];
      ASSERT_NE(e, 0u);
      EXPECT_EQ(t.b.peek32(e + 4), 0x3E392u);
      EXPECT_EQ(t.b.peek32(e + 12), 0xF000u);
      EXPECT_EQ(t.b.peek32(e + 16), 0x30000u);
      EXPECT_EQ(t.b.peek16(e + 214), 5);
      // The spawn parameter 1, its top byte the item for the last one.
      EXPECT_EQ(t.b.peek32(e + 64), int(n) == k.item_enemy ? 0x07000001u : 1u);
    }
  }
}

TEST(GroundCarrierRelease, SidewaysSpeedAwayFromTheMiddle) {
  // At or right of the camera the speed is negative, left of it positive. A distance of 0x4000
  // adds 0x10 to the table's 0x50, while 0x3FFF adds nothing, on both sides.
  const struct {
    const char *what;
    int32_t f;  // pos_x - camera_x
    int32_t vx;
  } cases[] = {
      {"at the camera", 0, -0x50},       {"right, under 0x4000", 0x3FFF, -0x50},
      {"0x4000 right", 0x4000, -0x60},   {"just left", -1, 0x50},
      {"left, above -0x4000", -0x3FFF, 0x50}, {"0x4000 left", -0x4000, 0x60},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Carrier t;
    t.b.poke32(STATE, RELEASE);
    t.b.poke32(POS_X, CAMERA + uint32_t(k.f));
    // Runs out in this very frame, so one call is enough for a release; the reload to 24 is
    // checked below.
    t.b.poke16(TIMER, 1);
    t.b.poke16(LEFT, 3);
    t.b.poke16(RELEASED, 10);  // index 2
    // The index wraps at the eight words of a speed table: 10 - 8 = 2, which is byte offset 4. The
    // release count itself does not wrap and goes on to 11.
    t.b.rom16(RELEASE_VX + 4, 0x50);
    t.b.rom16(RELEASE_VY + 4, 0xFFE0);
    ASSERT_EQ(t.run(Kr_040ED2), 0);
    EXPECT_EQ(t.b.peek16(FIRST + 138), 2);
    EXPECT_EQ(int32_t(t.b.peek32(FIRST + 160)), k.vx);
    EXPECT_EQ(int32_t(t.b.peek32(FIRST + 164)), -0x20);
    EXPECT_EQ(t.b.peek16(TIMER), 24);
    EXPECT_EQ(t.b.peek16(RELEASED), 11);
  }
}

TEST(GroundCarrierBody, FlashesEverySecondFrameUnderConstantHits) {
  // Colour 2 is the flash, 25 the carrier's own. Under constant hits the second frame still loses
  // 16 points but shows 25, because a hit does not restart a flash that has not yet run out; the
  // third frame can start a new one.
  const struct {
    const char *what;
    std::vector<bool> hits;
    std::vector<uint16_t> colours;
  } cases[] = {
      {"one hit", {true, false, false}, {2, 25, 25}},
      {"hits every frame", {true, true, true, true}, {2, 25, 2, 25}},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Carrier t;
    t.b.poke32(STATE, LEAVE);
    t.b.poke32(VEL_Y, 0);
    std::vector<uint16_t> colours;
    uint16_t hp = 223;
    for (bool hit : k.hits) {
      if (hit) t.laser_strike();
      else t.b.poke8(LOCKS, 0);
      ASSERT_EQ(t.run(Kr_040FD0), 0);
      hp = uint16_t(hp - (hit ? 16 : 0));
      EXPECT_EQ(t.b.peek16(HIT_POINTS), hp);
      colours.push_back(t.colour());
    }
    EXPECT_EQ(colours, k.colours);
  }
}

TEST(GroundCarrierBody, DestroyedByLasersIsTheInterpreters) {
  // 15 - 16 falls below zero, and each of the four states must then return -1. The single carrier
  // after the loop takes the other side of the limit, 16 - 16 = 0.
  for (tvn_native_fn fn : {Kr_040EA2, Kr_040EBC, Kr_040ED2, Kr_040FD0}) {
    Carrier t;
    t.laser_strike();
    t.b.poke16(HIT_POINTS, 15);
    t.b.poke32(POS_Y, 0);
    EXPECT_EQ(t.run(fn), -1);
  }
  Carrier t;
  t.laser_strike();
  t.b.poke16(HIT_POINTS, 16);
  ASSERT_EQ(t.run(Kr_040FD0), 0);
  EXPECT_EQ(t.b.peek16(HIT_POINTS), 0) << "0 is still alive";
}

TEST(GroundCarrierBody, OnScreenLockableOffScreenFreedOnceSeen) {
  // The limits are inclusive: 240 and 960 are on screen, 241 and 961 are off. Being off screen
  // frees the carrier if it has been seen before, so one still on its way in is kept.
  const struct {
    const char *what;
    int32_t sx, sy;  // screen position at the carrier's depth
    uint8_t been_on;
    bool on_screen, freed;
  } cases[] = {
      {"middle", 0, 0, 0, true, false},
      {"x 240", 240, 0, 0, true, false},
      {"x -240", -240, 0, 0, true, false},
      {"x 241, seen before: freed", 241, 0, 0xFF, false, true},
      {"y 960", 0, 960, 0, true, false},
      {"y -961, seen before: freed", 0, -961, 0xFF, false, true},
      {"off screen, never seen: kept", 0, 961, 0, false, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Carrier t;
    t.b.poke8(BEEN_ON, k.been_on);
    t.b.poke32(VEL_Y, 512);  // at full speed: it moves by 512 before the draw
    t.b.poke32(POS_X, CAMERA + uint32_t(k.sx * DEPTH_KEY));
    // Starts 512 short, so that after the move the position is an exact multiple of 1023 and the
    // screen value has no fraction to lose.
    t.b.poke32(POS_Y, uint32_t(k.sy * DEPTH_KEY - 512));
    ASSERT_EQ(t.run(Kr_040FD0), 0);
    EXPECT_EQ(int16_t(t.b.peek16(SCREEN_X)), k.sx);
    EXPECT_EQ(int16_t(t.b.peek16(SCREEN_Y)), k.sy);
    // The flag is set on screen and never cleared off screen, so the old value is expected there.
    EXPECT_EQ(t.b.peek8(BEEN_ON), k.on_screen ? 0xFF : k.been_on);
    EXPECT_EQ(t.b.peek16(TYPE), k.freed ? 0 : 30);
  }
}

TEST(GroundCarrierWreck, FallsSidewaysForItsLife) {
  // The life is counted down before it is tested: 2 becomes 1 and the wreck goes on, 1 becomes 0
  // and it is freed, and 0 becomes 0xFFFF and is freed as well.
  const struct {
    const char *what;
    uint16_t life;
    uint8_t leftward, hatch;
    bool freed;
    int32_t dx;
    uint32_t sprites;
  } cases[] = {
      {"last frame of life", 1, 0, 0, true, 0, 0},
      {"life 0", 0, 0, 0, true, 0, 0},
      {"rightward, closed", 2, 0, 0, false, 192, 0xC0DD2},
      {"leftward, open", 5, 1, 0xFF, false, -192, 0xC0DEE},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Carrier t;
    t.b.poke16(ATTR, 3);
    t.b.poke16(CARRIER + 128, k.life);
    // The wreck reads the byte at this offset as its direction, where the living carrier keeps its
    // release count.
    t.b.poke8(RELEASED, k.leftward);
    t.b.poke8(HATCH, k.hatch);
    t.b.poke32(VEL_Y, 100);
    ASSERT_EQ(t.run(Kr_0411E0), 0);
    EXPECT_EQ(t.b.peek16(ATTR), 25);
    EXPECT_EQ(t.b.peek16(CARRIER + 128), uint16_t(k.life - 1));
    EXPECT_EQ(t.b.peek16(TYPE), k.freed ? 0 : 30);
    // The freeing frame ends before the fall: the speed is still 100. Otherwise 12 is taken off
    // first, and the move uses the new 88.
    if (k.freed) {
      EXPECT_EQ(t.b.peek32(VEL_Y), 100u);
      continue;
    }
    EXPECT_EQ(t.b.peek32(VEL_Y), 88u);
    EXPECT_EQ(t.b.peek32(POS_Y), 88u);
    EXPECT_EQ(int32_t(t.b.peek32(POS_X) - CAMERA), k.dx);
    EXPECT_EQ(t.b.peek32(depth_list::request_at(-1) + 12), k.sprites);
    EXPECT_EQ(t.colour(), 25);
  }
}

}  // namespace
