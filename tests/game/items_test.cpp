// The item slots: clearing, drops into the first free slot, the depth step
// of a new item, the target an item steers to and the marker sprite.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"
#include "tests/game/sprite_requests.h"

namespace {

constexpr uint32_t SLOTS = 0x405044, SLOT_SIZE = 64;
constexpr uint32_t LAUNCH_TABLE = 0x27C78;
constexpr uint32_t CAMERA_X = 0x405698, TARGETABLE = 0x404B12;
constexpr uint32_t PLAYER[2] = {0x404B14, 0x404C14};
constexpr uint32_t OBJECT = 0x413C08;
constexpr uint32_t LIST_C = 0x406664, LIST_C_END = 0x406B6A;

uint32_t slot(unsigned k) { return SLOTS + SLOT_SIZE * k; }

// Launch routines by type, distinct so that a wrong index shows.
void place_launch_table(RoutineBoard &b) {
  for (uint32_t t = 0; t < 6; t++) b.rom32(LAUNCH_TABLE + 4 * t, 0x27E00 + 0x10 * t);
}

// Slots 0..15: those in taken hold a routine, the others are free.
void place_slots(RoutineBoard &b, const std::vector<unsigned> &taken) {
  for (unsigned k = 0; k < 16; k++) b.poke16(slot(k), 0xFFFF);
  for (unsigned k : taken) b.poke32(slot(k), 0x27E88);
}

// What filling slot k with an item of the type at (x, y, z) writes.
Bytes filled(unsigned k, uint8_t type, uint32_t x, uint32_t y, uint32_t z) {
  Bytes w;
  put32(w, slot(k), 0x27E00 + 0x10u * type);
  put32(w, slot(k) + 4, x);
  put32(w, slot(k) + 8, y);
  put32(w, slot(k) + 12, z);
  put16(w, slot(k) + 28, 0);
  return w;
}

std::vector<unsigned> all_slots() {
  std::vector<unsigned> v;
  for (unsigned k = 0; k < 16; k++) v.push_back(k);
  return v;
}

TEST(ItemSlots, ClearMarksEverySlotFree) {
  RoutineBoard b;
  Want w;
  for (unsigned k = 0; k < 16; k++) put16(w.writes, slot(k), 0xFFFF);
  expect_call(b, Kr_027C8C, b.context(0x027C8C), w);
}

TEST(ItemSlots, AnObjectDropsItsItemIntoTheFirstFreeSlot) {
  const struct {
    const char *what;
    uint8_t type;
    std::vector<unsigned> taken;
    int slot;  // -1: no drop
  } cases[] = {
      {"type 1 into slot 0", 1, {}, 0},
      {"type 3 past two taken slots", 3, {0, 1, 3}, 2},
      {"type 2 into the last slot", 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 15},
      {"every slot taken", 1, all_slots(), -1},
      {"type 0 carries nothing", 0, {}, -1},
      {"type 4 is not dropped here", 4, {}, -1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place_launch_table(b);
    place_slots(b, k.taken);
    b.poke8(OBJECT + 64, k.type);
    b.poke32(OBJECT + 8, 0x123456);
    b.poke32(OBJECT + 12, 0xFFFF8000);
    b.poke32(OBJECT + 16, 0x4400);
    tvn_ctx_t c = b.context(0x027CAE);
    c.a[4] = OBJECT;
    Want w;
    if (k.slot >= 0) w.writes = filled(unsigned(k.slot), k.type, 0x123456, 0xFFFF8000, 0x4400);
    expect_call(b, Kr_027CAE, c, w);
  }
}

TEST(ItemSlots, DropByRegistersTakesTheLowByteAndLeavesType4ToTheGame) {
  const struct {
    const char *what;
    uint32_t d3;
    std::vector<unsigned> taken;
    int rc, slot;
  } cases[] = {
      {"type 2 from the low byte", 0x12345602, {}, 0, 0},
      {"type 3 behind a taken slot", 3, {0}, 0, 1},
      {"full table drops nothing", 1, all_slots(), 0, -1},
      {"type 0 gives up", 0x100, {}, -1, -1},
      {"type 4 fills then gives up", 4, {0, 1}, -1, 2},
      {"type 4 with no free slot returns", 4, all_slots(), 0, -1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place_launch_table(b);
    place_slots(b, k.taken);
    tvn_ctx_t c = b.context(0x027CCA);
    c.d[0] = 0x00345600, c.d[1] = 0xFFFE0000, c.d[2] = 0x10000, c.d[3] = k.d3;
    if (k.rc < 0) {
      tvn_ctx_t e = c;
      EXPECT_EQ(b.call(Kr_027CCA, e).rc, -1);
      if (k.slot >= 0) {
        EXPECT_EQ(e.a[1], slot(unsigned(k.slot)));
        EXPECT_EQ(e.d[2], 0u);
        EXPECT_EQ(e.d[3], 0x1000u);
        EXPECT_EQ(b.peek32(slot(unsigned(k.slot))), 0x27E40u);
      }
      continue;
    }
    Want w;
    if (k.slot >= 0) w.writes = filled(unsigned(k.slot), uint8_t(k.d3), c.d[0], c.d[1], c.d[2]);
    expect_call(b, Kr_027CCA, c, w);
  }
}

// ---- Depth step ---------------------------------------------------------------------

TEST(ItemDepthStep, ADroppedItemIsPlacedWhereItsDepthProjectsIt) {
  const struct {
    const char *what;
    uint32_t camera_x, x, y, z;
    uint32_t want_x, want_y;
  } cases[] = {
      {"on the plane: unchanged", 0x1000, 0x5000, 0x7000, 0, 0x5000, 0x7000},
      {"d = 512 halves the offsets", 0x1000, 0x2000, 0xFFFFD000, 0x10000, 0x1000 + 8 * 256, uint32_t(-24 * 256)},
      {"the quotient truncates toward zero", 0, 0xFFFFFDFF, 0x3FF, 0x10000, uint32_t(-256), 256},
      {"d = 1 overflows: the low word of the offset", 0, 0x12345, 0xFFFF0010, 0xFFFF0100, 0x2345 * 256,
       uint32_t(0x10 * 256)},
      {"overflow keeps a negative low word", 0x100, 0x28100, 0x18000, 0xFFFF0100, 0x100 + uint32_t(-0x8000 * 256),
       uint32_t(-0x8000 * 256)},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    b.poke32(CAMERA_X, k.camera_x);
    b.poke32(slot(3) + 4, k.x);
    b.poke32(slot(3) + 8, k.y);
    b.poke32(slot(3) + 12, k.z);
    tvn_ctx_t c = b.context(0x028116);
    c.a[4] = slot(3);
    Want w;
    put32(w.writes, slot(3) + 4, k.want_x);
    put32(w.writes, slot(3) + 8, k.want_y);
    expect_call(b, Kr_028116, c, w);
  }
}

TEST(ItemDepthStep, AnItemBehindTheViewIsFreedAndItsLaunchSkipped) {
  // d = (z >> 8) + 256 taken as a word: 0, negative, and 0x8000.
  for (uint32_t z : {0xFFFF0000u, 0xFFF00000u, 0x007F0000u}) {
    SCOPED_TRACE(z);
    RoutineBoard b;
    b.poke32(slot(5), 0x27E88);
    b.poke32(slot(5) + 4, 0x5000);
    b.poke32(slot(5) + 12, z);
    tvn_ctx_t c = b.context(0x028116);
    b.poke32(c.a[7], 0x027E20);      // into the launch
    b.poke32(c.a[7] + 4, 0x027D90);  // the launch's caller
    c.a[4] = slot(5);
    Want w;
    put32(w.writes, slot(5), 0xFFFFFFFF);
    w.regs[15] = c.a[7] + 8;
    w.pc = 0x027D90;
    expect_call(b, Kr_028116, c, w);
  }
}

// ---- Target choice ---------------------------------------------------------------------

// A sine table of distinct words; the cosine reads it 64 steps on.
int16_t table_word(unsigned i) { return int16_t(int(i % 256) * 97 - 12000); }
void place_sine(RoutineBoard &b) {
  for (unsigned i = 0; i < 320; i++) b.rom16(0x9EF6 + 2 * i, uint16_t(table_word(i)));
}

// The direction routine's answer on this board, and the distance routine's.
uint8_t direction(RoutineBoard &b, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
  tvn_ctx_t c = b.context(0x00AFA4);
  c.d[0] = x0, c.d[1] = y0, c.d[2] = x1, c.d[3] = y1;
  EXPECT_EQ(b.call(Kr_00AFA4, c).rc, 0);
  return uint8_t(c.d[0]);
}
uint16_t distance(RoutineBoard &b, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
  tvn_ctx_t c = b.context(0x00B7B6);
  c.d[0] = x0, c.d[1] = y0, c.d[2] = x1, c.d[3] = y1;
  EXPECT_EQ(b.call(Kr_00B7B6, c).rc, 0);
  return uint16_t(c.d[1]);
}

TEST(ItemTargetChoice, AimsAtTheChosenPlayerHeldInsideTheScreen) {
  constexpr uint32_t CX = 0x40000;
  const struct {
    const char *what;
    uint8_t targetable;
    int32_t p1x, p1y, p2x, p2y;  // relative to the camera for x
    int target;                  // 0 or 1
  } cases[] = {
      {"player 1 alone", 0, 0x1000, 0x2000, -0x1000, -0x2000, 0},
      {"player 2 when its bit is set", 2, 0x1000, 0x2000, -0x1000, -0x2000, 1},
      {"player 1 strictly nearer", 3, 0x200, 0x300, 0x2800, 0x5000, 0},
      {"player 2 nearer", 3, -0x2800, -0x5000, 0x200, 0x300, 1},
      {"equal distances: player 2", 3, 0x1000, 0x1000, 0x1000, 0x1000, 1},
      {"aim held at +0x3000 and +0x6000", 0, 0x5000, 0x9000, 0, 0, 0},
      {"aim held at -0x3000 and -0x6000", 2, 0, 0, -0x7000, -0x8000, 1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place_sine(b);
    b.poke32(CAMERA_X, CX);
    b.poke8(TARGETABLE, k.targetable);
    b.poke32(PLAYER[0] + 8, CX + uint32_t(k.p1x));
    b.poke32(PLAYER[0] + 12, uint32_t(k.p1y));
    b.poke32(PLAYER[1] + 8, CX + uint32_t(k.p2x));
    b.poke32(PLAYER[1] + 12, uint32_t(k.p2y));
    const uint32_t ix = CX + 0x100, iy = 0x80;
    b.poke32(slot(0) + 4, ix);
    b.poke32(slot(0) + 8, iy);
    if (k.targetable == 3) {
      const uint16_t d1 = distance(b, ix, iy, CX + uint32_t(k.p1x), uint32_t(k.p1y));
      const uint16_t d2 = distance(b, ix, iy, CX + uint32_t(k.p2x), uint32_t(k.p2y));
      ASSERT_EQ(k.target == 0, d1 < d2) << "the fixture's distances";
    }
    const int32_t tx = k.target ? k.p2x : k.p1x, ty = k.target ? k.p2y : k.p1y;
    auto clamp = [](int32_t v, int32_t l) { return v < -l ? -l : v > l ? l : v; };
    const uint8_t a = direction(b, ix, iy, CX + uint32_t(clamp(tx, 0x3000)), uint32_t(clamp(ty, 0x6000)));
    const int32_t c = table_word(a + 64u), s = table_word(a);
    tvn_ctx_t ctx = b.context(0x02808E);
    ctx.a[4] = slot(0);
    tvn_ctx_t e = ctx;
    ASSERT_EQ(b.call(Kr_02808E, e).rc, 0);
    EXPECT_EQ(uint16_t(e.d[2]), a);
    EXPECT_EQ(b.peek32(slot(0) + 32), uint32_t((c >> 5) - (c >> 7)));
    EXPECT_EQ(b.peek32(slot(0) + 36), uint32_t((s >> 5) - (s >> 7)));
    EXPECT_EQ(e.a[7], ctx.a[7] + 4);
  }
}

// ---- Marker ---------------------------------------------------------------------------

TEST(ItemMarker, PointsOutTheItemWithTheRegionsSprite) {
  const struct {
    const char *what;
    uint16_t region;
    uint32_t definition;
  } cases[] = {{"region 1", 1, 0xC0566}, {"region 0", 0, 0xC0560}, {"region 2", 2, 0xC0560}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    b.rom16(0x0FFFFE, k.region);
    b.poke32(CAMERA_X, 0x20000);
    b.poke32(LIST_C, 0x406700);
    b.poke16(LIST_C + 4, 6);
    b.poke32(slot(2) + 4, 0x20000 + 0x1234);
    b.poke32(slot(2) + 8, 0xFFFFA980);
    tvn_ctx_t c = b.context(0x02817E);
    c.a[4] = slot(2);
    c.d[5] = 0x55550003;
    tvn_ctx_t shown = c;
    shown.d[3] = low_word(c.d[3], 226);
    shown.a[0] = k.definition;
    Want w = want_appended(LIST_C, 7, 0x406700, shown, 0, 0x12, 0xFFFFFFA9, 0x32652);
    w.regs[3] = shown.d[3];
    w.regs[8] = k.definition;
    expect_call(b, Kr_02817E, c, w);
  }
}

TEST(ItemMarker, AFullListLeavesTheMarkerOffScreen) {
  RoutineBoard b;
  b.poke32(LIST_C, LIST_C_END);
  b.poke32(slot(2) + 4, 0x35000);
  b.poke32(slot(2) + 8, 0xFFFF8000);
  tvn_ctx_t c = b.context(0x02817E);
  c.a[4] = slot(2);
  Want w = want_refused(c, false, 0);
  w.regs[0] = 0x307FF;
  w.regs[1] = 0xFFFF07FF;
  w.regs[3] = low_word(c.d[3], 226);
  w.regs[8] = 0xC0560;
  expect_call(b, Kr_02817E, c, w);
}

}  // namespace
