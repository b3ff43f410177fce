// The hatch carrier's service routines: the hatch cycle (set-up, timers,
// turning, damage, destruction, drawing and shots), the covers, the engine,
// the wings and the beam, the damage colours, the attack cycle, sway and
// jitter.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/gun_flyer_fixture.h"
#include "tests/game/routine_board.h"

namespace {

// Everything the routines keep lies in one 768-byte record. The eight hatches fill bytes 352 to
// 607, so the attack cycle's fields from 610 on follow directly behind the last one.
constexpr uint32_t CARRIER = 0x413008;
constexpr uint32_t POS_X = CARRIER + 8, POS_Y = CARRIER + 12, POS_Z = CARRIER + 16;
constexpr uint32_t HIT_POINTS = CARRIER + 54, ATTR = CARRIER + 70;
// The scratch fields carry values from one step to the next within a frame and are overwritten by
// whichever part is drawn last. Offset 184 is shared too: the covers and the wing roots store
// their own values there, so it holds the hatch delay only for the hatch timers.
constexpr uint32_t HATCH_ARMED = CARRIER + 134, SCRATCH_X = CARRIER + 160, SCRATCH_Y = CARRIER + 164;
constexpr uint32_t SCRATCH_ATTR = CARRIER + 168, SCRATCH_FRAME = CARRIER + 172, HATCH_DELAY = CARRIER + 184;
constexpr uint32_t CAMERA = gun_flyer::CAMERA;

constexpr uint32_t HATCH_X = 0x061376, HATCH_Y = 0x061386, SHOT_KINDS = 0x061418, WRECKS = 0x0619E2;
constexpr uint32_t TEST_FRAMES = 0x0C8000;  // a frame list of the test's own
constexpr uint32_t FLAT_H = 0x408982, FLAT_H_FIRST = 0x40898A;  // the hatches' flat list
constexpr uint32_t FLAT_G = gun_flyer::FLAT_G, FLAT_G_FIRST = gun_flyer::FLAT_G_FIRST;
constexpr uint32_t LAYER2_DEPTH_ORIGIN = 0x403CEC;
constexpr uint32_t PALETTE_QUEUE_PTR = 0x40225C, PALETTE_QUEUE = 0x40159C;

constexpr uint32_t hatch(unsigned k) { return CARRIER + 352 + 32 * k; }
// Offsets within one 32-byte hatch. H_HP is the first of four words, one for each side, so side s
// lies at H_HP + 2 * s and the block ends just before H_TIMER. A negative word marks a side that
// is gone.
constexpr uint32_t H_FRAME_LIST = 4, H_SIDE = 8, H_GONE = 10, H_STEP = 12, H_SHOT = 14, H_HP = 20;
constexpr uint32_t H_TIMER = 28, H_FLASH = 30;

// A carrier at the camera's centre on the players' plane, on a quiet board:
// no shots, nobody targetable or in play, empty lists, the layer-2 anchor
// out of its window. Only hatch 0 takes part unless a test wakes others.
class Carrier {
 public:
  // Builds the neutral state that the tests then change in one or two places. Zero hatch offsets
  // put the hatches on the carrier itself, and shot kind 204 keeps the update from declining a
  // frame for a shot.
  Carrier() {
    gun_flyer::quiet_world(b);
    b.fill(CARRIER, 768, 0);
    b.poke32(POS_X, CAMERA);
    b.poke16(ATTR, 0x40);
    b.poke32(LAYER2_DEPTH_ORIGIN, 0xF0000000);
    b.poke32(FLAT_H, FLAT_H_FIRST);
    b.poke16(FLAT_H + 4, 0);
    b.poke32(PALETTE_QUEUE_PTR, PALETTE_QUEUE);
    b.poke16(0x40231C, 0);  // enemy shots allowed
    for (uint32_t i = 0; i < 4; i++) b.rom16(SHOT_KINDS + 2 * i, 204);  // no shot of any kind
    for (uint32_t i = 0; i < 8; i++) {
      b.rom16(HATCH_X + 2 * i, 0);
      b.rom16(HATCH_Y + 2 * i, 0);
    }
    // The frame words are numbered, so a drawn frame gives away its index: 0x100 + 8 * side +
    // step, four sides of eight steps.
    for (uint32_t i = 0; i < 32; i++) b.rom16(TEST_FRAMES + 2 * i, uint16_t(0x100 + i));
    for (unsigned k = 0; k < 8; k++) {
      const uint32_t h = hatch(k);
      b.poke16(h, uint16_t(k));
      b.poke32(h + H_FRAME_LIST, TEST_FRAMES);
      b.poke8(h + H_GONE, k == 0 ? 0 : 1);
      // A timer of 150 is outside the turn, which runs from 99 down to 64, and away from the
      // firing points 104 and 32, so a hatch left alone only counts.
      b.poke16(h + H_TIMER, 150);
      b.poke16(h + H_FLASH, 0xFFFF);
      for (uint32_t s = 0; s < 4; s++) b.poke16(h + H_HP + 2 * s, 100);
    }
  }
  // Calls a routine with A4 on the carrier. The other registers keep the pattern of the board's
  // context, for example 0xD0D0D0D6 in D6, and the tests use it to see which halves of a register
  // were written.
  int run(tvn_native_fn fn, uint32_t entry, tvn_ctx_t *out = nullptr) {
    tvn_ctx_t c = b.context(entry);
    c.a[4] = CARRIER;
    const int rc = b.call(fn, c).rc;
    if (out) *out = c;
    return rc;
  }
  uint16_t flat_h_count() { return b.peek16(FLAT_H + 4); }
  uint16_t flat_g_count() { return b.peek16(FLAT_G + 4); }
  // The depth list's count is one less than its entries: -1 is empty, 0 is one request and 7 is
  // eight. The two flat lists count from 0, so the numbers cannot be compared directly.
  int16_t depth_count() { return int16_t(b.peek16(depth_list::COUNT)); }

  RoutineBoard b;
};

// ---- Set-up and timers ----------------------------------------------------

TEST(HatchCarrierSetUp, TimersStaggerOutwardByDifficulty) {
  // The inner pair starts at 104 and each pair outward adds a fixed step: 31 at difficulty 0, 9 at
  // 15 and 7 at 16. The delay is the outermost timer plus 368, as in 197 + 368 = 565.
  const struct {
    uint16_t difficulty;
    uint16_t timers[8];
    uint16_t delay;
  } cases[] = {
      {0, {197, 166, 135, 104, 104, 135, 166, 197}, 565},
      {15, {131, 122, 113, 104, 104, 113, 122, 131}, 499},
      {16, {125, 118, 111, 104, 104, 111, 118, 125}, 493},  // c = -3 >> 1 = -2
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.difficulty);
    Carrier t;
    t.b.poke16(gun_flyer::DIFFICULTY, k.difficulty);
    // The eight longs are filled with junk first, so finding 0 afterwards means that the set-up
    // cleared them.
    t.b.fill(CARRIER + 256, 32, 0x5A);
    t.b.poke8(CARRIER + 248, 7);
    tvn_ctx_t c;
    ASSERT_EQ(t.run(Kr_060AE2, 0x060AE2, &c), 0);
    for (unsigned h = 0; h < 8; h++) {
      EXPECT_EQ(t.b.peek16(hatch(h) + H_TIMER), k.timers[h]) << h;
      EXPECT_EQ(t.b.peek8(hatch(h) + 16), 255);
      EXPECT_EQ(t.b.peek8(hatch(h) + 17), 0);
    }
    EXPECT_EQ(t.b.peek16(HATCH_DELAY), k.delay);
    for (uint32_t i = 0; i < 8; i++) EXPECT_EQ(t.b.peek32(CARRIER + 256 + 4 * i), 0u);
    EXPECT_EQ(t.b.peek8(CARRIER + 248), 0);
    EXPECT_EQ(c.d[0], k.delay);
    EXPECT_EQ(c.d[1], 384u);
    // Only the low word of D2 is written; the upper half still shows the context's pattern.
    EXPECT_EQ(c.d[2], 0xD0D00080u);
    EXPECT_EQ(c.a[1], CARRIER + 288);
    EXPECT_EQ(c.a[2], CARRIER + 352);
  }
}

TEST(HatchCarrierTimers, TheLoopOpensAt32AndFromDifficulty12At104) {
  // At 32, the timer goes back to 160, so one loop takes 129 frames. The shot bit is set at that
  // point if somebody is in play and the side facing out still exists; a side that is gone clears
  // the whole shot word. From difficulty 12 on, 104 does the same without restarting the loop,
  // which gives two shots in a loop.
  const struct {
    int16_t t;
    uint16_t difficulty;
    bool side_gone, in_play;
    int16_t after;
    uint16_t shot;  // hatch 3's shot word after, 0x0100 before
  } cases[] = {
      {150, 0, false, true, 149, 0x0100},  {33, 0, false, true, 32, 0x0100},
      {32, 0, false, true, 160, 0x0101},   {32, 0, true, true, 160, 0x0000},
      {32, 0, false, false, 160, 0x0100},  {104, 11, false, true, 103, 0x0100},
      {104, 12, false, true, 103, 0x0101}, {104, 12, true, true, 103, 0x0000},
      {0, 0, false, true, 160, 0x0100},    {-5, 0, false, true, 160, 0x0100},
      {99, 0, false, true, 98, 0x0100},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.t << " " << k.difficulty << " " << k.side_gone << k.in_play);
    Carrier t;
    t.b.poke16(HATCH_DELAY, 10);
    t.b.poke16(gun_flyer::DIFFICULTY, k.difficulty);
    t.b.poke8(gun_flyer::PLAYERS_IN_PLAY, k.in_play ? 1 : 0);
    // Hatch 0 starts with a shot pending, so the check below can tell whether its word was
    // cleared.
    t.b.poke16(hatch(0) + H_SHOT, 0x0101);
    const uint32_t h = hatch(3);
    t.b.poke16(h + H_TIMER, uint16_t(k.t));
    // The side word may count past 3. Its low two bits pick the side, 6 & 3 = 2, whose hit points
    // lie at H_HP + 4.
    t.b.poke16(h + H_SIDE, 6);  // side 2
    t.b.poke16(h + H_SHOT, 0x0100);
    if (k.side_gone) t.b.poke16(h + H_HP + 4, 0xFFF0);
    tvn_ctx_t c;
    ASSERT_EQ(t.run(Kr_060BB2, 0x060BB2, &c), 0);
    EXPECT_EQ(int16_t(t.b.peek16(h + H_TIMER)), k.after);
    EXPECT_EQ(t.b.peek16(h + H_SHOT), k.shot);
    EXPECT_EQ(t.b.peek16(HATCH_DELAY), 9);
    EXPECT_EQ(t.b.peek16(hatch(0) + H_SHOT), 0) << "hatch 0's shot word is cleared every running frame";
    EXPECT_EQ(t.b.peek16(hatch(1) + H_TIMER), 149);
    EXPECT_EQ(c.d[7], 0xFFFFu);
    EXPECT_EQ(c.a[2], CARRIER + 608);
    // On the firing points the routine looks up the side's hit points, even with nobody in play,
    // and leaves the address in A1 and the byte offset, twice the side, in D2.
    if (k.t == 32 || (k.t == 104 && k.difficulty >= 12)) {
      EXPECT_EQ(c.a[1], h + H_HP + 4);
      EXPECT_EQ(c.d[2], 4u);
    }
  }
}

TEST(HatchCarrierTimers, OnceTheCycleIsOverOnlyTurnsUnderWayFinish) {
  // A delay of 0 drops to -1 and -1 stays, so the spent counter does not wrap round and start the
  // cycle again.
  for (int16_t delay : {int16_t(0), int16_t(-1)}) {
    SCOPED_TRACE(delay);
    Carrier t;
    t.b.poke16(HATCH_DELAY, uint16_t(delay));
    t.b.poke16(hatch(0) + H_SHOT, 0x0101);
    // Only timers from 64 to 99 still count, down to 63 at the lowest, so a hatch caught in
    // mid-turn completes it. The values 100 and 63 just outside stand still.
    const int16_t timers[8] = {100, 99, 64, 63, 150, 32, 104, 80};
    const int16_t after[8] = {100, 98, 63, 63, 150, 32, 104, 79};
    for (unsigned k = 0; k < 8; k++) t.b.poke16(hatch(k) + H_TIMER, uint16_t(timers[k]));
    ASSERT_EQ(t.run(Kr_060BB2, 0x060BB2), 0);
    EXPECT_EQ(t.b.peek16(HATCH_DELAY), 0xFFFF);
    for (unsigned k = 0; k < 8; k++) EXPECT_EQ(int16_t(t.b.peek16(hatch(k) + H_TIMER)), after[k]) << k;
    EXPECT_EQ(t.b.peek16(hatch(0) + H_SHOT), 0x0101) << "no shot word is touched";
  }
}

// ---- Hatch update ------------------------------------------------------------

TEST(HatchCarrierUpdate, TheTurnStepsFrom0At99To7At64) {
  // At 99, the side moves on by one, modulo 4, so 3 becomes 0. The step is (99 - timer) / 5
  // rounded down: 95 gives 0, 94 gives 1, 70 gives 5 and 64 gives 7.
  const struct {
    int16_t t;
    uint16_t side_before, side_after, step;
  } cases[] = {
      {99, 3, 0, 0}, {99, 1, 2, 0}, {95, 1, 1, 0}, {94, 1, 1, 1}, {70, 2, 2, 5}, {65, 2, 2, 6}, {64, 2, 2, 7},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.t);
    Carrier t;
    t.b.poke8(HATCH_ARMED, 1);
    const uint32_t h = hatch(0);
    t.b.poke16(h + H_TIMER, uint16_t(k.t));
    t.b.poke16(h + H_SIDE, k.side_before);
    // A stale step of 5 makes sure that the zeros expected at 99 and 95 were really written.
    t.b.poke16(h + H_STEP, 5);
    t.b.poke16(h + 2, 0x1234);
    gun_flyer::shot_everywhere(t.b, 0x4010);  // not taken while turning
    ASSERT_EQ(t.run(Kr_061174, 0x061174), 0);
    EXPECT_EQ(t.b.peek16(h + H_SIDE), k.side_after);
    EXPECT_EQ(t.b.peek16(h + H_STEP), k.step);
    // The word at offset 2 is cleared only as the turn begins, so the marker is looked at for 99
    // alone.
    if (k.t == 99) { EXPECT_EQ(t.b.peek16(h + 2), 0); }
    EXPECT_EQ(t.b.peek16(h + H_HP + 2 * k.side_after), 100);
    const uint16_t step = t.b.peek16(h + H_STEP);
    EXPECT_EQ(t.b.peek16(SCRATCH_FRAME), 0x100 + 8 * k.side_after + step) << "the frame list's word";
    EXPECT_EQ(t.flat_h_count(), 1);
  }
}

TEST(HatchCarrierUpdate, AHitLowersTheSideOnceAndStartsTheFlash) {
  Carrier t;
  t.b.poke8(HATCH_ARMED, 1);
  const uint32_t h = hatch(0);
  t.b.poke16(h + H_SIDE, 1);
  // The low 14 bits of the shot's word are the damage, 30 here. The shots lie everywhere, yet only
  // one hit counts, because the flash was off at -1 when it landed: 100 - 30 = 70.
  gun_flyer::shot_everywhere(t.b, 0x4000 | 30);
  tvn_ctx_t c;
  ASSERT_EQ(t.run(Kr_061174, 0x061174, &c), 0);
  EXPECT_EQ(t.b.peek16(h + H_HP + 2), 70);
  EXPECT_EQ(t.b.peek16(h + H_HP), 100);
  EXPECT_EQ(t.b.peek16(h + H_FLASH), 0) << "set to 1, then counted by the draw step";
  EXPECT_EQ(t.b.peek16(FLAT_H_FIRST + 4), 2) << "drawn with the flash colour";
  EXPECT_EQ(t.b.peek32(SCRATCH_ATTR) & 0xFFFF, 2u);
  EXPECT_EQ(c.d[7], 0xFFFFu);
  EXPECT_EQ(c.d[6], 0u);
}

TEST(HatchCarrierUpdate, APlayerTouchingTheHatchIsHitOnlyOnFramesNoShotHits) {
  for (uint16_t damage : {uint16_t(0x4000 | 30), uint16_t(0)}) {
    SCOPED_TRACE(damage);
    Carrier t;
    t.b.poke8(HATCH_ARMED, 1);
    gun_flyer::shot_everywhere(t.b, damage);
    // Without damage the shot list is emptied as well, since a shot that touches would count as a
    // hit even for 0 points.
    if (!damage) t.b.poke16(gun_flyer::SHOT_COUNT, 0xFFFF);  // no shot at all
    t.b.poke32(gun_flyer::PLAYER_1 + 64, CAMERA - 0x100);  // the body over the hatch
    t.b.poke32(gun_flyer::PLAYER_1 + 68, CAMERA + 0x100);
    // The body spans 0x100 to either side of the carrier in both directions; 0xFFFFFF00 is -0x100
    // as a signed long.
    t.b.poke32(gun_flyer::PLAYER_1 + 72, 0xFFFFFF00);
    t.b.poke32(gun_flyer::PLAYER_1 + 76, 0x100);
    t.b.poke8(gun_flyer::PLAYER_1 + 40, 0);
    ASSERT_EQ(t.run(Kr_061174, 0x061174), 0);
    EXPECT_EQ(t.b.peek8(gun_flyer::PLAYER_1 + 40), damage & 0x3FFF ? 0 : 0x80);
    EXPECT_EQ(t.b.peek16(hatch(0) + H_HP), 100 - (damage & 0x3FFF));
  }
}

TEST(HatchCarrierUpdate, TheFlashCountsDownToMinusOneAndStays) {
  // The colour is chosen from the value before the count: 1 still draws in colour 2, and 0 already
  // draws in the carrier's own 0x40 while dropping to -1. At -1 it stops, which is the state that
  // limits hits to one a frame.
  const struct {
    int16_t flash, after;
    uint16_t colour;
  } cases[] = {{1, 0, 2}, {0, -1, 0x40}, {-1, -1, 0x40}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.flash);
    Carrier t;
    t.b.poke8(HATCH_ARMED, 1);
    t.b.poke16(hatch(0) + H_FLASH, uint16_t(k.flash));
    ASSERT_EQ(t.run(Kr_061174, 0x061174), 0);
    EXPECT_EQ(int16_t(t.b.peek16(hatch(0) + H_FLASH)), k.after);
    EXPECT_EQ(t.b.peek16(FLAT_H_FIRST + 4), k.colour);
  }
}

// A carrier whose hatch 0 is hit for 30 by player 1 on side 1 while its
// flash still runs, so that the side goes; side 2 is already gone.
class Destroyed : public Carrier {
 public:
  Destroyed() {
    b.poke8(HATCH_ARMED, 1);
    const uint32_t h = hatch(0);
    b.poke16(h, 5);  // hatch number 5
    b.poke16(h + H_SIDE, 1);
    // A flash of 0 still counts as running, and in that state every shot that touches in the frame
    // lowers the side.
    b.poke16(h + H_FLASH, 0);
    b.poke16(h + H_HP + 4, 0xFFFF);
    gun_flyer::shot_everywhere(b, 0x4000 | 30);
    b.poke8(0x4022E4, 0x80);  // a game in play, player 1 in it
    // Score and player state are set up so that the points are credited to player 1 from a total
    // of 0. The total is kept in decimal digits, which is why 1000 points read as 0x1000.
    b.poke16(0x4022E6, 0x0100);
    b.poke32(0x4022EA, 0);
    b.poke16(0x4038CE, 7);
    // Each wreck entry takes eight bytes, a long for the wreck's data and a long for its offset,
    // so hatch number 5 reads at 40 and 44.
    b.rom32(WRECKS + 40, 0xC5000);
    b.rom32(WRECKS + 44, 0x00020003);
    b.rom32(0x3904C + 4 * 11, 0x3B000);
    b.poke8(0x40E209, 0xFF);  // the next search runs upward
    // Marks all 48 records of 384 bytes as taken. A test that wants a wreck has to free one
    // itself.
    for (uint32_t r = 0x414208; r <= 0x418888; r += 384) b.poke16(r, 1);
  }
};

TEST(HatchCarrierUpdate, HitsWhileTheFlashRunsTakeTheSideAndLeaveAWreck) {
  Destroyed t;
  t.b.poke16(0x414208 + 384, 0);  // the second record of the search is free
  ASSERT_EQ(t.run(Kr_061174, 0x061174), 0);
  const uint32_t h = hatch(0);
  // Three hits leave 10, so the fourth is the one that destroys the side. The value goes below
  // zero, and no further hit is taken after that.
  EXPECT_EQ(int16_t(t.b.peek16(h + H_HP + 2)), -20) << "100 - 4 x 30";
  EXPECT_EQ(t.b.peek32(0x4022EA), 0x1000u) << "1000 points to player 1";
  EXPECT_EQ(t.b.peek16(0x4038CE), 9);
  const uint32_t wreck = 0x414208 + 384;
  EXPECT_EQ(t.b.peek16(wreck), 11);
  EXPECT_EQ(t.b.peek32(wreck + 4), 0x3B000u);
  EXPECT_EQ(t.b.peek32(wreck + 8), 0x00020003u) << "D0 the wreck's offset long";
  EXPECT_EQ(t.b.peek32(wreck + 64), 0x00400003u) << "sprite_attr in the high word, D0.w low";
  EXPECT_EQ(t.b.peek32(wreck + 100), 0xC5000u);
  // The record gets the address of the carrier's position, not the position itself, so the wreck
  // can follow the carrier.
  EXPECT_EQ(t.b.peek32(wreck + 96), POS_X);
  EXPECT_EQ(t.b.peek16(wreck + 36), 2047);
  // Sides 1 and 2 gone, counted from side 1: bits 0 and 1; rotated 4 - 1 rows.
  EXPECT_EQ(t.b.peek32(h + H_FRAME_LIST), 0x061710u + 48);
  EXPECT_EQ(t.b.peek16(h + H_FLASH), 0xFFFF) << "no flash on the destroying hit";
}

TEST(HatchCarrierUpdate, AFullPoolStillGivesThePoints) {
  Destroyed t;
  ASSERT_EQ(t.run(Kr_061174, 0x061174), 0);
  // A search that finds no free record drops the wreck alone: the points and the tally go through
  // as usual.
  EXPECT_EQ(t.b.peek32(0x4022EA), 0x1000u);
  EXPECT_EQ(t.b.peek16(0x4038CE), 9);
  for (uint32_t r = 0x414208; r <= 0x418888; r += 384) EXPECT_EQ(t.b.peek16(r), 1);
}

TEST(HatchCarrierUpdate, TheFrameListFollowsTheDestroyedSidesAndTheSideOutward) {
  // The gone sides are counted from the side just destroyed. Side 2 after side 0 sets bit 0 for
  // itself and bit 2 for side 0, (0 - 2) & 3, which selects the list at 0x0616A0. The start then
  // moves 4 - 2 = 2 rows of 16 bytes. The lists are 112 bytes apart, seven rows, so a shift of
  // three still leaves four whole rows.
  const struct {
    uint16_t side;
    uint16_t gone_before;  // bits by side number
    uint32_t list;
  } cases[] = {
      {0, 0x0, 0x061630},      {0, 0x2, 0x061710},      {0, 0x6, 0x061780},      {0, 0xA, 0x0618D0},
      {0, 0xC, 0x061940},      {0, 0xE, 0x0617F0},      {2, 0x1, 0x0616A0 + 32}, {3, 0x1, 0x061710 + 16},
      {1, 0x1, 0x061860 + 48}, {1, 0x8, 0x0616A0 + 48},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.side << " " << k.gone_before);
    Destroyed t;
    const uint32_t h = hatch(0);
    // The shift binds tighter than the bit test, so this reads bit s of the mask and gives a gone
    // side -1 and a standing one 100.
    for (uint16_t s = 0; s < 4; s++) t.b.poke16(h + H_HP + 2 * s, k.gone_before >> s & 1 ? 0xFFFF : 100);
    t.b.poke16(h + H_SIDE, k.side);
    ASSERT_EQ(t.run(Kr_061174, 0x061174), 0);
    EXPECT_EQ(t.b.peek32(h + H_FRAME_LIST), k.list);
  }
}

TEST(HatchCarrierUpdate, OffThePlaneOrUnarmedTheHatchIsDrawnByDepthAndNotHit) {
  // One failing condition is enough: unarmed on the plane in the first round, armed but at depth
  // 0x1000 in the second. In both, the hatch goes to the depth list as its one request, and the
  // shot lying over it takes nothing.
  for (bool armed : {false, true}) {
    SCOPED_TRACE(armed);
    Carrier t;
    t.b.poke8(HATCH_ARMED, armed);
    t.b.poke32(POS_Z, armed ? 0x1000 : 0);
    gun_flyer::shot_everywhere(t.b, 0x4010);
    ASSERT_EQ(t.run(Kr_061174, 0x061174), 0);
    EXPECT_EQ(t.b.peek16(hatch(0) + H_HP), 100);
    EXPECT_EQ(t.depth_count(), 0);
    EXPECT_EQ(t.flat_h_count(), 0);
  }
  Carrier g;
  g.b.poke8(hatch(0) + H_GONE, 1);
  ASSERT_EQ(g.run(Kr_061174, 0x061174), 0);
  EXPECT_EQ(g.depth_count(), -1) << "a gone hatch is skipped whole";
  EXPECT_EQ(g.flat_h_count(), 0);
}

TEST(HatchCarrierUpdate, ShotsAreTheInterpretersExceptNoneAndNearTheCamera) {
  // Kind 70 is dropped up to and including 108 units from the camera, and its request is cleared;
  // kinds 150 and 8 have no such limit. Bit 7 of the request cancels it for good, whereas a hold
  // on enemy shots or a turn under way leaves it pending for a later frame.
  const struct {
    uint16_t shot;
    int32_t dx;  // screen units from the camera
    uint16_t cancel;
    int16_t timer;
    int rc;
    uint16_t shot_after;
  } cases[] = {
      {0x0000, 0, 0, 150, 0, 0x0000},      // kind 204: none
      {0x0001, 108, 0, 150, 0, 0x0000},    // kind 70 near: cleared, none
      {0x0001, -108, 0, 150, 0, 0x0000},
      {0x0001, 109, 0, 150, -1, 0x0001},
      {0x0001, -109, 0, 150, -1, 0x0001},
      {0x0002, 0, 0, 150, -1, 0x0002},     // kind 150
      {0x0003, 0, 0, 150, -1, 0x0003},     // kind 8
      {0x0083, 0, 0, 150, 0, 0x0000},      // cancelled request
      {0x0003, 0, 1, 150, 0, 0x0003},      // shots held back: stays pending
      {0x0003, 0, 0, 80, 0, 0x0003},       // turning: no shot
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.shot << " " << k.dx << " " << k.cancel << " " << k.timer);
    Carrier t;
    t.b.poke8(HATCH_ARMED, 1);
    t.b.rom16(SHOT_KINDS + 0, 204);
    t.b.rom16(SHOT_KINDS + 2, 70);
    t.b.rom16(SHOT_KINDS + 4, 150);
    t.b.rom16(SHOT_KINDS + 6, 8);
    // Negative distances wrap in the unsigned sum and still land on the correct address to the
    // left of the camera.
    t.b.poke32(POS_X, CAMERA + uint32_t(k.dx * 256));
    t.b.poke16(0x40231C, k.cancel);
    t.b.poke16(hatch(0) + H_TIMER, uint16_t(k.timer));
    t.b.poke16(hatch(0) + H_SHOT, k.shot);
    ASSERT_EQ(t.run(Kr_061174, 0x061174), k.rc);
    // After -1 the interpreter would run the frame itself, so the shot word is compared only when
    // the native routine finished.
    if (k.rc == 0) { EXPECT_EQ(t.b.peek16(hatch(0) + H_SHOT), k.shot_after); }
  }
}

TEST(HatchCarrierUpdate, EveryHatchIsPlacedByItsRowOffsets) {
  Carrier t;
  for (unsigned k = 0; k < 8; k++) t.b.poke8(hatch(k) + H_GONE, 0);
  t.b.rom16(HATCH_X + 2 * 6, uint16_t(-40));
  t.b.rom16(HATCH_Y + 2 * 6, 12);
  // The row comes from the number stored in the hatch, not from its place in the record. The last
  // slot borrows row 6 here, and the scratch position it leaves behind shows that row's offsets.
  t.b.poke16(hatch(7), 6);  // the last hatch uses row 6
  t.b.poke32(POS_Y, 0x3000);
  t.b.poke32(CARRIER + 204, 0x100);
  tvn_ctx_t c;
  ASSERT_EQ(t.run(Kr_061174, 0x061174, &c), 0);
  EXPECT_EQ(t.depth_count(), 7) << "eight hatches drawn by depth";
  EXPECT_EQ(t.b.peek32(SCRATCH_X), CAMERA - 40 * 256);
  // The height is the sum of three parts: the carrier's own, the extra offset held at 204, and the
  // row's 12 units at 256 to the unit.
  EXPECT_EQ(t.b.peek32(SCRATCH_Y), 0x3000u + 0x100 + 12 * 256);
  EXPECT_EQ(c.d[6] & 0xFFFF, 7u) << "the depth emitter's entry count";
  EXPECT_EQ(c.d[7], 0xFFFFu);
}

// ---- Covers ---------------------------------------------------------------------

TEST(HatchCarrierCovers, EightCoversByDepthTheLastPositionKept) {
  Carrier t;
  // Cover 0 has zero offsets and the rest do not, so the position left at the end tells which
  // cover was drawn last: the loop runs from 7 down to 0.
  for (uint32_t i = 0; i < 8; i++) {
    t.b.rom16(0x064272 + 2 * i, uint16_t(10 * i));
    t.b.rom16(0x064282 + 2 * i, uint16_t(-int(i)));
  }
  t.b.poke32(POS_Y, 0x2000);
  t.b.poke32(POS_Z, 0x800);
  tvn_ctx_t c;
  ASSERT_EQ(t.run(Kr_064206, 0x064206, &c), 0);
  EXPECT_EQ(t.depth_count(), 7);
  EXPECT_EQ(t.b.peek32(CARRIER + 184), CAMERA) << "cover 0 is drawn last";
  EXPECT_EQ(t.b.peek32(CARRIER + 188), 0x2000u);
  EXPECT_EQ(t.b.peek16(depth_list::request_at(-1) + 4), 176);
  EXPECT_EQ(c.d[7], 0xFFFFu);
}

// ---- Engine -----------------------------------------------------------------------

TEST(HatchCarrierEngine, TheCounterRunsTo47AndTheFrameStepsEverySix) {
  // The frame is the new count divided by 6, rounded down: 6 gives 1 and 42 gives 7. After 47 the
  // count returns to 0, so eight frames take 48 calls.
  const struct {
    uint16_t before, after, frame;
  } cases[] = {{0, 1, 0}, {4, 5, 0}, {5, 6, 1}, {11, 12, 2}, {41, 42, 7}, {46, 47, 7}, {47, 0, 0}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.before);
    Carrier t;
    t.b.poke16(CARRIER + 130, k.before);
    // The frame count goes from 4 to 5 and its new value decides about the glow; on an odd one the
    // engine is the only request.
    t.b.poke8(CARRIER + 312, 4);
    ASSERT_EQ(t.run(Kr_05F388, 0x05F388), 0);
    EXPECT_EQ(t.b.peek16(CARRIER + 130), k.after);
    EXPECT_EQ(t.b.peek16(SCRATCH_FRAME), k.frame);
    EXPECT_EQ(t.b.peek8(CARRIER + 312), 5);
    EXPECT_EQ(t.depth_count(), 0) << "odd frame: no glow";
  }
}

TEST(HatchCarrierEngine, DeepTheEngineTakesColour112AndTheGlowComesOnEvenFrames) {
  // The colour is chosen from the long in the scratch height field, so 0x7F00 is the first value
  // to give 112. The glow goes by the carrier's own depth instead, which is 0 here and 0x6000 in
  // the last part.
  const struct {
    uint32_t depth;
    uint16_t colour;
  } cases[] = {{0x7EFF, 0x40}, {0x7F00, 112}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.depth);
    Carrier t;
    t.b.poke32(SCRATCH_ATTR, 0x40);
    t.b.poke32(SCRATCH_Y, k.depth);
    t.b.poke8(CARRIER + 312, 1);
    ASSERT_EQ(t.run(Kr_05F388, 0x05F388), 0);
    EXPECT_EQ(t.b.peek16(depth_list::request_at(-1) + 4), k.colour);
    EXPECT_EQ(t.depth_count(), 1) << "the glow as well";
    EXPECT_EQ(t.b.peek16(depth_list::request_at(0) + 4), 46);
    EXPECT_EQ(t.b.peek16(depth_list::request_at(0) + 10), 9);
  }
  Carrier deep;
  deep.b.poke32(POS_Z, 0x6000);
  deep.b.poke8(CARRIER + 312, 1);
  ASSERT_EQ(deep.run(Kr_05F388, 0x05F388), 0);
  EXPECT_EQ(deep.depth_count(), 0) << "no glow from depth 0x6000 on";
}

TEST(HatchCarrierEngine, HeldUntilItsWordReaches24) {
  for (uint16_t hold : {uint16_t(23), uint16_t(24)}) {
    Carrier t;
    // With the hold flag set, the engine does not even count until the word at 308 reaches 24; the
    // first round stops one short.
    t.b.poke8(CARRIER + 342, 1);
    t.b.poke16(CARRIER + 308, hold);
    ASSERT_EQ(t.run(Kr_05F388, 0x05F388), 0);
    EXPECT_EQ(t.b.peek16(CARRIER + 130), hold == 24 ? 1 : 0) << hold;
  }
}

TEST(HatchCarrierEngine, TheSecondDrawingCountsItsOwnWord) {
  const struct {
    uint16_t before, after;
  } cases[] = {{0, 1}, {46, 47}, {47, 0}};
  for (const auto &k : cases) {
    Carrier t;
    // This drawing counts at 102 and not at 130, so the two animations can run out of step. D6 and
    // D7 must come back with the values the caller had.
    t.b.poke16(CARRIER + 102, k.before);
    tvn_ctx_t c;
    ASSERT_EQ(t.run(Kr_063FC0, 0x063FC0, &c), 0);
    EXPECT_EQ(t.b.peek16(CARRIER + 102), k.after) << k.before;
    EXPECT_EQ(t.b.peek16(depth_list::request_at(-1) + 4), 176);
    EXPECT_EQ(c.d[6], 0xD0D0D0D6u);
    EXPECT_EQ(c.d[7], 0xD0D0D0D7u);
  }
}

// ---- Wings --------------------------------------------------------------------------

TEST(HatchCarrierWings, FlyingWingsDrawTheirFrameAndGiveUpOnAGunShot) {
  // The table index is the counter's low four bits, so 17 reads entry 1. With guns on, pacing
  // values 8 and 16 fall on a shot and go to the interpreter, while 9 is an ordinary frame.
  const struct {
    tvn_native_fn fn;
    uint32_t entry, counter, table;
    uint16_t guns, pacing;
    int rc;
  } cases[] = {
      {Kr_05F6FE, 0x05F6FE, 214, 0x05F774, 0, 0, 0},  {Kr_05F6FE, 0x05F6FE, 214, 0x05F774, 1, 9, 0},
      {Kr_05F6FE, 0x05F6FE, 214, 0x05F774, 1, 8, -1}, {Kr_05FA6C, 0x05FA6C, 212, 0x05F9AC, 0, 0, 0},
      {Kr_05FA6C, 0x05FA6C, 212, 0x05F9AC, 1, 16, -1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.entry << " " << k.guns << " " << k.pacing);
    Carrier t;
    t.b.poke16(CARRIER + k.counter, 17);
    t.b.rom16(k.table + 2, 0x33);
    t.b.poke8(CARRIER + 310, uint8_t(k.guns));
    // With guns present the beam request is left set on purpose, to show that the guns take
    // precedence; without them it would start the opening, so it is cleared.
    t.b.poke8(CARRIER + 132, 1);  // the beam request counts only without guns
    if (!k.guns) t.b.poke8(CARRIER + 132, 0);
    t.b.poke16(CARRIER + 224, k.pacing);
    ASSERT_EQ(t.run(k.fn, k.entry), k.rc);
    if (k.rc == 0) {
      EXPECT_EQ(t.b.peek16(CARRIER + k.counter), 18);
      EXPECT_EQ(t.flat_g_count(), 1);
      EXPECT_EQ(t.b.peek16(FLAT_G_FIRST + 10), 0x33);
      EXPECT_EQ(int16_t(t.b.peek16(FLAT_G_FIRST + 6)), k.entry == 0x05F6FE ? -26 : 26);
      EXPECT_EQ(int16_t(t.b.peek16(FLAT_G_FIRST + 8)), -24);
    }
  }
}

TEST(HatchCarrierWings, FoldedWingsTakeTheSecondTableAndHideOnNegativeFrames) {
  const struct {
    tvn_native_fn fn;
    uint32_t entry, counter, table, folded;
    // The wings differ in how they reach the second table. The left one uses its counter, 3,
    // directly. The right one first reads its usual table and takes the low four bits of that
    // word: 0x25 gives 5.
    uint16_t index;  // the folded table's index
  } cases[] = {
      {Kr_05F6FE, 0x05F6FE, 214, 0x05F774, 0x05F814, 3},
      {Kr_05FA6C, 0x05FA6C, 212, 0x05F9AC, 0x05FA4C, 0x25 & 15},  // the first table's word
  };
  for (const auto &k : cases) {
    for (bool hidden : {false, true}) {
      SCOPED_TRACE(testing::Message() << k.entry << " " << hidden);
      Carrier t;
      t.b.poke8(CARRIER + 620, 1);
      t.b.poke32(POS_Z, 0x1000);
      t.b.poke16(CARRIER + k.counter, 3);
      t.b.rom16(k.table + 6, 0x25);
      t.b.rom16(k.folded + 2 * k.index, hidden ? 0xFFFF : 0x44);
      ASSERT_EQ(t.run(k.fn, k.entry), 0);
      // The counter moves on even when nothing is drawn, so a hidden frame does not stall the
      // animation.
      EXPECT_EQ(t.b.peek16(CARRIER + k.counter), 4);
      EXPECT_EQ(t.flat_g_count(), hidden ? 0 : 1);
      if (!hidden) { EXPECT_EQ(t.b.peek16(FLAT_G_FIRST + 10), 0x44); }
      // The carrier is off the plane at 0x1000, yet the wing still goes to the flat list and the
      // depth list stays empty.
      EXPECT_EQ(t.depth_count(), -1);
    }
  }
}

TEST(HatchCarrierWings, TheBeamOpeningRuns63FramesThenTheRightWingTurnsTheBeamOn) {
  // The opening reads a 48-entry table once, then loops over 16 entries by the count's low four
  // bits: 47 is the last single entry, 49 reads loop entry 1 and 62 reads loop entry 14. At 63,
  // the left wing leaves the frame to the interpreter. A frame of 0xFFFF still queues a request,
  // but with a substitute sprite and frame 0.
  const struct {
    tvn_native_fn fn;
    uint32_t entry, counter, once, loop, hidden;
    uint16_t before;
    int rc;
    uint16_t frame;  // 0xFFFF: hidden sprite
  } cases[] = {
      {Kr_05F6FE, 0x05F6FE, 210, 0x05F794, 0x05F7F4, 0xC2F24, 0, 0, 0x50},
      {Kr_05F6FE, 0x05F6FE, 210, 0x05F794, 0x05F7F4, 0xC2F24, 47, 0, 0x51},
      {Kr_05F6FE, 0x05F6FE, 210, 0x05F794, 0x05F7F4, 0xC2F24, 49, 0, 0xFFFF},
      {Kr_05F6FE, 0x05F6FE, 210, 0x05F794, 0x05F7F4, 0xC2F24, 63, -1, 0},
      {Kr_05FA6C, 0x05FA6C, 208, 0x05F9CC, 0x05FA2C, 0xC2F6E, 0, 0, 0x50},
      {Kr_05FA6C, 0x05FA6C, 208, 0x05F9CC, 0x05FA2C, 0xC2F6E, 62, 0, 0x52},
      {Kr_05FA6C, 0x05FA6C, 208, 0x05F9CC, 0x05FA2C, 0xC2F6E, 49, 0, 0xFFFF},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.entry << " " << k.before);
    Carrier t;
    t.b.poke8(CARRIER + 132, 1);
    t.b.poke16(CARRIER + k.counter, k.before);
    t.b.rom16(k.once + 0, 0x50);
    t.b.rom16(k.once + 94, 0x51);
    t.b.rom16(k.loop + 2, 0xFFFF);
    t.b.rom16(k.loop + 28, 0x52);
    ASSERT_EQ(t.run(k.fn, k.entry), k.rc);
    if (k.rc != 0) continue;
    EXPECT_EQ(t.b.peek16(CARRIER + k.counter), k.before + 1);
    EXPECT_EQ(t.flat_g_count(), 1);
    EXPECT_EQ(t.b.peek16(FLAT_G_FIRST + 10), k.frame == 0xFFFF ? 0 : k.frame);
    if (k.frame == 0xFFFF) { EXPECT_EQ(t.b.peek32(FLAT_G_FIRST + 12), k.hidden); }
  }

  Carrier on;
  on.b.poke8(CARRIER + 132, 1);
  on.b.poke16(CARRIER + 208, 63);
  ASSERT_EQ(on.run(Kr_05FA6C, 0x05FA6C), 0);
  // The right wing sets the flag that both wings test, so the beam's start depends on its counter
  // and not on the left wing's.
  EXPECT_EQ(on.b.peek8(CARRIER + 133), 255);
  EXPECT_EQ(on.flat_g_count(), 0) << "that frame only turns the beam on";

  Carrier left;
  left.b.poke8(CARRIER + 132, 1);
  left.b.poke8(CARRIER + 133, 255);
  EXPECT_EQ(left.run(Kr_05F6FE, 0x05F6FE), -1) << "the left wing's part after the opening";
}

// The beam on, with player 1 targetable and its body at the given x span
// (screen units from the wing's x) a little below the wing.
struct BeamCase {
  uint8_t y_zoom;
  int32_t body_left, body_right;
  bool hit;
};

TEST(HatchCarrierWings, TheBeamTouchesThePlayersWithinItsHalfWidthWhileWideEnough) {
  // The beam's middle lies 1024 right of the wing's position and its half width is (255 - zoom) *
  // 8. At zoom 191 that is 512. The left edge is included and the right one is not: a body ending
  // exactly at 1024 - 2040 is hit, one starting at 1024 + 512 is missed. At 192 the factor falls
  // to 63 and the contact test is skipped.
  const BeamCase cases[] = {
      {0, 1024 - 2040 - 10, 1024 - 2040 - 1, false},  // half width 255 x 8: just left of it
      {0, 1024 - 2040 - 10, 1024 - 2040, true},
      {191, 1024 + 512 - 1, 1024 + 600, true},       // half width 64 x 8
      {191, 1024 + 512, 1024 + 600, false},
      {192, 1020, 1030, false},                     // too thin: no test at all
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << int(k.y_zoom) << " " << k.body_left << ".." << k.body_right);
    Carrier t;
    t.b.poke8(CARRIER + 132, 1);
    t.b.poke8(CARRIER + 133, 255);
    // The zoom is the high byte of its word; the low byte 0x80 is a fraction and must not change
    // the width.
    t.b.poke16(CARRIER + 234, uint16_t(k.y_zoom << 8 | 0x80));
    t.b.poke32(POS_Y, 0x10000);
    // The right wing sits 26 units beside the carrier, 26 * 256 = 6656, and 24 units below it,
    // which is the 6144 in the heights that follow.
    const uint32_t wing_x = CAMERA + 6656;
    t.b.poke8(gun_flyer::TARGETABLE, 1);
    t.b.poke32(gun_flyer::PLAYER_1 + 64, wing_x + uint32_t(k.body_left));
    t.b.poke32(gun_flyer::PLAYER_1 + 68, wing_x + uint32_t(k.body_right));
    t.b.poke32(gun_flyer::PLAYER_1 + 72, 0x10000 - 6144 - 16);
    t.b.poke32(gun_flyer::PLAYER_1 + 76, 0x10000 - 6144 - 8);
    t.b.poke8(gun_flyer::PLAYER_1 + 40, 0);
    t.b.poke16(CARRIER + 208, 5);
    ASSERT_EQ(t.run(Kr_05FA6C, 0x05FA6C), 0);
    EXPECT_EQ(t.b.peek8(gun_flyer::PLAYER_1 + 40), k.hit ? 0x80 : 0);
    EXPECT_EQ(t.b.peek16(CARRIER + 208), 6);
    EXPECT_EQ(t.b.peek16(CARRIER + 168), 1) << "the blink bit of the new count";
    EXPECT_EQ(t.b.peek32(SCRATCH_X), wing_x);
    EXPECT_EQ(t.b.peek32(SCRATCH_Y), uint32_t(0x10000 - 6144 - 8192));
    EXPECT_EQ(t.flat_g_count(), 2) << "the wing and the column";
    // List entries are 20 bytes long with the sprite at offset 12, so this reads the second entry,
    // the column, queued after the wing.
    EXPECT_EQ(t.b.peek32(FLAT_G_FIRST + 20 + 12), 0xC2FF6u) << "the blinking column's sprite set";
  }
}

TEST(HatchCarrierWings, NoBeamContactWhileEnemyShotsAreCancelled) {
  Carrier t;
  t.b.poke8(CARRIER + 132, 1);
  t.b.poke8(CARRIER + 133, 255);
  t.b.poke16(0x40231C, 1);
  t.b.poke8(gun_flyer::TARGETABLE, 1);
  // The body covers the whole signed range on both axes, so the beam cannot miss it; only the hold
  // on enemy shots can prevent the contact.
  t.b.poke32(gun_flyer::PLAYER_1 + 64, 0x80000000);
  t.b.poke32(gun_flyer::PLAYER_1 + 68, 0x7FFFFFFF);
  t.b.poke32(gun_flyer::PLAYER_1 + 72, 0x80000000);
  t.b.poke32(gun_flyer::PLAYER_1 + 76, 0x7FFFFFFF);
  t.b.poke8(gun_flyer::PLAYER_1 + 40, 0);
  ASSERT_EQ(t.run(Kr_05FA6C, 0x05FA6C), 0);
  EXPECT_EQ(t.b.peek8(gun_flyer::PLAYER_1 + 40), 0);
}

TEST(HatchCarrierWings, RootsAndCoreDrawFromTheirFields) {
  Carrier t;
  // Only the low four bits of the count at 96 select the entry: 0x23 gives 3, a word at byte
  // offset 6.
  t.b.poke16(CARRIER + 96, 0x23);
  t.b.rom16(0x064174 + 6, 0x61);
  t.b.poke32(POS_Z, 0x1000);
  ASSERT_EQ(t.run(Kr_064194, 0x064194), 0);
  EXPECT_EQ(t.b.peek16(CARRIER + 184), 0x61);
  EXPECT_EQ(t.depth_count(), 1);
  EXPECT_EQ(t.b.peek32(depth_list::request_at(-1) + 12), 0xC2DF4u);
  EXPECT_EQ(t.b.peek32(depth_list::request_at(0) + 12), 0xC2F32u);
  EXPECT_EQ(t.b.peek16(depth_list::request_at(0) + 10), 0x61);

  for (uint32_t z : {0u, 0x1000u}) {
    Carrier core;
    core.b.poke32(POS_Z, z);
    core.b.poke16(CARRIER + 344, 2);
    core.b.poke16(SCRATCH_X, 0x0055);
    ASSERT_EQ(core.run(Kr_0620FA, 0x0620FA), 0);
    EXPECT_EQ(core.flat_g_count(), z ? 0 : 1) << z;
    EXPECT_EQ(core.depth_count(), z ? 0 : -1);
    // Flat and depth entries keep the frame at offset 10 and the sprite at 12, so the same two
    // checks serve whichever list the core went to.
    const uint32_t r = z ? depth_list::request_at(-1) : FLAT_G_FIRST;
    EXPECT_EQ(core.b.peek16(r + 10), 2);
    EXPECT_EQ(core.b.peek32(r + 12), 0xC30A6u);
  }
}

// ---- Damage colours -------------------------------------------------------------

TEST(HatchCarrierColours, OneRowPer716HitPointsLost) {
  // For a queued row the number is 20 minus the whole multiples of 716 in the hit points, up to
  // 19: 14320 is exactly 20 of them and gives row 0, 14319 gives row 1, and 700 stops at 19. A row
  // is 30 bytes, or 15 words, so D7 is 15 times the row: 19 * 15 = 285.
  const struct {
    int16_t hp;
    bool queued;
    uint32_t row, d7;
  } cases[] = {
      {15036, false, 0, 20}, {14320, true, 0x062198, 0}, {14319, true, 0x062198 + 30, 15},
      {1000, true, 0x0623D2, 285}, {700, true, 0x0623D2, 285}, {0, true, 0x0623D2, 285},
      {-1, false, 0, 20},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.hp);
    Carrier t;
    t.b.poke16(HIT_POINTS, uint16_t(k.hp));
    // A marker in the row pointer shows that the two unqueued cases leave the previous row in
    // place.
    t.b.poke32(CARRIER + 252, 0x1234);
    tvn_ctx_t c;
    ASSERT_EQ(t.run(Kr_06214E, 0x06214E, &c), 0);
    EXPECT_EQ(t.b.peek32(CARRIER + 252), k.queued ? k.row : 0x1234u);
    EXPECT_EQ(t.b.peek32(PALETTE_QUEUE_PTR) != PALETTE_QUEUE, k.queued);
    EXPECT_EQ(c.d[7], k.d7);
    if (k.queued) {
      EXPECT_EQ(c.a[0], k.row);
      EXPECT_EQ(c.d[0] & 0xFFFF, 4u);
      EXPECT_EQ(c.d[1] & 0xFFFF, 14u);
    }
  }
}

// ---- Attack cycle -----------------------------------------------------------------

TEST(HatchCarrierAttack, TheResetRoundsDownToWholeCyclesOfAtLeast80) {
  // The counter is cut to a multiple of 80: 239 becomes 160. Anything below 80, a negative count
  // included, becomes 80, so that at least one whole cycle is left.
  const struct {
    int16_t counter;
    uint16_t after;
  } cases[] = {{79, 80}, {-1, 80}, {80, 80}, {170, 160}, {239, 160}, {240, 240}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.counter);
    Carrier t;
    t.b.poke16(CARRIER + 348, uint16_t(k.counter));
    // One word clear covers two byte fields: the idle flag at 626 and the frame number at 627.
    t.b.poke16(CARRIER + 626, 0xFF33);
    t.b.poke16(CARRIER + 344, 2);
    // The context is built by hand here because D0 must be 0 on entry: the last check compares the
    // whole register, and run would leave the context's pattern in it.
    tvn_ctx_t c = t.b.context(0x06265A);
    c.a[4] = CARRIER;
    c.d[0] = 0;
    ASSERT_EQ(t.b.call(Kr_06265A, c).rc, 0);
    EXPECT_EQ(t.b.peek16(CARRIER + 348), k.after);
    EXPECT_EQ(t.b.peek16(CARRIER + 610), k.after);
    EXPECT_EQ(t.b.peek16(CARRIER + 626), 0);
    EXPECT_EQ(t.b.peek16(CARRIER + 344), 0);
    EXPECT_EQ(c.d[0], k.after);
  }
}

// The frames of one cycle from a reset, each step's result and core frame.
struct Cycle {
  std::vector<int> firing;  // the frames m that gave up
  std::vector<uint16_t> core;  // core_frame after frames 1..85
  uint8_t last_frame, idle;
};

// Runs 85 frames, long enough to pass the end of an 80-frame cycle and see the next one start. The
// pattern table has 56 entries for frames 20 to 75, so entry 0 belongs to frame 20.
Cycle run_cycle(uint8_t rapid, uint16_t difficulty, uint8_t in_play, bool pattern_every_5 = false) {
  Carrier t;
  t.b.poke16(CARRIER + 348, 400);
  t.b.poke8(CARRIER + 138, rapid);
  t.b.poke16(gun_flyer::DIFFICULTY, difficulty);
  t.b.poke8(gun_flyer::PLAYERS_IN_PLAY, in_play);
  for (uint32_t i = 0; i < 56; i++) t.b.rom8(0x06272E + i, pattern_every_5 && i % 5 == 0 ? 1 : 0);
  Cycle out;
  for (int m = 1; m <= 85; m++) {
    const int rc = t.run(Kr_062686, 0x062686);
    // When the native step declines a frame, nothing would advance. The test therefore counts down
    // the cycle, stores the frame number and opens the core at frame 20 itself, so that the later
    // frames start from the right state.
    if (rc != 0) {
      out.firing.push_back(m);
      // The interpreter's run of the frame, as far as this test needs it.
      t.b.poke16(CARRIER + 348, uint16_t(t.b.peek16(CARRIER + 348) - 1));
      t.b.poke8(CARRIER + 627, uint8_t(m));
      if (m == 20) t.b.poke16(CARRIER + 344, 2);
    }
    // Recorded after the frame has run, so core[m - 1] is the state that frame m left behind.
    out.core.push_back(t.b.peek16(CARRIER + 344));
  }
  out.last_frame = t.b.peek8(CARRIER + 627);
  out.idle = t.b.peek8(CARRIER + 626);
  return out;
}

// The window starts at frame 20 and grows with difficulty: it allows four shots up to frame 32 at
// 0 and fourteen up to 72 at 40. Without rapid fire the pattern table decides instead, here one
// shot in five frames.
TEST(HatchCarrierAttack, RapidFireEveryFourthFrameInItsWindow) {
  const Cycle easy = run_cycle(1, 0, 1);
  EXPECT_EQ(easy.firing, (std::vector<int>{20, 24, 28, 32}));
  std::vector<int> hard_frames;
  for (int m = 20; m <= 72; m += 4) hard_frames.push_back(m);
  EXPECT_EQ(run_cycle(1, 40, 1).firing, hard_frames);
  EXPECT_EQ(run_cycle(0, 0, 1, true).firing, (std::vector<int>{20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75}));
}

TEST(HatchCarrierAttack, TheCoreOpensFiresClosesAndTheCycleEndsAfter79) {
  const Cycle c = run_cycle(0, 0, 1);
  EXPECT_TRUE(c.firing.empty());
  EXPECT_EQ(c.core[14], 0) << "frame 15";
  EXPECT_EQ(c.core[15], 1) << "frame 16";
  EXPECT_EQ(c.core[19], 2) << "frame 20";
  EXPECT_EQ(c.core[74], 2) << "frame 75";
  EXPECT_EQ(c.core[75], 1) << "frame 76";
  EXPECT_EQ(c.core[78], 1) << "frame 79";
  EXPECT_EQ(c.core[79], 0) << "frame 80 ends the cycle";
  // Frame 80 clears the frame; counting starts again from 0.
  EXPECT_EQ(c.last_frame, 5);
}

TEST(HatchCarrierAttack, WithNobodyInPlayTheCycleIdlesUntil80) {
  const Cycle c = run_cycle(1, 0, 0);
  // Rapid fire is on in this run, so the empty list shows that having no player in play overrides
  // it.
  EXPECT_TRUE(c.firing.empty());
  EXPECT_EQ(c.core[15], 0) << "idle from frame 16: the core stays shut";
  EXPECT_EQ(c.core[30], 0);
  EXPECT_EQ(c.last_frame, 5);
  EXPECT_EQ(c.idle, 0) << "cleared with the frame at 80";

  Carrier over;
  // 0xFFFF is -1, a counter already spent, and the frame number must then stay at 19 instead of
  // moving on to the firing window.
  over.b.poke16(CARRIER + 348, 0xFFFF);
  over.b.poke8(CARRIER + 627, 19);
  ASSERT_EQ(over.run(Kr_062686, 0x062686), 0);
  EXPECT_EQ(over.b.peek8(CARRIER + 627), 19) << "a spent counter stops the cycle";
}

// ---- Sway and jitter ----------------------------------------------------------------

TEST(HatchCarrierSway, TheRowComesFromTheCounterOver64) {
  const struct {
    tvn_native_fn fn;
    uint32_t entry, column;
  } routines[] = {{Kr_05E3F0, 0x05E3F0, 16}, {Kr_05E40C, 0x05E40C, 32}, {Kr_05E428, 0x05E428, 48}};
  for (const auto &r : routines) {
    for (uint16_t counter : {uint16_t(0), uint16_t(0x3FF), uint16_t(0x400), uint16_t(0xFFC0)}) {
      SCOPED_TRACE(testing::Message() << r.entry << " " << counter);
      Carrier t;
      // The table words carry their own index, so the results in D0 and D1 show which entries were
      // read.
      for (uint32_t i = 0; i < 64; i++) t.b.rom16(0x05E45A + 2 * i, uint16_t(0x1000 + i));
      t.b.poke16(CARRIER + 292, counter);
      tvn_ctx_t c;
      ASSERT_EQ(t.run(r.fn, r.entry, &c), 0);
      // The shift is arithmetic and the mask keeps four bits: 0x3FF gives 15, 0x400 wraps to 0,
      // and 0xFFC0, which is -64, gives -1 and so row 15. The column is a byte offset, hence
      // halved to count words.
      const uint32_t n = (int16_t(counter) >> 6) & 15;
      EXPECT_EQ(c.d[3], 0xD0D00000u | n);
      EXPECT_EQ(c.d[0], 0xD0D00000u | (0x1000 + n));
      EXPECT_EQ(c.d[1], 0xD0D00000u | (0x1000 + r.column / 2 + n));
      EXPECT_EQ(t.b.peek16(CARRIER + 292), uint16_t(counter + 1));
    }
  }
}

TEST(HatchCarrierJitter, RowSignAndOffsetFromTheRandomState) {
  // The low word's last four bits give the row, the top bit gives the sign, and the high word's
  // last five bits less 15 give the offset, so it ranges from -15 to 16. For 0x7FF3ABC4 that is
  // row 4, sign 1 and 0x13 - 15 = 4.
  const struct {
    uint32_t rng;
    uint8_t row, sign;
    int16_t offset;
  } cases[] = {{0x001F001F, 15, 1, 16}, {0x80000000, 0, 0xFF, -15}, {0x7FF3ABC4, 4, 1, 4}, {0x0000FFF0, 0, 1, -15}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.rng);
    Carrier t;
    t.b.poke32(0x4000F6, k.rng);
    tvn_ctx_t c;
    ASSERT_EQ(t.run(Kr_063676, 0x063676, &c), 0);
    EXPECT_EQ(t.b.peek8(0x40E8E2), k.row);
    EXPECT_EQ(t.b.peek8(0x40E8E3), k.sign);
    EXPECT_EQ(int16_t(t.b.peek16(0x40E8E4)), k.offset);
    // The upper half of D0 follows the sign byte and not the offset: the last row has offset -15
    // with sign 1 and ends as 0x0000FFF1.
    EXPECT_EQ(c.d[0], (k.sign == 1 ? 0u : 0xFFFF0000u) | uint16_t(k.offset));
  }
}

}  // namespace
