// The beam: following its parent and growing within its bounds, flying on
// once released until it leaves them (its sounds stopped), the length cut
// into whole steps and a part step, and the points tested against the
// players; and the eight stored points of the point test beside it.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"

namespace {

// Runs native beam and point-test routines one call at a time on a simulated memory board and
// compares the words they leave behind. The beam tests start from a resting fixture, poke only
// what their case changes, run one frame and read position, reach, length and steps back.
// Positions and reaches are 24.8 fixed point, so 0x100 is one pixel. A routine returns 0 when it
// has carried the frame and -1 when it gives up. The point tests read a player's mark byte
// instead. Words are often filled with an odd pattern first, so that a write, or its absence,
// shows.
constexpr uint32_t BEAM = 0x414208, PARENT = 0x413C08;
constexpr uint32_t PLAYERS_IN_PLAY = 0x404B11, TARGETABLE = 0x404B12;
constexpr uint32_t PLAYER_1 = 0x404B14, PLAYER_2 = 0x404C14;
constexpr uint32_t BOUNDS = 0x427C6, SINE = 0x9EF6, COSINE = 0x9F76;
constexpr uint32_t DISTANCE_BYTE = 0xB9E1;  // of the two points' entry in the direction table
constexpr uint32_t SOUND_TABLE_PTR = 0x40F09C, SOUND_TABLE = 0x0C4000, STOP_HANDLERS = 0x0B580A;
constexpr uint32_t CHANNEL_FLAGS = 0x40F0A2, RING_INDEX = 0xC00480;
constexpr uint32_t ENTRY = 0x042684;

// REACH is the tip relative to POS. STEPS holds the number of whole steps less one, so -1 means
// none.
constexpr uint32_t POS_X = BEAM + 8, POS_Y = BEAM + 12, VEL_X = BEAM + 24, VEL_Y = BEAM + 28;
constexpr uint32_t LENGTH = BEAM + 110, STEPS = BEAM + 114, REACH_X = BEAM + 120, REACH_Y = BEAM + 124;
constexpr uint32_t STEP_X = BEAM + 128, STEP_Y = BEAM + 132, REST_X = BEAM + 136, REST_Y = BEAM + 140;
constexpr uint32_t ATTACHED = BEAM + 152, HAS_REST = BEAM + 154;
constexpr uint32_t ANCHOR_X = BEAM + 160, ANCHOR_Y = BEAM + 164, ANCHOR_OFFSET_X = BEAM + 168;
constexpr uint32_t ANCHOR_OFFSET_Y = BEAM + 172, HOLD = BEAM + 176;

// An attached beam at (0x1000, 0x2000) reaching 4 pixels along +x, heading
// 0 (cosine 0x4000: the part step is u whole pixels along x), inside the
// bounds -0x10000..0x10000 on both axes. The distance of its two points
// reads as `length`.
struct Beam {
  explicit Beam(uint8_t length = 10) {
    b.poke8(PLAYERS_IN_PLAY, 1);
    b.poke8(TARGETABLE, 0);
    // The bounds lie in the order minimum x, maximum x, minimum y, maximum y, so an odd k is a
    // maximum.
    for (uint32_t k = 0; k < 4; k++) b.rom32(BOUNDS + 4 * k, k & 1 ? 0x10000 : uint32_t(-0x10000));
    b.rom16(COSINE, 0x4000);
    b.rom16(SINE, 0);
    // The points 4 pixels apart: size class 1, entry (4 + 1) & ~1.
    b.rom8(DISTANCE_BYTE + 4, uint8_t(length / 2));
    b.poke16(BEAM, 61);
    b.poke32(BEAM + 4, ENTRY);
    b.poke32(POS_X, 0x1000);
    b.poke32(POS_Y, 0x2000);
    b.poke32(VEL_X, 0);
    b.poke32(VEL_Y, 0);
    b.poke16(BEAM + 56, 0);
    // With 0 here the beam keeps its own position; the parent test sets it to 1 to have the
    // position taken from the parent.
    b.poke8(BEAM + 67, 0);
    b.poke32(REACH_X, 0x400);
    b.poke32(REACH_Y, 0);
    b.poke16(ATTACHED, 1);
    b.poke16(HOLD, 0);
  }
  // Each call gets a fresh register context, so anything carried from one call to the next passes
  // through board memory. Pass `out` to see the recorded shared-memory writes too.
  int run(tvn_native_fn fn, CallResult *out = nullptr) {
    tvn_ctx_t c = b.context(ENTRY);
    c.a[4] = BEAM;
    CallResult r = b.call(fn, c);
    if (out) *out = r;
    return r.rc;
  }
  RoutineBoard b;
};

// For the three positive lengths the expected values are length - 1 cut into nines: 18 gives 17 =
// 9 + 8, so STEPS is 0 and the rest 8; 20 gives 19 = 2 * 9 + 1, so STEPS is 1 and the rest 1. The
// rest is stored in 24.8 along the heading.
TEST(BeamSteps, LengthCutIntoWholeStepsAndAPartStep) {
  const struct {
    const char *what;
    uint8_t length;  // as the distance routine reads it; 255: far apart
    int16_t steps;
    uint16_t has_rest;
    int32_t rest_x;
  } cases[] = {
      {"length 0: the position alone", 0, -1, 0, 0},
      {"length 10: one step, no rest", 10, 0, 0, 0},
      {"length 18: one step, a rest of 8", 18, 0, 1, 8 * 256},
      {"length 20: two steps and a rest of 1", 20, 1, 1, 256},
      {"far: no step, a rest of -1", 255, -1, 1, -256},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Beam t(k.length == 255 ? 0 : k.length);
    if (k.length == 255) t.b.poke32(REACH_X, 0x800000);  // 32768 pixels: too far to look up
    // Raises the maximum x so that the far case's tip, at 0x801000, still lies inside.
    t.b.rom32(BOUNDS + 4, 0x1000000);
    // Both rest words start dirty, so the cases without a rest also show that the routine clears
    // them.
    t.b.poke32(REST_X, 0x12345);
    t.b.poke32(REST_Y, 0x12345);
    ASSERT_EQ(t.run(Kr_042684), 0);
    EXPECT_EQ(t.b.peek16(LENGTH), k.length == 255 ? 0xFFFF : k.length);
    EXPECT_EQ(int16_t(t.b.peek16(STEPS)), k.steps);
    EXPECT_EQ(t.b.peek16(HAS_REST), k.has_rest);
    EXPECT_EQ(int32_t(t.b.peek32(REST_X)), k.rest_x);
    EXPECT_EQ(t.b.peek32(REST_Y), 0u);
  }
}

// The tip, position plus reach, is tested before it grows and the bounds themselves count as
// inside: at 0x10000 it still gains 0x30. One axis outside stops the growth on both.
TEST(BeamFrame, TipGrowsOnlyWhileInsideTheBounds) {
  const struct {
    const char *what;
    int32_t tip_x, tip_y;  // 24.8, with the beam at (0x1000, 0x2000)
    bool grows;
  } cases[] = {
      {"inside", 0x1400, 0x2000, true},
      {"at the maximum x", 0x10000, 0, true},
      {"beyond the maximum x", 0x10001, 0, false},
      {"at the minimum x", -0x10000, 0, true},
      {"beyond the minimum x", -0x10001, 0, false},
      {"at the maximum y", 0, 0x10000, true},
      {"beyond the maximum y", 0, 0x10001, false},
      {"beyond the minimum y", 0, -0x10001, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Beam t;
    t.b.poke32(REACH_X, uint32_t(k.tip_x - 0x1000));
    t.b.poke32(REACH_Y, uint32_t(k.tip_y - 0x2000));
    t.b.poke32(VEL_X, 0x30);
    t.b.poke32(VEL_Y, uint32_t(-0x50));
    ASSERT_EQ(t.run(Kr_042684), 0);
    EXPECT_EQ(t.b.peek32(REACH_X), uint32_t(k.tip_x - 0x1000 + (k.grows ? 0x30 : 0)));
    EXPECT_EQ(t.b.peek32(REACH_Y), uint32_t(k.tip_y - 0x2000 - (k.grows ? 0x50 : 0)));
    EXPECT_EQ(t.b.peek32(POS_X), 0x1000u) << "an attached beam stays";
    EXPECT_EQ(t.b.peek16(ATTACHED), 1);
  }
}

// The position is built in two sums: parent 0x3000 plus offset 0x100 gives the anchor 0x3100, and
// the anchor offset 0x10 gives 0x3110. This happens even when the parent's type word is 0. A beam
// released in this frame does not yet fly: its velocity still goes into the reach, and the
// position stays at 0x3110.
TEST(BeamFrame, FollowsItsParentUntilItIsGone) {
  const struct {
    const char *what;
    uint16_t parent_type, hold;
    uint8_t players;
    uint16_t attached;  // after the frame
    bool measured;      // the length and steps are worked out
  } cases[] = {
      {"parent alive", 5, 0, 1, 1, true},
      {"parent gone: released, but grows this frame", 0, 0, 1, 0, true},
      {"held: follows only", 5, 1, 1, 1, false},
      {"held and nobody in play: released", 5, 1, 0, 0, false},
      {"held, parent gone", 0, 1, 1, 0, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Beam t;
    t.b.poke8(PLAYERS_IN_PLAY, k.players);
    t.b.poke8(BEAM + 67, 1);
    t.b.poke32(BEAM + 96, PARENT);
    t.b.poke32(BEAM + 100, 0x100);
    t.b.poke32(BEAM + 104, uint32_t(-0x200));
    t.b.poke16(PARENT, k.parent_type);
    t.b.poke32(PARENT + 8, 0x3000);
    t.b.poke32(PARENT + 12, 0x4000);
    t.b.poke32(ANCHOR_OFFSET_X, 0x10);
    t.b.poke32(ANCHOR_OFFSET_Y, 0x20);
    t.b.poke16(HOLD, k.hold);
    t.b.poke32(VEL_X, 0x30);
    t.b.poke16(LENGTH, 0x7777);
    ASSERT_EQ(t.run(Kr_042684), 0);
    EXPECT_EQ(t.b.peek32(ANCHOR_X), 0x3100u);
    EXPECT_EQ(t.b.peek32(ANCHOR_Y), 0x3E00u);
    EXPECT_EQ(t.b.peek32(POS_X), 0x3110u);
    EXPECT_EQ(t.b.peek32(POS_Y), 0x3E20u);
    EXPECT_EQ(t.b.peek16(ATTACHED), k.attached);
    EXPECT_EQ(t.b.peek32(REACH_X), k.measured ? 0x430u : 0x400u);
    EXPECT_EQ(t.b.peek16(LENGTH), k.measured ? 10 : 0x7777);
  }
}

// The two stop codes' entries: kind 0 releases a channel, 1 does nothing,
// 2 has a handler no copy carries.
void stop_codes(RoutineBoard &b, uint8_t kind79, uint8_t kind78) {
  b.poke32(SOUND_TABLE_PTR, SOUND_TABLE);
  b.rom16(STOP_HANDLERS, 10);
  b.rom16(STOP_HANDLERS + 2, 114);
  b.rom16(STOP_HANDLERS + 4, 40);
  const struct {
    uint16_t code;
    uint8_t kind, channel;
  } entries[] = {{79, kind79, 5}, {78, kind78, 6}};
  for (const auto &e : entries) {
    const uint32_t at = 0x0C5000 + 16u * e.code;
    b.rom32(SOUND_TABLE + 4u * e.code, at);
    b.rom8(at, e.kind);
    b.rom8(at + 1, e.channel);
    b.poke8(CHANNEL_FLAGS + e.channel, e.channel);
  }
  b.shared16(RING_INDEX, 0);
}

std::vector<uint8_t> ring_bytes(const CallResult &r) {
  std::vector<uint8_t> v;
  // Drops the writes to the ring index itself and keeps the packet bytes in the order they were
  // written.
  for (const auto &[addr, value] : r.mmio)
    if (addr < RING_INDEX) v.push_back(value);
  return v;
}

// A released beam is tested after its move, and the edge is inside: 0xFF00 + 0x100 = 0x10000
// stays, 0xFF01 + 0x100 leaves. Each released channel puts two packets in the ring, each opening
// with its own byte count. When either stop cannot be carried the ring must stay empty, even if
// the other one could have been sent.
TEST(BeamFrame, ReleasedFliesOnAndIsRemovedOutsideTheBounds) {
  const struct {
    const char *what;
    int32_t x;  // before the move of 0x100
    uint8_t kind79, kind78;
    int rc;
    bool removed;
    std::vector<uint8_t> ring;
  } cases[] = {
      {"inside", 0xFE00, 0, 0, 0, false, {}},
      {"reaches the edge", 0xFF00, 0, 0, 0, false, {}},
      {"leaves: both channels released, 79 first", 0xFF01, 0, 0, 0, true,
       {4, 0x86, 5, 0, 3, 0x82, 5, 4, 0x86, 6, 0, 3, 0x82, 6}},
      {"leaves, first stop does nothing", 0xFF01, 1, 0, 0, true, {4, 0x86, 6, 0, 3, 0x82, 6}},
      {"second stop not carried: gives up before any packet", 0xFF01, 0, 2, -1, false, {}},
      {"first stop not carried", 0xFF01, 2, 0, -1, false, {}},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Beam t;
    stop_codes(t.b, k.kind79, k.kind78);
    t.b.poke16(ATTACHED, 0);
    t.b.poke32(POS_X, uint32_t(k.x));
    t.b.poke32(VEL_X, 0x100);
    t.b.poke32(REACH_X, 0);
    t.b.rom8(DISTANCE_BYTE, 3);  // the tip on the position: length 6
    t.b.poke16(LENGTH, 0x7777);
    CallResult r;
    ASSERT_EQ(t.run(Kr_042684, &r), k.rc);
    EXPECT_EQ(ring_bytes(r), k.ring);
    if (k.rc < 0) continue;
    EXPECT_EQ(t.b.peek16(BEAM) == 0, k.removed);
    EXPECT_EQ(t.b.peek32(POS_X), uint32_t(k.x + 0x100));
    EXPECT_EQ(t.b.peek16(LENGTH), k.removed ? 0x7777 : 6) << "measured only while it stays";
  }
}

// ---- Point tests -----------------------------------------------------------------------

// Player 1's point box one pixel square at (px, py) whole pixels: whether
// the test reached that pixel.
bool hits_pixel(RoutineBoard &b, tvn_native_fn fn, int32_t px, int32_t py) {
  b.poke8(TARGETABLE, 1);
  // The box holds minimum x, maximum x, minimum y and maximum y; 256 is one pixel in 24.8.
  const uint32_t box = PLAYER_1 + 80;
  b.poke32(box, uint32_t(px * 256));
  b.poke32(box + 4, uint32_t(px * 256 + 256));
  b.poke32(box + 8, uint32_t(py * 256));
  b.poke32(box + 12, uint32_t(py * 256 + 256));
  // Cleared first, so that a mark of 0x80 can only come from this call.
  b.poke8(PLAYER_1 + 40, 0);
  tvn_ctx_t c = b.context(0x0427D6);
  c.a[4] = BEAM;
  EXPECT_EQ(b.call(fn, c).rc, 0);
  return b.peek8(PLAYER_1 + 40) == 0x80;
}

TEST(BeamPointTest, PositionStepsAndPartStepInWholePixels) {
  // The beam at (10.5, 20.75) pixels; steps of (3.75, -1.5) pixels, the
  // rest (0.5, 0.5) beyond the last.
  const struct {
    const char *what;
    int16_t steps;
    uint16_t has_rest;
    int32_t px, py;
    bool hit;
  } cases[] = {
      {"the position", -1, 0, 10, 20, true},
      {"no step point with steps -1", -1, 0, 13, 19, false},
      {"first step: cursor (3.75, -1.5) cut to (3, -2)", 0, 0, 13, 18, true},
      {"second step: (7.5, -3) cut to (7, -3)", 1, 0, 17, 17, true},
      {"no second step with steps 0", 0, 0, 17, 17, false},
      {"the rest: (8, -2.5) cut to (8, -3)", 1, 1, 18, 17, true},
      {"no rest point without the flag", 1, 0, 18, 17, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Beam t;
    t.b.poke32(POS_X, 0x0A80);
    t.b.poke32(POS_Y, 0x14C0);
    t.b.poke16(STEPS, uint16_t(k.steps));
    t.b.poke32(STEP_X, 0x03C0);
    t.b.poke32(STEP_Y, uint32_t(-0x0180));
    t.b.poke16(HAS_REST, k.has_rest);
    t.b.poke32(REST_X, 0x80);
    t.b.poke32(REST_Y, 0x80);
    EXPECT_EQ(hits_pixel(t.b, Kr_0427D6, k.px, k.py), k.hit);
    if (k.steps >= 0) {
      // The stored cursor ends at the last whole step: with STEPS 1 it is 0x780, whether or not a
      // rest point followed.
      EXPECT_EQ(t.b.peek32(BEAM + 144), uint32_t(0x03C0 * (k.steps + 1)));
    }
  }
}

// Here the record is read as eight x, y pairs from offset 128 on. The ninth round, hit = 8, has no
// matching point and must leave the mark at 0.
TEST(StoredPointTest, EveryOneOfTheEightPoints) {
  for (unsigned hit = 0; hit < 9; hit++) {
    SCOPED_TRACE(hit);
    RoutineBoard b;
    for (uint32_t k = 0; k < 8; k++) {
      b.poke32(BEAM + 128 + 8 * k, 0x100 * (k + 1));
      // Points other than `hit` are pushed 0x8000 away in y, so a hit can come from one point
      // alone.
      b.poke32(BEAM + 132 + 8 * k, 0x100 * (k + 1) + (k == hit ? 0 : 0x8000));
    }
    // Player 2's box at point `hit`, player 1's nowhere near.
    b.poke32(PLAYER_1 + 80, 0x7FFF0000);
    b.poke32(PLAYER_1 + 84, 0x7FFF0000);
    b.poke8(PLAYER_2 + 40, 0);
    const int32_t p = int32_t(0x100 * (hit + 1));
    // Both players can be hit here, so the test must go on to player 2 after missing player 1.
    b.poke8(TARGETABLE, 3);
    const uint32_t box = PLAYER_2 + 80;
    b.poke32(box, uint32_t(p));
    b.poke32(box + 4, uint32_t(p + 1));
    b.poke32(box + 8, uint32_t(p));
    b.poke32(box + 12, uint32_t(p + 1));
    tvn_ctx_t c = b.context(0x042F50);
    c.a[4] = BEAM;
    ASSERT_EQ(b.call(Kr_042F50, c).rc, 0);
    EXPECT_EQ(b.peek8(PLAYER_2 + 40), hit < 8 ? 0x80 : 0);
  }
}

}  // namespace
