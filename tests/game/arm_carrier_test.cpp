// The arm-carrying enemy's arm: drain timer, depth scale, stance, pose,
// phase and unfold, the two-segment geometry with its link release, the
// extension counter, the beats and the side levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

constexpr uint32_t REC = 0x40C000;  // a huge_object_pool record
constexpr uint32_t POS_Z = REC + 16;
constexpr uint32_t ELBOW_X = REC + 108, ELBOW_Y = REC + 112, ELBOW_Z = REC + 116;
constexpr uint32_t HAND_X = REC + 120, HAND_Y = REC + 124, HAND_Z = REC + 128;
constexpr uint32_t LINKS = REC + 316, ANCHOR = REC + 332;
constexpr uint32_t PHASE = REC + 384, PHASE_TIMER = REC + 386, PROGRESS = REC + 388;
constexpr uint32_t POSE = REC + 392, POSE_TIMER = REC + 394, UPPER_LEN = REC + 396, FORE_LEN = REC + 400;
constexpr uint32_t STANCE = REC + 484, STANCE_TIMER = REC + 486, SELECTOR = REC + 488;
constexpr uint32_t EXT_MODE = REC + 492, EXT_COUNT = REC + 494, SIDE_REQ = REC + 496;
constexpr uint32_t LEFT_LEVEL = REC + 498, LEFT_TIMER = REC + 499, RIGHT_LEVEL = REC + 500, RIGHT_TIMER = REC + 501;
constexpr uint32_t BEAT_A = REC + 502, BEAT_B = REC + 504, POSE_REQ = REC + 510;
constexpr uint32_t UPPER_AZ = REC + 512, FORE_AZ = REC + 514, UPPER_EL = REC + 516, FORE_EL = REC + 518;
constexpr uint32_t UNFOLD = REC + 520, LOSS = REC + 558;
constexpr uint32_t SHRINK = REC + 564, QUOTIENT = REC + 566, DIVISOR = REC + 568;
constexpr uint32_t PART_WORD = REC + 574, PART_FLAGS = REC + 575, READY = REC + 576, DRAIN = REC + 580;

constexpr uint32_t IN_GAME_1 = 0x4022E6, IN_GAME_2 = 0x4022E8, IN_PLAY = 0x404B11;
constexpr uint32_t STANCE_DELAYS = 0x08D784, PHASE_DURATIONS = 0x08D866, BEAT_LENGTHS = 0x08DAA4;
constexpr uint32_t SINE = 0x9EF6, COSINE = 0x9F76;

// The record zeroed, every link empty.
struct Arm {
  Arm() {
    b.fill(REC, 768, 0);
    for (uint32_t k = 0; k < 5; k++) b.poke32(LINKS + 4 * k, 0xFFFFFFFFu);
  }
  tvn_ctx_t run(tvn_native_fn fn) {
    tvn_ctx_t c = b.context(0x08D678);
    c.a[4] = REC;
    EXPECT_EQ(b.call(fn, c).rc, 0);
    return c;
  }
  RoutineBoard b;
};

TEST(ArmCarrier, DrainTimerByPlayersInGameAndInPlay) {
  struct Case {
    uint8_t in1, in2, in_play;
    uint16_t timer, want;
  } cases[] = {
      {1, 1, 2, 5000, 3200},      // both in the game, only player 2 in play
      {1, 1, 1, 5000, 3200},
      {1, 1, 3, 5000, 5000},      // both in play: nothing
      {1, 1, 0, 5000, 1400},
      {0x80, 0, 1, 5000, 5000},   // the one in the game is in play
      {0, 1, 0, 1000, 0xF5D8},    // the only one not in play: wraps
      {0, 0, 0, 5000, 5000},
      {1, 1, 0xFC, 5000, 1400},   // only the low two bits of in-play count
  };
  for (const Case &k : cases) {
    Arm a;
    a.b.poke16(IN_GAME_1, uint16_t(k.in1 << 8 | 0x55));
    a.b.poke16(IN_GAME_2, uint16_t(k.in2 << 8 | 0x55));
    a.b.poke8(IN_PLAY, k.in_play);
    a.b.poke16(DRAIN, k.timer);
    const tvn_ctx_t c = a.run(Kr_08D678);
    SCOPED_TRACE(testing::Message() << int(k.in1) << ' ' << int(k.in2) << ' ' << int(k.in_play));
    EXPECT_EQ(a.b.peek16(DRAIN), k.want);
    EXPECT_EQ(c.d[0], k.want != k.timer ? 1u : 0u);
    EXPECT_EQ(c.d[1], 0xD0D0D000u | (k.in1 ? 1 : 0));
    EXPECT_EQ(c.d[2], 0xD0D0D000u | (k.in2 ? 1 : 0));
  }
}

TEST(ArmCarrier, DepthScaleWords) {
  struct Case {
    uint32_t pos_z;
    uint16_t divisor, quotient, shrink;
    uint32_t d4, d5;
  } cases[] = {
      {0, 256, 320, 0xFFC0, 0x0000FFC0, 320},
      {44 << 8, 300, 273, 0xFFEF, 0x0000FFEF, 20u << 16 | 273},      // remainder above the quotient
      {0x01000000, 256, 320, 0xFFC0, 0x0001FFC0, 320},                // the high word of d stays in D4
      {uint32_t(-256 * 256), 0, 0x4000, 0xC100, 0x0000C100, 0x14000},    // zero divisor
      {uint32_t(-255 * 256), 1, 0x4000, 0xC100, 0x0000C100, 0x14000},    // quotient past a word
      {uint32_t(-258 * 256), 0xFFFE, 0x4000, 0xC100, 0xFFFFC100, 0x14000},  // past a word, negative
      {uint32_t(-263 * 256), 0xFFF9, 0xD24A, 0x2EB6, 0xFFFF2EB6, 0x0006D24A},  // negative divisor
  };
  for (const Case &k : cases) {
    Arm a;
    a.b.poke32(POS_Z, k.pos_z);
    const tvn_ctx_t c = a.run(Kr_08D6BA);
    SCOPED_TRACE(testing::Message() << std::hex << k.pos_z);
    EXPECT_EQ(a.b.peek16(DIVISOR), k.divisor);
    EXPECT_EQ(a.b.peek16(QUOTIENT), k.quotient);
    EXPECT_EQ(a.b.peek16(SHRINK), k.shrink);
    EXPECT_EQ(c.d[4], k.d4);
    EXPECT_EQ(c.d[5], k.d5);
  }
}

TEST(ArmCarrier, StanceFollowsSelectorAndExtension) {
  struct Case {
    uint16_t mode, count, selector, timer, stance;
    uint16_t want_selector, want_stance, want_timer;
    uint32_t want_d0;
  } cases[] = {
      {0, 0, 2, 0xFFFF, 3, 2, 2, 29, 0xD0D00002},  // selector 2 swings 3 -> 2
      {0, 0, 2, 0xFFFF, 2, 2, 3, 29, 0xD0D00002},
      {0, 0, 1, 0xFFFF, 3, 1, 3, 19, 0xD0D00001},  // selector 1 holds 3
      {0, 0, 1, 0xFFFF, 1, 1, 2, 19, 0xD0D00001},
      {0, 0, 0, 0xFFFF, 0, 0, 0, 9, 0xD0D00000},   // not below 0
      {0, 0, 0, 0xFFFF, 2, 0, 1, 9, 0xD0D00000},
      {0, 0, 7, 0xFFFF, 2, 7, 1, 9, 0},            // a selector past 2 steps down, D0 cleared
      {0, 0, 1, 4, 1, 1, 1, 3, 0xD0D00000},        // timer running: only counted down
      {1, 8, 0, 0, 1, 1, 1, 0xFFFF, 0xD0D00001},   // extending past 7
      {1, 7, 0, 0, 1, 0, 1, 0xFFFF, 0xD0D00001},
      {2, 56, 1, 0, 1, 0, 1, 0xFFFF, 0xD0D00002},  // extended
      {3, 8, 1, 0, 1, 0, 1, 0xFFFF, 0xD0D00003},   // retracting at 8 or less
      {3, 9, 1, 0, 1, 1, 1, 0xFFFF, 0xD0D00003},
  };
  for (const Case &k : cases) {
    Arm a;
    for (uint32_t s = 0; s < 3; s++) a.b.rom16(STANCE_DELAYS + 2 * s, uint16_t(10 * (s + 1)));
    a.b.poke16(EXT_MODE, k.mode);
    a.b.poke16(EXT_COUNT, k.count);
    a.b.poke16(SELECTOR, k.selector);
    a.b.poke16(STANCE_TIMER, k.timer);
    a.b.poke16(STANCE, k.stance);
    const tvn_ctx_t c = a.run(Kr_08D6E2);
    SCOPED_TRACE(testing::Message() << k.mode << ' ' << k.count << ' ' << k.selector << ' ' << k.stance);
    EXPECT_EQ(a.b.peek16(SELECTOR), k.want_selector);
    EXPECT_EQ(a.b.peek16(STANCE), k.want_stance);
    EXPECT_EQ(a.b.peek16(STANCE_TIMER), k.want_timer);
    EXPECT_EQ(c.d[0], k.want_d0);
  }
}

TEST(ArmCarrier, PoseStepsOnceEveryEightCalls) {
  struct Case {
    uint16_t request, pose;
    std::vector<uint16_t> poses;  // after each of 17 calls
  } cases[] = {
      {1, 0, {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
      {0, 2, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case &k : cases) {
    Arm a;
    a.b.poke16(POSE_REQ, k.request);
    a.b.poke16(POSE, k.pose);
    for (size_t i = 0; i < k.poses.size(); i++) {
      a.run(Kr_08D78A);
      ASSERT_EQ(a.b.peek16(POSE), k.poses[i]) << "call " << i;
    }
    EXPECT_EQ(a.b.peek16(POSE_TIMER), 7);
  }
}

TEST(ArmCarrier, PhaseAdvancesByRomDurations) {
  Arm a;
  const uint16_t durations[] = {0, 3, 2, 9};
  for (uint32_t p = 0; p < 4; p++) a.b.rom16(PHASE_DURATIONS + 2 * p, durations[p]);
  a.b.poke16(UNFOLD, 90);
  // Phase 0 with its timer out: phase 1 for 3 frames, phase 2 for 2, then 3.
  const uint16_t phases[] = {1, 1, 1, 2, 2, 3, 3};
  for (uint16_t want : phases) {
    const uint16_t before = a.b.peek16(PHASE);
    const tvn_ctx_t c = a.run(Kr_08D7C6);
    EXPECT_EQ(a.b.peek16(PHASE), want);
    EXPECT_EQ(c.d[0], want != before ? 0xD0D00000u | want : 0xD0D0D0D0u);
  }
  EXPECT_EQ(a.b.peek16(PHASE_TIMER), 8);  // phase 3's duration less one, then left alone
  EXPECT_EQ(a.b.peek16(READY), 0x000F);
}

TEST(ArmCarrier, UnfoldStepsThenHoldsFinalPose) {
  Arm a;
  a.b.poke16(PHASE, 3);
  a.b.poke16(UPPER_AZ, 0x0100);
  a.b.poke16(FORE_AZ, 0x8000);
  a.b.poke16(UPPER_EL, 0xFFC0);
  a.b.poke16(FORE_EL, 0x1234);
  a.b.poke32(UPPER_LEN, 0x0000FFFF);
  a.b.poke32(FORE_LEN, 0x00100000);
  a.b.poke16(UNFOLD, 89);
  a.run(Kr_08D7C6);
  EXPECT_EQ(a.b.peek16(UPPER_AZ), 0xFFEF);  // wraps below 0
  EXPECT_EQ(a.b.peek16(FORE_AZ), 0x8000 - 22);
  EXPECT_EQ(a.b.peek16(UPPER_EL), 0x0031);
  EXPECT_EQ(a.b.peek16(FORE_EL), 0x1234 + 45);
  EXPECT_EQ(a.b.peek32(UPPER_LEN), 0x0000FFFFu + 29127);
  EXPECT_EQ(a.b.peek32(FORE_LEN), 0x00100000u + 23301);
  EXPECT_EQ(a.b.peek16(UNFOLD), 90);
  EXPECT_EQ(a.b.peek16(READY), 0x000C);
  EXPECT_EQ(a.b.peek32(PROGRESS), 0u);

  // From 90 on: the final pose every call, and the progress up by 0x4000
  // until its high word is 3 (12 calls from 0).
  for (int i = 0; i < 14; i++) {
    a.b.poke16(UPPER_AZ, 0x1111);
    a.run(Kr_08D7C6);
    EXPECT_EQ(a.b.peek32(PROGRESS), uint32_t(std::min(i + 1, 12)) * 0x4000) << i;
  }
  EXPECT_EQ(a.b.peek16(UPPER_AZ), 0x6000);
  EXPECT_EQ(a.b.peek16(FORE_AZ), 0xB800);
  EXPECT_EQ(a.b.peek16(UPPER_EL), 0x2800);
  EXPECT_EQ(a.b.peek16(FORE_EL), 0x1000);
  EXPECT_EQ(a.b.peek32(UPPER_LEN), 0x380000u);
  EXPECT_EQ(a.b.peek32(FORE_LEN), 0x380000u);
  EXPECT_EQ(a.b.peek16(UNFOLD), 90);
  EXPECT_EQ(a.b.peek16(READY), 0x000F);
}

// Table words for the geometry case, the sine and cosine entries of each
// angle distinct.
struct Lookup {
  uint32_t table;
  uint8_t angle;
  int16_t v;
};

TEST(ArmCarrier, GeometryOfBothSegments) {
  Arm a;
  const Lookup words[] = {
      {SINE, 0x28, 0x2000},  {COSINE, 0x28, 0x3000},  {COSINE, 0x60, -0x4000}, {SINE, 0x60, 0x2000},
      {SINE, 0x10, -0x1000}, {COSINE, 0x10, 0x4000},  {COSINE, 0xB8, 0x1000},  {SINE, 0xB8, -0x3000},
  };
  for (const Lookup &l : words) a.b.rom16(l.table + 2u * l.angle, uint16_t(l.v));
  a.b.poke32(UPPER_LEN, 0x0038ABCD);  // only the high words count
  a.b.poke32(FORE_LEN, 0x00381234);
  a.b.poke16(UPPER_EL, 0x28FF);
  a.b.poke16(UPPER_AZ, 0x6001);
  a.b.poke16(FORE_EL, 0x1080);
  a.b.poke16(FORE_AZ, 0xB8C0);
  a.b.poke8(PART_FLAGS, 0x0F);

  tvn_ctx_t c = a.b.context(0x08D86E);
  c.a[4] = REC;
  Want w;
  put32(w.writes, ELBOW_Z, 7168);
  put32(w.writes, ELBOW_X, uint32_t(-18432));
  put32(w.writes, ELBOW_Y, 15616);
  put32(w.writes, HAND_Z, 3584);
  put32(w.writes, HAND_X, uint32_t(-14848));
  put32(w.writes, HAND_Y, 4864);
  put32(w.writes, c.a[7] - 4, 0x08D914);  // the last lookup's return address
  w.regs[0] = 4864;
  w.regs[1] = low_byte(c.d[1], 0xB8);
  w.regs[2] = 14336;
  w.regs[8] = SINE;
  expect_call(a.b, Kr_08D86E, c, w);
}

TEST(ArmCarrier, GeometryEdges) {
  {  // zero lengths: elbow and hand at the shoulder whatever the angles
    Arm a;
    for (uint32_t i = 0; i < 320; i++) a.b.rom16(SINE + 2 * i, uint16_t(0x7FFF - 97 * i));
    a.b.poke16(UPPER_AZ, 0x3456);
    a.b.poke16(FORE_AZ, 0x9ABC);
    a.b.poke16(UPPER_EL, 0xDEF0);
    a.b.poke16(FORE_EL, 0x1357);
    a.b.poke8(PART_FLAGS, 0x0F);
    a.run(Kr_08D86E);
    EXPECT_EQ(a.b.peek32(ELBOW_X), uint32_t(-7680));
    EXPECT_EQ(a.b.peek32(HAND_X), uint32_t(-7680));
    EXPECT_EQ(a.b.peek32(ELBOW_Y), 10240u);
    EXPECT_EQ(a.b.peek32(HAND_Y), 10240u);
    EXPECT_EQ(a.b.peek32(ELBOW_Z), 0u);
    EXPECT_EQ(a.b.peek32(HAND_Z), 0u);
  }
  {  // the horizontal reaches are cut to their low words; negative products round down
    Arm a;
    a.b.rom16(COSINE, 0x7FFF);              // COS of elevation 0
    a.b.rom16(SINE, uint16_t(-1));          // SIN of elevation 0
    a.b.rom16(COSINE + 2 * 0x80, 0x4000);   // COS of azimuth 0x80
    a.b.rom16(SINE + 2 * 0x80, 0x0001);
    a.b.poke32(UPPER_LEN, 0x7FFF0000);
    a.b.poke32(FORE_LEN, 0x7FFF0000);
    a.b.poke16(UPPER_AZ, 0x8000);
    a.b.poke16(FORE_AZ, 0x8000);
    a.b.poke8(PART_FLAGS, 0x0F);
    const tvn_ctx_t c = a.run(Kr_08D86E);
    // r = (0x7FFF x 0x7FFF) >> 6 = 0xFFFC00, used as -1024.
    EXPECT_EQ(a.b.peek32(ELBOW_X), uint32_t(-1024 - 7680));
    EXPECT_EQ(a.b.peek32(ELBOW_Y), uint32_t(-1 + 10240));
    EXPECT_EQ(a.b.peek32(ELBOW_Z), uint32_t(-512));  // (0x7FFF x -1) >> 6
    EXPECT_EQ(a.b.peek32(HAND_X), uint32_t(-2048 - 7680));
    EXPECT_EQ(a.b.peek32(HAND_Z), uint32_t(-1024));
    EXPECT_EQ(c.d[2], 0x00FFFC00u);
  }
}

TEST(ArmCarrier, LinkAndAnchorRelease) {
  constexpr uint32_t PART0 = 0x410000, ANCHOR_REC = 0x410400;
  struct Case {
    uint8_t flags;
    uint16_t loss;
    uint16_t anchor_type;
    uint8_t released;     // bits 0-3 the parts signalled
    bool anchor_unlinked, anchor_signalled;
  } cases[] = {
      {0x03, 0, 109, 0x0C, false, false},   // hands kept, fixed points go, anchor stays
      {0x01, 0, 109, 0x0E, true, true},     // only the right hand: the anchor goes too
      {0x08, 3, 109, 0x07, true, true},
      {0x00, 0, 109, 0x0F, false, false},   // nothing wanted: every link, but the anchor stays
      {0x0F, 4, 109, 0x0F, true, true},     // losses past 3 release everything
      {0xF1, 0, 109, 0x0E, true, true},     // only the low four bits count
      {0x04, 0, 108, 0x0B, true, false},    // an anchor of another type is only unlinked
      {0x0F, 0xFFFF, 109, 0x00, false, false},  // a negative count is not a loss
  };
  for (const Case &k : cases) {
    Arm a;
    for (uint32_t i = 0; i < 4; i++) {
      a.b.fill(PART0 + 0x100 * i, 0x100, 0);
      a.b.poke32(LINKS + 4 * i, PART0 + 0x100 * i);
    }
    a.b.fill(ANCHOR_REC, 0x100, 0);
    a.b.poke16(ANCHOR_REC, k.anchor_type);
    a.b.poke32(ANCHOR, ANCHOR_REC);
    a.b.poke16(PART_WORD, uint16_t(0xA500 | k.flags));
    a.b.poke16(LOSS, k.loss);
    const tvn_ctx_t c = a.run(Kr_08D86E);
    SCOPED_TRACE(testing::Message() << std::hex << int(k.flags) << ' ' << k.loss);
    for (uint32_t i = 0; i < 4; i++) {
      const bool gone = k.released >> i & 1;
      EXPECT_EQ(a.b.peek8(PART0 + 0x100 * i + 67), gone ? 1 : 0) << i;
      EXPECT_EQ(a.b.peek32(LINKS + 4 * i), gone ? 0xFFFFFFFFu : PART0 + 0x100 * i) << i;
    }
    EXPECT_EQ(a.b.peek32(ANCHOR), k.anchor_unlinked ? 0xFFFFFFFFu : ANCHOR_REC);
    EXPECT_EQ(a.b.peek8(ANCHOR_REC + 67), k.anchor_signalled ? 1 : 0);
    // The anchor test leaves the part word in D0's low word; losses skip it.
    const bool tested = int16_t(k.loss) <= 3;
    EXPECT_EQ(c.d[0] & 0xFFFF, tested ? uint32_t(0xA500 | (k.flags & 0x0F)) : a.b.peek32(HAND_Y) & 0xFFFF);
  }
}

TEST(ArmCarrier, ExtensionCounter) {
  struct Case {
    uint16_t mode, count, want_mode, want_count;
    uint32_t d1;
  } cases[] = {
      {1, 55, 2, 56, 0xD0D00001},  // extended
      {1, 10, 1, 11, 0xD0D00001},
      {3, 1, 0, 0, 0xD0D0FFFF},    // retracted
      {3, 30, 3, 29, 0xD0D0FFFF},
      {3, 0, 0, 0, 0xD0D0FFFF},
      {2, 56, 2, 56, 0xD0D0D0D1},  // not moving
      {0, 12, 0, 12, 0xD0D0D0D1},
      {1, 0xFFF0, 0, 0, 0xD0D00001},  // negative counts clamp to 0
  };
  for (const Case &k : cases) {
    Arm a;
    a.b.poke16(EXT_MODE, k.mode);
    a.b.poke16(EXT_COUNT, k.count);
    const tvn_ctx_t c = a.run(Kr_08DA0E);
    SCOPED_TRACE(testing::Message() << k.mode << ' ' << k.count);
    EXPECT_EQ(a.b.peek16(EXT_MODE), k.want_mode);
    EXPECT_EQ(a.b.peek16(EXT_COUNT), k.want_count);
    EXPECT_EQ(c.d[0], 0xD0D00000u | k.mode);
    EXPECT_EQ(c.d[1], k.d1);
  }
}

TEST(ArmCarrier, BeatsRunOnceThenCycle) {
  Arm a;
  const uint8_t lengths[] = {9, 1, 2, 1, 1, 2, 1};
  for (uint32_t i = 0; i < 7; i++) a.b.rom8(BEAT_LENGTHS + i, lengths[i]);
  a.b.poke8(BEAT_B, 5);
  a.b.poke8(BEAT_B + 1, 1);  // one frame before its reload
  // Pair A from index 0: 1 (1 frame), 2 (2), 3 (1), 4 (1), 5 (2), 6 (1), then 3.
  const uint8_t a_index[] = {1, 2, 2, 3, 4, 5, 5, 6, 3, 4};
  const uint8_t b_index[] = {5, 6, 3, 4, 5, 5, 6, 3, 4, 5};
  for (size_t i = 0; i < std::size(a_index); i++) {
    const tvn_ctx_t c = a.run(Kr_08DA52);
    ASSERT_EQ(a.b.peek8(BEAT_A), a_index[i]) << i;
    ASSERT_EQ(a.b.peek8(BEAT_B), b_index[i]) << i;
    if (i == 0) {
      EXPECT_EQ(c.d[0], 1u);  // only A reloaded
    }
    if (i == 1) {
      EXPECT_EQ(c.d[0], 6u);  // both: B's index last
    }
  }
}

TEST(ArmCarrier, SideLevelsFollowRequests) {
  struct Case {
    uint16_t requests;
    uint8_t left, left_timer, right, right_timer;
    uint8_t want_left, want_left_timer, want_right, want_right_timer;
  } cases[] = {
      {0x0001, 2, 0xFF, 2, 0xFF, 1, 1, 3, 1},  // left lowered, right raised
      {0x0100, 0, 0xFF, 0, 0xFF, 1, 1, 0, 1},
      {0x0101, 4, 0x80, 4, 0xFF, 4, 1, 4, 1},  // held at 4
      {0x0001, 5, 0xFF, 5, 0xFF, 5, 0xFE, 5, 0xFE},  // gone sides: only the timers run
      {0x0101, 1, 0x00, 1, 0x02, 1, 0xFF, 1, 0x01},  // timers not yet out
  };
  for (const Case &k : cases) {
    Arm a;
    a.b.poke16(SIDE_REQ, k.requests);
    a.b.poke8(LEFT_LEVEL, k.left);
    a.b.poke8(LEFT_TIMER, k.left_timer);
    a.b.poke8(RIGHT_LEVEL, k.right);
    a.b.poke8(RIGHT_TIMER, k.right_timer);
    const tvn_ctx_t c = a.run(Kr_08DAAC);
    SCOPED_TRACE(testing::Message() << std::hex << k.requests << ' ' << int(k.left) << ' ' << int(k.right));
    EXPECT_EQ(a.b.peek8(LEFT_LEVEL), k.want_left);
    EXPECT_EQ(a.b.peek8(LEFT_TIMER), k.want_left_timer);
    EXPECT_EQ(a.b.peek8(RIGHT_LEVEL), k.want_right);
    EXPECT_EQ(a.b.peek8(RIGHT_TIMER), k.want_right_timer);
    EXPECT_EQ(c.d[0], 0xD0D00000u | (k.requests >> 8));
  }
}

TEST(ArmCarrier, SideLevelStepsEveryThirdCall) {
  Arm a;
  a.b.poke16(SIDE_REQ, 0x0001);
  a.b.poke8(RIGHT_TIMER, 0xFF);
  const uint8_t levels[] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4};
  for (uint8_t want : levels) {
    a.run(Kr_08DAAC);
    ASSERT_EQ(a.b.peek8(RIGHT_LEVEL), want);
  }
}

}  // namespace
