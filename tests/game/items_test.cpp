// The item slots: clearing, drops into the first free slot, the depth step
// of a new item, the target an item steers to and the marker sprite.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"
#include "tests/game/sprite_requests.h"

namespace {

// Sixteen slots of 64 bytes. A slot begins with the item's routine address, and 0xFFFF in its
// first word marks it free. Position follows at offsets 4, 8 and 12, the speeds at 16 and 20, the
// timer at 28, and the spin speed and its accumulator at 40 and 44.
constexpr uint32_t SLOTS = 0x405044, SLOT_SIZE = 64;
constexpr uint32_t LAUNCH_TABLE = 0x27C78;
constexpr uint32_t CAMERA_X = 0x405698, TARGETABLE = 0x404B12;
constexpr uint32_t PLAYER[2] = {0x404B14, 0x404C14};
constexpr uint32_t OBJECT = 0x413C08;
// LIST_C holds the pointer to the next sprite request. Once that pointer has reached LIST_C_END
// the list is full and requests are refused.
constexpr uint32_t LIST_C = 0x406664, LIST_C_END = 0x406B6A;

uint32_t slot(unsigned k) { return SLOTS + SLOT_SIZE * k; }

// Launch routines by type, distinct so that a wrong index shows.
void place_launch_table(RoutineBoard &b) {
  for (uint32_t t = 0; t < 6; t++) b.rom32(LAUNCH_TABLE + 4 * t, 0x27E00 + 0x10 * t);
}

// Slots 0..15: those in taken hold a routine, the others are free.
void place_slots(RoutineBoard &b, const std::vector<unsigned> &taken) {
  // Only the first word is marked, as that is what makes a slot free; the rest keeps its old
  // contents.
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
  // The timer is cleared together with the drop. The remaining fields are not listed, so a drop
  // that wrote them would fail the comparison.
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
  // One word per slot is expected and nothing else, so clearing leaves old positions and speeds
  // behind.
  for (unsigned k = 0; k < 16; k++) put16(w.writes, slot(k), 0xFFFF);
  expect_call(b, Kr_027C8C, b.context(0x027C8C), w);
}

// The search goes up from slot 0 and takes the first gap: with 0, 1 and 3 taken, the item lands in
// 2. Types 1 to 3 are dropped; 0 and 4 leave the table untouched, as does a full table.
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
    // The item starts at the object's own x, y and z, which lie at offsets 8, 12 and 16 there but
    // at 4, 8 and 12 in the slot.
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

// Here the position comes in d0 to d2 and the type in d3, of which just the low byte counts:
// 0x12345602 is type 2 and 0x100 is type 0. Type 4 gives up only after a slot has been found and
// filled, so with a full table it returns normally.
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
    // Calls that give up are checked field by field, since what matters is the state handed to the
    // game: the filled slot in a1 and the registers d2 and d3.
    if (k.rc < 0) {
      tvn_ctx_t e = c;
      EXPECT_EQ(b.call(Kr_027CCA, e).rc, -1);
      if (k.slot >= 0) {
        EXPECT_EQ(e.a[1], slot(unsigned(k.slot)));
        EXPECT_EQ(e.d[2], 0u);
        EXPECT_EQ(e.d[3], 0x1000u);
        // Type 4's entry in the launch table, 0x27E00 + 4 * 0x10.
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
  // The depth is d = (z >> 8) + 256, so the plane has 256. The offset, from the camera for x and
  // from zero for y, is divided by d, truncated and multiplied by 256. At d = 512 an offset of
  // 0x1000 becomes 8 * 256, and -513 becomes -1 * 256.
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
    // When the quotient does not fit a signed word, the division leaves the offset as it was and
    // its low word is used. With d = 1, 0x12345 turns into 0x2345 * 256, and a low word of 0x8000
    // counts as negative.
    put32(w.writes, slot(3) + 4, k.want_x);
    put32(w.writes, slot(3) + 8, k.want_y);
    expect_call(b, Kr_028116, c, w);
  }
}

// Once d is zero or negative as a word, the item cannot be projected. The step frees the slot
// itself and also ends the launch that called it.
TEST(ItemDepthStep, AnItemBehindTheViewIsFreedAndItsLaunchSkipped) {
  // d = (z >> 8) + 256 taken as a word: 0, negative, and 0x8000.
  for (uint32_t z : {0xFFFF0000u, 0xFFF00000u, 0x007F0000u}) {
    SCOPED_TRACE(z);
    RoutineBoard b;
    b.poke32(slot(5), 0x27E88);
    b.poke32(slot(5) + 4, 0x5000);
    b.poke32(slot(5) + 12, z);
    tvn_ctx_t c = b.context(0x028116);
    // Two return addresses are stacked. The routine drops the first and returns through the
    // second, so the stack pointer rises by 8 and execution goes on in the launch's caller.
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
  // 320 words cover the 256 angles plus the 64 further steps of the cosine, so angle 255 reads
  // entry 319 without wrapping.
  for (unsigned i = 0; i < 320; i++) b.rom16(0x9EF6 + 2 * i, uint16_t(table_word(i)));
}

// The direction routine's answer on this board, and the distance routine's.
uint8_t direction(RoutineBoard &b, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
  // The expected angle comes from the game's own direction routine, so the target tests check
  // which point is aimed at, not how an angle is computed. The points go in as d0, d1 and d2, d3,
  // and the angle returns in the low byte of d0.
  tvn_ctx_t c = b.context(0x00AFA4);
  c.d[0] = x0, c.d[1] = y0, c.d[2] = x1, c.d[3] = y1;
  EXPECT_EQ(b.call(Kr_00AFA4, c).rc, 0);
  return uint8_t(c.d[0]);
}
uint16_t distance(RoutineBoard &b, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
  // Takes the same registers as the direction routine, but the answer is in the low word of d1.
  tvn_ctx_t c = b.context(0x00B7B6);
  c.d[0] = x0, c.d[1] = y0, c.d[2] = x1, c.d[3] = y1;
  EXPECT_EQ(b.call(Kr_00B7B6, c).rc, 0);
  return uint16_t(c.d[1]);
}

// With both bits set the nearer player is the target and a tie goes to player 2. With only bit 1
// it is player 2, and with no bit it is player 1. The aim point is then held within 0x3000 of the
// camera in x and 0x6000 of zero in y.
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
    // The item sits slightly off the centre, so its distances and angles do not come from the
    // exact camera point.
    const uint32_t ix = CX + 0x100, iy = 0x80;
    b.poke32(slot(0) + 4, ix);
    b.poke32(slot(0) + 8, iy);
    if (k.targetable == 3) {
      const uint16_t d1 = distance(b, ix, iy, CX + uint32_t(k.p1x), uint32_t(k.p1y));
      const uint16_t d2 = distance(b, ix, iy, CX + uint32_t(k.p2x), uint32_t(k.p2y));
      // Guards the table itself: a row that names the wrong player as nearer stops here rather
      // than looking like a fault of the routine. The comparison is strict, so equal distances
      // mean player 2.
      ASSERT_EQ(k.target == 0, d1 < d2) << "the fixture's distances";
    }
    const int32_t tx = k.target ? k.p2x : k.p1x, ty = k.target ? k.p2y : k.p1y;
    auto clamp = [](int32_t v, int32_t l) { return v < -l ? -l : v > l ? l : v; };
    // The camera is added after the clamp, because the x limit is relative to the screen and not
    // to the world.
    const uint8_t a = direction(b, ix, iy, CX + uint32_t(clamp(tx, 0x3000)), uint32_t(clamp(ty, 0x6000)));
    const int32_t c = table_word(a + 64u), s = table_word(a);
    tvn_ctx_t ctx = b.context(0x02808E);
    ctx.a[4] = slot(0);
    tvn_ctx_t e = ctx;
    ASSERT_EQ(b.call(Kr_02808E, e).rc, 0);
    EXPECT_EQ(uint16_t(e.d[2]), a);
    // The target speed is 1/32 less 1/128 of the table word, each shifted separately, so the
    // rounding matches the routine: a word of 1280 gives 40 - 10 = 30.
    EXPECT_EQ(b.peek32(slot(0) + 32), uint32_t((c >> 5) - (c >> 7)));
    EXPECT_EQ(b.peek32(slot(0) + 36), uint32_t((s >> 5) - (s >> 7)));
    EXPECT_EQ(e.a[7], ctx.a[7] + 4);
  }
}

// ---- Marker ---------------------------------------------------------------------------

TEST(ItemMarker, PointsOutTheItemWithTheRegionsSprite) {
  // Only region 1 has its own sprite; 0 and 2 share the other definition.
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
    // The low word of d3 becomes 226 while its upper half keeps what was there. The request is
    // built from the registers in this state, so the expectation needs it too.
    shown.d[3] = low_word(c.d[3], 226);
    shown.a[0] = k.definition;
    // The count goes from 6 to 7 and the position is given in screen units: 0x1234 becomes 0x12,
    // and 0xFFFFA980 keeps its sign as 0xFFFFFFA9.
    Want w = want_appended(LIST_C, 7, 0x406700, shown, 0, 0x12, 0xFFFFFFA9, 0x32652);
    w.regs[3] = shown.d[3];
    w.regs[8] = k.definition;
    expect_call(b, Kr_02817E, c, w);
  }
}

TEST(ItemMarker, AFullListLeavesTheMarkerOffScreen) {
  RoutineBoard b;
  // A list pointer already at the end makes the append refuse.
  b.poke32(LIST_C, LIST_C_END);
  b.poke32(slot(2) + 4, 0x35000);
  b.poke32(slot(2) + 8, 0xFFFF8000);
  tvn_ctx_t c = b.context(0x02817E);
  c.a[4] = slot(2);
  Want w = want_refused(c, false, 0);
  // The refusal puts 0x7FF in the low words of d0 and d1 and leaves the upper halves, so x 0x35000
  // ends as 0x307FF.
  w.regs[0] = 0x307FF;
  w.regs[1] = 0xFFFF07FF;
  w.regs[3] = low_word(c.d[3], 226);
  w.regs[8] = 0xC0560;
  expect_call(b, Kr_02817E, c, w);
}


// ---- Item frames ---------------------------------------------------------------------

constexpr uint32_t FRAME_PARITY = 0x40009E, HUD_MODE = 0x40231B, ITEMS_PAUSED = 0x40230A;
// The depth list has a count word and two pointers, one to the keys and one to the requests. The
// frame tests give each its own area and start the count at 0xFFFF, which is empty.
constexpr uint32_t DEPTH_COUNT = 0x4056E6, DEPTH_KEYS = 0x4056E8, DEPTH_REQUESTS = 0x4056EC;
constexpr uint32_t LIST_P = 0x406700;

// An item at (x, y, z) with its velocities, no player targetable, on a
// frame without ground image; the lists empty.
struct Item {
  // Positions and speeds are in 1/256 of a screen unit, and z = 0 is the plane. A timer of -1 has
  // run out.
  int32_t x, y, z, vx, vy;
  int16_t timer;
};

RoutineBoard &frame_board(RoutineBoard &b, const Item &it, uint32_t routine = 0x27E88) {
  b.poke16(FRAME_PARITY, 1);
  b.poke8(HUD_MODE, 0);
  b.poke8(TARGETABLE, 0);
  b.poke32(CAMERA_X, 0);
  b.poke32(LIST_C, LIST_P);
  b.poke16(LIST_C + 4, 0xFFFF);
  b.poke16(DEPTH_COUNT, 0xFFFF);
  b.poke32(DEPTH_KEYS, 0x405800);
  b.poke32(DEPTH_REQUESTS, 0x405A00);
  // The slot is cleared before its fields are set, so the spin accumulator starts at zero unless a
  // test sets it afterwards.
  b.fill(slot(0), SLOT_SIZE, 0);
  b.poke32(slot(0), routine);
  b.poke32(slot(0) + 4, uint32_t(it.x));
  b.poke32(slot(0) + 8, uint32_t(it.y));
  b.poke32(slot(0) + 12, uint32_t(it.z));
  b.poke32(slot(0) + 16, uint32_t(it.vx));
  b.poke32(slot(0) + 20, uint32_t(it.vy));
  b.poke16(slot(0) + 28, uint16_t(it.timer));
  b.poke32(slot(0) + 32, uint32_t(it.vx));  // steady: the target velocity is the velocity
  b.poke32(slot(0) + 36, uint32_t(it.vy));
  // The settled spin speed. Tests of the easing replace it after this call.
  b.poke32(slot(0) + 40, 0x4800);
  b.poke32(slot(0) + 48, 0xC0188);
  return b;
}

int run_item(RoutineBoard &b, tvn_native_fn fn) {
  tvn_ctx_t c = b.context(0x027E88);
  c.a[4] = slot(0);
  return b.call(fn, c).rc;
}

// The margins are 232 units in x and 328 in y, and an item exactly on them stays. On each frame z
// loses z >> 4: 600 becomes 563, while 540 becomes 507, which is close enough to snap to 0. The
// list is chosen by the z after this step.
TEST(OrdinaryItem, LeavesTheScreenPastItsMarginAndSinksToThePlane) {
  constexpr int32_t U = 256;
  const struct {
    const char *what;
    Item it;
    bool kept;
    int32_t z;        // after the frame
    bool in_depth;    // drawn in the depth list, else flat
  } cases[] = {
      {"x' = 232 stays", {232 * U, 0, 0, 0, 0, -1}, true, 0, false},
      {"x' = 233 is freed", {233 * U, 0, 0, 0, 0, -1}, false, 0, false},
      {"x' = -232 stays", {-232 * U, 0, 0, 0, 0, -1}, true, 0, false},
      {"y' = 329 is freed", {0, 329 * U, 0, 0, 0, -1}, false, 0, false},
      {"y' = -328 stays", {0, -328 * U, 0, 0, 0, -1}, true, 0, false},
      {"z = 600 shrinks to 563, drawn in depth", {0, 0, 600, 0, 0, -1}, true, 563, true},
      {"z = 540 becomes 507 and snaps to 0", {0, 0, 540, 0, 0, -1}, true, 0, false},
      {"z = -600 shrinks to -562", {0, 0, -600, 0, 0, -1}, true, -562, true},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    frame_board(b, k.it);
    ASSERT_EQ(run_item(b, Kr_027E88), 0);
    // Freeing overwrites the whole first long, so the routine address is gone as well as the slot
    // being marked.
    EXPECT_EQ(b.peek32(slot(0)), k.kept ? 0x27E88u : 0xFFFFFFFFu);
    EXPECT_EQ(int32_t(b.peek32(slot(0) + 12)), k.z);
    EXPECT_EQ(b.peek16(DEPTH_COUNT), k.in_depth ? 0 : 0xFFFF);
    EXPECT_EQ(b.peek16(LIST_C + 4), k.in_depth ? 0xFFFF : 0);
  }
}

// A bounce needs the item past an edge, moving outward, with its timer still running. On the first
// frame the speed is reversed and quartered, so 0x400 becomes -0x100; later it only loses an
// eighth and becomes 0x380. The x edge lies between 70 and 100 units.
TEST(OrdinaryItem, BouncesOffTheEdgesReversedOnlyOnTheFirstFrame) {
  constexpr int32_t U = 256;
  const struct {
    const char *what;
    Item it;
    int32_t vx, vy;  // after the frame
  } cases[] = {
      {"timer 90 reads 89: reversed and quartered", {100 * U, 0, 0, 0x400, 0, 90}, -0x100, 0},
      {"later: damped by an eighth", {100 * U, 0, 0, 0x400, 0, 40}, 0x380, 0},
      {"moving back in: untouched", {100 * U, 0, 0, -0x400, 0, 40}, -0x400, 0},
      {"left edge, moving out", {-100 * U, 0, 0, -0x400, 0, 90}, 0x100, 0},
      {"top edge on y", {0, 200 * U, 0, 0, 0x800, 40}, 0, 0x700},
      {"timer run out on the plane: no bounce", {100 * U, 0, 0, 0x400, 0, -1}, 0x400, 0},
      {"inside the edges", {70 * U, 0, 0, 0x400, 0, 40}, 0x400, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    frame_board(b, k.it);
    ASSERT_EQ(run_item(b, Kr_027E88), 0);
    EXPECT_EQ(int32_t(b.peek32(slot(0) + 16)), k.vx);
    EXPECT_EQ(int32_t(b.peek32(slot(0) + 20)), k.vy);
    // The timer goes down by one per frame and stays at -1 once it has run out.
    EXPECT_EQ(int16_t(b.peek16(slot(0) + 28)), k.it.timer >= 0 ? k.it.timer - 1 : -1);
  }
}

// The distance moved is the velocity times 256 divided by d, truncated: -0x301 at d = 512 gives
// -0x180. The depth used is the one before z sinks on this frame. With d = 0 there is no division
// and the product is used as it is.
TEST(OrdinaryItem, MovesSlowerBelowThePlaneAndSpins) {
  const struct {
    const char *what;
    int32_t z, vx;
    int32_t x;  // after the frame
  } cases[] = {
      {"on the plane: the whole velocity", 0, 0x300, 0x300},
      {"d = 512: half", 0x10000, 0x300, 0x180},
      {"d = 512, negative: toward zero", 0x10000, -0x301, -0x180},
      {"d = 0: the velocity times 256", -0x10000, 3, 3 * 256},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    frame_board(b, {0, 0, k.z, k.vx, 0, -1});
    b.poke32(slot(0) + 40, 0x20000);
    b.poke32(slot(0) + 44, 0x7FFF0);
    ASSERT_EQ(run_item(b, Kr_027E88), 0);
    EXPECT_EQ(int32_t(b.peek32(slot(0) + 4)), k.x);
    // 0x20000 + (0x4800 - 0x20000) >> 5, and the accumulator wraps at frame 8.
    EXPECT_EQ(b.peek32(slot(0) + 40), 0x1F240u);
    // 0x7FFF0 + 0x1F240 is 0x9F230, which wraps to 0x1F230. The eased speed is the one added, so
    // the easing comes before the accumulator.
    EXPECT_EQ(b.peek32(slot(0) + 44), (0x7FFF0u + 0x1F240u) & 0x7FFFF);
  }
}

// The player's box covers the item in both passes; only z differs. At 0x10000 the item is still
// off the plane after this frame's sink and cannot be touched, so the frame completes.
TEST(OrdinaryItem, ATouchOnThePlaneIsLeftToTheGame) {
  for (int32_t z : {0, 0x10000}) {
    SCOPED_TRACE(z);
    RoutineBoard b;
    frame_board(b, {0, 0, z, 0, 0, -1});
    b.poke8(TARGETABLE, 1);
    const uint32_t box = PLAYER[0] + 112;
    b.poke32(box, uint32_t(-0x1000)), b.poke32(box + 4, 0x1000);
    b.poke32(box + 8, uint32_t(-0x1000)), b.poke32(box + 12, 0x1000);
    EXPECT_EQ(run_item(b, Kr_027E88), z == 0 ? -1 : 0);
  }
}

// The runner handles slots whose routine is 0x27E88, skips free ones and gives up on other
// routines. While items are paused it returns normally without moving anything.
TEST(ItemRunner, RunsOrdinaryItemsAndLeavesOthersToTheGame) {
  const struct {
    const char *what;
    uint8_t paused;
    uint32_t routine;
    int rc;
    bool moved;
  } cases[] = {
      {"an ordinary item moves", 0, 0x27E88, 0, true},
      {"paused", 0x80, 0x27E88, 0, false},
      {"another item routine", 0, 0x2836E, -1, false},
      {"a free slot", 0, 0xFFFF0000, 0, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    // The slots are freed before frame_board fills slot 0. In the opposite order slot 0 would be
    // marked free again and the item would not run.
    place_slots(b, {});
    frame_board(b, {0, 0, 0, 0x100, 0, -1}, k.routine);
    b.poke8(ITEMS_PAUSED, k.paused);
    tvn_ctx_t c = b.context(0x027D36);
    EXPECT_EQ(b.call(Kr_027D36, c).rc, k.rc);
    if (k.rc == 0) {
      EXPECT_EQ(b.peek32(slot(0) + 4), k.moved ? 0x100u : 0u);
    }
  }
}

// The two entry points differ in the sprite definition they store. Both then pass through the
// depth step, so an item behind the view already has its definition when the launch is cut short.
TEST(OrdinaryItemLaunch, LeavesAwayFromItsTargetOrIsFreedBehindTheView) {
  const struct {
    const char *what;
    tvn_native_fn fn;
    uint32_t z;
    uint8_t random;
    uint32_t definition;
    bool launched;
  } cases[] = {
      {"random bit 7 set", Kr_027E04, 0, 0x85, 0xC0188, true},
      {"random bit 7 clear", Kr_027E0E, 0, 0x05, 0xC0166, true},
      {"behind the view", Kr_027E04, 0xFFFF0000, 0, 0xC0188, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place_sine(b);
    // The item stands at (0x800, 0x400) with player 1 at the origin. No player is targetable, so
    // player 1 is the target by default.
    frame_board(b, {0x800, 0x400, int32_t(k.z), 0, 0, 0}, 0x27E04);
    b.poke8(0x4000F8, k.random);
    b.poke32(PLAYER[0] + 8, 0), b.poke32(PLAYER[0] + 12, 0);
    tvn_ctx_t c = b.context(0x027E04);
    c.a[4] = slot(0);
    tvn_ctx_t e = c;
    ASSERT_EQ(b.call(k.fn, e).rc, 0);
    EXPECT_EQ(b.peek32(slot(0) + 48), k.definition);
    if (!k.launched) {
      EXPECT_EQ(b.peek32(slot(0)), 0xFFFFFFFFu);
      EXPECT_EQ(e.pc, SENTINEL_RETURN);  // past the launch, to its caller
      EXPECT_EQ(e.a[7], c.a[7] + 4);
      continue;
    }
    const uint8_t a = direction(b, 0x800, 0x400, 0, 0);  // player 1 at the origin
    // An angle of 128 steps away would point straight away from the target. The random byte turns
    // this to one side or the other: 0x85 adds 0x95, or 149, and 0x05 adds 112 - 5 = 107.
    const uint8_t h = uint8_t(a + (k.random & 0x80 ? (k.random & 15) | 0x90 : 112 - (k.random & 15)));
    const int32_t cs = table_word(h + 64u), sn = table_word(h);
    // The vertical launch speed is 1/16 less 1/128 of the sine word and the horizontal one 1/16
    // less 1/64 of the cosine word, faster than the target speeds below.
    const int32_t vy = (sn >> 4) - (sn >> 7), vx = (cs >> 4) - (cs >> 6);
    const int32_t tc = table_word(a + 64u), ts = table_word(a);
    const int32_t tvx = (tc >> 5) - (tc >> 7), tvy = (ts >> 5) - (ts >> 7);
    EXPECT_EQ(b.peek32(slot(0)), 0x27E88u);
    // The launch sets the timer to 90 and its first frame already takes one off. That is the 89 by
    // which the bounce recognises a first frame.
    EXPECT_EQ(b.peek16(slot(0) + 28), 89);
    // The launch speeds, then the first frame's step toward the target speeds.
    EXPECT_EQ(int32_t(b.peek32(slot(0) + 16)), vx + ((tvx - vx) >> 6));
    // The launch makes the vertical speed positive whatever the angle, so the step toward the
    // target speed starts from the absolute value.
    EXPECT_EQ(int32_t(b.peek32(slot(0) + 20)), (vy < 0 ? -vy : vy) + ((tvy - (vy < 0 ? -vy : vy)) >> 6));
    EXPECT_EQ(e.a[7], c.a[7] + 4);
  }
}

// The item lies inside the player's box from the start. The launch runs frame 1 and the flight
// routine frames 2 to 10 without reacting; frame 11 is the first to notice the touch and gives -1.
TEST(EjectedItem, CannotBeCollectedOnItsFirstTenFrames) {
  RoutineBoard b;
  frame_board(b, {0, 0, 0, 0x100, 0x40, 0}, 0x2833A);
  b.poke8(TARGETABLE, 1);
  const uint32_t box = PLAYER[0] + 112;
  b.poke32(box, uint32_t(-0x10000)), b.poke32(box + 4, 0x10000);
  b.poke32(box + 8, uint32_t(-0x10000)), b.poke32(box + 12, 0x10000);
  ASSERT_EQ(run_item(b, Kr_02833A), 0);
  EXPECT_EQ(b.peek32(slot(0)), 0x2836Eu);
  // The accumulator starts from 0x40 << 9, or 0x8000, and the first frame adds the eased spin
  // speed, giving 0x27240.
  EXPECT_EQ(b.peek32(slot(0) + 44), (0x40u << 9) + 0x1F240u);
  for (int frame = 2; frame <= 10; frame++) {
    SCOPED_TRACE(frame);
    ASSERT_EQ(run_item(b, Kr_02836E), 0);
  }
  EXPECT_EQ(run_item(b, Kr_02836E), -1);
}

// While its life lasts, the item loses 1/32 of both speeds and moves by the result: 0x400 gives
// 0x3E0. After that x stands still although its speed is kept, and the vertical speed drops by 2
// per frame to no less than -512.
TEST(EjectedItem, GlidesForItsLifeThenSinks) {
  const struct {
    const char *what;
    int16_t life;
    int32_t vx, vy;
    int32_t x, want_vx, want_vy;
  } cases[] = {
      {"gliding: both damped by 1/32", 5, 0x400, 0x200, 0x3E0, 0x3E0, 0x1F0},
      {"life ends: x stays, y falls by 2", 0, 0x400, 0x200, 0, 0x400, 0x1FE},
      {"falling at most 512", 0, 0, -511, 0, 0, -512},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    frame_board(b, {0, 0, 0, k.vx, k.vy, k.life}, 0x2836E);
    // For this item the word at offset 32 is a countdown, not part of a target speed, so the value
    // from frame_board has to be replaced. One frame takes it from 3 to 2.
    b.poke16(slot(0) + 32, 3);
    ASSERT_EQ(run_item(b, Kr_02836E), 0);
    EXPECT_EQ(int32_t(b.peek32(slot(0) + 4)), k.x);
    EXPECT_EQ(int32_t(b.peek32(slot(0) + 16)), k.want_vx);
    EXPECT_EQ(int32_t(b.peek32(slot(0) + 20)), k.want_vy);
    EXPECT_EQ(int32_t(b.peek32(slot(0) + 8)), k.want_vy);
    EXPECT_EQ(b.peek16(slot(0) + 32), 2);
  }
}

}  // namespace
