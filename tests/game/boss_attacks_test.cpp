// The boss's attack states from the gun launch to the second phase's entry:
// the sweep step's targets, the states' timers and hand-overs, the gun
// launch, the side test, the heavy-shot charge, the end of an attack, the
// second phase's kick, and where each state's copy of the tail gives up.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/routine_board.h"

namespace {

// Calls the boss's native state routines for one frame each on a quiet board and checks which
// state, timer, request bits and movement mode they leave. A state routine first does its own
// work, may hand over to the next state within the same frame, and then runs a tail that moves the
// body, runs the parts and watches for losses. The states share one timer, and one request byte
// through which they ask the parts for attacks and wait for the bits to clear. A return of -1
// means that the routine gives the frame up. Each test sets its case through the fixture before
// the run, and whoever changes a part's hit points must bring the loss mask into line.
constexpr uint32_t BOSS = 0x413008;
// Offsets into the boss record. TIMER is signed and ends a state by falling below 0. REQUESTS is
// one bit per part and attack: bits 0 and 1 the bursts, 4 and 5 fan B, 6 and 7 the heavy shots.
constexpr uint32_t STATE = 4, POS_X = 8, POS_Y = 12, POS_Z = 16, VEL_X = 24, VEL_Y = 28, HIT_POINTS = 54,
                   HIT_FLASH = 58, LOCKS = 60, FRAMES = 96, TIMER = 98, VOLLEYS = 100, CYCLE = 102,
                   PHASE_FRAMES = 104, LOSS_MASK = 106, REQUESTS = 108, BEAM_FLAG = 109, LASERS_HARMLESS = 111,
                   TARGET = 116, SWEEP_SIDE = 120, MODE = 124, TP_X = 128, TP_Y = 132, TV_X = 136, TV_Y = 140,
                   FLASH_RECORDS = 728;
// Offsets within a limb or side part. Negative hit points mean lost; STATUS 0 keeps the part out
// of the dispatch, whatever its hit points are.
constexpr uint32_t STATUS = 0, HP = 2, ROUTINE = 4, FLASH = 8, WRECKED = 10, OFFSET = 36;
constexpr uint32_t LEFT_SIDE = 144, RIGHT_SIDE = 192, LEFT_GUN = 240, RIGHT_GUN = 312, LEFT_SHOULDER = 384,
                   RIGHT_SHOULDER = 432, LEFT_ARM = 480, RIGHT_ARM = 528, TWIN_BEAM = 704;
// The limbs are the guns, shoulders and arms above. The wing slots are laid out differently, with
// their routine at offset 8.
constexpr uint32_t LIMB_SLOTS[] = {240, 312, 384, 432, 480, 528}, WING_SLOTS[] = {576, 608, 640, 672, 704};

constexpr uint32_t RNG = 0x4000F6, DIFFICULTY = 0x402310, IN_PLAY = 0x404B11, TARGETABLE = 0x404B12,
                   SHOT_CANCEL = 0x40231C, PLAYER_1 = 0x404B14, PLAYER_2 = 0x404C14, BODY_BOX = 64;
constexpr uint32_t SHOT_COUNT = 0x404308, LASER_1 = 0x40C600, LASER_SIZE = 448, STRIKE = 72;
constexpr uint32_t FLAT_PTR = 0x407F7C, FLAT_COUNT = 0x407F80, FLAT_FIRST = 0x407F82;

// Values of the boss's MODE field: each is the address of the movement routine the tail is to run.
constexpr uint32_t BRAKE = 0x044580, APPROACH_8 = 0x044560, APPROACH_32 = 0x0445BC, GLIDE = 0x04454C,
                   CONSTANT = 0x0445DA;

constexpr int32_t BX = 0x100000, BY = 0x80000, BELOW = 16384;

// The boss below the players' plane on a quiet board: no shot, no ship
// near, no laser, empty sprite lists, every limb lost and gone, the side
// parts as set up, the phase monitor not counting. The target player sits
// far from the sweep's target; the sweep's target is far from the boss.
class Boss {
 public:
  RoutineBoard b;

  // The defaults have to agree with each other: a case that pokes one of them may have to adjust
  // another, above all the loss mask. The timer of 100 keeps a counting state from ending by
  // accident.
  explicit Boss(uint32_t state, int32_t z = BELOW) {
    b.poke32(BOSS + STATE, state);
    b.poke32(BOSS + POS_X, uint32_t(BX)), b.poke32(BOSS + POS_Y, uint32_t(BY));
    b.poke32(BOSS + POS_Z, uint32_t(z));
    for (uint32_t v : {VEL_X, VEL_Y}) b.poke32(BOSS + v, 0);
    b.poke16(BOSS + HIT_POINTS, 4000);
    b.poke16(BOSS + HIT_FLASH, 0xFFFF);
    b.poke32(BOSS + LOCKS, 0);
    b.poke16(BOSS + FRAMES, 0);
    b.poke16(BOSS + TIMER, 100);
    b.poke16(BOSS + VOLLEYS, 0);
    b.poke16(BOSS + CYCLE, 0);
    b.poke16(BOSS + PHASE_FRAMES, 0xFFFF);
    // Bits 0 to 5 stand for the six limbs, lost below with hit points of -1; bits 6 and 7, the
    // side parts, are clear because those are alive.
    b.poke8(BOSS + LOSS_MASK, 0x3F);
    b.poke8(BOSS + REQUESTS, 0);
    b.poke8(BOSS + BEAM_FLAG, 0);
    b.poke8(BOSS + LASERS_HARMLESS, 0);
    b.poke32(BOSS + TARGET, PLAYER_1);
    b.poke8(BOSS + SWEEP_SIDE, 0);
    b.poke32(BOSS + MODE, BRAKE);
    b.poke32(BOSS + TP_X, 0), b.poke32(BOSS + TP_Y, 0);
    b.poke32(BOSS + TV_X, 0), b.poke32(BOSS + TV_Y, 0);
    b.poke32(RNG, 0);
    b.poke16(DIFFICULTY, 0);
    b.poke8(IN_PLAY, 0);
    b.poke16(SHOT_CANCEL, 0);
    // 0xFFFF is -1: the board holds no shot.
    b.poke16(SHOT_COUNT, 0xFFFF);
    b.poke8(TARGETABLE, 0);
    for (uint32_t p : {PLAYER_1, PLAYER_2}) {
      b.poke32(p + POS_X, uint32_t(BX)), b.poke32(p + POS_Y, uint32_t(BY + 0x10000));
      // Puts the box far beyond the boss, so that no contact with a player disturbs a case.
      b.poke32(p + BODY_BOX, 0x7FFFFFF0);
    }
    for (uint32_t k = 0; k < 16; k++) b.poke16(LASER_1 + LASER_SIZE * k + STRIKE, 0);
    b.poke32(depth_list::CAMERA_X, 0);
    depth_list::place(b, -1);
    b.poke32(FLAT_PTR, FLAT_FIRST);
    b.poke16(FLAT_COUNT, 0);
    for (uint32_t s : LIMB_SLOTS) {
      b.poke16(BOSS + s + STATUS, 0);
      b.poke16(BOSS + s + HP, 0xFFFF);
      // A marker that shows whether a state has replaced the routine word. With STATUS 0 it is not
      // run.
      b.poke32(BOSS + s + ROUTINE, 0x0DEAD2);
      b.poke8(BOSS + s + WRECKED, 0);
    }
    for (uint32_t s : WING_SLOTS) b.poke16(BOSS + s + STATUS, 0);
    side(LEFT_SIDE, 0x047A70, -8192);
    side(RIGHT_SIDE, 0x047C96, 8192);
  }

  // Both side parts start attached at depth offset 2048, so with the boss at BELOW they lie at
  // 16384 + 2048, off the plane. Only the routine and the sign of the x offset differ.
  void side(uint32_t slot, uint32_t routine, int32_t offset_x) {
    const uint32_t s = BOSS + slot;
    b.poke16(s + STATUS, 1);
    b.poke16(s + HP, 539);
    b.poke32(s + ROUTINE, routine);
    b.poke16(s + FLASH, 0xFFFF);
    for (uint32_t k = 24; k < 36; k += 4) b.poke32(s + k, 0);
    b.poke32(s + OFFSET, uint32_t(offset_x)), b.poke32(s + OFFSET + 4, 0), b.poke32(s + OFFSET + 8, 2048);
  }

  // A limb with hit points that takes no part in the dispatch (status 0).
  void limb_alive(uint32_t slot, int16_t hp = 100) {
    b.poke16(BOSS + slot + HP, uint16_t(hp));
    refresh_loss_mask();
  }
  // The mask as the parts' hit points are, so that the monitor sees no change.
  void refresh_loss_mask() {
    // Bit i belongs to the i-th slot here: limbs first, then the two sides. With only the left
    // shoulder alive the mask is 0x3F without bit 2, 0x3B.
    const uint32_t order[] = {240, 312, 384, 432, 480, 528, 144, 192};
    uint8_t mask = 0;
    for (unsigned i = 0; i < 8; i++)
      if (int16_t(b.peek16(BOSS + order[i] + HP)) < 0) mask = uint8_t(mask | 1u << i);
    b.poke8(BOSS + LOSS_MASK, mask);
  }

  // An attached shoulder holding `routine`, with nothing near it.
  void shoulder(uint32_t slot, uint32_t routine) {
    const uint32_t s = BOSS + slot;
    b.poke16(s + STATUS, 0xFFFF);
    b.poke16(s + HP, 569);
    b.poke32(s + ROUTINE, routine);
    b.poke16(s + FLASH, 0xFFFF);
    b.poke8(s + WRECKED, 0);
    // The byte lies behind the arm's own release byte: 480 + 47 = 527 on the left, 528 + 47 = 575
    // on the right.
    b.poke8(BOSS + (slot == LEFT_SHOULDER ? 527 : 575), 0);  // not let go
    b.poke32(BOSS + (slot == LEFT_SHOULDER ? 720 : 724), 4096);
    b.poke32(s + 40, 0);  // lock area
    refresh_loss_mask();
  }

  // The context starts from the address in the state field, so the constructor's state should suit
  // the routine that is run.
  int run(tvn_native_fn fn) {
    tvn_ctx_t c = b.context(b.peek32(BOSS + STATE));
    c.a[4] = BOSS;
    return b.call(fn, c).rc;
  }

  uint32_t state() { return b.peek32(BOSS + STATE); }
  // Signed, because a finished timer is read as -1 or lower.
  int16_t timer() { return int16_t(b.peek16(BOSS + TIMER)); }
  uint8_t requests() { return b.peek8(BOSS + REQUESTS); }
  uint32_t mode() { return b.peek32(BOSS + MODE); }
  uint32_t routine(uint32_t slot) { return b.peek32(BOSS + slot + ROUTINE); }
};

// Arrival means at most 2048 from the target in x. The side byte then goes up by one, and an even
// result sends the boss to 7680, an odd one to -7680. The height is 0x6000 plus a quarter of the
// player's y, plus the random word divided by 64, less 256 per difficulty step. With y -0x40000,
// random 0x8000 and difficulty 3 that is 0x6000 - 0x10000 - 512 - 768.
TEST(BossSweep, ANewTargetOnArrivalOnTheOtherSideAtTheTargetPlayersHeight) {
  const struct {
    const char *what;
    tvn_native_fn fn;
    int32_t from_target;  // boss x minus the target x
    uint8_t side;
    uint16_t rng_high, difficulty;
    int32_t player_y;
    bool arrives;
    int32_t tp_x, tp_y;
  } cases[] = {
      {"2048 to the left arrives", Kr_0436A4, -2048, 4, 0, 0, 0x40000, true, -7680, 0x6000 + 0x10000},
      {"2048 to the right arrives", Kr_0436A4, 2048, 4, 0, 0, 0x40000, true, -7680, 0x6000 + 0x10000},
      {"2049 away does not", Kr_0436A4, 2049, 4, 0, 0, 0x40000, false, 0, 0},
      {"-2049 away does not", Kr_0436A4, -2049, 4, 0, 0, 0x40000, false, 0, 0},
      {"side 255 wraps to even: to the right", Kr_0436A4, 0, 255, 0, 0, 0x40000, true, 7680, 0x16000},
      {"the random word's extremes and the difficulty", Kr_0436A4, 0, 1, 0x8000, 3, -0x40000, true, 7680,
       0x6000 - 0x10000 - 512 - 768},
      {"the random word's top", Kr_0436A4, 0, 1, 0x7FFF, 0, 0x40000, true, 7680, 0x6000 + 0x10000 + 511},
      // Difficulty 256 and above: these copies subtract only the product's low word.
      {"a difficulty of 256 in the sweep", Kr_0436A4, 0, 1, 0, 256, 0, true, 7680, 0x6000},
      {"and in the short sweep the whole product", Kr_0436DC, 0, 1, 0, 256, 0, true, 7680, 0x6000 - 0x10000},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Boss t(k.fn == Kr_0436A4 ? 0x0436A4 : 0x0436DC);
    t.b.poke32(BOSS + TP_X, uint32_t(BX - k.from_target));
    t.b.poke8(BOSS + SWEEP_SIDE, k.side);
    t.b.poke16(RNG, k.rng_high);
    t.b.poke16(DIFFICULTY, k.difficulty);
    // Long enough that the sweep cannot end in this frame, even at difficulty 256.
    t.b.poke16(BOSS + TIMER, 1000);
    t.b.poke32(PLAYER_1 + POS_Y, uint32_t(k.player_y));
    ASSERT_EQ(t.run(k.fn), 0);
    if (k.arrives) {
      EXPECT_EQ(t.b.peek8(BOSS + SWEEP_SIDE), uint8_t(k.side + 1));
      EXPECT_EQ(int32_t(t.b.peek32(BOSS + TP_X)), k.tp_x);
      EXPECT_EQ(int32_t(t.b.peek32(BOSS + TP_Y)), k.tp_y);
    } else {
      // Without an arrival neither the side nor the target may change.
      EXPECT_EQ(t.b.peek8(BOSS + SWEEP_SIDE), k.side);
      EXPECT_EQ(int32_t(t.b.peek32(BOSS + TP_X)), BX - k.from_target);
      EXPECT_EQ(t.b.peek32(BOSS + TP_Y), 0u);
    }
  }
}

// A timer of 0 still counts once and ends its state at -1. A state entered by a hand-over is
// counted in the same frame, so a pause of 60 reads 59, or 49 at difficulty 10, and a sweep of 32
// reads 31. Difficulty shortens a sweep by half its value: at 64 nothing is left, and the sweep
// requests its bursts at once. States that wait for request bits leave the timer alone, and a
// single remaining bit keeps them waiting.
TEST(BossAttackStates, TimersAndHandOvers) {
  const struct {
    const char *what;
    tvn_native_fn fn;
    uint32_t state;
    int16_t timer;
    uint16_t difficulty;
    uint8_t requests;
    int rc;
    uint32_t next;
    int16_t timer_after;
    uint8_t requests_after;
    uint32_t mode_after;
  } cases[] = {
      {"the wait counts down", Kr_0435F4, 0x0435F4, 5, 0, 0, 0, 0x0435F4, 4, 0, BRAKE},
      {"the sweep counts down", Kr_0436A4, 0x0436A4, 5, 0, 0, 0, 0x0436A4, 4, 0, BRAKE},
      {"the sweep's end requests the bursts", Kr_0436A4, 0x0436A4, 0, 0, 0, 0, 0x0436BE, -1, 3, BRAKE},
      {"the bursts are awaited", Kr_0436BE, 0x0436BE, 9, 0, 1, 0, 0x0436BE, 9, 1, BRAKE},
      {"then the short sweep, counted at once", Kr_0436BE, 0x0436BE, 9, 0, 0, 0, 0x0436DC, 15, 0, BRAKE},
      {"the short sweep counts down", Kr_0436DC, 0x0436DC, 5, 0, 0, 0, 0x0436DC, 4, 0, BRAKE},
      {"fan B's wait counts down", Kr_043838, 0x043838, 1, 0, 0, 0, 0x043838, 0, 0, BRAKE},
      {"fan B is requested over the whole byte", Kr_043838, 0x043838, 0, 0, 0x0F, 0, 0x04384E, -1, 0x30, BRAKE},
      {"fan B in flight", Kr_04384E, 0x04384E, 3, 0, 0x10, 0, 0x04384E, 3, 0x10, BRAKE},
      {"then the pause, counted at once", Kr_04384E, 0x04384E, 3, 0, 0, 0, 0x043872, 59, 0, APPROACH_32},
      {"the pause's length by difficulty", Kr_04384E, 0x04384E, 3, 10, 0, 0, 0x043872, 49, 0, APPROACH_32},
      {"the charge counts down", Kr_043770, 0x043770, 3, 0, 0, 0, 0x043770, 2, 0, BRAKE},
      {"the charge ends in both heavy shots", Kr_043770, 0x043770, 0, 0, 0x03, 0, 0x0437D4, -1, 0xC0, BRAKE},
      {"the heavy shots in flight", Kr_0437D4, 0x0437D4, 3, 0, 0x40, 0, 0x0437D4, 3, 0x40, BRAKE},
      {"after the last volley the pause", Kr_0437D4, 0x0437D4, 3, 0, 0, 0, 0x0437FE, 59, 0, APPROACH_8},
      {"a pause that ends at once gives up", Kr_0437D4, 0x0437D4, 3, 60, 0, -1, 0, 0, 0, 0},
      {"the volleys' pause counts down", Kr_0437FE, 0x0437FE, 3, 0, 0, 0, 0x0437FE, 2, 0, BRAKE},
      {"then another sweep", Kr_0437FE, 0x0437FE, 0, 0, 0, 0, 0x0436A4, 31, 0, APPROACH_32},
      {"whose end may fall on its first frame", Kr_0437FE, 0x0437FE, 0, 64, 0, 0, 0x0436BE, -1, 3, APPROACH_32},
      {"the fans' pause counts down", Kr_043872, 0x043872, 3, 0, 0, 0, 0x043872, 2, 0, BRAKE},
      {"then another sweep", Kr_043872, 0x043872, 0, 2, 0, 0, 0x0436A4, 30, 0, APPROACH_32},
      {"the guns' return waits", Kr_043936, 0x043936, 5, 0, 0, 0, 0x043936, 4, 0, BRAKE},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Boss t(k.state);
    t.b.poke16(BOSS + TIMER, uint16_t(k.timer));
    t.b.poke16(DIFFICULTY, k.difficulty);
    // All limbs are out of the dispatch, so no part clears a bit: what is read afterwards is what
    // the state itself wrote.
    t.b.poke8(BOSS + REQUESTS, k.requests);
    ASSERT_EQ(t.run(k.fn), k.rc);
    // The expected values in a row that gives up are not compared.
    if (k.rc) continue;
    EXPECT_EQ(t.state(), k.next);
    EXPECT_EQ(t.timer(), k.timer_after);
    EXPECT_EQ(t.requests(), k.requests_after);
    EXPECT_EQ(t.mode(), k.mode_after);
  }
}

// The distance counts by size alone: 7168 to 26112, both ends included, picks the heavy shots, and
// nearer or farther picks fan B. The number of volleys is the random word's low bit plus one. Fan
// B can only be followed through the wait for the bursts; the short sweep's own routine gives up
// there.
TEST(BossAttackStates, TheSideTestPicksTheHeavyShotsOrFanB) {
  const struct {
    const char *what;
    int32_t dx;  // target player x minus boss x
    bool heavy;
  } cases[] = {
      {"7168 to the right", 7168, true},     {"7168 to the left", -7168, true},
      {"26112 to the right", 26112, true},   {"26112 to the left", -26112, true},
      {"7167 to the right", 7167, false},    {"7167 to the left", -7167, false},
      {"26113 to the right", 26113, false},  {"26113 to the left", -26113, false},
  };
  for (const auto &k : cases) {
    for (uint16_t rng : {0x0000, 0x0001}) {
      SCOPED_TRACE(k.what);
      SCOPED_TRACE(rng);
      // The short sweep's end, reached from its own state and from the
      // wait for the bursts (difficulty 16 runs it in the same frame).
      for (bool from_bursts : {false, true}) {
        Boss t(from_bursts ? 0x0436BE : 0x0436DC);
        t.b.poke16(BOSS + TIMER, 0);
        t.b.poke16(DIFFICULTY, 16);
        t.b.poke16(RNG, rng);
        t.b.poke32(PLAYER_1 + POS_X, uint32_t(BX + k.dx));
        t.limb_alive(LEFT_SHOULDER);  // gets its routine, takes no part in the dispatch
        const int rc = t.run(from_bursts ? Kr_0436BE : Kr_0436DC);
        if (k.heavy) {
          ASSERT_EQ(rc, 0);
          EXPECT_EQ(t.b.peek16(BOSS + VOLLEYS), rng + 1u);
          EXPECT_EQ(t.state(), 0x043770u);
          EXPECT_EQ(t.mode(), BRAKE);
          // A charge of 32 less the difficulty, counted once.
          EXPECT_EQ(t.timer(), 32 - 16 - 1);
          EXPECT_EQ(t.routine(LEFT_SHOULDER), 0x046AE4u);
          EXPECT_EQ(t.routine(RIGHT_SHOULDER), 0x0DEAD2u);  // lost: kept
        } else if (!from_bursts) {
          EXPECT_EQ(rc, -1);
        } else {
          ASSERT_EQ(rc, 0);
          EXPECT_EQ(t.state(), 0x043838u);
          EXPECT_EQ(t.mode(), BRAKE);
          // Fan B's wait of 24 loses a quarter of the difficulty, here 4, and is counted once.
          EXPECT_EQ(t.timer(), 24 - 4 - 1);
          EXPECT_EQ(t.routine(LEFT_SHOULDER), 0x046A5Au);
          EXPECT_EQ(t.routine(RIGHT_SHOULDER), 0x0DEAD2u);
        }
      }
    }
  }
}

// STATUS is 1 for an attached gun, 2 in flight and 3 when the flight is over. A 3 on either side
// starts the sweep, even on a lost gun. Otherwise the left gun decides while it lives and the
// right one after that: a left gun in flight holds back an attached right one. With both lost
// there is nothing to wait for.
TEST(BossAttackStates, TheGunLaunchWaitsForTheDecidingGun) {
  const struct {
    const char *what;
    int16_t left_hp;
    uint16_t left_status;
    int16_t right_hp;
    uint16_t right_status;
    bool launch, sweep;
  } cases[] = {
      {"both attached: both launched", 629, 1, 629, 1, true, false},
      {"the left lost, the right attached: the right alone", -1, 0, 629, 1, true, false},
      {"the left in flight blocks the attached right", 629, 2, 629, 1, false, false},
      {"a flight over on the right", 629, 2, 629, 3, false, true},
      {"a lost left gun's flight over still counts", -1, 3, 629, 2, false, true},
      {"both lost: the sweep at once", -1, 0, -1, 0, false, true},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Boss t(0x043604);
    t.b.poke32(BOSS + VEL_X, 300), t.b.poke32(BOSS + VEL_Y, 400);
    t.b.poke32(RNG, 0xA5000000);
    t.b.poke16(BOSS + CYCLE, 7);
    t.b.poke32(BOSS + TP_X, 1234);
    const struct {
      uint32_t slot;
      int16_t hp;
      uint16_t status;
      uint32_t body, launched, script;
      int32_t offset_x;
    } guns[] = {{LEFT_GUN, k.left_hp, k.left_status, 0x045CF8, 0x045A16, 0x045AD8, -0x4C00},
                {RIGHT_GUN, k.right_hp, k.right_status, 0x0464F4, 0x046206, 0x0462CE, 0x4C00}};
    // Every field a gun's first flight frame needs is set for both guns, because the launch and
    // that first frame happen within the same call.
    for (const auto &g : guns) {
      const uint32_t s = BOSS + g.slot;
      t.b.poke16(s + STATUS, g.status);
      t.b.poke16(s + HP, uint16_t(g.hp));
      t.b.poke32(s + ROUTINE, g.body);
      t.b.poke16(s + FLASH, 0xFFFF);
      t.b.poke8(s + WRECKED, 0);
      t.b.poke8(s + 60, 0);  // not let go
      for (uint32_t v = 28; v < 40; v += 4) t.b.poke32(s + v, 0);
      t.b.poke32(s + 40, uint32_t(g.offset_x)), t.b.poke32(s + 44, uint32_t(-20480));
      t.b.poke32(s + 48, uint32_t(-8192));
      t.b.poke32(s + 52, 0);
      // The launch script's first entry: ten frames straight on.
      for (uint32_t i = 0; i < 10; i += 2) t.b.rom16(g.script + i, i == 0 ? 10 : 0);
    }
    // The hit points were poked directly, so the mask must follow, or the monitor would see a loss
    // in this frame.
    t.refresh_loss_mask();
    ASSERT_EQ(t.run(Kr_043604), 0);
    if (k.launch) {
      EXPECT_EQ(t.state(), 0x043604u);
      // The launch stops the body, although it came in with a speed of 300 and 400.
      EXPECT_EQ(t.b.peek32(BOSS + VEL_X), 0u);
      EXPECT_EQ(t.b.peek32(BOSS + VEL_Y), 0u);
      // A living gun is off on its flight; a lost one keeps its routine.
      for (const auto &g : guns) {
        EXPECT_EQ(t.routine(g.slot), g.hp >= 0 ? g.launched : g.body);
        EXPECT_EQ(t.b.peek16(BOSS + g.slot + STATUS), g.hp >= 0 ? 2 : g.status);
      }
      continue;
    }
    for (const auto &g : guns) EXPECT_EQ(t.routine(g.slot), g.body);
    if (k.sweep) {
      EXPECT_EQ(t.state(), 0x0436A4u);
      EXPECT_EQ(t.mode(), APPROACH_32);
      EXPECT_EQ(t.timer(), 31);
      // The sweep starts its bookkeeping afresh: the attack count goes from 7 to 0, the side byte
      // is the random number's top byte and the target returns to 0. The boss is far from there,
      // so the sweep's first frame does not pick a new target and these values can still be read.
      EXPECT_EQ(t.b.peek16(BOSS + CYCLE), 0u);
      EXPECT_EQ(t.b.peek8(BOSS + SWEEP_SIDE), 0xA5u);
      EXPECT_EQ(t.b.peek32(BOSS + TP_X), 0u);
    } else {
      EXPECT_EQ(t.state(), 0x043604u);
      EXPECT_EQ(t.timer(), 100);
      EXPECT_EQ(t.b.peek32(BOSS + TP_X), 1234u);
      // While waiting the body only brakes, and one frame does not bring it to rest.
      EXPECT_NE(t.b.peek32(BOSS + VEL_X), 0u);
    }
  }
  // Both shoulders wrecked at the sweep start: fan B, the interpreter's here.
  Boss t(0x043604);
  for (uint32_t s : {LEFT_SHOULDER, RIGHT_SHOULDER}) t.b.poke8(BOSS + s + WRECKED, 255);
  EXPECT_EQ(t.run(Kr_043604), -1);
}

// A living shoulder gets the heavy-shot routine whether wrecked or not, but the flash needs one
// that is both alive and not wrecked.
TEST(BossAttackStates, TheChargeFlashesOnlyForWholeShoulders) {
  const struct {
    const char *what;
    int16_t hp;
    bool wrecked, flashes;
    uint32_t routine_after;
  } cases[] = {
      {"whole", 100, false, true, 0x046AE4},
      {"wrecked: the heavy-shot routine but no flash", 100, true, false, 0x046AE4},
      {"lost: neither", -1, false, false, 0x0DEAD2},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    // The set-up's first frame; with no player in play a flash that is
    // drawn stops at once, leaving its countdown word 0xFFFF.
    Boss t(0x043770);
    t.b.poke32(BOSS + LEFT_SHOULDER + 16, 0x123400), t.b.poke32(BOSS + LEFT_SHOULDER + 20, 0x56700);
    t.b.poke16(BOSS + LEFT_SHOULDER + HP, uint16_t(k.hp));
    t.b.poke8(BOSS + LEFT_SHOULDER + WRECKED, k.wrecked ? 255 : 0);
    t.refresh_loss_mask();
    // Covers both four-byte records with a pattern, so that the reset shows even where no flash
    // follows.
    t.b.fill(BOSS + FLASH_RECORDS, 8, 0x77);
    ASSERT_EQ(t.run(Kr_04373E), 0);
    EXPECT_EQ(t.timer(), 31);
    EXPECT_EQ(t.state(), 0x043770u);
    EXPECT_EQ(t.routine(LEFT_SHOULDER), k.routine_after);
    const uint32_t left = BOSS + FLASH_RECORDS, right = left + 4;
    EXPECT_EQ(t.b.peek8(left), 0);
    // The word sits at the odd offset 1. A reset record reads 0x2000 there, which is the
    // 0x00200000 expected of the right one; 0xFFFF shows that the flash was started and has
    // stopped.
    EXPECT_EQ(t.b.peek16(left + 1), k.flashes ? 0xFFFF : 0x2000);
    EXPECT_EQ(t.b.peek8(left + 3), 0);
    // The right shoulder is lost: its record is reset and left alone.
    EXPECT_EQ(t.b.peek32(right), 0x00200000u);
  }
}

// The charge lasts 32 frames less the difficulty and is counted on its set-up frame. At 32 that
// gives -1, at 40 it gives 32 - 40 - 1 = -9, and either way both heavy shots are requested in that
// frame. From 31 it takes 32 further counts to reach -1, hence the 33 frames.
TEST(BossAttackStates, TheChargeRequestsTheHeavyShotsOnItsLastFrame) {
  const struct {
    const char *what;
    tvn_native_fn fn;
    uint32_t state;
    uint16_t difficulty, volleys;
    int rc;
    uint32_t next;
    int16_t timer;
    uint8_t requests;
  } cases[] = {
      {"difficulty 0: 33 frames", Kr_04373E, 0x043770, 0, 0, 0, 0x043770, 31, 0},
      {"difficulty 32: the request on the set-up frame", Kr_04373E, 0x043770, 32, 0, 0, 0x0437D4, -1, 0xC0},
      {"another volley from the heavy shots' wait", Kr_0437D4, 0x0437D4, 0, 1, 0, 0x043770, 31, 0},
      {"whose charge ends at once", Kr_0437D4, 0x0437D4, 40, 2, 0, 0x0437D4, -9, 0xC0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Boss t(k.state);
    t.b.poke16(DIFFICULTY, k.difficulty);
    t.b.poke16(BOSS + VOLLEYS, k.volleys);
    t.b.poke8(BOSS + REQUESTS, 0);
    ASSERT_EQ(t.run(k.fn), k.rc);
    EXPECT_EQ(t.state(), k.next);
    EXPECT_EQ(t.timer(), k.timer);
    EXPECT_EQ(t.requests(), k.requests);
    EXPECT_EQ(t.mode(), BRAKE);
    // The wait for the heavy shots takes one volley off before it starts the next charge; the
    // set-up alone leaves the number as it is.
    if (k.fn == Kr_0437D4) {
      EXPECT_EQ(t.b.peek16(BOSS + VOLLEYS), k.volleys - 1u);
    }
  }
  // Another volley with a whole shoulder: its flash is the charge state's.
  Boss t(0x0437D4);
  t.b.poke16(BOSS + VOLLEYS, 1);
  // A living, unwrecked shoulder would need its flash here, which this routine gives up on. The
  // table's cases get through because both shoulders are lost.
  t.limb_alive(RIGHT_SHOULDER);
  EXPECT_EQ(t.run(Kr_0437D4), -1);
}

// The attack count goes up first and is then tested: 2 becomes 3, and with both guns alive they
// return. Failing that, two wrecked shoulders lead to fan B, and otherwise another sweep follows.
// The fans' pause carries all three ways, the volleys' pause only the sweep. Fan B's wait at
// difficulty 8 is 24 - 2 - 1 = 21; at 96 it is 24 - 24 - 1 = -1, and the routine gives up.
TEST(BossAttackStates, TheEndOfAnAttack) {
  const struct {
    const char *what;
    tvn_native_fn fn;
    uint32_t state;
    uint16_t cycle, difficulty;
    bool guns, shoulders_wrecked;
    int rc;
    uint32_t next, mode;
    int16_t timer;
  } cases[] = {
      {"the third attack with both guns: their return", Kr_043872, 0x043872, 2, 0, true, false, 0, 0x043936,
       GLIDE, 23},
      {"the guns' test comes before the wrecked shoulders", Kr_043872, 0x043872, 2, 0, true, true, 0, 0x043936,
       GLIDE, 23},
      {"the second attack: another sweep", Kr_043872, 0x043872, 1, 0, true, false, 0, 0x0436A4, APPROACH_32, 31},
      {"a gun lost: no return", Kr_043872, 0x043872, 5, 0, false, false, 0, 0x0436A4, APPROACH_32, 31},
      {"both shoulders wrecked: fan B", Kr_043872, 0x043872, 0, 8, false, true, 0, 0x043838, BRAKE, 21},
      {"a fan B whose wait ends at once gives up", Kr_043872, 0x043872, 0, 96, false, true, -1, 0, 0, 0},
      {"after the volleys the return gives up", Kr_0437FE, 0x0437FE, 2, 0, true, false, -1, 0, 0, 0},
      {"and so does fan B", Kr_0437FE, 0x0437FE, 0, 0, false, true, -1, 0, 0, 0},
      {"another sweep after the volleys", Kr_0437FE, 0x0437FE, 2, 6, false, false, 0, 0x0436A4, APPROACH_32, 28},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Boss t(k.state);
    t.b.poke16(BOSS + TIMER, 0);
    t.b.poke16(BOSS + CYCLE, k.cycle);
    t.b.poke16(DIFFICULTY, k.difficulty);
    if (k.guns) t.limb_alive(LEFT_GUN), t.limb_alive(RIGHT_GUN);
    t.limb_alive(LEFT_SHOULDER, 50);
    t.b.poke8(BOSS + LEFT_SHOULDER + WRECKED, k.shoulders_wrecked ? 255 : 0);
    // The wrecked flag is tested apart from the hit points: the right shoulder is lost here and
    // still counts as wrecked.
    t.b.poke8(BOSS + RIGHT_SHOULDER + WRECKED, k.shoulders_wrecked ? 255 : 0);
    ASSERT_EQ(t.run(k.fn), k.rc);
    if (k.rc) continue;
    EXPECT_EQ(t.b.peek16(BOSS + CYCLE), k.cycle + 1u);
    EXPECT_EQ(t.state(), k.next);
    EXPECT_EQ(t.mode(), k.mode);
    EXPECT_EQ(t.timer(), k.timer);
    // The living shoulder gets the routine of what follows, the lost one keeps its own.
    const uint32_t given = k.next == 0x043838 ? 0x046A5A : k.next == 0x0436A4 ? 0x046920 : 0x0DEAD2;
    EXPECT_EQ(t.routine(LEFT_SHOULDER), given);
    EXPECT_EQ(t.routine(RIGHT_SHOULDER), 0x0DEAD2u);
  }
}

// When the wait is over each living gun gets its own return routine, and a lost left gun keeps its
// marker while the right one is still sent.
TEST(BossAttackStates, TheGunsReturnOnlyWhereTheyLive) {
  for (bool left_lost : {false, true}) {
    SCOPED_TRACE(left_lost);
    Boss t(0x043936);
    t.b.poke32(BOSS + MODE, GLIDE);
    t.b.poke16(BOSS + TIMER, 0);
    t.b.poke32(BOSS + VEL_X, 0x1000), t.b.poke32(BOSS + VEL_Y, uint32_t(-0x1000));
    if (!left_lost) t.limb_alive(LEFT_GUN);
    t.limb_alive(RIGHT_GUN);
    ASSERT_EQ(t.run(Kr_043936), 0);
    EXPECT_EQ(t.state(), 0x043962u);
    EXPECT_EQ(t.routine(LEFT_GUN), left_lost ? 0x0DEAD2u : 0x045B60u);
    EXPECT_EQ(t.routine(RIGHT_GUN), 0x046356u);
    // Stopped before the glide: the body stands.
    EXPECT_EQ(t.b.peek32(BOSS + VEL_X), 0u);
    EXPECT_EQ(t.b.peek32(BOSS + POS_X), uint32_t(BX));
    EXPECT_EQ(t.b.peek32(BOSS + POS_Y), uint32_t(BY));
  }
}

// Each speed loses a quarter and then, in the glide, a sixteenth, both rounded down: 1000 - 250 =
// 750, then 750 - 46 = 704. Rounding down makes -1 / 4 equal -1, so -1 becomes 0, while 3 loses
// nothing. The kick's y speed is the random number's top byte taken as signed: 0x80 gives -128.
TEST(BossAttackStates, TheSecondPhaseEntryPreparesTheKick) {
  const struct {
    const char *what;
    uint8_t rng_top;
    int32_t v, v_after;  // both axes, after the quarter cut and the glide
    int32_t kick_y;
  } cases[] = {
      {"a speed of 3 keeps its quarter", 0x80, 3, 3, -128},
      {"-1 becomes 0", 0x7F, -1, 0, 127},
      {"-4 becomes -3, then the glide", 0x00, -4, -2, 0},
      {"1000", 0xFF, 1000, 704, -1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Boss t(0x043AB8);
    t.b.poke8(RNG, k.rng_top);
    // All bits start set, to show that the entry drops every open request.
    t.b.poke8(BOSS + REQUESTS, 0xFF);
    t.b.poke16(BOSS + TIMER, 0);
    t.b.poke32(BOSS + VEL_X, uint32_t(k.v)), t.b.poke32(BOSS + VEL_Y, uint32_t(k.v));
    ASSERT_EQ(t.run(Kr_043AB8), 0);
    EXPECT_EQ(t.state(), 0x043B1Cu);
    EXPECT_EQ(t.mode(), GLIDE);
    EXPECT_EQ(t.requests(), 0);
    EXPECT_EQ(t.timer(), 7);
    EXPECT_EQ(t.b.peek32(BOSS + TV_X), 896u);
    EXPECT_EQ(int32_t(t.b.peek32(BOSS + TV_Y)), k.kick_y);
    EXPECT_EQ(int32_t(t.b.peek32(BOSS + VEL_X)), k.v_after);
    EXPECT_EQ(int32_t(t.b.peek32(BOSS + VEL_Y)), k.v_after);
  }
}

// Where each state's copy of the tail stops carrying the frame.
TEST(BossAttackStates, EachCopyOfTheTailGivesUpWhereItsCoverageEnds) {
  enum Setup { NONE, PLANE, MODE_CONSTANT, SIDE_ON_PLANE, BURST_READY, PLAIN_HEAVY_BIT, PLAIN, GUN, WING, ARM };
  const struct {
    const char *what;
    tvn_native_fn fn;
    uint32_t state;
    Setup setup;
    int rc;
  } cases[] = {
      {"the sweep below the plane", Kr_0436A4, 0x0436A4, NONE, 0},
      {"the sweep on the plane", Kr_0436A4, 0x0436A4, PLANE, -1},
      {"the wait for the bursts on the plane", Kr_0436BE, 0x0436BE, PLANE, 0},
      {"the sweep under a movement mode it lacks", Kr_0436A4, 0x0436A4, MODE_CONSTANT, -1},
      {"a side part on the plane in the wait", Kr_0435F4, 0x0435F4, SIDE_ON_PLANE, -1},
      {"a side part on the plane in the short sweep", Kr_0436DC, 0x0436DC, SIDE_ON_PLANE, 0},
      {"shoulders ready to burst in the sweep", Kr_0436A4, 0x0436A4, BURST_READY, -1},
      {"a plain shoulder in the sweep", Kr_0436A4, 0x0436A4, PLAIN, 0},
      {"a plain shoulder with its heavy-shot bit", Kr_0436A4, 0x0436A4, PLAIN_HEAVY_BIT, -1},
      {"a shoulder in the wait for the bursts", Kr_0436BE, 0x0436BE, PLAIN, -1},
      {"a shoulder in the guns' return", Kr_043936, 0x043936, PLAIN, -1},
      {"a gun in fan B's flight", Kr_04384E, 0x04384E, GUN, -1},
      {"a wing piece in the sweep", Kr_0436A4, 0x0436A4, WING, -1},
      {"an arm in the fans' pause", Kr_043872, 0x043872, ARM, -1},
      {"an arm in the guns' return", Kr_043936, 0x043936, ARM, 0},
      {"the kick on the plane", Kr_043AB8, 0x043AB8, PLANE, -1},
      {"the kick with a side part on the plane", Kr_043AB8, 0x043AB8, SIDE_ON_PLANE, -1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Boss t(k.state, k.setup == PLANE ? 0 : BELOW);
    t.b.poke16(BOSS + TIMER, 50);
    // The wait for the bursts needs an open request, or it would go on to the short sweep and test
    // that one's tail instead.
    t.b.poke8(BOSS + REQUESTS, k.state == 0x0436BE ? 1 : 0);
    switch (k.setup) {
      case MODE_CONSTANT: t.b.poke32(BOSS + MODE, CONSTANT); break;
      case SIDE_ON_PLANE:
        // The part's depth is the boss's plus its offset: 16384 - 16384 = 0 puts it on the plane
        // while the boss stays below.
        for (uint32_t s : {LEFT_SIDE, RIGHT_SIDE}) t.b.poke32(BOSS + s + OFFSET + 8, uint32_t(-BELOW));
        break;
      case BURST_READY:
        t.shoulder(LEFT_SHOULDER, 0x046920);
        t.shoulder(RIGHT_SHOULDER, 0x046F06);
        break;
      case PLAIN_HEAVY_BIT:
        // Adds the left shoulder's heavy-shot bit and then sets up the same plain shoulder as the
        // next case.
        t.b.poke8(BOSS + REQUESTS, 0x40);
        [[fallthrough]];
      case PLAIN: t.shoulder(LEFT_SHOULDER, 0x046B56); break;
      case GUN:
        // The status alone brings the gun into the dispatch. Its hit points stay at -1, so the
        // loss mask needs no change.
        t.b.poke16(BOSS + LEFT_GUN + STATUS, 1);
        t.b.poke32(BOSS + LEFT_GUN + ROUTINE, 0x045CF8);
        break;
      case WING:
        t.b.poke16(BOSS + 576 + STATUS, 0xFFFF);
        // A wing piece keeps its routine at offset 8, where a limb has its flash word.
        t.b.poke32(BOSS + 576 + 8, 0x04536E);
        break;
      case ARM: {
        const uint32_t s = BOSS + LEFT_ARM;
        t.b.poke16(s + STATUS, 0xFFFF);
        t.b.poke16(s + HP, 1567);
        t.b.poke32(s + ROUTINE, 0x0474E8);
        t.b.poke16(s + FLASH, 0xFFFF);
        t.b.poke8(s + 46, 0);  // not let go
        t.b.poke32(s + 40, 0);
        // The arm is now alive, so its bit has to leave the mask before the run.
        t.refresh_loss_mask();
        break;
      }
      default: break;
    }
    EXPECT_EQ(t.run(k.fn), k.rc);
  }
}

// The left shoulder runs inside the short sweep's tail. A request in bit 2 starts the fan with a
// count of 5, and its timer is counted once in the same frame. The frame is carried as long as no
// shot falls due: timer 4 becomes 3, but timer 0 with shots left gives up. At the end count and
// timer run to 0xFFFF, the shoulder returns to its plain body, and only its own bit goes, so 0x05
// becomes 0x01.
TEST(BossAttackStates, FanAIsCarriedUntilAShotIsDue) {
  const struct {
    const char *what;
    uint32_t routine;
    uint16_t difficulty, count, part_timer;
    uint8_t requests;
    int rc;
    uint32_t routine_after;
    uint16_t count_after, timer_after;
    uint8_t requests_after;
  } cases[] = {
      {"the request starts the fan", 0x0469CA, 0, 9, 9, 0x04, 0, 0x0469F2, 5, 11, 0x04},
      {"a fan whose first shot is due at once", 0x0469CA, 48, 9, 9, 0x04, -1, 0, 0, 0, 0},
      {"without the request the plain body", 0x0469CA, 0, 9, 9, 0x08, 0, 0x0469CA, 9, 9, 0x08},
      {"and with the heavy-shot bit a give-up", 0x0469CA, 0, 9, 9, 0x40, -1, 0, 0, 0, 0},
      {"between shots", 0x0469F2, 0, 3, 4, 0x04, 0, 0x0469F2, 3, 3, 0x04},
      {"a shot due", 0x0469F2, 0, 3, 0, 0x04, -1, 0, 0, 0, 0},
      {"the fan's end", 0x0469F2, 0, 0, 0, 0x05, 0, 0x046B56, 0xFFFF, 0xFFFF, 0x01},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Boss t(0x0436DC);
    t.shoulder(LEFT_SHOULDER, k.routine);
    t.b.poke16(DIFFICULTY, k.difficulty);
    // In the shoulder's record the word at 46 counts the shots left and the one at 44 the frames
    // to the next. The start cases fill both with 9, so that the fan's own values, 5 and 11, stand
    // out.
    t.b.poke16(BOSS + LEFT_SHOULDER + 46, k.count);
    t.b.poke16(BOSS + LEFT_SHOULDER + 44, k.part_timer);
    t.b.poke8(BOSS + REQUESTS, k.requests);
    ASSERT_EQ(t.run(Kr_0436DC), k.rc);
    if (k.rc) continue;
    EXPECT_EQ(t.routine(LEFT_SHOULDER), k.routine_after);
    EXPECT_EQ(t.b.peek16(BOSS + LEFT_SHOULDER + 46), k.count_after);
    EXPECT_EQ(t.b.peek16(BOSS + LEFT_SHOULDER + 44), k.timer_after);
    EXPECT_EQ(t.requests(), k.requests_after);
  }
}

}  // namespace
