// The player's drawing: ship, sight with its lock box, muzzle flash and the
// destruction script.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

constexpr uint32_t P1 = 0x404B14, P2 = 0x404C14;
constexpr uint32_t X = 8, Y = 12, Z = 16, SCREEN_X = 36, SCREEN_Y = 38, HIT_FLAG = 40, SIGHT = 96;
constexpr uint32_t BANK = 136, MUZZLE = 160, WRECK = 164, EXTENT = 176;
constexpr uint32_t LIST_A = 0x406338, LIST_B = 0x4065BE, LIST_C = 0x406664;
// Each list starts with a long that points at its next free request, followed by a word at + 4. A
// request takes 20 bytes, so one drawn image moves the pointer from B_AT to B_AT + 20.
constexpr uint32_t A_AT = 0x406340, B_AT = 0x4065C4, C_AT = 0x40666A;
constexpr uint32_t CAMERA_X = 0x405698, CAMERA_DY = 0x4056AC, SINE = 0x9EF6;
constexpr uint32_t DEPTH_COUNT = 0x4056E6, DEPTH_KEYS = 0x4056E8, DEPTH_REQUESTS = 0x4056EC;

// Player rec at x' = 0x20 and y' given, sight out, nothing flashing; the
// ground image skipped (parity), the lists empty.
tvn_ctx_t drawing(RoutineBoard &b, uint32_t rec, int32_t y_pixels) {
  b.poke16(rec, rec == P2);
  b.poke16(rec + 2, 1);
  b.poke16(0x40009E, 0);
  b.poke32(CAMERA_X, 0x1000);
  // Less the camera's 0x1000 this leaves 0x2000, which is pixel 0x20 at depth 0. Y is likewise
  // held in 256ths of a pixel.
  b.poke32(rec + X, 0x3000);
  b.poke32(rec + Y, uint32_t(y_pixels * 256));
  b.poke32(rec + Z, 0);
  b.poke8(rec + HIT_FLAG, 0);
  b.poke32(rec + BANK, 0x00018000);
  b.poke16(rec + MUZZLE, 0xFFFF);
  b.poke32(rec + WRECK, 0xFFFFFFFF);
  b.poke16(rec + EXTENT, 768);
  b.poke16(0x402306, 0);
  for (auto [list, at] : {std::pair{LIST_A, A_AT}, {LIST_B, B_AT}, {LIST_C, C_AT}}) {
    b.poke32(list, at);
    b.poke16(list + 4, 0xFFFF);
  }
  // A straight ramp instead of a real sine, so the result tells which entry was read: sine[54] is
  // 5400. The largest, 25500, still fits a signed word.
  for (uint32_t k = 0; k < 256; k++) b.rom16(SINE + 2 * k, uint16_t(int16_t(k * 100)));
  tvn_ctx_t c = b.context(0x025F2C);
  c.a[4] = rec;
  c.d[3] = 0x0000000C;
  return c;
}

struct Request {
  uint16_t zoom, colour, x, y, frame;
  uint32_t definition, draw;
};

// Checks all 20 bytes of a request: six words, the first of them 0, then the two longs.
void expect_request(RoutineBoard &b, uint32_t at, const Request &r) {
  EXPECT_EQ(b.peek16(at), 0);
  EXPECT_EQ(b.peek16(at + 2), r.zoom);
  EXPECT_EQ(b.peek16(at + 4), r.colour);
  EXPECT_EQ(b.peek16(at + 6), r.x);
  EXPECT_EQ(b.peek16(at + 8), r.y);
  EXPECT_EQ(b.peek16(at + 10), r.frame);
  EXPECT_EQ(b.peek32(at + 12), r.definition);
  EXPECT_EQ(b.peek32(at + 16), r.draw);
}

TEST(ShipDrawing, ShipAndSightAheadOfIt) {
  // The index into the ramp is screen_y - 10, at most 64: screen_y 64 gives 114 + (5400 >> 9) =
  // 124. At screen_y 0 the sight is at 104, the same 104 pixels further down as at 10. The high
  // byte of extent is the frame, and its low byte picks the zoom in thirds: 0x55 still gives 0,
  // 0xAA gives 32 and 0xAB gives 64.
  struct Case {
    const char *what;
    uint32_t rec;
    int32_t y;
    int16_t sight_y;
    uint16_t extent, sight_frame, zoom;
    uint8_t hit;
    uint16_t colour;
  } cases[] = {
      {"screen_y 10 puts the sight at 114", P1, 10, 114, 768, 3, 0, 0, 0x0C},
      {"screen_y 11 bends it by sine[1]", P1, 11, 114 + (100 >> 9), 768, 3, 0, 0, 0x0C},
      {"screen_y 64 uses sine[54]", P2, 64, int16_t(114 + (5400 >> 9)), 0x0255, 2, 0, 0, 0x0C},
      {"from screen_y 74 on the index stays 64", P1, 200, int16_t(114 + (6400 >> 9)), 0x01AA, 1, 32, 0, 0x0C},
      {"a blinking ship, zoom 64", P1, 0, 104, 0x02AB, 2, 64, 0x20, 2},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    tvn_ctx_t c = drawing(b, k.rec, k.y);
    b.poke16(k.rec + EXTENT, k.extent);
    b.poke8(k.rec + HIT_FLAG, k.hit);
    ASSERT_EQ(b.call(Kr_025F2C, c).rc, 0);
    expect_request(b, B_AT, {0, k.colour, 0x20, uint16_t(k.y), 4, 0xC0000, 0x32446});
    EXPECT_EQ(b.peek16(k.rec + SCREEN_X), 0x20);
    EXPECT_EQ(b.peek16(k.rec + SCREEN_Y), uint16_t(k.y));
    // Player 2's sight frames follow player 1's four, so its case with frame 2 expects 6.
    expect_request(b, C_AT, {k.zoom, 6, 0x20, uint16_t(k.sight_y), uint16_t(k.sight_frame + (k.rec == P2 ? 4 : 0)),
                             0xC010E, 0x3247C});
    // The box is stored as left, right, top, bottom, ten pixels either side of the sight. It
    // follows the bent sight position, not the ship's.
    const int16_t box[] = {0x20 - 10, 0x20 + 10, int16_t(k.sight_y - 10), int16_t(k.sight_y + 10)};
    for (uint32_t i = 0; i < 4; i++) EXPECT_EQ(int16_t(b.peek16(k.rec + SIGHT + 2 * i)), box[i]) << i;
    EXPECT_EQ(b.peek32(LIST_A), A_AT) << "no muzzle flash";
  }
}

TEST(ShipDrawing, AFullSightListLeavesABoxNoTargetOverlaps) {
  RoutineBoard b;
  tvn_ctx_t c = drawing(b, P1, 20);
  // The pointer stands 0x500 bytes past C_AT, which is 64 requests of 20 bytes. The box is still
  // written, but around 2047 on both axes: 2047 - 10 = 2037 and 2047 + 10 = 2057.
  b.poke32(LIST_C, 0x406B6A);
  ASSERT_EQ(b.call(Kr_025F2C, c).rc, 0);
  const uint16_t box[] = {2037, 2057, 2037, 2057};
  for (uint32_t i = 0; i < 4; i++) EXPECT_EQ(b.peek16(P1 + SIGHT + 2 * i), box[i]) << i;
}

TEST(ShipDrawing, NoSightWhileTheControlsAreHeldWithTheSightOut) {
  RoutineBoard b;
  tvn_ctx_t c = drawing(b, P1, 20);
  b.poke16(0x402306, 0x8000);
  // A marker in the box's first two words: with no sight drawn, they must come through unchanged.
  b.poke32(P1 + SIGHT, 0x12345678);
  ASSERT_EQ(b.call(Kr_025F2C, c).rc, 0);
  EXPECT_EQ(b.peek32(LIST_C), C_AT);
  EXPECT_EQ(b.peek32(P1 + SIGHT), 0x12345678u);
}

TEST(ShipDrawing, MuzzleFlashFramesByShotStrength) {
  // The frame is twice the strength plus the flash counter: 2 * 2 + 0 = 4, and with 9 cut to 5, 2
  // * 5 + 1 = 11. The counter goes from 0 to 1 to 2, and the call that finds 2 puts it back to
  // 0xFFFF, so one flash is drawn twice.
  struct Case {
    const char *what;
    uint16_t flash;
    uint8_t level;
    bool drawn;
    uint16_t frame, after;
  } cases[] = {
      {"frame 0 at level 2", 0, 2, true, 4, 1},
      {"frame 1, strength capped at 5", 1, 9, true, 11, 2},
      {"a stale 2 is reset without drawing", 2, 0, false, 0, 0xFFFF},
      {"idle", 0xFFFF, 0, false, 0, 0xFFFF},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    tvn_ctx_t c = drawing(b, P1, 20);
    b.poke16(P1 + MUZZLE, k.flash);
    b.poke8(P1 + 130, k.level);
    ASSERT_EQ(b.call(Kr_025F2C, c).rc, 0);
    EXPECT_EQ(b.peek16(P1 + MUZZLE), k.after);
    EXPECT_EQ(b.peek32(LIST_A), k.drawn ? A_AT + 20 : A_AT);
    if (k.drawn) expect_request(b, A_AT, {0, 16, 0x20, 20, k.frame, 0xC00DC, 0x32446});
  }
}

TEST(ShipDrawing, FlyingInDrawsOnlyTheShipInDepth) {
  RoutineBoard b;
  tvn_ctx_t c = drawing(b, P1, 20);
  b.poke8(P1 + HIT_FLAG, 0x40);
  b.poke32(P1 + Z, 0x100);  // d = 257
  b.poke16(P1 + MUZZLE, 0);
  b.poke32(P1 + SIGHT, 0x12345678);
  // 0xFFFF is the empty depth list: the first entry makes the count 0, and its key goes to the
  // second word of the key area.
  b.poke16(DEPTH_COUNT, 0xFFFF);
  b.poke32(DEPTH_KEYS, 0x405700);
  b.poke32(DEPTH_REQUESTS, 0x405800);
  ASSERT_EQ(b.call(Kr_025F2C, c).rc, 0);
  EXPECT_EQ(b.peek16(DEPTH_COUNT), 0);
  EXPECT_EQ(b.peek16(0x405702), 257);
  // Dividing by 257 gives x = 31 and, on the next line, y = 19, each one less than the 32 and 20
  // at depth 0, so a position left undivided would fail.
  EXPECT_EQ(b.peek16(0x405800 + 6), 0x2000 / 257);
  EXPECT_EQ(b.peek16(0x405800 + 8), 20 * 256 / 257);
  EXPECT_EQ(b.peek32(0x405800 + 16), 0x3247Cu);
  EXPECT_EQ(b.peek16(P1 + SCREEN_X), 0x2000 / 257);
  EXPECT_EQ(b.peek32(LIST_B), B_AT);
  EXPECT_EQ(b.peek32(LIST_C), C_AT);
  EXPECT_EQ(b.peek32(LIST_A), A_AT);
  EXPECT_EQ(b.peek32(P1 + SIGHT), 0x12345678u) << "the lock box keeps its old value";
  EXPECT_EQ(b.peek16(P1 + MUZZLE), 0);
}

TEST(ShipDrawing, DestructionScriptOneByteAFrame) {
  // The script moves on by a byte whether or not the byte draws, and a drawn byte is itself the
  // frame number. At the end the pointer becomes 0xFFFFFFFF, the value drawing() uses for no
  // script.
  struct Case {
    const char *what;
    uint8_t byte;
    bool drawn;
    uint32_t script_after;
  } cases[] = {
      {"frame 125 is drawn", 125, true, 0x30001},
      {"126 draws nothing", 126, false, 0x30001},
      {"127 draws nothing", 127, false, 0x30001},
      {"a negative byte ends the script", 0x80, false, 0xFFFFFFFF},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    tvn_ctx_t c = drawing(b, P2, 20);
    b.rom8(0x30000, k.byte);
    b.poke32(P2 + WRECK, 0x30000);
    b.poke32(CAMERA_DY, 600);
    ASSERT_EQ(b.call(Kr_025F2C, c).rc, 0);
    EXPECT_EQ(b.peek32(P2 + WRECK), k.script_after);
    EXPECT_EQ(b.peek32(LIST_C), C_AT);
    EXPECT_EQ(b.peek32(LIST_B), k.drawn ? B_AT + 20 : B_AT);
    if (k.drawn) {
      // The scroll of 600 is cut to 512, so Y goes from 5120 to 4608 and the image is drawn at
      // pixel 18.
      EXPECT_EQ(int32_t(b.peek32(P2 + Y)), 20 * 256 - 512) << "drifting with the scroll, at most 512";
      expect_request(b, B_AT, {0, 10, 0x20, uint16_t((20 * 256 - 512) >> 8), 125, 0xC001E, 0x32542});
    }
  }
}

}  // namespace
