// The two rings of members around a large enemy: the spin, the waiting and
// flying members' frames and zoom, the launch with its effect and sound,
// the member that leaves as an enemy, and the give-ups, which leave the
// sound ring untouched.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/routine_board.h"
#include "tests/game/sound_board.h"

namespace {

// Addresses inside the owner's record. The two rings follow one another at +352 and +480, eight
// members of 16 bytes each, so the last member ends at +608, below LEFT_COUNT.
constexpr uint32_t OWNER = 0x413008;
constexpr uint32_t POS_X = OWNER + 8, POS_Y = OWNER + 12, POS_Z = OWNER + 16, VEL_Z = OWNER + 32;
constexpr uint32_t ZOOM = OWNER + 68, ATTR = OWNER + 70;
constexpr uint32_t ANGLE_OUTER = OWNER + 176, ANGLE_INNER = OWNER + 178, SPIN = OWNER + 288;
constexpr uint32_t LEFT_COUNT = OWNER + 632, LAST_ZOOM = OWNER + 758, OUTER_RADIUS = OWNER + 760;
// Two 16-bit counters side by side, at +762 and +764; each goes up by one per step in the spin
// test.
constexpr uint32_t COUNTERS = OWNER + 762;

// Both pools are handled here as 48 records. The first word of a record is 0 when it is free,
// otherwise the number of its handler.
constexpr uint32_t ENEMIES = 0x414208, ENEMY_SIZE = 384, EFFECTS = 0x41C608, EFFECT_SIZE = 128;
// Tables of 32-bit handler addresses indexed by that number, so enemy 62 is looked up 4 * 62 bytes
// in.
constexpr uint32_t ENEMY_HANDLERS = 0x3904C, EFFECT_HANDLERS = 0x394B4;
constexpr uint32_t CAMERA_X = 0x405698, SHOT_CANCEL = 0x40231C;

// Member k of the outer (false) or inner (true) ring.
uint32_t member(bool inner, uint32_t k) { return OWNER + 352 + (inner ? 128 : 0) + 16 * k; }
// Offsets within a member. GONE at 255 takes it out of the ring; otherwise a nonzero TIMER means
// it waits and a zero TIMER means it flies. FRAME, TIMER and GROWTH are words, GONE is a byte,
// SPEED and DEPTH are longwords.
constexpr uint32_t FRAME = 0, TIMER = 2, GROWTH = 4, GONE = 6, SPEED = 8, DEPTH = 12;

// Starts each test with an empty ring, one free slot in each pool and a playable sound, so a test
// adds just the members it is about and knows where a spawned record must land.
class Rings : public ::testing::Test, public SoundBoard {
 protected:
  void SetUp() override {
    b.fill(OWNER, 768, 0);
    b.poke32(CAMERA_X, 0);
    b.poke32(POS_X, 0x8000);
    b.poke32(POS_Y, 0x4000);
    b.poke32(POS_Z, 0x2000);
    // This value returns as the upper half of the launched effect's longword at +64.
    b.poke16(ATTR, 0x0040);
    // Nonzero on purpose, so that an inner launch clearing it can be told from an outer launch
    // leaving it alone.
    b.poke32(VEL_Z, 0x1234);
    // The fill above left GONE at 0, which would make all sixteen members present and flying, so
    // they have to be marked as gone.
    for (bool inner : {false, true})
      for (uint32_t k = 0; k < 8; k++) b.poke8(member(inner, k) + GONE, 255);
    // Occupy both pools completely, then free slot 0 of each below. A search can then succeed in
    // one place only.
    for (uint32_t k = 0; k < 48; k++) {
      b.poke16(ENEMIES + ENEMY_SIZE * k, 1);
      b.poke16(EFFECTS + EFFECT_SIZE * k, 1);
    }
    b.poke16(ENEMIES, 0);
    b.poke16(EFFECTS, 0);
    b.poke8(0x40E209, 0xFF);  // both searches run upward
    b.poke8(0x40E20D, 0xFF);
    // Recognisable handler addresses: a spawned record must carry the one for its number at +4.
    b.rom32(ENEMY_HANDLERS + 4 * 62, 0x05A000);
    b.rom32(EFFECT_HANDLERS + 4 * 30, 0x05B000);
    b.poke16(SHOT_CANCEL, 0);
    // Sound in play, code 49 a voice.
    b.poke8(0x4022E4, 0x80);
    b.poke8(0x4000A4, 0);
    // These bytes come back inside the ring commands that the launch test expects.
    entry(49, VOICE, {1, 0x21, 2, 0x23, 0x24, 0x25});
    // An empty list is a count of -1, which is why sprites() adds one.
    depth_list::place(b, -1);
  }
  // A member on the ring with its timer, not yet launched.
  void waiting(bool inner, uint32_t k, uint16_t timer) {
    // Clearing the whole member also sets GONE to 0, which brings it into the ring. A timer of 1
    // runs out in the next step and launches it.
    const uint32_t m = member(inner, k);
    b.fill(m, 16, 0);
    b.poke16(m + TIMER, timer);
  }
  // TIMER stays 0 from the fill, which is what marks the member as flying. The step adds 8 to the
  // speed and then the speed to the depth, so a start speed of 0 moves it by 8.
  void flying(bool inner, uint32_t k, uint16_t frame, int32_t speed, int32_t depth) {
    const uint32_t m = member(inner, k);
    b.fill(m, 16, 0);
    b.poke16(m + FRAME, frame);
    b.poke32(m + SPEED, uint32_t(speed));
    b.poke32(m + DEPTH, uint32_t(depth));
  }
  // Runs the routine for one frame, with the owner's address in A4.
  CallResult step() {
    tvn_ctx_t c = b.context(0x059296);
    c.a[4] = OWNER;
    return b.call(Kr_059296, c);
  }
  int16_t sprites() { return int16_t(b.peek16(depth_list::COUNT) + 1); }
};

// The spin moves one towards 0 first, and the new value is added to the outer angle and taken from
// the inner one, modulo 0x800. From 5 it becomes 4: 0x7FE + 4 wraps to 2, and 1 - 4 wraps to
// 0x7FD. At 0 the angles rest.
TEST_F(Rings, TheSpinSlowsBeforeItTurnsTheRings) {
  b.poke16(SPIN, 5);
  b.poke16(ANGLE_OUTER, 0x7FE);
  b.poke16(ANGLE_INNER, 1);
  const struct {
    uint16_t spin, outer, inner;
  } after[] = {{4, 2, 0x7FD}, {3, 5, 0x7FA}, {2, 7, 0x7F8}, {1, 8, 0x7F7}, {0, 8, 0x7F7}, {0, 8, 0x7F7}};
  uint16_t n = 0;
  for (const auto &k : after) {
    SCOPED_TRACE(n);
    ASSERT_EQ(step().rc, 0);
    n++;
    EXPECT_EQ(b.peek16(SPIN), k.spin);
    EXPECT_EQ(b.peek16(ANGLE_OUTER), k.outer);
    EXPECT_EQ(b.peek16(ANGLE_INNER), k.inner);
    EXPECT_EQ(b.peek16(COUNTERS), n);
    EXPECT_EQ(b.peek16(COUNTERS + 2), n);
  }
  EXPECT_EQ(sprites(), 0) << "gone members are not drawn";

  // A negative spin climbs towards 0 and turns the rings the other way: -1 takes the outer angle
  // from 8 to 7 and the inner from 0x7F7 to 0x7F8.
  b.poke16(SPIN, uint16_t(-2));
  ASSERT_EQ(step().rc, 0);
  EXPECT_EQ(int16_t(b.peek16(SPIN)), -1);
  EXPECT_EQ(b.peek16(ANGLE_OUTER), 7);
  EXPECT_EQ(b.peek16(ANGLE_INNER), 0x7F8);
}

// A turn has 64 frames, eight for each place. The angle / 16 gives o and o / 16 the step within a
// place, then the outer ring adds one and the inner takes one off: member 2 gets 16 + 3 + 1 = 20
// outside and 16 + 5 - 1 = 20 inside.
TEST_F(Rings, WaitingMembersTakeTheirFrameFromTheirPlaceAndTheRingAngle) {
  b.poke16(ANGLE_OUTER, 48 * 16);  // o = 48: step 3
  b.poke16(ANGLE_INNER, 80 * 16);  // o = 80: step 5
  b.poke16(ZOOM, 0x20);
  for (bool inner : {false, true})
    for (uint32_t k = 0; k < 8; k++) waiting(inner, k, 100);
  ASSERT_EQ(step().rc, 0);
  for (uint32_t k = 0; k < 8; k++) {
    SCOPED_TRACE(k);
    EXPECT_EQ(b.peek16(member(false, k) + FRAME), 8 * k + 3 + 1);
    EXPECT_EQ(b.peek16(member(true, k) + FRAME), (8 * k + 5 - 1) & 63);
    EXPECT_EQ(b.peek16(member(false, k) + TIMER), 99);
    EXPECT_EQ(b.peek16(member(true, k) + TIMER), 99);
  }
  EXPECT_EQ(b.peek16(LAST_ZOOM), 0x20) << "the owner's zoom";
  EXPECT_EQ(sprites(), 16);
  // Member 0 of the outer ring first, keyed by its depth offset 0.
  EXPECT_EQ(b.peek16(depth_list::key_at(-1) + 2), 256);
}

TEST_F(Rings, FlyingMembersTurnTwoFramesAndZoomWithDepth) {
  // The divisor is 256 plus the depth >> 8, and the zoom is 256 minus the quotient, not below 0.
  // At 0x3FF8 the divisor is 256 + 63 = 319, so the outer ring gets 256 - 247 = 9.
  const struct {
    bool inner;
    uint16_t frame, frame_after;
    int32_t depth_before;
    uint16_t zoom;
  } cases[] = {
      {false, 63, 1, 0, 0},        // 78848 / 256 = 308: zoom 0 near the ring
      {true, 0, 62, 0, 0},
      {false, 10, 12, 0x3FF8, 9},  // 78848 / 319 = 247
      {true, 10, 8, 0x3FF8, 0},    // 81664 / 319 = 256
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.inner << " " << k.frame << " " << k.depth_before);
    // The step adds 8 before the depth is used, so the member starts 8 short of the tabled depth.
    flying(k.inner, 0, k.frame, 0, k.depth_before - 8);
    b.poke16(member(k.inner, 0) + GROWTH, 98);
    ASSERT_EQ(step().rc, 0);
    const uint32_t m = member(k.inner, 0);
    EXPECT_EQ(b.peek16(m + FRAME), k.frame_after);
    EXPECT_EQ(b.peek16(m + GROWTH), 100);
    EXPECT_EQ(b.peek32(m + SPEED), 8u);
    EXPECT_EQ(int32_t(b.peek32(m + DEPTH)), k.depth_before);
    EXPECT_EQ(b.peek16(LAST_ZOOM), k.zoom);
    if (!k.inner) {
      // The radius uses the growth after its increase: with zoom 9, 100 * 247 >> 8 is 96.
      EXPECT_EQ(b.peek16(OUTER_RADIUS), uint16_t(int16_t(100 * (256 - k.zoom)) >> 8));
    }
    // The board is shared by the cases, so this member must be out of the ring before the next one
    // is set up.
    b.poke8(m + GONE, 255);
  }
}

TEST_F(Rings, AMemberLeavesAsAnEnemyAt0x4000) {
  b.poke16(ANGLE_INNER, 0x30 * 16);
  // One member ends the step at 0x3FFF and the other at 0x4000, the two sides of the limit.
  flying(false, 0, 5, 0, 0x3FFF - 8);
  flying(true, 1, 5, 0, 0x4000 - 8);
  ASSERT_EQ(step().rc, 0);
  EXPECT_EQ(b.peek8(member(false, 0) + GONE), 0) << "0x3FFF: still on the ring";
  EXPECT_EQ(b.peek8(member(true, 1) + GONE), 255);
  EXPECT_EQ(b.peek16(LEFT_COUNT), 1);
  EXPECT_EQ(sprites(), 2) << "drawn in the frame it leaves";
  EXPECT_EQ(b.peek16(ENEMIES), 62);
  EXPECT_EQ(b.peek32(ENEMIES + 4), 0x05A000u);
  EXPECT_EQ(b.peek32(ENEMIES + 32), 8u) << "the member's depth speed";
  EXPECT_EQ(b.peek32(ENEMIES + 136), OWNER);
  EXPECT_EQ(b.peek32(ENEMIES + 64), 0x01000000u + 0x30 + 128) << "inner ring bit, o + 128k";
  EXPECT_EQ(b.peek16(ENEMIES + 98), 3) << "the frame turned twice";
  // The depth alone, without the owner's 0x2000 added.
  EXPECT_EQ(b.peek32(ENEMIES + 16), 0x4000u);
  EXPECT_EQ(b.peek32(OWNER + 648), 0x4000u);

  // Take out the remaining member and empty the list, so that a sprite counted now could only come
  // from the member that left.
  b.poke8(member(false, 0) + GONE, 255);
  depth_list::place(b, -1);
  ASSERT_EQ(step().rc, 0);
  EXPECT_EQ(sprites(), 0) << "skipped from the next frame on";
  EXPECT_EQ(b.peek16(LEFT_COUNT), 1);
  EXPECT_EQ(b.peek16(member(true, 1) + FRAME), 3);
}

TEST_F(Rings, ALaunchThrowsAnEffectAndPlaysTheSound) {
  waiting(false, 2, 1);
  waiting(true, 3, 1);
  // Slot 47 is the last in the pool and the only free one besides slot 0, so the inner member's
  // effect must land here.
  b.poke16(EFFECTS + 47 * EFFECT_SIZE, 0);  // the second search runs downward
  const CallResult r = step();
  ASSERT_EQ(r.rc, 0);
  EXPECT_EQ(b.peek16(member(false, 2) + TIMER), 0);
  EXPECT_EQ(b.peek16(EFFECTS), 30);
  EXPECT_EQ(b.peek32(EFFECTS + 4), 0x05B000u);
  // The effect lies a fixed distance behind the owner's depth, 4864 for an outer launch and 7936
  // for an inner one.
  EXPECT_EQ(b.peek32(EFFECTS + 16), 0x2000u + 4864);
  EXPECT_EQ(b.peek32(EFFECTS + 64), 0x00400000u + (0x2000 >> 8));
  EXPECT_EQ(b.peek32(EFFECTS + 32), 0u);
  EXPECT_EQ(b.peek16(EFFECTS + 47 * EFFECT_SIZE), 30) << "the inner member's";
  EXPECT_EQ(b.peek32(EFFECTS + 47 * EFFECT_SIZE + 16), 0x2000u + 7936);
  EXPECT_EQ(b.peek32(VEL_Z), 0u) << "the inner ring's launch stops the owner";
  // Two requests, the second meeting the voice still busy.
  unsigned at = 0;
  Mmio want = ring_bytes(at, {{6, 0x8D, 1, 2, 0x23, 0x24}, {6, 0x8E, 1, 2, 0x25, 0x21}});
  Mmio index = index_store(at);
  want.insert(want.end(), index.begin(), index.end());
  Mmio second = ring(at, {{5, 0x8F, 1, 2, 0x25}, {6, 0x8D, 1, 2, 0x23, 0x24}, {6, 0x8E, 1, 2, 0x25, 0x21}});
  want.insert(want.end(), second.begin(), second.end());
  // Compares the whole list of writes, so their order counts as well as their values.
  EXPECT_EQ(r.mmio, want);
  EXPECT_EQ(b.peek16(SHOT_CANCEL), 0);
}

TEST_F(Rings, AnOuterLaunchLeavesTheOwnerMoving) {
  waiting(false, 0, 1);
  ASSERT_EQ(step().rc, 0);
  EXPECT_EQ(b.peek32(VEL_Z), 0x1234u);
  EXPECT_EQ(b.peek32(EFFECTS + 32), 0u);
}

TEST_F(Rings, AFullEffectPoolCancelsTheShotsAndMakesNoSound) {
  // Takes the one slot that SetUp left free.
  b.poke16(EFFECTS, 1);
  waiting(false, 0, 1);
  const CallResult r = step();
  ASSERT_EQ(r.rc, 0);
  EXPECT_EQ(b.peek16(SHOT_CANCEL), 0xFFFF);
  EXPECT_TRUE(r.mmio.empty());
  EXPECT_EQ(b.peek16(member(false, 0) + TIMER), 0) << "launched all the same";
  EXPECT_EQ(b.peek16(member(false, 0) + FRAME), 1) << "drawn as waiting";
}

TEST_F(Rings, AGiveUpLeavesTheSoundRingUntouched) {
  const struct {
    const char *what;
    Kind kind;
    // At -0x10000 the depth >> 8 is -256, which brings the divisor to 0. Member 7 of the inner
    // ring comes last, so the launch by outer member 0 has already been handled when the routine
    // gives up, and its sound must still not reach the ring.
    int32_t late_depth;  // a waiting inner member 7, or none
    bool late_flying;
  } cases[] = {
      {"a channel sound", CHANNEL, 0, false},
      {"a later waiting member at divisor 0", VOICE, int32_t(0xFFFF0000), false},
      {"a later flying member at divisor 0", VOICE, int32_t(0xFFFF0000), true},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    entry(49, k.kind, {1, 0x21, 2, 0x23, 0x24, 0x25});
    waiting(false, 0, 1);
    // Free the slot again for each case, since the cases share one board.
    b.poke16(EFFECTS, 0);
    if (k.late_depth) {
      if (k.late_flying) {
        // The speed goes from -8 to 0, so the depth stays at -0x10000 and the divisor is still 0
        // after the move.
        flying(true, 7, 0, -8, k.late_depth);
      } else {
        waiting(true, 7, 9);
        b.poke32(member(true, 7) + DEPTH, uint32_t(k.late_depth));
      }
    } else {
      b.poke8(member(true, 7) + GONE, 255);
    }
    const CallResult r = step();
    EXPECT_EQ(r.rc, -1);
    EXPECT_TRUE(r.mmio.empty());
  }
}

TEST_F(Rings, WithTheGateShutALaunchIsSilentWhateverTheSound) {
  b.poke8(0x4022E4, 0);
  b.poke8(0x4022B0, 0);
  // The same kind of sound makes the routine give up while the gate is open; here the step
  // succeeds and the effect is still thrown.
  entry(49, CHANNEL, {1, 0x21, 2});
  waiting(false, 0, 1);
  const CallResult r = step();
  ASSERT_EQ(r.rc, 0);
  EXPECT_TRUE(r.mmio.empty());
  EXPECT_EQ(b.peek16(EFFECTS), 30);
}

}  // namespace
