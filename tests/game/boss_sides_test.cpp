// The boss's side parts: set-up, the side body's shot box and who its hits
// hurt, its colour and frame, and the slide-out with its overshoot and
// settle.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/boss_core/kr_boss_sides.h"
#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// The three offset groups below have different bases. The first group counts from BOSS, the second
// from the start of a side slot, and LEFT_SIDE and RIGHT_SIDE are where those slots begin within
// the boss.
constexpr uint32_t BOSS = 0x413008;
constexpr uint32_t POS_X = 8, POS_Y = 12, POS_Z = 16, HIT_POINTS = 54, HIT_FLASH = 58, LASERS_HARMLESS = 111;
// Relative to a slot, not to the boss: the right part's hit points are at BOSS + 192 + 2. OFFSET
// starts three 32-bit values (x, y, z), which end at 48, exactly where the next slot begins.
constexpr uint32_t STATUS = 0, HP = 2, ROUTINE = 4, FLASH = 8, SPOS = 12, VX = 24, VY = 28, VZ = 32, OFFSET = 36;
constexpr uint32_t LEFT_SIDE = 144, RIGHT_SIDE = 192;

constexpr uint32_t PLAYERS_TARGETABLE = 0x404B12, P1_BODY_BOX = 0x404B14 + 64, P2_BODY_BOX = 0x404C14 + 64;
// SHOT_COUNT holds the number of shots less one, so 0xFFFF is an empty table and 0 means one shot.
constexpr uint32_t SHOT_COUNT = 0x404308, SHOT_TABLE = 0x404310, SHOT_FLAGS = 0x404700;
// FLAT_PTR holds the address for the next request and FLAT_COUNT a plain count. Both have to be
// reset together, or a sprite would be written to one place and looked for in another.
constexpr uint32_t FLAT_PTR = 0x407F7C, FLAT_COUNT = 0x407F80, FLAT_FIRST = 0x407F82;

// Positions have 256 units to a pixel, so the body stands at pixel 4096 by 2048.
constexpr int32_t BX = 0x100000, BY = 0x80000;

// The part of a sprite request that the tests compare, in a common form for the flat list and the
// depth list.
struct Sprite {
  uint16_t colour, x, y, frame;
  uint32_t definition;
};

// A board with the boss and both side parts intact, no shot and empty sprite lists. A test changes
// just what it is about, runs one routine and reads the results back from the same memory.
class SideBoard {
 public:
  RoutineBoard b;

  // With the default z of 0 the body is on the plane where shots are tested and sprites go to the
  // flat list. A z such as 4096 takes it off that plane, and the part is then drawn through the
  // depth list.
  explicit SideBoard(int32_t body_z = 0) {
    b.poke32(BOSS + POS_X, uint32_t(BX)), b.poke32(BOSS + POS_Y, uint32_t(BY));
    b.poke32(BOSS + POS_Z, uint32_t(body_z));
    b.poke16(BOSS + HIT_POINTS, 1000);
    b.poke16(BOSS + HIT_FLASH, 0xFFFF);
    b.poke8(BOSS + LASERS_HARMLESS, 0xFF);  // the side parts never look at it
    b.poke32(depth_list::CAMERA_X, 0);
    // The depth list counts from -1, so this leaves it empty.
    depth_list::place(b, -1);
    b.poke32(FLAT_PTR, FLAT_FIRST);
    b.poke16(FLAT_COUNT, 0);
    b.poke8(PLAYERS_TARGETABLE, 1);
    // The ships are far away: no contact.
    b.poke32(P1_BODY_BOX, 0x7FFFFFF0);
    b.poke32(P2_BODY_BOX, 0x7FFFFFF0);
    // -1 as a 16-bit value: no shot in the table until shot() puts one there.
    b.poke16(SHOT_COUNT, 0xFFFF);
    // 539 is what the set-up routines give a new part, and a flash of 0xFFFF means that no flash
    // is running.
    for (uint32_t slot : {LEFT_SIDE, RIGHT_SIDE}) side(slot, 539, 0xFFFF);
  }

  // Puts a part into its starting state with the given hit points and flash. It also resets the
  // offset, so offset() must be called after it. ROUTINE is left alone, and a test that checks it
  // has to write it first.
  void side(uint32_t slot, int16_t hp, uint16_t flash) {
    const uint32_t s = BOSS + slot;
    b.poke16(s + STATUS, 1);
    b.poke16(s + HP, uint16_t(hp));
    b.poke16(s + FLASH, flash);
    b.poke32(s + VX, 0), b.poke32(s + VY, 0), b.poke32(s + VZ, 0);
    offset(slot, slot == LEFT_SIDE ? -8192 : 8192, 0);
  }

  // Places the part relative to the body; the y offset is always 0 here.
  void offset(uint32_t slot, int32_t x, int32_t z) {
    b.poke32(BOSS + slot + OFFSET, uint32_t(x));
    b.poke32(BOSS + slot + OFFSET + 4, 0);
    b.poke32(BOSS + slot + OFFSET + 8, uint32_t(z));
  }

  // One player shot covering x0..x1 by y0..y1, still able to hit.
  void shot(int32_t x0, int32_t x1, int32_t y0, int32_t y1, uint16_t damage) {
    // The count is stored less one, so 0 announces a single shot.
    b.poke16(SHOT_COUNT, 0);
    // The table keeps the y pair ahead of the x pair, the reverse of this method's parameters.
    b.poke32(SHOT_TABLE + 0, uint32_t(y0)), b.poke32(SHOT_TABLE + 4, uint32_t(y1));
    b.poke32(SHOT_TABLE + 8, uint32_t(x0)), b.poke32(SHOT_TABLE + 12, uint32_t(x1));
    b.poke16(SHOT_TABLE + 16, 0);
    b.poke16(SHOT_TABLE + 18, damage);
    // The entry only points to its flag byte. A test tells a spent shot by that byte no longer
    // being 3.
    b.poke32(SHOT_TABLE + 28, SHOT_FLAGS);
    b.poke8(SHOT_FLAGS, 3);
  }

  // Calls a routine with the boss in A4, where the routines expect it, and returns its result: 0
  // when it did the frame, -1 when it gave up.
  int run(tvn_native_fn fn) {
    tvn_ctx_t c = b.context(0x047C6C);
    c.a[4] = BOSS;
    return b.call(fn, c).rc;
  }

  int32_t offset_x(uint32_t slot) { return int32_t(b.peek32(BOSS + slot + OFFSET)); }
  int32_t offset_z(uint32_t slot) { return int32_t(b.peek32(BOSS + slot + OFFSET + 8)); }

  int flat_requests() { return b.peek16(FLAT_COUNT); }
  // Unlike the flat count this one is the index of the last request, -1 for none, so one is added:
  // -1 gives 0 and 0 gives 1.
  int depth_requests() { return int16_t(b.peek16(depth_list::COUNT)) + 1; }
  // Flat requests are 20 bytes long and lie one after the other from FLAT_FIRST.
  Sprite flat(int i) { return at(FLAT_FIRST + 20 * uint32_t(i)); }
  // request_at takes the value the count had before the request was added, so the first request is
  // found with -1.
  Sprite deep(int i) { return at(depth_list::request_at(int16_t(i - 1))); }

 private:
  // Both lists share this layout from byte 4 on; the first four bytes of a request are not
  // compared.
  Sprite at(uint32_t r) { return {b.peek16(r + 4), b.peek16(r + 6), b.peek16(r + 8), b.peek16(r + 10), b.peek32(r + 12)}; }
};

// ---- Set-up ------------------------------------------------------------------------------

TEST(BossSides, SetUpAttachesThePartBesideAndBehindTheBody) {
  // The two set-ups differ only in slot, in the routine they store and in the sign of the x
  // offset.
  const struct {
    tvn_native_fn fn;
    uint32_t slot, body;
    int32_t x;
  } cases[] = {{Kr_04799E, LEFT_SIDE, 0x047A70, -8192}, {Kr_047BC4, RIGHT_SIDE, 0x047C96, 8192}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.slot);
    // A bare board rather than a SideBoard, so that the values come from the routine under test
    // and not from the fixture.
    RoutineBoard b;
    tvn_ctx_t c = b.context(0x04799E);
    c.a[4] = BOSS;
    const uint32_t s = BOSS + k.slot;
    Want w;
    put16(w.writes, s + STATUS, 1);
    put16(w.writes, s + HP, 539);
    put32(w.writes, s + ROUTINE, k.body);
    put16(w.writes, s + FLASH, 0xFFFF);
    put32(w.writes, s + VX, 0), put32(w.writes, s + VY, 0), put32(w.writes, s + VZ, 0);
    put32(w.writes, s + OFFSET, uint32_t(k.x));
    put32(w.writes, s + OFFSET + 4, 0);
    // The part starts 2048 behind the body; the slide-out brings this down to 0.
    put32(w.writes, s + OFFSET + 8, 2048);
    w.regs[0] = 0;
    expect_call(b, k.fn, c, w);
  }
}

// ---- The side body ---------------------------------------------------------------------------

// The right part settled at 10240 beside the body: the settle step keeps it
// there and runs the side body once.
TEST(BossSides, ShotsHurtAnIntactPartOrThroughALostOneTheBody) {
  // Where the part's centre must be after the settle step: 10240 - 192 falls short of 10240 and is
  // clamped back to it.
  constexpr int32_t PX = BX + 10240, PY = BY;
  // A part counts as lost below 0, not at 0: the row hit to exactly 0 keeps frame 0. An intact
  // part's hit starts its flash at 1 and the same frame counts it to 0, while a running 5 just
  // goes on to 4. The colour follows the part's own flash, or the body's once the part is lost: 0
  // and 4 give colour 2, while 1, 3 and 0xFFFF give 42.
  const struct {
    const char *what;
    int16_t hp, boss_hp;
    uint16_t boss_flash, flash;
    int32_t shot_y0, shot_y1;  // from the part's y
    int16_t hp_after, boss_hp_after;
    uint16_t boss_flash_after, flash_after, colour, frame;
    bool shot_spent;
  } cases[] = {
      {"intact, hit", 539, 1000, 0xFFFF, 0xFFFF, -100, 100, 439, 1000, 0xFFFF, 0, 2, 0, true},
      {"intact, hit at its top", 539, 1000, 0xFFFF, 0xFFFF, -8000, -7000, 439, 1000, 0xFFFF, 0, 2, 0, true},
      {"intact, just below its box", 539, 1000, 0xFFFF, 0xFFFF, 8192, 9000, 539, 1000, 0xFFFF, 0xFFFF, 42, 0, false},
      {"intact, hit to exactly 0", 100, 1000, 0xFFFF, 5, -100, 100, 0, 1000, 0xFFFF, 4, 2, 0, true},
      {"lost: the body takes it", -1, 1000, 0xFFFF, 0xFFFF, -100, 100, -1, 900, 1, 1, 42, 1, true},
      {"lost: its box lost its top", -1, 1000, 0xFFFF, 0xFFFF, -8000, -7000, -1, 1000, 0xFFFF, 0xFFFF, 42, 1, false},
      {"lost: the body not below 0", -1, 50, 3, 0xFFFF, -100, 100, -1, 0, 3, 1, 42, 1, true},
      {"lost: the body's flash frame", -1, 1000, 0, 0xFFFF, 9000, 9100, -1, 1000, 0, 0xFFFF, 2, 1, false},
      {"a destroyed body tests no box", 539, -5, 0xFFFF, 0xFFFF, -100, 100, 539, -5, 0xFFFF, 0xFFFF, 42, 0, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    SideBoard a;
    // side() puts the offset back to 8192, so the settled offset has to come second.
    a.side(RIGHT_SIDE, k.hp, k.flash);
    a.offset(RIGHT_SIDE, 10240, 0);
    a.b.poke16(BOSS + HIT_POINTS, uint16_t(k.boss_hp));
    a.b.poke16(BOSS + HIT_FLASH, k.boss_flash);
    // Only the low 100 comes off the hit points, 539 to 439; the 0x4000 must not count as damage.
    a.shot(PX - 100, PX + 100, PY + k.shot_y0, PY + k.shot_y1, 0x4000 | 100);
    ASSERT_EQ(a.run(Kr_047C6C), 0);
    const uint32_t s = BOSS + RIGHT_SIDE;
    // The routine works this position out anew from the body's position and the part's offset.
    EXPECT_EQ(int32_t(a.b.peek32(s + SPOS)), PX);
    EXPECT_EQ(int16_t(a.b.peek16(s + HP)), k.hp_after);
    EXPECT_EQ(int16_t(a.b.peek16(BOSS + HIT_POINTS)), k.boss_hp_after);
    EXPECT_EQ(a.b.peek16(BOSS + HIT_FLASH), k.boss_flash_after);
    EXPECT_EQ(a.b.peek16(s + FLASH), k.flash_after);
    EXPECT_EQ(a.b.peek8(SHOT_FLAGS) != 3, k.shot_spent);
    // On the plane the part makes exactly one request, and it goes to the flat list.
    ASSERT_EQ(a.flat_requests(), 1);
    EXPECT_EQ(a.depth_requests(), 0);
    const Sprite got = a.flat(0);
    EXPECT_EQ(got.definition, 0xC13E6u);
    EXPECT_EQ(got.colour, k.colour);
    EXPECT_EQ(got.frame, k.frame);
    // The sprite's left edge is 8192 units, or 32 pixels, left of the part's centre: (0x100000 +
    // 2048) >> 8 is 4104.
    EXPECT_EQ(got.x, uint16_t((PX - 8192) >> 8));
    EXPECT_EQ(got.y, uint16_t(PY >> 8));
  }
}

// 99 - 100 is -1, the first value that means lost, and the routine leaves that frame with -1. One
// hit point more and it would carry on, as the row hit to exactly 0 shows.
TEST(BossSides, AnIntactPartShotBelowZeroGivesUp) {
  SideBoard a;
  a.side(RIGHT_SIDE, 99, 0xFFFF);
  a.offset(RIGHT_SIDE, 10240, 0);
  a.shot(BX + 10240 - 100, BX + 10240 + 100, BY - 100, BY + 100, 100);
  EXPECT_EQ(a.run(Kr_047C6C), -1);
}

TEST(BossSides, OffThePlaneThePartIsDrawnByDepthAndNeverHit) {
  SideBoard a(4096);
  a.side(RIGHT_SIDE, 539, 0xFFFF);
  a.offset(RIGHT_SIDE, 10240, 0);
  // The shot spans the part's x and y and would hit it on the plane, so only the depth can keep
  // the hit points at 539.
  a.shot(BX, BX + 20000, BY - 100, BY + 100, 100);
  ASSERT_EQ(a.run(Kr_047C6C), 0);
  EXPECT_EQ(a.b.peek16(BOSS + RIGHT_SIDE + HP), 539);
  EXPECT_EQ(a.b.peek8(SHOT_FLAGS), 3);
  EXPECT_EQ(a.flat_requests(), 0);
  ASSERT_EQ(a.depth_requests(), 1);
  const Sprite got = a.deep(0);
  EXPECT_EQ(got.colour, 48);
  EXPECT_EQ(got.definition, 0xC13E6u);
  // Off the plane the position is divided by the depth, 4096 / 256 + 256 = 272, instead of by 256.
  // Here 1050624 / 272 gives 3862.
  EXPECT_EQ(got.x, uint16_t((BX + 10240 - 8192) / (16 + 256)));
}

TEST(BossSides, TheBodysDispatchCarriesTheLeftPartOnlyOffThePlane) {
  for (int32_t z : {0, 4096}) {
    SCOPED_TRACE(z);
    SideBoard a(z);
    // The two versions of the left part's body differ only on the plane, where the one with false
    // gives up. The right part's body runs at both depths.
    EXPECT_EQ(a.run(kr::sides::sKr_047A70<false>), z == 0 ? -1 : 0);
    EXPECT_EQ(a.run(kr::sides::sKr_047A70<true>), 0);
    EXPECT_EQ(a.run(kr::sides::sKr_047C96), 0);
  }
}

// ---- Slide-out and settle -------------------------------------------------------------------

TEST(BossSides, SlideAndSettleStepsMoveTheOffsets) {
  // A slide step changes the speed first and then moves by the new speed: 8192 with speed 0
  // becomes speed 12 and 8204. Past 11008 the settle step follows in the same frame, 11000 + 302 -
  // 192 = 11110, and the depth is left as it was. The speed change is not symmetrical: -300 goes
  // to -303 but 300 to 302.
  const struct {
    const char *what;
    tvn_native_fn fn;
    uint32_t slot;
    int32_t x, vx, z, vz;
    int32_t x_after, vx_after, z_after, vz_after;
    uint32_t routine;  // 0: unchanged
    uint16_t status;
  } cases[] = {
      {"left: the first slide step", Kr_0479F0, LEFT_SIDE, -8192, 0, 2048, 448, -8204, -12, 1608, 440, 0, 1},
      {"right: the first slide step", Kr_047C16, RIGHT_SIDE, 8192, 0, 2048, 448, 8204, 12, 1608, 440, 0, 1},
      {"the depth offset stops at 0", Kr_047C16, RIGHT_SIDE, 9000, 200, 100, 400, 9205, 205, 0, 393, 0, 1},
      {"a depth offset of 0 is left alone", Kr_047C16, RIGHT_SIDE, 9000, 200, 0, 448, 9205, 205, 0, 448, 0, 1},
      {"left: past the limit, one step back at once", Kr_0479F0, LEFT_SIDE, -11000, -300, 500, 448, -11111, -303, 500,
       448, 0x047A46, 1},
      {"right: past the limit, one step back at once", Kr_047C16, RIGHT_SIDE, 11000, 300, 500, 448, 11110, 302, 500,
       448, 0x047C6C, 1},
      {"settle on the way", Kr_047C6C, RIGHT_SIDE, 10500, 302, 0, 448, 10308, 302, 0, 448, 0, 1},
      {"settle reaches 10240 exactly", Kr_047C6C, RIGHT_SIDE, 10432, 302, 0, 448, 10240, 302, 0, 448, 0x047C96, 2},
      {"settle clamps to 10240", Kr_047C6C, RIGHT_SIDE, 10300, 302, 0, 448, 10240, 302, 0, 448, 0x047C96, 2},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    // The body is off the plane here, so the side body's one sprite shows up in the depth list and
    // can be counted below.
    SideBoard a(2048);
    const uint32_t s = BOSS + k.slot;
    a.offset(k.slot, k.x, k.z);
    a.b.poke32(s + VX, uint32_t(k.vx)), a.b.poke32(s + VZ, uint32_t(k.vz));
    // A marker that is none of the real routines, so an unchanged field can be told from a
    // rewritten one.
    a.b.poke32(s + ROUTINE, 0x12340);
    ASSERT_EQ(a.run(k.fn), 0);
    EXPECT_EQ(a.offset_x(k.slot), k.x_after);
    EXPECT_EQ(int32_t(a.b.peek32(s + VX)), k.vx_after);
    EXPECT_EQ(a.offset_z(k.slot), k.z_after);
    EXPECT_EQ(int32_t(a.b.peek32(s + VZ)), k.vz_after);
    EXPECT_EQ(a.b.peek32(s + ROUTINE), k.routine ? k.routine : 0x12340u);
    EXPECT_EQ(a.b.peek16(s + STATUS), k.status);
    EXPECT_EQ(a.depth_requests(), 1);  // the side body ran once
  }
}

TEST(BossSides, TheRightSlideOutOvershootsThenSettlesLevelWithTheBody) {
  SideBoard a(0);
  const uint32_t s = BOSS + RIGHT_SIDE;
  a.offset(RIGHT_SIDE, 8192, 2048);
  std::vector<int32_t> xs, zs;
  tvn_native_fn fn = Kr_047C06;
  // The limit of 200 frames makes a part that never settles fail the test instead of hanging it.
  for (int frame = 0; frame < 200 && a.b.peek16(s + STATUS) != 2; frame++) {
    // Both lists are emptied before each frame, so that requests do not pile up over the run.
    depth_list::place(a.b, -1);
    a.b.poke32(FLAT_PTR, FLAT_FIRST), a.b.poke16(FLAT_COUNT, 0);
    ASSERT_EQ(a.run(fn), 0) << frame;
    xs.push_back(a.offset_x(RIGHT_SIDE));
    zs.push_back(a.offset_z(RIGHT_SIDE));
    // Follows the routine address the part stored for its next frame. The settled routine 0x047C96
    // is not among the choices, so it ends the loop.
    const uint32_t next = a.b.peek32(s + ROUTINE);
    fn = next == 0x047C16 ? Kr_047C16 : next == 0x047C6C ? Kr_047C6C : nullptr;
    if (!fn) break;
  }
  ASSERT_EQ(a.b.peek16(s + STATUS), 2);
  EXPECT_EQ(a.b.peek32(s + ROUTINE), 0x047C96u);
  EXPECT_EQ(xs.back(), 10240);

  // The depth offset: 2048 less 440, 432, 424, 416, then the rest.
  const std::vector<int32_t> depth = {1608, 1176, 752, 336, 0};
  // Needed before the copy below, which would read past the end if the part had settled in fewer
  // than five frames.
  ASSERT_GE(zs.size(), depth.size());
  EXPECT_EQ(std::vector<int32_t>(zs.begin(), zs.begin() + 5), depth);

  // Outward until past 11008, then back by 192 a frame.
  size_t peak = 0;
  while (peak + 1 < xs.size() && xs[peak + 1] > xs[peak]) peak++;
  // The overshooting frame is still the furthest out, because its outward speed is greater than
  // the 192 it is pulled back.
  EXPECT_GT(xs[peak] + 192, 11008);  // the overshooting frame ended one step back
  EXPECT_LE(xs[peak - 1], 11008);
  // The last frame is left out: it is clamped to 10240 and may be shorter than a full 192.
  for (size_t i = peak + 1; i + 1 < xs.size(); i++) EXPECT_EQ(xs[i], xs[i - 1] - 192) << i;
}

}  // namespace
