// The boss's opening and first attack states: the init, the ride in and
// the rise with their counts and lines, the approach, the attack chain's
// timers and requests, the flight's target point and arrival, the phase
// monitor's transitions, and the give-ups of each.
#include <gtest/gtest.h>

#include <cstdint>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/routine_board.h"

namespace {

// Checks native state routines by the memory one frame leaves behind. A test builds a board with a
// quiet boss record, changes a few fields, calls a routine through Boss::run and reads the record
// back. A return of 0 means the routine carried the frame; -1 means it gave up, and then little or
// no memory is checked. A state that hands over often runs its successor in the same frame, so
// many expected timers are already one count down. The constructor must come first, because part()
// and the single pokes override what it wrote.
constexpr uint32_t BOSS = 0x413008;
// Byte offsets from BOSS. Position is three consecutive 32-bit words from 8 and velocity three
// from 24, so the constructor can clear 24, 28 and 32 in a loop. Hit points and the counters are
// 16-bit, the masks and flags single bytes.
constexpr uint32_t STATE = 4, POS_X = 8, POS_Y = 12, POS_Z = 16, START_Y = 20, VEL_Y = 28, VEL_Z = 32, HIT_POINTS = 54,
                   HIT_FLASH = 58, LOCKS = 60, FRAMES = 96, TIMER = 98, CYCLE = 102, PHASE_FRAMES = 104,
                   LOSS_MASK = 106, REQUESTS = 108, BEAM_FLAG = 109, HARMLESS = 111, WING_RELEASE = 112, TARGET = 116,
                   MODE = 124, POINT_X = 128, POINT_Y = 132, TARGET_VY = 140, ANIM = 736;
// Offsets inside one part's slot, so a field's address is BOSS + slot + offset. Hit points are
// signed: the loss mask follows their sign, not the status word.
constexpr uint32_t STATUS = 0, HP = 2, ROUTINE = 4, FLASH = 8, VEL = 24, OFFSET = 36;
// Slots lie back to back. The guns take 72 bytes (240 + 72 = 312, 312 + 72 = 384) and the other
// parts here 48, which is the size choice part() makes.
constexpr uint32_t LEFT_SIDE = 144, RIGHT_SIDE = 192, LEFT_GUN = 240, RIGHT_GUN = 312, LEFT_SHOULDER = 384,
                   RIGHT_SHOULDER = 432, LEFT_ARM = 480, RIGHT_ARM = 528;
constexpr uint32_t LIMB_SLOTS[] = {240, 312, 384, 432, 480, 528}, WING_SLOTS[] = {576, 608, 640, 672, 704};

// The mode field holds one of these addresses as a 32-bit value. A routine carries only some
// modes, so the mode a test sets can decide between 0 and -1.
constexpr uint32_t GLIDE = 0x04454C, APPROACH_8 = 0x044560, BRAKE = 0x044580, APPROACH_32 = 0x0445BC,
                   CONSTANT = 0x0445DA;

constexpr uint32_t TARGETABLE = 0x404B12, PLAYER_1 = 0x404B14, PLAYER_2 = 0x404C14, BODY_BOX = 64;
constexpr uint32_t SHOT_COUNT = 0x404308;
// Each player has eight laser records of 448 bytes. 8 x 448 is 0xE00, so player 1's table ends
// exactly where player 2's starts.
constexpr uint32_t LASER_1 = 0x40C600, LASER_2 = 0x40D400, LASER_SIZE = 448, STRIKE = 72, RELEASE = 74;
constexpr uint32_t FLAT_PTR = 0x407F7C, FLAT_COUNT = 0x407F80, FLAT_FIRST = 0x407F82;
constexpr uint32_t CAMERA_Y = 0x40569C, GROUND_SCROLL_DY = 0x4056B4, DIFFICULTY = 0x402310;
// Three 4-byte entries fill the gun table from 0x0439B4 to 0x0439C0, where the limb table begins.
// A fourth gun entry would land on the first limb entry.
constexpr uint32_t GUN_LOSS_STATES = 0x0439B4, LIMB_LOSS_STATES = 0x0439C0, PHASE_END = 0x043B5C;
constexpr uint32_t FRAME_LIST = 0x0C9000, DEFINITIONS = 0x0CA000;

// The state field as the fixture leaves it: a state that stays keeps it.
constexpr uint32_t KEPT = 0x0EEEE0;

// A depth of 0 is the players' plane and larger values lie below it. BELOW is the depth at which
// the rise stops.
constexpr int32_t BX = 0x100000, BY = 0x80000, BELOW = 8192;

// The reaction states the loss tables name: made-up addresses, one per entry.
constexpr uint32_t GUN_STATES[3] = {0x0C0010, 0x0C0020, 0x0C0030};
// Both tables are indexed the same way: 0 for a change on the left, 1 for the right, 2 for both
// sides.
constexpr uint32_t LIMB_STATES[3] = {0x0C0040, 0x0C0050, 0x0C0060};

// The boss at its fighting depth on a quiet board: no shot, no ship near,
// no laser, empty sprite lists, every part whole, none present but the two
// side parts, the brake holding the body still.
class Boss {
 public:
  RoutineBoard b;

  // These defaults are also expected values. A timer a routine leaves alone still reads 10, and
  // the phase count starts at 0, so one monitored frame without a part change makes it 1.
  explicit Boss(int32_t z = BELOW, int32_t y = BY) {
    poke32(POS_X, BX), poke32(POS_Y, y), poke32(POS_Z, z);
    for (uint32_t v = 0; v < 12; v += 4) poke32(24 + v, 0);
    b.poke16(BOSS + HIT_POINTS, 3000);
    b.poke16(BOSS + HIT_FLASH, 0xFFFF);
    poke32(LOCKS, 0);
    b.poke16(BOSS + FRAMES, 0);
    b.poke16(BOSS + TIMER, 10);
    b.poke16(BOSS + CYCLE, 0);
    // Zero lets the phase monitor count. 0xFFFF would switch the counting off, and with it the
    // frame limit and the hit-point threshold.
    b.poke16(BOSS + PHASE_FRAMES, 0);
    b.poke8(BOSS + LOSS_MASK, 0);
    b.poke8(BOSS + REQUESTS, 0);
    b.poke8(BOSS + BEAM_FLAG, 0);
    b.poke8(BOSS + HARMLESS, 0);
    poke32(STATE, KEPT);
    poke32(MODE, BRAKE);
    // The boss aims at player 1, so tests of the flight place that ship's x to choose the target
    // point.
    poke32(TARGET, PLAYER_1);
    b.poke16(DIFFICULTY, 0);
    b.poke32(CAMERA_Y, 0);
    b.poke32(GROUND_SCROLL_DY, 0);
    // The empty shot count is 0xFFFF, that is -1, unlike the flat sprite list, whose empty count
    // is 0.
    b.poke16(SHOT_COUNT, 0xFFFF);
    b.poke8(TARGETABLE, 0);
    // Close to the top of the signed 32-bit range, which keeps both ships' boxes far from the boss
    // at BX.
    for (uint32_t p : {PLAYER_1, PLAYER_2}) b.poke32(p + BODY_BOX, 0x7FFFFFF0);
    for (uint32_t k = 0; k < 8; k++) {
      b.poke16(LASER_1 + LASER_SIZE * k + STRIKE, 0), b.poke8(LASER_1 + LASER_SIZE * k + RELEASE, 0);
      b.poke16(LASER_2 + LASER_SIZE * k + STRIKE, 0), b.poke8(LASER_2 + LASER_SIZE * k + RELEASE, 0);
    }
    b.poke32(depth_list::CAMERA_X, 0);
    depth_list::place(b, -1);
    b.poke32(FLAT_PTR, FLAT_FIRST);
    b.poke16(FLAT_COUNT, 0);
    // The limbs are absent but keep 500 hit points, so the monitor sees no loss. The routine value
    // is a marker that shows later whether a state armed the part.
    for (uint32_t s : LIMB_SLOTS) {
      b.poke16(BOSS + s + STATUS, 0), b.poke16(BOSS + s + HP, 500);
      poke32(s + ROUTINE, 0x0EEEE0);
    }
    for (uint32_t s : WING_SLOTS) b.poke16(BOSS + s + STATUS, 0);
    // The lock areas of the six limbs: slot + 52 for the guns (240 + 52 = 292) and slot + 40 for
    // the shoulders and arms (384 + 40 = 424).
    for (uint32_t area : {292, 364, 424, 472, 520, 568}) poke32(area, 0);
    poke32(720, 4096), poke32(724, 4096);  // the shoulders at rest
    // By address these are the last bytes of the two arm slots (480 + 47 and 528 + 47), yet they
    // go with the shoulders: part() clears them when it sets up a shoulder.
    b.poke8(BOSS + 527, 0), b.poke8(BOSS + 575, 0);
    side(LEFT_SIDE, 0x047A70, -8192);
    side(RIGHT_SIDE, 0x047C96, 8192);
    for (int i = 0; i < 3; i++) b.rom32(GUN_LOSS_STATES + 4 * uint32_t(i), GUN_STATES[i]);
    for (int i = 0; i < 3; i++) b.rom32(LIMB_LOSS_STATES + 4 * uint32_t(i), LIMB_STATES[i]);
    // Two animation records of 16 bytes. The index starts at 0xFFFF so that one sequencer step
    // wraps it to 0, which lets the rise test tell a drawn frame from an undrawn one.
    for (uint32_t a : {ANIM, ANIM + 16}) {
      b.poke16(BOSS + a, 0xFFFF), b.poke16(BOSS + a + 2, 2);
      poke32(a + 4, FRAME_LIST), poke32(a + 8, DEFINITIONS), poke32(a + 12, 0x029BD8);
    }
    b.rom16(FRAME_LIST, 1);
  }

  // A present part holding `routine`, its own fields cleared.
  void part(uint32_t slot, uint32_t routine) {
    // A gun slot is longer, and clearing only 48 bytes would leave its lock area at + 52
    // untouched; clearing 72 in a shoulder or arm would run into the next slot.
    const uint32_t size = slot == LEFT_GUN || slot == RIGHT_GUN ? 72 : 48;
    // Starting at 10 spares the hit points, so a part keeps the value the constructor or the test
    // gave it. Status, routine and flash are written afterwards.
    for (uint32_t f = 10; f < size; f++) b.poke8(BOSS + slot + f, 0);
    b.poke16(BOSS + slot + STATUS, 0xFFFF);
    poke32(slot + ROUTINE, routine);
    b.poke16(BOSS + slot + FLASH, 0xFFFF);
    if (slot == LEFT_SHOULDER) b.poke8(BOSS + 527, 0);
    if (slot == RIGHT_SHOULDER) b.poke8(BOSS + 575, 0);
  }

  // The 64-bit parameter takes both signed values and large unsigned addresses without narrowing.
  // The cast then keeps the low 32 bits, so -8192 is stored as 0xFFFFE000.
  void poke32(uint32_t field, int64_t v) { b.poke32(BOSS + field, uint32_t(v)); }
  uint32_t peek32(uint32_t field) { return b.peek32(BOSS + field); }
  uint16_t peek16(uint32_t field) { return b.peek16(BOSS + field); }
  uint8_t peek8(uint32_t field) { return b.peek8(BOSS + field); }

  // A side part is attached with status 1, where part() uses 0xFFFF. The two sides differ in
  // routine and in the sign of the x offset, and share the z offset of 2048.
  void side(uint32_t slot, uint32_t routine, int32_t offset_x) {
    const uint32_t s = BOSS + slot;
    b.poke16(s + STATUS, 1);
    b.poke16(s + HP, 539);
    b.poke32(s + ROUTINE, routine);
    b.poke16(s + FLASH, 0xFFFF);
    for (uint32_t k = 0; k < 12; k += 4) b.poke32(s + VEL + k, 0);
    b.poke32(s + OFFSET, uint32_t(offset_x)), b.poke32(s + OFFSET + 4, 0), b.poke32(s + OFFSET + 8, 2048);
  }

  // Calls fn with a[4] pointing at the boss record. The context address is the same for every
  // routine, since the function pointer picks what runs. When asked, it reports how far the stack
  // pointer moved; 4 means one 32-bit return address was popped.
  int run(tvn_native_fn fn, uint32_t *sp_moved = nullptr) {
    tvn_ctx_t c = b.context(0x0434AA);
    c.a[4] = BOSS;
    const uint32_t sp = c.a[7];
    const int rc = b.call(fn, c).rc;
    if (sp_moved) *sp_moved = c.a[7] - sp;
    return rc;
  }
};

// ---- The opening ----------------------------------------------------------------------------

TEST(BossOpening, TheInitSetsUpTheRecordAndRidesInUnlessTheBodyIsTooLow) {
  // The init runs the ride in on the same frame, and the line is tested before the ground scroll
  // is added. At 0x2000 the body would end at 0x2040, above the line, but the ride's hand-over is
  // already due and the call gives up.
  const struct {
    int32_t y;
    int rc;
  } cases[] = {{0x2001, 0}, {0x2000, -1}, {-0x10000, -1}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.y);
    // The depth starts at 0, so the 0x8000 read back below must have been written by the init.
    Boss t(0, k.y);
    // A camera away from 0 shows that START_Y is camera plus screen position: 0x300000 + 0x2001.
    t.b.poke32(CAMERA_Y, 0x300000);
    t.b.poke32(GROUND_SCROLL_DY, 0x40);
    t.b.fill(0x414208, 48 * 384, 0);  // the wing objects find room
    // Script 2 and emitter 6 of the animation tables.
    constexpr uint32_t SCRIPT = 0x0C9100;
    t.b.rom32(0x047ECC + 4 * 6, 0x029BD8);
    t.b.rom32(0x047EEC + 4 * 2, SCRIPT);
    // A script opens with a 32-bit definitions pointer and a 16-bit mode. Its frame list therefore
    // begins at SCRIPT + 6, where both animation records must point afterwards.
    t.b.rom32(SCRIPT, DEFINITIONS);
    t.b.rom16(SCRIPT + 4, 2);
    uint32_t popped = 0;
    ASSERT_EQ(t.run(Kr_0431D0, &popped), k.rc);
    if (k.rc) continue;
    EXPECT_EQ(popped, 4u);
    EXPECT_EQ(t.peek32(STATE), 0x0432A6u);
    EXPECT_EQ(t.peek32(MODE), CONSTANT) << "the start mode replaces itself";
    EXPECT_EQ(t.peek16(HIT_POINTS), 4175);
    EXPECT_EQ(t.peek8(HARMLESS), 255);
    EXPECT_EQ(t.peek32(START_Y), 0x300000u + 0x2001) << "taken before the ride";
    EXPECT_EQ(t.peek32(POS_Y), 0x2001u + 0x40);
    EXPECT_EQ(t.peek32(POS_Z), 0x8000u);
    EXPECT_EQ(t.peek16(PHASE_FRAMES), 0);
    EXPECT_EQ(t.peek8(WING_RELEASE), 0);
    for (uint32_t a : {ANIM, ANIM + 16}) {
      EXPECT_EQ(t.peek16(a), 0xFFFF) << "the first step reads entry 0";
      EXPECT_EQ(t.peek16(a + 2), 2) << "the script's mode";
      EXPECT_EQ(t.peek32(a + 4), SCRIPT + 6);
      EXPECT_EQ(t.peek32(a + 8), DEFINITIONS);
      EXPECT_EQ(t.peek32(a + 12), 0x029BD8u);
    }
    const struct {
      uint32_t slot;
      uint32_t routine;
      uint16_t hp;
    } parts[] = {{LEFT_GUN, 0x045CF8, 629},       {RIGHT_GUN, 0x0464F4, 629}, {LEFT_SHOULDER, 0x046B56, 569},
                 {RIGHT_SHOULDER, 0x047140, 569}, {LEFT_ARM, 0x0474E8, 1567}, {RIGHT_ARM, 0x047764, 1567}};
    for (const auto &p : parts) {
      EXPECT_EQ(t.peek32(p.slot + ROUTINE), p.routine);
      EXPECT_EQ(t.peek16(p.slot + HP), p.hp);
    }
  }
}

// The ride in hands over once y is 0x2000 or less. The sink measures the way from START_Y, with
// the camera at 0: a distance of 8191 keeps the state and 8192 leaves it. Leaving runs the wings'
// state at once, so its timer already reads 31.
TEST(BossOpening, TheRideInAndTheSinkLeaveAtTheirLines) {
  const struct {
    const char *what;
    tvn_native_fn fn;
    int32_t y, start_y;
    uint32_t mode;
    int rc;
    uint32_t state;
    uint16_t timer;
  } cases[] = {
      {"riding in", Kr_0432A6, 0x2001, 0x2001, CONSTANT, 0, KEPT, 10},
      {"the ride in's hand-over is interpreted", Kr_0432A6, 0x2000, 0, CONSTANT, -1, 0, 0},
      {"the ride in carries no brake", Kr_0432A6, 0x3000, 0, BRAKE, -1, 0, 0},
      {"sinking", Kr_0432DE, 0x12000, 0x12000 - 8191, APPROACH_32, 0, KEPT, 10},
      {"sunk far enough: the count starts at once", Kr_0432DE, 0x12000, 0x12000 - 8192, APPROACH_32, 0, 0x04331A, 31},
      {"the sink carries no glide", Kr_0432DE, 0x12000, 0x12000, GLIDE, -1, 0, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Boss t(BELOW, k.y);
    t.poke32(START_Y, k.start_y);
    t.poke32(MODE, k.mode);
    t.b.poke32(GROUND_SCROLL_DY, 0x30);
    ASSERT_EQ(t.run(k.fn), k.rc);
    if (k.rc) continue;
    EXPECT_EQ(t.peek32(STATE), k.state);
    EXPECT_EQ(t.peek16(TIMER), k.timer);
    if (k.state == 0x04331A) {
      EXPECT_EQ(t.peek8(WING_RELEASE), 255);
      EXPECT_EQ(t.peek32(MODE), APPROACH_8);
      EXPECT_EQ(t.peek32(TARGET_VY), 32u);
      // vy was cleared and rides with the ground once before the approach.
      EXPECT_EQ(t.peek32(VEL_Y), 4u) << "an eighth of the target velocity";
      EXPECT_EQ(t.peek32(POS_Y), uint32_t(k.y + 0x30 + 4));
    }
  }
}

// A timer of 1 counts to 0 and stays; a timer of 0 goes negative and leaves. At y 18432 the climb
// would have to start the rise in that same frame. The climb's own routine carries that step, but
// this one gives up on it.
TEST(BossOpening, TheWingsStateCountsDownAndGivesUpWhereItDoesNotCarry) {
  const struct {
    const char *what;
    int16_t timer;
    int32_t y, z;
    uint32_t mode;
    int rc;
    uint32_t state;
  } cases[] = {
      {"counting", 1, 0x4000, BELOW, APPROACH_8, 0, KEPT},
      {"run out: pushed down", 0, 18431, BELOW, APPROACH_8, 0, 0x04334C},
      {"run out past the climb line", 0, 18432, BELOW, APPROACH_8, -1, 0},
      {"on the players' plane", 1, 0x4000, 0, APPROACH_8, -1, 0},
      {"another movement", 1, 0x4000, BELOW, BRAKE, -1, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Boss t(k.z, k.y);
    t.b.poke16(BOSS + TIMER, uint16_t(k.timer));
    t.poke32(MODE, k.mode);
    ASSERT_EQ(t.run(Kr_04331A), k.rc);
    if (k.rc) continue;
    EXPECT_EQ(t.peek32(STATE), k.state);
    if (k.state == 0x04334C) {
      // The gap is 192 - 320 = -128 and an eighth of it is -16, so the speed after this frame is
      // 304.
      EXPECT_EQ(t.peek32(VEL_Y), 320u + (192 - 320) / 8) << "320, then one approach step toward 192";
      EXPECT_EQ(t.peek32(TARGET_VY), 192u);
    }
  }
}

// The line is y 18432, inclusive. Crossing it runs the rise at once: depth speed 96 takes z from
// 32768 to 32672. A living body on the players' plane needs a shot test that is not carried, so
// that row gives up, while a body with negative hit points needs none and passes.
TEST(BossOpening, TheClimbStartsTheRiseAboveItsLine) {
  const struct {
    const char *what;
    int32_t y, z;
    int16_t hp;
    int rc;
    uint32_t state;
  } cases[] = {
      {"below the line", 18431, 0x8000, 3000, 0, KEPT},
      {"past it: the rise's first step", 18432, 0x8000, 3000, 0, 0x043368},
      {"on the players' plane", 18431, 0, 3000, -1, 0},
      {"on it with the body destroyed: no shot test to miss", 18431, 0, -5, 0, KEPT},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Boss t(k.z, k.y);
    t.b.poke16(BOSS + HIT_POINTS, uint16_t(k.hp));
    ASSERT_EQ(t.run(Kr_04334C), k.rc);
    if (k.rc) continue;
    EXPECT_EQ(t.peek32(STATE), k.state);
    if (k.state == 0x043368) {
      EXPECT_EQ(t.peek32(TARGET_VY), 160u);
      EXPECT_EQ(t.peek32(VEL_Z), 96u);
      EXPECT_EQ(t.peek32(POS_Z), 32672u);
    }
  }
}

// The depth speed stays between 192 and 896 until the end. In the last row z is 8342, and a step
// of 180 would reach 8162, past the fighting depth. The depth is set to 8192 and the speed to 0
// instead, and the settle runs in place of the two animated sprites.
TEST(BossOpening, TheRiseEasesUpAndEndsExactlyAtTheFightingDepth) {
  const struct {
    const char *what;
    int32_t z, vz;
    int32_t after_z, after_vz;
    uint32_t state;
    bool animated;  // the two animated sprites drawn
  } cases[] = {
      {"the first step", 0x8000, 0, 32672, 96, KEPT, true},
      {"the fastest", 0x30000, 896, 0x30000 - 896, 896, KEPT, true},
      {"held at the slowest near the end", 8192 + 400, 192, 8192 + 208, 192, KEPT, true},
      {"the last step stops at the depth", 8192 + 150, 180, 8192, 0, 0x04341E, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Boss t(k.z);
    t.poke32(VEL_Z, k.vz);
    // Set beforehand so that the change to 0 on the last step, and its absence on the earlier
    // ones, can be seen.
    t.b.poke8(BOSS + HARMLESS, 255);
    ASSERT_EQ(t.run(Kr_043368), 0);
    EXPECT_EQ(int32_t(t.peek32(POS_Z)), k.after_z);
    EXPECT_EQ(int32_t(t.peek32(VEL_Z)), k.after_vz);
    EXPECT_EQ(t.peek32(STATE), k.state);
    EXPECT_EQ(t.peek16(ANIM), k.animated ? 0 : 0xFFFF) << "the sequencer's step";
    EXPECT_EQ(t.peek16(ANIM + 16), k.animated ? 0 : 0xFFFF);
    if (k.state == 0x04341E) {
      EXPECT_EQ(t.peek32(MODE), GLIDE);
      EXPECT_EQ(t.peek16(TIMER), 11) << "the settle counts once on the frame the rise ends";
      EXPECT_EQ(t.peek8(HARMLESS), 0);
    } else {
      EXPECT_EQ(t.peek8(HARMLESS), 255);
    }
  }
}

// A lock area holds player 1's lasers in byte 0 and player 2's in byte 2, with bit k for laser k.
// Letting go has two halves: the area is cleared and the laser's own record is flagged. The 0x80
// on the right arm flags player 2's record 7, at LASER_2 + 7 x 448 + 74. The gun and arm are
// absent here, so the release does not depend on their status.
TEST(BossOpening, TheRisesEndLetsGoEveryLockOnTheBodyAndItsParts) {
  Boss t(8192 + 10);
  t.poke32(VEL_Z, 192);
  t.b.poke8(BOSS + LOCKS, 0x01);               // player 1's laser 0 on the body
  t.b.poke8(BOSS + LOCKS + 2, 0x04);           // player 2's laser 2 on the body
  t.b.poke8(BOSS + LEFT_GUN + 52, 0x02);       // player 1's laser 1 on the left gun
  t.b.poke8(BOSS + RIGHT_ARM + 40 + 2, 0x80);  // player 2's laser 7 on the right arm
  ASSERT_EQ(t.run(Kr_043368), 0);
  EXPECT_EQ(t.peek32(LOCKS), 0u);
  EXPECT_EQ(t.peek32(LEFT_GUN + 52), 0u);
  EXPECT_EQ(t.peek32(RIGHT_ARM + 40), 0u);
  const struct {
    uint32_t lasers;
    unsigned k;
  } released[] = {{LASER_1, 0}, {LASER_2, 2}, {LASER_1, 1}, {LASER_2, 7}};
  for (const auto &r : released) EXPECT_EQ(t.b.peek8(r.lasers + LASER_SIZE * r.k + RELEASE), 255) << r.k;
  EXPECT_EQ(t.b.peek8(LASER_1 + LASER_SIZE * 3 + RELEASE), 0) << "a laser locked on nothing stays";
}

// The timer counts 11 down to 0 in eleven frames and goes negative on the twelfth. The body starts
// at y 0x1000, well short of the point at 31488, so the approach that follows does not arrive in
// the same frame.
TEST(BossOpening, TheSettleLeavesAfterTwelveFurtherFramesTowardTheDifficultysPoint) {
  Boss t(BELOW, 0x1000);
  t.b.poke16(BOSS + TIMER, 11);
  t.b.poke16(DIFFICULTY, 5);
  t.poke32(MODE, APPROACH_8);
  int frames = 0;
  // The limit of 20 ends the loop if the state never hands over; the frame count check then fails
  // instead of the test hanging.
  while (t.peek32(STATE) != 0x04346A && frames < 20) {
    t.poke32(STATE, 0x04341E);
    ASSERT_EQ(t.run(Kr_04341E), 0);
    frames++;
    if (t.peek32(STATE) != 0x04346A) t.poke32(STATE, 0x04341E);
  }
  EXPECT_EQ(frames, 12);
  EXPECT_EQ(t.peek32(POINT_Y), 31488u) << "0x8000 - 5 x 256";
  EXPECT_EQ(t.peek32(MODE), APPROACH_8);
  EXPECT_EQ(t.peek16(PHASE_FRAMES), 1) << "the approach ran its monitor in the same frame";

  Boss glide(BELOW, 0x1000);
  glide.poke32(MODE, GLIDE);
  EXPECT_EQ(glide.run(Kr_04341E), -1) << "the glide the rise leaves is not carried";
}

// Arrival means y has reached POINT_Y or passed it. The delay is 64 - d/2 in whole numbers, so
// difficulty 5 gives 62, and the attack state's first count makes it 61. Two states run on that
// frame, but the phase count rises by one.
TEST(BossOpening, TheApproachArmsOnlyLivingGunsAndStartsTheFirstAttack) {
  const struct {
    const char *what;
    int32_t y;
    int16_t left_hp, right_hp;
    uint16_t difficulty;
    uint32_t state;
    uint32_t left, right;
    uint16_t timer, phase_frames;
  } cases[] = {
      {"on the way", 0x7000, 500, 500, 5, KEPT, 0x0EEEE0, 0x0EEEE0, 10, 1},
      {"arrived", 0x8000, 500, 500, 0, 0x0434AA, 0x045944, 0x046134, 63, 1},
      {"difficulty 5", 0x8000, 500, 500, 5, 0x0434AA, 0x045944, 0x046134, 61, 1},
      {"a lost gun keeps its routine", 0x9000, -1, 500, 0, 0x0434AA, 0x0EEEE0, 0x046134, 63, 1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Boss t(BELOW, k.y);
    t.poke32(POINT_Y, 0x8000);
    t.b.poke16(DIFFICULTY, k.difficulty);
    t.b.poke16(BOSS + LEFT_GUN + HP, uint16_t(k.left_hp));
    t.b.poke16(BOSS + RIGHT_GUN + HP, uint16_t(k.right_hp));
    // The mask must already record the lost gun. With 0 here the monitor would take the negative
    // hit points for a new loss and replace the expected state with a reaction.
    t.b.poke8(BOSS + LOSS_MASK, k.left_hp < 0 ? 1 : 0);
    // A leftover cycle number, to show that arrival resets it.
    t.b.poke16(BOSS + CYCLE, 7);
    t.poke32(MODE, APPROACH_8);
    ASSERT_EQ(t.run(Kr_04346A), 0);
    EXPECT_EQ(t.peek32(STATE), k.state);
    EXPECT_EQ(t.peek32(LEFT_GUN + ROUTINE), k.left);
    EXPECT_EQ(t.peek32(RIGHT_GUN + ROUTINE), k.right);
    EXPECT_EQ(t.peek16(TIMER), k.timer) << "64 - d/2, counted once by the first attack state";
    EXPECT_EQ(t.peek16(PHASE_FRAMES), k.phase_frames);
    if (k.state == 0x0434AA) {
      EXPECT_EQ(t.peek32(MODE), BRAKE);
      EXPECT_EQ(t.peek16(CYCLE), 0);
    }
  }
}

// ---- The first attack cycle ----------------------------------------------------------------

TEST(BossAttacks, TimerStatesRunOutOnTheCountAfterTheirTimer) {
  const struct {
    const char *what;
    tvn_native_fn fn;
    int16_t timer;
    uint32_t state;
    uint8_t requests;
  } cases[] = {
      {"bursts: one frame left", Kr_0434AA, 1, 0x0EEEE0, 0},
      {"bursts: run out", Kr_0434AA, 0, 0x0434C4, 3},
      {"bursts: a negative timer runs out at once", Kr_0434AA, -300, 0x0434C4, 3},
      {"fans: one frame left", Kr_0434FC, 1, 0x0EEEE0, 0},
      {"fans: run out", Kr_0434FC, 0, 0x043516, 12},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Boss t;
    t.b.poke16(BOSS + TIMER, uint16_t(k.timer));
    t.poke32(STATE, 0x0EEEE0);
    ASSERT_EQ(t.run(k.fn), 0);
    EXPECT_EQ(t.peek16(TIMER), uint16_t(k.timer - 1));
    EXPECT_EQ(t.peek32(STATE), k.state);
    EXPECT_EQ(t.peek8(REQUESTS), k.requests);
  }
}

// A wait does not touch the timer while a request is set. The fan delay is 12 - d/4: difficulty 8
// gives 10, read as 9 after one count, and 48 gives 0, which runs out at once and already requests
// the fans. The pause starts at 10, or at 8 for difficulty 4, and is counted once as well.
TEST(BossAttacks, TheWaitsHoldWhileARequestIsSetAndHandOverInTheSameFrame) {
  const struct {
    const char *what;
    tvn_native_fn fn;
    uint8_t requests;
    uint16_t difficulty, cycle;
    int16_t shoulder_hp;
    int rc;
    uint32_t state;
    uint16_t timer, after_cycle;
    uint8_t after_requests;
  } cases[] = {
      {"bursts still firing", Kr_0434C4, 1, 0, 0, 500, 0, 0x0EEEE0, 10, 0, 1},
      {"bursts done: fan delay 12", Kr_0434C4, 0, 0, 0, 500, 0, 0x0434FC, 11, 0, 0},
      {"a delay of 0 hands over again", Kr_0434C4, 0, 48, 0, 500, 0, 0x043516, 0xFFFF, 0, 12},
      {"lost shoulders get no fan", Kr_0434C4, 0, 8, 0, -1, 0, 0x0434FC, 9, 0, 0},
      {"fans still firing", Kr_043516, 8, 0, 0, 500, 0, 0x0EEEE0, 10, 0, 8},
      {"fans done: the pause", Kr_043516, 0, 4, 0, 500, 0, 0x043544, 7, 1, 0},
      {"the second cycle", Kr_043516, 0, 0, 1, 500, 0, 0x043544, 9, 2, 0},
      {"the third cycle's end is interpreted", Kr_043516, 0, 0, 2, 500, -1, 0, 0, 0, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Boss t;
    t.poke32(STATE, 0x0EEEE0);
    t.b.poke8(BOSS + REQUESTS, k.requests);
    t.b.poke16(DIFFICULTY, k.difficulty);
    t.b.poke16(BOSS + CYCLE, k.cycle);
    for (uint32_t s : {LEFT_SHOULDER, RIGHT_SHOULDER}) t.b.poke16(BOSS + s + HP, uint16_t(k.shoulder_hp));
    // 0x0C marks both shoulders as known losses, so the monitor finds no change and the hand-over
    // stays visible in the state field.
    t.b.poke8(BOSS + LOSS_MASK, k.shoulder_hp < 0 ? 0x0C : 0);
    ASSERT_EQ(t.run(k.fn), k.rc);
    if (k.rc) continue;
    EXPECT_EQ(t.peek32(STATE), k.state);
    EXPECT_EQ(t.peek16(TIMER), k.timer);
    EXPECT_EQ(t.peek16(CYCLE), k.after_cycle);
    EXPECT_EQ(t.peek8(REQUESTS), k.after_requests);
    if (k.fn == Kr_0434C4 && !k.requests) {
      EXPECT_EQ(t.peek32(MODE), BRAKE);
      const uint32_t left = k.shoulder_hp < 0 ? 0x0EEEE0 : 0x0469CA, right = k.shoulder_hp < 0 ? 0x0EEEE0 : 0x046FB0;
      EXPECT_EQ(t.peek32(LEFT_SHOULDER + ROUTINE), left);
      EXPECT_EQ(t.peek32(RIGHT_SHOULDER + ROUTINE), right);
    }
  }
}

// Half the player's x is an arithmetic shift: -3 becomes -2, where C division would give -1. The
// height is 0x7000 in cycle 1 and 0x8000 in cycle 2, less 256 for each difficulty step. The boss
// stands far from all these points, so the flight does not arrive on the same frame.
TEST(BossAttacks, ThePausePicksHalfThePlayersXAndALowerPointOnTheSecondFlight) {
  const struct {
    const char *what;
    uint16_t cycle, difficulty;
    int32_t player_x;
    int32_t x, y;  // of the target point
  } cases[] = {
      {"first flight", 1, 0, 0x10000, 0x8000, 0x7000},
      {"second flight", 2, 0, 0x10000, 0x8000, 0x8000},
      {"difficulty 3", 1, 3, 0x10000, 0x8000, 0x7000 - 768},
      {"left of the centre rounds down", 1, 0, -3, -2, 0x7000},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Boss t;
    t.b.poke16(BOSS + TIMER, 0);
    t.b.poke16(BOSS + CYCLE, k.cycle);
    t.b.poke16(DIFFICULTY, k.difficulty);
    t.b.poke32(PLAYER_1 + POS_X, uint32_t(k.player_x));
    ASSERT_EQ(t.run(Kr_043544), 0);
    EXPECT_EQ(t.peek32(STATE), 0x0435AAu);
    EXPECT_EQ(t.peek32(MODE), APPROACH_8);
    EXPECT_EQ(int32_t(t.peek32(POINT_X)), k.x);
    EXPECT_EQ(int32_t(t.peek32(POINT_Y)), k.y);
  }
}

// The bound is inclusive and both axes must meet it: 2048 arrives, while 2049 on one axis keeps
// flying. Arrival itself is not carried, which is why it shows as -1.
TEST(BossAttacks, TheFlightArrivesWithin2048OnBothAxes) {
  const struct {
    int32_t dx, dy;
    int rc;
  } cases[] = {
      {2048, -2048, -1}, {-2048, 2048, -1}, {0, 0, -1}, {2049, 0, 0}, {-2049, 0, 0}, {0, 2049, 0}, {0, -2049, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.dx << ", " << k.dy);
    Boss t;
    t.poke32(MODE, APPROACH_8);
    t.poke32(136, 0), t.poke32(140, 0);
    t.poke32(POINT_X, BX + k.dx);
    t.poke32(POINT_Y, BY + k.dy);
    EXPECT_EQ(t.run(Kr_0435AA), k.rc);
  }

  // Player x 2 x BX halves to BX, and cycle 1 at difficulty 0 gives y 0x7000. The point is exactly
  // where the boss stands, so the flight entered on this frame arrives at once and the call gives
  // up.
  Boss there;
  there.b.poke16(BOSS + TIMER, 0);
  there.b.poke32(PLAYER_1 + POS_X, uint32_t(2 * BX));
  there.b.poke16(BOSS + CYCLE, 1);
  there.poke32(POS_Y, 0x7000);
  EXPECT_EQ(there.run(Kr_043544), -1) << "the pause hands over onto the point itself";
}

// Whether a frame is carried depends on the combination of mode, depth, part routine and requests.
// Bursts run on the players' plane, for instance, but the pause does not. A slot of 0 means the
// row adds no part.
TEST(BossAttacks, EachStateCarriesOnlyItsMovementsPartsAndDepths) {
  const struct {
    const char *what;
    tvn_native_fn fn;
    uint32_t mode;
    int32_t z;
    uint32_t slot, routine;
    uint8_t requests;
    int rc;
  } cases[] = {
      {"bursts with an armed gun", Kr_0434AA, BRAKE, BELOW, LEFT_GUN, 0x045944, 0, 0},
      {"bursts with the constant mode", Kr_0434AA, CONSTANT, BELOW, 0, 0, 0, -1},
      {"bursts on the players' plane", Kr_0434AA, GLIDE, 0, 0, 0, 0, 0},
      {"a gun's burst under way is not met before the wait", Kr_0434AA, BRAKE, BELOW, LEFT_GUN, 0x045968, 0, -1},
      {"a shoulder at rest on the players' plane", Kr_0434FC, BRAKE, BELOW, LEFT_SHOULDER, 0x046B56, 0, 0},
      {"the pause with a shoulder at rest", Kr_043544, BRAKE, BELOW, RIGHT_SHOULDER, 0x047140, 0, 0},
      {"a shoulder idle while its heavy shot is asked", Kr_0434FC, BRAKE, BELOW, LEFT_SHOULDER, 0x046B56, 0x40, -1},
      {"a fan waiting while the other heavy shot is asked", Kr_0434FC, BRAKE, BELOW, RIGHT_SHOULDER, 0x046FB0, 0x80,
       -1},
      {"the pause on the players' plane", Kr_043544, BRAKE, 0, 0, 0, 0, -1},
      {"the pause with a fan armed", Kr_043544, BRAKE, BELOW, LEFT_SHOULDER, 0x0469CA, 0, -1},
      {"the flight under the brake", Kr_0435AA, BRAKE, BELOW, 0, 0, 0, -1},
      {"the flight with a heavy shot armed", Kr_0435AA, APPROACH_8, BELOW, RIGHT_SHOULDER, 0x0470CE, 0, -1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Boss t(k.z);
    t.poke32(MODE, k.mode);
    t.b.poke8(BOSS + REQUESTS, k.requests);
    // A point at the origin is far from the boss, so a flight row cannot give up merely because it
    // arrived.
    t.poke32(POINT_X, 0), t.poke32(POINT_Y, 0);
    t.poke32(136, 0), t.poke32(140, 0);
    if (k.slot) t.part(k.slot, k.routine);
    EXPECT_EQ(t.run(k.fn), k.rc);
  }
}

TEST(BossAttacks, AnUncarriedPartGivesUpBeforeTheBodyRuns) {
  // The body's lock-on may queue a sound: a copy that cannot dispatch a
  // part gives up before it.
  const struct {
    const char *what;
    tvn_native_fn fn;
    int32_t y;
    uint32_t slot, routine;
  } cases[] = {
      {"an arm of the later phase", Kr_0434AA, BY, LEFT_ARM, 0x0476BA},
      {"a gun in flight beside the body's own dispatch", Kr_0432A6, 0x3000, RIGHT_GUN, 0x0459EE},
      {"a side part's slide-out", Kr_043368, BY, RIGHT_SIDE, 0x047C06},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Boss t(BELOW, k.y);
    // Each routine gets a mode it carries, and the ride in also gets a y above its 0x2000 line.
    // That leaves the part as the reason for the give-up.
    t.poke32(MODE, k.fn == Kr_0432A6 ? CONSTANT : BRAKE);
    t.part(k.slot, k.routine);
    EXPECT_EQ(t.run(k.fn), -1);
    EXPECT_EQ(t.peek16(FRAMES), 0) << "the body did not run";
    EXPECT_EQ(int16_t(t.b.peek16(depth_list::COUNT)), -1) << "nothing drawn";
  }
}

// The shoulder's reload timer is at slot + 44 and its remaining shots at slot + 46. Firing is not
// carried, but the end of the fan is: the shoulder goes back to its rest routine and clears its
// own request bit, turning 0x0C into 0x08. The wait for the fans depends on those bits being
// cleared.
TEST(BossAttacks, FanAWhileItCountsEndsTheFanButGivesUpWhenAShotIsDue) {
  const struct {
    const char *what;
    int16_t timer, count;
    int rc;
    uint32_t routine;
    uint8_t requests;
  } cases[] = {
      {"counting", 3, 4, 0, 0x0469F2, 0x0C},
      {"a shot due", 0, 4, -1, 0, 0},
      {"the last shot's reload run out", 0, 0, 0, 0x046B56, 0x08},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Boss t;
    t.b.poke8(BOSS + REQUESTS, 0x0C);
    t.part(LEFT_SHOULDER, 0x0469F2);
    t.b.poke16(BOSS + LEFT_SHOULDER + 44, uint16_t(k.timer));
    t.b.poke16(BOSS + LEFT_SHOULDER + 46, uint16_t(k.count));
    ASSERT_EQ(t.run(Kr_0434FC), k.rc);
    if (k.rc) continue;
    EXPECT_EQ(t.peek32(LEFT_SHOULDER + ROUTINE), k.routine);
    EXPECT_EQ(t.peek8(REQUESTS), k.requests);
  }
}

// ---- The phase monitor ----------------------------------------------------------------------

TEST(BossPhaseMonitor, APartLossWinsAndPicksTheReactionByItsSides) {
  const struct {
    const char *what;
    uint8_t mask_before;
    uint8_t lost;  // parts whose hit points are negative now, in the mask's bit order
    uint32_t state;
    uint16_t phase_frames;
  } cases[] = {
      {"nothing changes", 0, 0, 0x0EEEE0, 11},
      {"only a side part, whole again", 0x40, 0, 0x0EEEE0, 10},
      {"the left gun", 0, 0x01, GUN_STATES[0], 10},
      {"the right gun", 0, 0x02, GUN_STATES[1], 10},
      {"both guns", 0, 0x03, GUN_STATES[2], 10},
      {"a gun set up again counts as a change", 0x01, 0, GUN_STATES[0], 10},
      {"the left gun and the left shoulder", 0, 0x05, LIMB_STATES[0], 10},
      {"the left shoulder and the left arm", 0, 0x14, LIMB_STATES[0], 10},
      {"the right arm", 0, 0x20, LIMB_STATES[1], 10},
      {"the left shoulder and the right arm", 0, 0x24, LIMB_STATES[2], 10},
      {"an old loss alone is no change", 0x01, 0x01, 0x0EEEE0, 11},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Boss t;
    t.poke32(STATE, 0x0EEEE0);
    t.b.poke16(BOSS + PHASE_FRAMES, 10);
    t.b.poke16(BOSS + HIT_POINTS, 1000);  // low, but not looked at on a change
    t.b.poke8(BOSS + LOSS_MASK, k.mask_before);
    // Each entry is a slot plus 2, listed so that index i matches mask bit i: guns, shoulders,
    // arms, then the side parts.
    const uint32_t hp_order[8] = {242, 314, 386, 434, 482, 530, 146, 194};
    for (unsigned i = 0; i < 8; i++)
      if (k.lost >> i & 1) t.b.poke16(BOSS + hp_order[i], 0xFFFF);
    // Rows that keep their state need hit points above the threshold, or the 1000 written above
    // would end the phase as soon as no part changed.
    if (k.state == 0x0EEEE0) t.b.poke16(BOSS + HIT_POINTS, 3000);
    ASSERT_EQ(t.run(Kr_0434FC), 0);
    EXPECT_EQ(t.peek32(STATE), k.state);
    EXPECT_EQ(t.peek16(PHASE_FRAMES), k.phase_frames);
    EXPECT_EQ(t.peek8(LOSS_MASK), k.lost);
  }
}

// The count rises before it is compared, so 1919 reaches the limit of 1920. Only that exit caps
// the hit points, at 2339. The other exit needs them below 2160, as a signed value, and leaves
// them unchanged. A count of 0xFFFF disables both.
TEST(BossPhaseMonitor, ThePhaseEndsAtItsFrameLimitOrLowHitPoints) {
  const struct {
    const char *what;
    uint16_t frames;
    int16_t hp;
    uint32_t state;
    uint16_t after_frames;
    int16_t after_hp;
  } cases[] = {
      {"the limit caps the hit points", 1919, 2400, PHASE_END, 1920, 2339},
      {"the limit under the cap", 1919, 2300, PHASE_END, 1920, 2300},
      {"one frame before it", 1918, 2400, 0x0EEEE0, 1919, 2400},
      {"above the threshold", 10, 2160, 0x0EEEE0, 11, 2160},
      {"at the threshold", 10, 2159, PHASE_END, 11, 2159},
      {"a negative body", 10, -5, PHASE_END, 11, -5},
      {"not counting: no rule but the losses", 0xFFFF, 100, 0x0EEEE0, 0xFFFF, 100},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Boss t;
    t.poke32(STATE, 0x0EEEE0);
    t.b.poke16(BOSS + PHASE_FRAMES, k.frames);
    t.b.poke16(BOSS + HIT_POINTS, uint16_t(k.hp));
    ASSERT_EQ(t.run(Kr_0434AA), 0);
    EXPECT_EQ(t.peek32(STATE), k.state);
    EXPECT_EQ(t.peek16(PHASE_FRAMES), k.after_frames);
    EXPECT_EQ(int16_t(t.peek16(HIT_POINTS)), k.after_hp);
  }
}

// The order is state, then monitor, then the shared tail. The timer runs out, so the state sets
// both gun requests and its own successor; the monitor then finds the left gun newly lost and
// replaces the successor alone.
TEST(BossPhaseMonitor, ItsTransitionOverwritesOnlyTheStatesNextState) {
  Boss t;
  t.b.poke16(BOSS + TIMER, 0);
  t.b.poke16(BOSS + LEFT_GUN + HP, 0xFFFF);
  uint32_t popped = 0;
  ASSERT_EQ(t.run(Kr_0434AA, &popped), 0);
  EXPECT_EQ(popped, 4u);
  EXPECT_EQ(t.peek32(STATE), GUN_STATES[0]);
  EXPECT_EQ(t.peek8(REQUESTS), 3) << "the bursts' requests stay";
  EXPECT_EQ(t.peek16(FRAMES), 1) << "the tail ran on the transition frame";
}

}  // namespace
