// The debris cloud's pieces (finding, placing, the screen test and the
// zoom), its group entry, the effect parameters and the effect objects'
// set-up: puff, flash and ground mark.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/ground_vehicle_fixture.h"

namespace {

using ground_vehicle::REC;
using ground_vehicle::Vehicle;

// The cases run native routines on a board built by Vehicle, whose object record at REC doubles as
// a cloud with sixteen 16-byte pieces or as a single effect object. A case first pokes positions,
// random bits and flags, then calls a routine by its entry address, and last reads memory and the
// registers kept in out. Positions are 24.8 fixed point: z shifted right by 8 plus 256 is the
// depth divisor, so z = 0 divides by 256 and yields whole pixels. Draw requests are read back from
// the depth list, whose count word is -1 when empty.
constexpr uint32_t TYPE = REC, STATE = REC + 4, POS_X = REC + 8, POS_Y = REC + 12, POS_Z = REC + 16;
constexpr uint32_t VEL_X = REC + 24, VEL_Y = REC + 28, HIT_POINTS = REC + 54, VARIANT = REC + 67;
constexpr uint32_t LAYER_X = REC + 72, LAYER_Y = REC + 74, SIZE = REC + 96, GROWTH = REC + 100;
constexpr uint32_t PIECES = REC + 128;
constexpr uint32_t RNG = 0x4000F6, PARITY = 0x40009E, SCROLL_DY = 0x4056B4, CAMERA_X = 0x405698;
constexpr uint32_t CAMERA = 0x00400000;  // the quiet world's camera x

// Sixteen pieces fill +128 to +383, so piece(16) would be REC + 384, the address a search leaves
// in A0 when it runs off the end.
uint32_t piece(unsigned k) { return PIECES + 16 * k; }

// A cloud whose pieces are all active except those in `free_mask`.
struct Cloud : Vehicle {
  // Bit k of free_mask frees piece k. A free piece has 0xFFFFFFFF as its first long and an active
  // one 0; the rest is filled with 0x11, so a field that a routine leaves alone can be told from a
  // written zero.
  explicit Cloud(uint16_t free_mask = 0) {
    RoutineBoard &r = board();
    for (unsigned k = 0; k < 16; k++) {
      r.fill(piece(k), 16, 0x11);
      r.poke32(piece(k), free_mask >> k & 1 ? 0xFFFFFFFF : 0);
    }
    // The word at +2 turns the random bits, so it is cleared here to let a case's random long be
    // read byte by byte.
    r.poke16(REC + 2, 0);
    r.poke32(POS_X, CAMERA);
    r.poke32(POS_Y, 0);
    r.poke32(POS_Z, 0);
  }
  // Shift words 32 take every offset to 0: the piece lies at the cloud.
  int place(uint32_t sx = 32, uint32_t sy = 32, uint32_t sz = 32) {
    // D2, D3 and D4 carry the shift words for x, y and z. The registers are kept in out even when
    // the call fails, so a case has to check the return code first.
    tvn_ctx_t c = board().context(0x09C2A6);
    c.a[4] = REC;
    c.d[2] = sx, c.d[3] = sy, c.d[4] = sz;
    const int rc = board().call(Kr_09C2A6, c).rc;
    out = c;
    return rc;
  }
};

// ---- Pieces -------------------------------------------------------------------------

TEST(DebrisCloudPieces, FindsTheFirstActivePiece) {
  // D0 is all ones when an active piece is found and 0 when there is none. Mask 0x00FF frees
  // pieces 0 to 7, so the search stops at piece 8.
  const struct {
    uint16_t free_mask;
    uint32_t d0, a0;
  } cases[] = {{0, 0xFFFFFFFF, piece(0)}, {0x00FF, 0xFFFFFFFF, piece(8)},
               {0x7FFF, 0xFFFFFFFF, piece(15)}, {0xFFFF, 0, REC + 384}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.free_mask);
    Cloud t(k.free_mask);
    ASSERT_EQ(t.run(Kr_09C28C, 0x09C28C), 0);
    EXPECT_EQ(t.out.d[0], k.d0);
    EXPECT_EQ(t.out.a[0], k.a0);
  }
}

// An offset is byte x 256 - 32640, then shifted. The x byte is bits 8 to 15 of the random long and
// the y byte bits 16 to 23: 0x00038000 has x byte 0x80, giving 32768 - 32640 = 128, and y byte 3.
// A negative shift word turns the shift to the right, and its negated value stays in D2: 0xFFFF
// becomes 1 and halves -32640 to -16320.
TEST(DebrisCloudPieces, PlacesTheFirstFreePieceAtARandomOffset) {
  const struct {
    uint32_t rng;
    uint32_t sx, sy;
    int32_t dx, dy;
    uint16_t sx_after;
  } cases[] = {
      {0x00000000, 0, 0, -32640, -32640, 0},      // bytes 0: the lowest offsets
      {0x00FFFF00, 0, 0, 32640, 32640, 0},        // bytes 255: the highest
      {0x00038000, 0, 0, 128, -32640 + 0x300, 0},  // steps of 256
      {0x00000000, 1, 0, -65280, -32640, 1},      // shifted left
      {0x00000000, 0xFFFF, 0, -16320, -32640, 1}, // right, the count kept positive
      {0x00000000, 0x40, 0, -32640, -32640, 0x40}, // 64: modulo 64, no shift
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << k.rng << " " << k.sx);
    Cloud t(0x0006);  // pieces 1 and 2 free
    RoutineBoard &b = t.board();
    b.poke32(RNG, k.rng);
    b.poke32(POS_Y, 0);
    // The widest offset here, 65280, divided by 1024 is under 64 pixels, so the screen test cannot
    // reject a piece and hide the offset being checked.
    b.poke32(POS_Z, 768 * 256);  // divisor 1024: every offset on the screen
    ASSERT_EQ(t.place(k.sx, k.sy, 32), 0);
    EXPECT_EQ(int32_t(b.peek32(piece(1) + 4)), int32_t(CAMERA) + k.dx);
    EXPECT_EQ(int32_t(b.peek32(piece(1) + 8)), k.dy);
    EXPECT_EQ(b.peek16(piece(1) + 12), 1024);
    EXPECT_EQ(b.peek16(piece(1)), 0) << "active";
    EXPECT_EQ(uint16_t(t.out.d[2]), k.sx_after);
    EXPECT_EQ(b.peek32(piece(2)), 0xFFFFFFFFu) << "one piece a call";
    EXPECT_EQ(t.out.a[0], piece(1));
    // The count starts at 15 for piece 0 and drops by one for each piece passed, so stopping at
    // piece 1 leaves 14.
    EXPECT_EQ(uint16_t(t.out.d[0]), 14) << "the count where the walk stopped";
  }
}

// The turn is to the right: 0x0000FF00 turned by 8 is 0x000000FF, which makes both bytes 0. A turn
// to the left would put 255 in the y byte and fail the second check.
TEST(DebrisCloudPieces, TheWordAtPlusTwoTurnsTheRandomBits) {
  Cloud t(1);
  t.board().poke16(REC + 2, 8 + 32);  // modulo 32: 8
  t.board().poke32(RNG, 0x0000FF00);   // x byte 255 unturned, 0 once turned
  ASSERT_EQ(t.place(0, 0, 32), 0);
  EXPECT_EQ(int32_t(t.board().peek32(piece(0) + 4)), int32_t(CAMERA) - 32640);
  EXPECT_EQ(int32_t(t.board().peek32(piece(0) + 8)), -32640);
}

// With z = 0 and the offsets shifted away, the cloud's position in pixels is the piece's own. The
// limits are inclusive, 120 across and 168 up and down, and a rejected piece keeps its free mark.
TEST(DebrisCloudPieces, OnlyPiecesOnTheScreenBecomeActive) {
  const struct {
    int32_t sx, sy;
    bool active;
  } cases[] = {{120, 0, true}, {121, 0, false}, {-120, 0, true}, {-121, 0, false},
               {0, 168, true}, {0, 169, false}, {0, -168, true}, {0, -169, false}};
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.sx << "," << k.sy);
    Cloud t(0x0003);
    RoutineBoard &b = t.board();
    b.poke32(POS_X, CAMERA + uint32_t(k.sx * 256));
    b.poke32(POS_Y, uint32_t(k.sy * 256));
    ASSERT_EQ(t.place(), 0);
    EXPECT_EQ(b.peek16(piece(0)), k.active ? 0 : 0xFFFF);
    EXPECT_EQ(b.peek32(piece(1)), 0xFFFFFFFFu) << "the next free piece is not tried";
  }
}

// The zooms fit 256 - 0x80000 / v, held at 0 from below: v = 4096 gives 256 - 128 = 128, and v =
// 17 would go negative and gives 0. Up to v = 16 the quotient exceeds a signed word and the result
// is 256. Where v is 0 or negative the piece stays free, and 0xFFFF is just the untouched half of
// its free mark.
TEST(DebrisCloudPieces, ZoomFollowsTheDepthDivisor) {
  const struct {
    uint16_t v;
    bool active;
    uint16_t zoom;
  } cases[] = {{0, false, 0xFFFF}, {0xFF00, false, 0xFFFF}, {1, true, 256}, {15, true, 256},
               {16, true, 256},   // 0x8000 does not fit the quotient either
               {17, true, 0},     {2047, true, 0}, {2048, true, 0}, {4096, true, 128}, {0x7FFF, true, 240}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.v);
    Cloud t(1);
    RoutineBoard &b = t.board();
    b.poke32(POS_X, CAMERA);
    // The inverse of the divisor rule, with v taken as signed so that 0xFF00 means -256. The
    // divisor is stored in the piece even when the piece is then rejected.
    b.poke32(POS_Z, uint32_t((int32_t(int16_t(k.v)) - 256) * 256));
    ASSERT_EQ(t.place(), 0);
    EXPECT_EQ(b.peek16(piece(0) + 12), k.v);
    EXPECT_EQ(b.peek16(piece(0)), k.active ? 0 : 0xFFFF);
    EXPECT_EQ(b.peek16(piece(0) + 2), k.zoom);
  }
}

TEST(DebrisCloudPieces, AllActivePlacesNothing) {
  Cloud t(0);
  tvn_ctx_t c = t.board().context(0x09C2A6);
  c.a[4] = REC;
  const CallResult r = t.board().call(Kr_09C2A6, c);
  ASSERT_EQ(r.rc, 0);
  // Writes at 0x41E000 and above are tolerated; one below it, where the cloud and the game's
  // variables lie, fails the case.
  for (const auto &[addr, v] : r.changed) EXPECT_GE(addr, 0x41E000u) << std::hex << addr << " written";
  EXPECT_EQ(c.a[0], REC + 384);
  // After sixteen active pieces the count has gone from 15 past 0 to -1.
  EXPECT_EQ(uint16_t(c.d[0]), 0xFFFF);
}

// ---- Group entry and parameters -------------------------------------------------------

TEST(DebrisCloudGroup, EntersTheDepthListWithItsDrawRoutine) {
  // The key is D0 shifted right by 8 with its sign, plus 256, in 16 bits: 0x12345 gives 0x123 +
  // 0x100 = 0x223, and 0xFFFFFE00 gives -2 + 256 = 254. A key of 0 is still entered, unlike in the
  // sprite emitters, which refuse it.
  const struct {
    uint32_t d0;
    uint16_t key;
  } cases[] = {{0x12345, 0x223}, {0, 256}, {0xFFFF0000, 0}, {0xFFFFFE00, 254}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.d0);
    Cloud t;
    RoutineBoard &b = t.board();
    depth_list::place(b, 4);
    tvn_ctx_t c = b.context(0x09C37E);
    c.a[4] = REC;
    c.d[0] = k.d0;
    ASSERT_EQ(b.call(Kr_09C37E, c).rc, 0);
    EXPECT_EQ(uint16_t(c.d[0]), k.key);
    EXPECT_EQ(c.a[0], 0x09C38Eu);
    EXPECT_EQ(b.peek16(depth_list::key_at(4) + 2), k.key);
    // The word 0xFFFF opens a group entry; the record at +6 and the routine at +12 are what its
    // drawing needs.
    EXPECT_EQ(b.peek16(depth_list::request_at(4)), 0xFFFF);
    EXPECT_EQ(b.peek32(depth_list::request_at(4) + 6), REC);
    EXPECT_EQ(b.peek32(depth_list::request_at(4) + 12), 0x09C38Eu);
  }
}

TEST(DebrisCloudGroup, EffectParametersReset) {
  Cloud t;
  ASSERT_EQ(t.run(Kr_09CA9C, 0x09CA9C), 0);
  RoutineBoard &b = t.board();
  EXPECT_EQ(b.peek16(0x40E918), 0);
  EXPECT_EQ(b.peek16(0x40E91A), 2048);
  EXPECT_EQ(b.peek16(0x40E91C), 2048);
  EXPECT_EQ(b.peek16(0x40E91E), 256);
  // A0 ends just past the four words.
  EXPECT_EQ(t.out.a[0], 0x40E920u);
}

// ---- Effect objects -------------------------------------------------------------------

TEST(EffectObjects, PuffGrowsAndIsDrawnOnlyOnEvenFrames) {
  // Set-up runs the first step as well. State, growth and the cleared hit points are the same for
  // both parities, while size and the request depend on the frame.
  for (uint16_t parity : {0, 1}) {
    SCOPED_TRACE(parity);
    Cloud t;
    RoutineBoard &b = t.board();
    b.poke8(VARIANT, 3);
    b.poke16(REC + 2, 0x000F);  // & 7 = 7
    b.poke16(PARITY, parity);
    b.poke16(HIT_POINTS, 5);
    b.poke32(VEL_X, 6400);
    b.poke32(VEL_Y, uint32_t(-640));
    b.poke32(POS_Y, 0x1000);
    b.poke32(SCROLL_DY, 16);
    ASSERT_EQ(t.run(Kr_09CAB0, 0x09CAB0), 0);
    EXPECT_EQ(b.peek16(HIT_POINTS), 0);
    EXPECT_EQ(b.peek32(STATE), 0x09D39Eu);
    EXPECT_EQ(b.peek32(GROWTH), 8192u + 7 * 256);
    const int16_t before = -1;
    if (parity) {
      EXPECT_EQ(b.peek32(SIZE), 0u);
      EXPECT_EQ(int16_t(b.peek16(depth_list::COUNT)), before) << "not drawn";
      continue;
    }
    // Growth is 8192 plus 256 for each unit of the low three bits at +2, here 9984. Size starts at
    // 0, so one step makes it equal to the growth.
    const uint32_t s = 8192 + 7 * 256;
    EXPECT_EQ(b.peek32(SIZE), s);
    // The speed gains a 64th of itself before the move: 6400 becomes 6500, and the position
    // advances by 6500.
    EXPECT_EQ(b.peek32(VEL_X), 6500u);
    EXPECT_EQ(b.peek32(VEL_Y), uint32_t(-650));
    EXPECT_EQ(b.peek32(POS_X), CAMERA + 6500);
    // The scroll of 16 counts twice, giving the 32.
    EXPECT_EQ(b.peek32(POS_Y), uint32_t(0x1000 - 650 + 32));
    EXPECT_EQ(int16_t(b.peek16(depth_list::COUNT)), 0);
    EXPECT_EQ(b.peek16(depth_list::request_at(-1) + 10), uint16_t(s >> 16)) << "frame";
    EXPECT_EQ(b.peek32(depth_list::request_at(-1) + 12), 0xC63CCu);
    EXPECT_EQ(uint16_t(t.out.d[3]), 178);
  }
}

TEST(EffectObjects, FlashGrowsAndIsDrawnOnlyOnOddFrames) {
  for (uint16_t parity : {0, 1}) {
    SCOPED_TRACE(parity);
    Cloud t;
    RoutineBoard &b = t.board();
    b.poke8(VARIANT, 4);
    b.poke16(PARITY, parity);
    b.poke32(POS_Y, 0x1000);
    b.poke32(SCROLL_DY, uint32_t(-16));
    ASSERT_EQ(t.run(Kr_09CAB0, 0x09CAB0), 0);
    EXPECT_EQ(b.peek32(STATE), 0x09D422u);
    if (!parity) {
      EXPECT_EQ(b.peek32(SIZE), 0u);
      EXPECT_EQ(int16_t(b.peek16(depth_list::COUNT)), -1) << "not drawn";
      continue;
    }
    EXPECT_EQ(b.peek32(SIZE), 8192u);
    // The scroll of -16 is doubled here too.
    EXPECT_EQ(b.peek32(POS_Y), 0x1000u - 32);
    EXPECT_EQ(int16_t(b.peek16(depth_list::COUNT)), 0);
    EXPECT_EQ(b.peek32(depth_list::request_at(-1) + 12), 0xC49C4u);
    EXPECT_EQ(uint16_t(t.out.d[4]), 97) << "(8192 >> 13) + 96";
  }
}

TEST(EffectObjects, GroundMarkGoesOntoTheLayerAndLeavesAtTheTop) {
  // The mark is freed below -247, yet the set-up still makes its request in that same call, so one
  // request is expected in all three cases.
  const struct {
    int32_t ground_y;
    bool freed;
  } cases[] = {{-247, false}, {-248, true}, {30, false}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.ground_y);
    Cloud t;
    RoutineBoard &b = t.board();
    b.poke8(VARIANT, 2);
    b.poke32(POS_X, 44);
    b.poke32(REC + 20, uint32_t(k.ground_y));  // layer scale 0, origin 0: taken whole
    ASSERT_EQ(t.run(Kr_09CAB0, 0x09CAB0), 0);
    EXPECT_EQ(b.peek16(LAYER_X), 44);
    EXPECT_EQ(int16_t(b.peek16(LAYER_Y)), k.ground_y);
    EXPECT_EQ(b.peek32(STATE), 0x09CBBAu);
    EXPECT_EQ(b.peek16(TYPE), k.freed ? 0 : 5);
    ASSERT_EQ(t.requests(), 1u);
    EXPECT_EQ(t.request(0).colour, 40);
    EXPECT_EQ(t.request(0).sprite, 0xC4A04u);
  }
  // Called directly, the later step returns 0 at -247 and -1 at -248.
  for (int16_t y : {-247, -248}) {
    Cloud t;
    t.board().poke16(LAYER_X, 0);
    t.board().poke16(LAYER_Y, uint16_t(y));
    EXPECT_EQ(t.run(Kr_09CBBA, 0x09CBBA), y < -247 ? -1 : 0) << y;
  }
}

TEST(EffectObjects, OtherVariantsAreTheInterpreters) {
  // Variants 2, 3 and 4 are set up natively in the cases above; for these the routine returns -1.
  for (uint8_t v : {0, 1, 5, 255}) {
    Cloud t;
    t.board().poke8(VARIANT, v);
    EXPECT_EQ(t.run(Kr_09CAB0, 0x09CAB0), -1) << int(v);
  }
}

}  // namespace
