// The lock-on lasers: the release and the free shot, the fixed target
// point, the idle and armed states, the launch, the homing and the strike,
// the trail points, the hit sparks and the end of a laser.
#include <gtest/gtest.h>

#include <cmath>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"
#include "tests/game/sound_board.h"

namespace {

constexpr uint32_t P1 = 0x404B14, P2 = 0x404C14;
// Eight records of 448 bytes are 0xE00, so player 2's set begins right after player 1's.
constexpr uint32_t SET[2] = {0x40C600, 0x40D400};
constexpr uint32_t SINE = 0x9EF6, ZOOMS = 0x2EE74, DIRECTIONS = 0xB9E0;
// The flat list keeps a long with the address of its next free entry, followed by a word with the
// count less one.
constexpr uint32_t FLAT_C = 0x406664, FLAT_START = 0x406700;
constexpr uint32_t TARGET_MASK = 0x406100;

uint32_t laser(unsigned p, unsigned k) { return SET[p] + 448 * k; }

// A full turn is 256 steps and the amplitude 16000. The tests compute their expected velocities
// from the same rounded words that the board puts in ROM.
int16_t sine_word(unsigned a) { return int16_t(std::lround(16000 * std::sin(a * 2 * M_PI / 256))); }

// Trigonometry, zoom bytes, a direction table whose every entry is the
// direction 0x20 and the distance byte `half_distance`, the players in
// play, empty sprite lists and no background planes; sound off.
void laser_board(RoutineBoard &b, uint8_t half_distance = 100) {
  // 320 entries are a full turn and a quarter more, because the cosine of a is read at a + 64, up
  // to 319.
  for (unsigned a = 0; a < 320; a++) b.rom16(SINE + 2 * a, uint16_t(sine_word(a)));
  for (uint32_t d = 0; d < 2304; d++) b.rom8(ZOOMS + d, uint8_t(d / 16));
  // An entry is a pair of bytes, direction and half the distance. As all are alike, aim and
  // distance do not depend on the positions; the default 100 means a distance of 200, too far for
  // a strike.
  for (uint32_t e = 0; e < 64 * 64; e++) b.rom8(DIRECTIONS + 2 * e, 0x20), b.rom8(DIRECTIONS + 2 * e + 1, half_distance);
  b.poke8(0x4022E4, 0);
  b.poke8(0x4022B0, 0);
  b.poke32(0x405698, 0);
  // The count of planes less one: 0xFFFF is none, and the band test writes 0 for one.
  b.poke16(0x40C5CA, 0xFFFF);
  depth_list::place(b, -1);
  b.poke32(FLAT_C, FLAT_START);
  b.poke16(FLAT_C + 4, 0xFFFF);
  // The fixed target point is off; a set flag here would redirect free shots to it.
  b.poke8(0x40C5EC, 0);
  for (uint32_t rec : {P1, P2}) {
    b.poke8(rec + 41, 0);
    b.poke8(rec + 146, 0);
    b.poke16(rec + 140, 0);
    b.poke16(rec + 142, 8);
    b.poke32(rec + 8, 0x5000);
    b.poke32(rec + 12, 0x6000);
  }
  // The player number in the record's first word selects the set of lasers.
  b.poke16(P1, 0);
  b.poke16(P2, 1);
  for (unsigned p = 0; p < 2; p++)
    for (unsigned k = 0; k < 8; k++) {
      const uint32_t rec = laser(p, k);
      // A state word of 0 marks a laser as free.
      b.poke16(rec + 48, 0);
      b.fill(rec + 128, 96, 0);
      b.poke32(rec + 84, p ? P2 : P1);
    }
}

// ---- Release, free shot, fixed point --------------------------------------------------

TEST(Lasers, TheReleaseFiresTheLocksOrOneFreeShot) {
  // A release needs the pressed-to-released bit in D6, bit 5 of D7 clear and the right to lock. It
  // then saves the lock count at offset 148, clears it and sets the fire flag. Only a count of 0
  // leads to a free shot, and that still needs a laser the player may use.
  struct Case {
    const char *what;
    uint8_t d6, d7, no_lock;
    uint16_t lock_count, laser_count;
    uint8_t fire_flag;
    uint16_t last, count_after;
    bool free_shot;
  } cases[] = {
      {"one lock made: no free shot", 1, 0, 0, 1, 8, 0xFF, 1, 0, false},
      {"no lock made: a free shot", 1, 0, 0, 0, 8, 0xFF, 0, 0, true},
      {"laser count 0: no shot, the press still ends", 1, 0, 0, 0, 0, 0xFF, 0, 0, false},
      {"not released now", 0, 0, 0, 2, 8, 0, 0x7777, 2, false},
      {"bit 5 of D7: no release", 1, 0x20, 0, 2, 8, 0, 0x7777, 2, false},
      {"no right to lock", 1, 0, 1, 2, 8, 0, 0x7777, 2, false},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    laser_board(b);
    // The flag starts as neither 0 nor 0xFF, so the expected 0 shows that it is cleared when
    // nothing is released.
    b.poke8(P1 + 146, 0x55);
    b.poke8(P1 + 41, k.no_lock);
    b.poke16(P1 + 140, k.lock_count);
    b.poke16(P1 + 142, k.laser_count);
    b.poke16(P1 + 148, 0x7777);
    b.poke16(0x4000F7, 0xBEEF);
    tvn_ctx_t c = b.context(0x03020A);
    c.a[4] = P1;
    // Bits set above the low byte of D6 must not pass for a release.
    c.d[6] = 0x1200 | k.d6;
    c.d[7] = k.d7;
    ASSERT_EQ(b.call(Kr_03020A, c).rc, 0);
    EXPECT_EQ(b.peek8(P1 + 146), k.fire_flag);
    EXPECT_EQ(b.peek16(P1 + 148), k.last);
    EXPECT_EQ(b.peek16(P1 + 140), k.count_after);
    EXPECT_EQ(b.peek16(laser(0, 0) + 48), k.free_shot ? 1 : 0);
    if (k.fire_flag) {
      // A release also copies the word at 0x4000F7 to offset 150.
      EXPECT_EQ(b.peek16(P1 + 150), 0xBEEF);
    }
    EXPECT_EQ(c.a[7], TEST_STACK);
  }
}

// The search covers only the first laser_count records of the set: with a count of 2 and both busy
// nothing is fired, although the third is free.
TEST(Lasers, AFreeShotTakesTheFirstFreeLaserOfThePlayersSet) {
  struct Case {
    const char *what;
    uint32_t owner;
    uint16_t laser_count;
    uint8_t busy;
    bool fixed;
    int laser;
  } cases[] = {
      {"player 1, all free", P1, 8, 0, false, 0},
      {"player 2's set by the player number", P2, 8, 0x01, false, 1},
      {"only the first laser_count lasers", P1, 2, 0x03, false, -1},
      {"laser count 0", P1, 0, 0, false, -1},
      {"the fixed point while it is set", P1, 8, 0, true, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    laser_board(b);
    const unsigned p = k.owner == P2;
    b.poke16(k.owner + 142, k.laser_count);
    for (unsigned n = 0; n < 8; n++)
      if (k.busy >> n & 1) b.poke16(laser(p, n) + 48, 3);
    if (k.fixed) {
      b.poke8(0x40C5EC, 0x80);
      b.poke32(0x40C5F0, 0x111);
      b.poke32(0x40C5F4, 0x222);
      b.poke32(0x40C5F8, 0x333);
    }
    tvn_ctx_t c = b.context(0x03024E);
    c.a[4] = k.owner;
    // Want collects the bytes and registers the call is to leave behind; for a search that finds
    // no laser it stays empty.
    Want w;
    if (k.laser >= 0) {
      const uint32_t rec = laser(p, unsigned(k.laser));
      put16(w.writes, rec + 48, 1);
      put16(w.writes, rec + 50, 0);
      // Without the fixed point the shot aims straight ahead: the player's own x, with 0xA0000 and
      // 0x4000 for the other two coordinates. With it, both the target address and the coordinates
      // come from the point.
      put32(w.writes, rec + 52, k.fixed ? 0x40C5FC : 0x40E200);
      put32(w.writes, rec + 56, 0x01000100);
      put32(w.writes, rec + 60, k.fixed ? 0x111 : 0x5000);
      put32(w.writes, rec + 64, k.fixed ? 0x222 : 0xA0000);
      put32(w.writes, rec + 68, k.fixed ? 0x333 : 0x4000);
      // Offset 34 marks the laser as a free shot; the armed, launch and flight routines test it.
      w.writes[rec + 34] = 0xFF;
    }
    expect_call(b, Kr_03024E, c, w);
  }
}

TEST(Lasers, TheFixedPointReachesItsLasersAndReturnsTheirDamage) {
  RoutineBoard b;
  laser_board(b);
  // A laser belongs to the point if its state is not 0 and its target is 0x40C5FC. The last two
  // cases break one condition each: a free laser may still hold the old target address and must
  // not be touched.
  struct Aim {
    unsigned p, k;
    uint16_t state;
    uint32_t target;
    int16_t timer;
  } aims[] = {
      {0, 0, 1, 0x40C5FC, 5},     // striking the point
      {0, 3, 1, 0x40C5FC, -1},    // flying to it
      {1, 2, 240, 0x40C5FC, 0},   // striking, player 2
      {1, 4, 0, 0x40C5FC, 5},     // free
      {1, 5, 1, TARGET_MASK, 5},  // another target
  };
  for (const Aim &a : aims) {
    b.poke16(laser(a.p, a.k) + 48, a.state);
    b.poke32(laser(a.p, a.k) + 52, a.target);
    b.poke16(laser(a.p, a.k) + 26, uint16_t(a.timer));
  }
  tvn_ctx_t c = b.context(0x0302D8);
  c.d[0] = 0x10, c.d[1] = 0x20, c.d[2] = 0x30;
  Want w;
  // The call turns the point on as well as moving it.
  w.writes[0x40C5EC] = 0xFF;
  put32(w.writes, 0x40C5F0, 0x10);
  put32(w.writes, 0x40C5F4, 0x20);
  put32(w.writes, 0x40C5F8, 0x30);
  // Flying and striking lasers alike follow the point; the timer matters only for the damage
  // returned.
  for (const Aim &a : aims)
    if (a.state && a.target == 0x40C5FC) {
      put32(w.writes, laser(a.p, a.k) + 60, 0x10);
      put32(w.writes, laser(a.p, a.k) + 64, 0x20);
      put32(w.writes, laser(a.p, a.k) + 68, 0x30);
    }
  w.regs[1] = 0xC020;
  w.regs[4] = 0xC020;
  expect_call(b, Kr_0302D8, c, w);
}

// ---- Idle and armed ---------------------------------------------------------------------

TEST(Lasers, AnIdleLaserWakesAsAMarker) {
  RoutineBoard b;
  laser_board(b);
  const uint32_t rec = laser(0, 2);
  // The state word counts down while the laser waits, so one call takes it to 239.
  b.poke16(rec + 48, 240);
  b.poke8(rec + 34, 0);
  b.poke8(rec + 74, 0);
  b.poke32(rec + 56, 0x00100020);
  b.poke32(rec + 68, 0x100);
  b.poke16(0x402312, 2);
  tvn_ctx_t c = b.context(0x0309C6);
  c.a[4] = rec;
  ASSERT_EQ(b.call(Kr_0309C6, c).rc, 0);
  // The idle routine goes on into the armed state, 0x309DC, and draws the first marker in the same
  // call.
  EXPECT_EQ(b.peek32(rec), 0x309DCu);
  // The growth value starts at -42 and the first drawing adds 96 at once.
  EXPECT_EQ(b.peek16(rec + 94), 54) << "-42 + 96";
  EXPECT_EQ(b.peek16(rec + 48), 239);
  EXPECT_EQ(b.peek16(FLAT_C + 4), 0);
  EXPECT_EQ(b.peek32(FLAT_C), FLAT_START + 20);
  // An entry is 20 bytes: six words, with zoom at 2, x and y at 6 and 8 and the frame at 10, and
  // then two longs.
  const uint16_t want[] = {0, 0, 6, 0x10, 0x20, 0};
  for (unsigned n = 0; n < 6; n++) EXPECT_EQ(b.peek16(FLAT_START + 2 * n), want[n]) << n;
  EXPECT_EQ(b.peek32(FLAT_START + 12), 0xC0130u);
  EXPECT_EQ(b.peek32(FLAT_START + 16), 0x3257Eu);
  EXPECT_EQ(c.a[7], TEST_STACK);
}

// Each drawing adds 96 to the growth value up to 768: 0x2F0 + 96 = 848 is cut to 768. The high
// byte gives the frame and the low byte the zoom: 0x1B0 is frame 1, and its low byte 176 gives
// zoom 64. At 768 a fixed frame takes over, 3 in stage 1 and 4 elsewhere, and 3 more for player 2.
TEST(Lasers, TheMarkerGrowsToItsLastFrame) {
  struct Case {
    const char *what;
    uint16_t anim_before, anim;
    uint16_t zoom, frame;
    uint16_t stage;
    uint32_t owner;
  } cases[] = {
      {"from -42", uint16_t(-42), 54, 0, 0, 2, P1},
      {"low byte 86..170", 0x10, 0x70, 32, 0, 2, P1},
      {"low byte 171 on", 0x150, 0x1B0, 64, 1, 2, P1},
      {"full: frame 4 outside stage 1", 0x2F0, 768, 0, 4, 2, P1},
      {"full, player 2", 768, 768, 0, 7, 2, P2},
      {"full in stage 1", 768, 768, 0, 3, 1, P1},
      {"full in stage 1, player 2", 768, 768, 0, 6, 1, P2},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    laser_board(b);
    const uint32_t rec = laser(0, 0);
    b.poke32(rec + 84, k.owner);
    b.poke16(rec + 94, k.anim_before);
    b.poke32(rec + 68, 0);
    b.poke16(0x402312, k.stage);
    tvn_ctx_t c = b.context(0x031652);
    c.a[4] = rec;
    ASSERT_EQ(b.call(Kr_031652, c).rc, 0);
    EXPECT_EQ(b.peek16(rec + 94), k.anim);
    EXPECT_EQ(b.peek16(FLAT_START + 2), k.zoom);
    EXPECT_EQ(b.peek16(FLAT_START + 10), k.frame);
  }
}

TEST(Lasers, TheHeadReachesFullGrowthAfterNineDraws) {
  RoutineBoard b;
  laser_board(b);
  const uint32_t rec = laser(1, 0);
  b.poke16(rec + 94, uint16_t(-42));
  b.poke32(rec + 68, 0);
  uint16_t frames[10] = {};
  for (unsigned n = 0; n < 10; n++) {
    // The list's address is set back before each draw, so the newest head is found in the first
    // entry.
    b.poke32(FLAT_C, FLAT_START);
    tvn_ctx_t c = b.context(0x0316C0);
    c.a[4] = rec;
    ASSERT_EQ(b.call(Kr_0316C0, c).rc, 0);
    frames[n] = b.peek16(FLAT_START + 10);
  }
  EXPECT_EQ(b.peek16(rec + 94), 768);
  // One draw later the sum would be 822, which is held at 768 and switches to the full frame.
  EXPECT_EQ(frames[7], 2) << "54 + 7 x 96 = 726";
  EXPECT_EQ(frames[8], 8) << "full: player 2's head";
  EXPECT_EQ(frames[9], 8);
}

// Called on their own, marker and head give up whenever the flat list cannot take them. The armed
// state has its own ways: a target behind the plane goes to the depth list, and a full flat list
// just leaves the marker out. Only a full depth list makes it give up.
TEST(Lasers, MarkerAndHeadGiveUpWhereTheirListIsNotCarried) {
  struct Case {
    const char *what;
    tvn_native_fn fn;
    int32_t target_z;
    bool flat_full, depth_full;
    int rc;
  } cases[] = {
      {"marker behind the plane", Kr_031652, -0x100, false, false, -1},
      {"head behind the plane", Kr_0316C0, -0x100, false, false, -1},
      {"marker, flat list full", Kr_031652, 0, true, false, -1},
      {"head, flat list full", Kr_0316C0, 0, true, false, -1},
      {"armed marker behind the plane: the depth list", Kr_0309DC, -0x100, false, false, 0},
      {"armed marker, depth list full", Kr_0309DC, -0x100, false, true, -1},
      {"armed marker, flat list full: nothing drawn", Kr_0309DC, 0, true, false, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    laser_board(b);
    const uint32_t rec = laser(0, 0);
    // The wait is long enough that the armed state does not run out during the call.
    b.poke16(rec + 48, 100);
    b.poke8(rec + 34, 0);
    b.poke8(rec + 74, 0);
    b.poke16(rec + 94, 0);
    b.poke32(rec + 56, 0x00030004);
    b.poke32(rec + 68, uint32_t(k.target_z));
    // The next free address is put at the end of the flat list, so there is no room for one more
    // entry.
    if (k.flat_full) b.poke32(FLAT_C, 0x406B6A);
    if (k.depth_full) depth_list::place(b, 127);
    tvn_ctx_t c = b.context(0);
    c.a[4] = rec;
    CallResult r = b.call(k.fn, c);
    EXPECT_EQ(r.rc, k.rc);
    if (k.rc == 0 && k.target_z < 0) {
      EXPECT_EQ(b.peek16(depth_list::key_at(-1) + 2), 253) << "z >> 8 is -1; + 254";
      EXPECT_EQ(b.peek16(depth_list::request_at(-1) + 6), 3);
    }
  }
}

// Each case sets a single condition against a waiting laser, so every exit is tested by itself. A
// state of 1 counts down to 0 within the call and ends the wait.
TEST(Lasers, TheArmedStateLeavesItsHandOversToTheInterpreter) {
  struct Case {
    const char *what;
    uint8_t fired, fire_flag, release, no_lock;
    uint16_t state;
    int rc;
  } cases[] = {
      {"waiting", 0, 0, 0, 0, 10, 0},
      {"a free shot", 0xFF, 0, 0, 0, 10, -1},
      {"the player fired", 0, 0xFF, 0, 0, 10, -1},
      {"the target let go", 0, 0, 0xFF, 0, 10, -1},
      {"no right to lock", 0, 0, 0, 1, 10, -1},
      {"the wait runs out", 0, 0, 0, 0, 1, -1},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    laser_board(b);
    const uint32_t rec = laser(0, 1);
    b.poke8(rec + 34, k.fired);
    b.poke8(P1 + 146, k.fire_flag);
    b.poke8(rec + 74, k.release);
    b.poke8(P1 + 41, k.no_lock);
    b.poke16(rec + 48, k.state);
    b.poke32(rec + 68, 0);
    tvn_ctx_t c = b.context(0x0309DC);
    c.a[4] = rec;
    EXPECT_EQ(b.call(Kr_0309DC, c).rc, k.rc);
  }
}

// ---- Hit sparks and the end -------------------------------------------------------------

TEST(Lasers, ASparkIsThrownBackFromTheTarget) {
  // The spark flies opposite to the laser: 0x38 + 128 = 0xB8 gives its cosine and sine, scaled by
  // speed / 256. The script is chosen by the laser's direction rounded to 16 steps, where 0xF9 + 8
  // wraps to step 0. Each spark then turns the direction and lowers the speed by 1, so the next
  // one leaves differently.
  struct Case {
    const char *what;
    uint8_t dir, turn;
    uint16_t target_z_whole;
    // `busy` fills that many slots from the first; with all four taken, the direction and speed
    // must stay as they are.
    unsigned busy;
    int slot;
    uint8_t zoom;
  } cases[] = {
      {"first slot, near", 0x38, 4, 0x0010, 0, 0, uint8_t((0x10 + 256) / 16)},
      {"third slot, turning back", 0x07, 0xFC, 0x0000, 2, 2, 16},
      {"far: zoom 225", 0xF9, 4, 0x0800, 1, 1, 225},
      {"no free slot", 0x10, 4, 0, 4, -1, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    laser_board(b);
    const uint32_t rec = laser(0, 0);
    for (unsigned s = 0; s < k.busy; s++) b.poke32(rec + 128 + 24 * s, 0xC5000);
    // The top byte of a table long becomes the spark's mirror code and the rest its script
    // address.
    for (uint32_t i = 0; i < 16; i++) b.rom32(0x320B2 + 4 * i, 0x02000000 | (0xC6000 + 0x10 * i));
    b.poke8(rec + 224, k.dir);
    b.poke8(rec + 225, k.turn);
    b.poke16(rec + 226, 5);
    b.poke32(rec + 60, 0x12345);
    b.poke32(rec + 64, 0x23456);
    // The word at offset 69 is the whole part of the 1/256-unit depth long at offset 68.
    b.poke16(rec + 69, k.target_z_whole);
    tvn_ctx_t c = b.context(0x031DE2);
    c.a[4] = rec;
    Want w;
    if (k.slot >= 0) {
      const uint32_t s = rec + 128 + 24 * uint32_t(k.slot);
      const uint8_t back = uint8_t(k.dir + 128);
      put32(w.writes, s, 0xC6000 + 0x10 * (uint8_t(k.dir + 8) >> 4));
      put32(w.writes, s + 4, 0x12345);
      put32(w.writes, s + 8, 0x23456);
      put16(w.writes, s + 12, uint16_t(k.target_z_whole + 256));
      w.writes[s + 14] = 2;
      // The zoom comes from the table at whole depth + 256. 0x0800 + 256 = 2304 is one past its
      // 2304 entries, so the fixed 225 is used instead.
      w.writes[s + 15] = k.zoom;
      put32(w.writes, s + 16, uint32_t(sine_word(back + 64) * 5 >> 8));
      put32(w.writes, s + 20, uint32_t(sine_word(back) * 5 >> 8));
      w.writes[rec + 224] = uint8_t(k.dir + k.turn);
      put16(w.writes, rec + 226, 4);
    }
    expect_call(b, Kr_031DE2, c, w);
  }
}

// Sparks may outlast their laser: the end routine frees the record but still queues the spark
// drawing while a slot is live. Only slot 3 is filled, so all four have to be looked at.
TEST(Lasers, TheEndReturnsTheLaserToTheIdlePool) {
  for (bool spark : {false, true}) {
    SCOPED_TRACE(spark ? "a spark still live" : "no spark");
    RoutineBoard b;
    laser_board(b);
    const uint32_t rec = laser(1, 3);
    b.poke16(rec + 69, 0x0040);
    if (spark) b.poke32(rec + 128 + 24 * 3, 0xC6000);
    tvn_ctx_t c = b.context(0x0309AA);
    c.a[4] = rec;
    ASSERT_EQ(b.call(Kr_0309AA, c).rc, 0);
    // 0x309C6 is the idle routine, which waits for the record to be taken again.
    EXPECT_EQ(b.peek32(rec), 0x309C6u);
    EXPECT_EQ(b.peek16(rec + 48), 0);
    EXPECT_EQ(b.peek16(rec + 50), 0);
    EXPECT_EQ(b.peek16(rec + 72), 0);
    EXPECT_EQ(b.peek8(rec + 74), 0);
    EXPECT_EQ(b.peek8(rec + 34), 0);
    EXPECT_EQ(c.d[0], spark ? 0x40u + 252 : 0u) << "the spark entry's key";
    EXPECT_EQ(b.peek16(depth_list::COUNT), spark ? 0 : 0xFFFF);
    if (spark) {
      EXPECT_EQ(b.peek16(depth_list::key_at(-1) + 2), 0x40 + 252);
      EXPECT_EQ(b.peek32(depth_list::request_at(-1) + 12), 0x31E80u);
      EXPECT_EQ(b.peek32(depth_list::request_at(-1) + 6), rec);
    }
  }
}

// ---- Flight ---------------------------------------------------------------------------------

// A locked laser of player 1 in flight toward a target at the same place.
uint32_t flying(RoutineBoard &b, int16_t timer) {
  // The laser is number 5 in both its place in the set and the lock number at offset 82, so its
  // bit in the target's mask is 0x20.
  const uint32_t rec = laser(0, 5);
  b.poke32(rec, 0x30C9E);
  b.poke16(rec + 48, 1);
  b.poke16(rec + 82, 5);
  b.poke8(rec + 34, 0);
  b.poke8(rec + 74, 0);
  b.poke8(rec + 92, 0);
  // A negative timer means the laser is still flying; from 0 up it is striking.
  b.poke16(rec + 26, uint16_t(timer));
  // 20 points are past the gentle first phase of 13, so the steering is at full strength.
  b.poke16(rec + 24, 20);
  b.poke16(rec + 32, 0);
  b.poke32(rec + 52, TARGET_MASK);
  // Bit 0 stands for another laser's lock, which must survive when this one ends.
  b.poke8(TARGET_MASK, 0x21);
  for (uint32_t f : {8u, 12u, 16u, 36u, 40u, 44u, 60u, 64u, 68u}) b.poke32(rec + f, 0);
  b.poke32(rec + 20, rec + 280);
  for (uint32_t p = 0; p < 12; p++) b.poke16(rec + 280 + 12 * p + 4, 256);
  b.poke32(rec + 96, 0xFFFFFFFF);
  return rec;
}

// The timer runs from 14 down to 1. A spark is due on odd values from 13, but only the four slots'
// worth appear, since nothing in this loop draws and so frees them. The sound is due at 11, 7 and
// 3.
TEST(Lasers, AStrikeLastsFourteenFramesWithSparksAndSounds) {
  SoundBoard s;
  RoutineBoard &b = s.b;
  laser_board(b);
  b.poke8(0x4022E4, 0x80);
  b.poke8(0x4000A4, 0);
  s.entry(48, VOICE, {1, 0x11, 2, 0x33, 0x44, 0x55});
  const uint32_t rec = flying(b, 14);
  for (uint32_t i = 0; i < 16; i++) b.rom32(0x320B2 + 4 * i, 0xC6000);
  b.poke16(rec + 226, 5);
  std::vector<int> spark_at, sound_at;
  unsigned frames = 0;
  // The loop stops when the record's routine changes, with 20 frames as a bound in case it never
  // does.
  for (; frames < 20 && b.peek32(rec) == 0x30C9E; frames++) {
    const int m = int16_t(b.peek16(rec + 26));
    const uint16_t speed = b.peek16(rec + 226);
    tvn_ctx_t c = b.context(0x030C9E);
    c.a[4] = rec;
    CallResult r = b.call(Kr_030C9E, c);
    ASSERT_EQ(r.rc, 0);
    // Every spark lowers the speed by one, so a changed speed shows on which frame one was thrown.
    if (b.peek16(rec + 226) != speed) spark_at.push_back(m);
    // Accesses to the sound hardware are the sign that a sound was played.
    if (!r.mmio.empty()) sound_at.push_back(m);
  }
  EXPECT_EQ(frames, 14u);
  EXPECT_EQ(spark_at, (std::vector<int>{13, 11, 9, 7})) << "four slots";
  EXPECT_EQ(sound_at, (std::vector<int>{11, 7, 3}));
  EXPECT_EQ(b.peek8(TARGET_MASK), 0x01) << "its own lock bit cleared";
  EXPECT_EQ(b.peek16(rec + 48), 0);
}

// Timer 11 is a frame with a sound. The native routine handles only voice entries and has to give
// up before touching the hardware; otherwise running the frame again would play part of the sound
// twice.
TEST(Lasers, TheStrikeSoundIsLeftToTheInterpreterForOtherEntries) {
  SoundBoard s;
  RoutineBoard &b = s.b;
  laser_board(b);
  b.poke8(0x4022E4, 0x80);
  b.poke8(0x4000A4, 0);
  s.entry(48, CHANNEL, {5, 6});
  const uint32_t rec = flying(b, 11);
  tvn_ctx_t c = b.context(0x030C9E);
  c.a[4] = rec;
  CallResult r = b.call(Kr_030C9E, c);
  EXPECT_EQ(r.rc, -1);
  EXPECT_TRUE(r.mmio.empty());
}

// The limit lies between 26 and 28, as the table can only give even distances. A locked laser in
// range sets the strike word and a timer of 14, the length of a strike. A free shot gets the same
// timer but never the strike word.
TEST(Lasers, TheLaserStrikesWithinRange) {
  struct Case {
    const char *what;
    uint8_t half_distance;  // the table's distance is twice this
    uint8_t fired;
    int16_t timer;
    uint16_t strike;
  } cases[] = {
      {"distance 26 strikes", 13, 0, 14, 0x4000},
      {"distance 28 does not", 14, 0, -1, 0},
      {"a free shot counts down without striking", 13, 0xFF, 14, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    laser_board(b, k.half_distance);
    const uint32_t rec = flying(b, -1);
    b.poke8(rec + 34, k.fired);
    b.poke16(rec + 72, 0);
    b.poke8(rec + 30, 0);
    b.poke8(0x4000F9, 1);
    tvn_ctx_t c = b.context(0x030C9E);
    c.a[4] = rec;
    ASSERT_EQ(b.call(Kr_030C9E, c).rc, 0);
    EXPECT_EQ(int16_t(b.peek16(rec + 26)), k.timer);
    EXPECT_EQ(b.peek16(rec + 72), k.strike);
    EXPECT_EQ(b.peek16(rec + 90), 2 * k.half_distance);
    EXPECT_EQ(b.peek8(rec + 31), 0x20) << "pitch toward the target";
    if (k.strike) {
      // The strike also prepares the sparks: speed 5, a turn of 4 for each one and the laser's own
      // heading, 0x20, as the first direction.
      EXPECT_EQ(b.peek16(rec + 226), 5);
      EXPECT_EQ(b.peek8(rec + 225), 4);
      EXPECT_EQ(b.peek8(rec + 224), 0x20);
    }
  }
}

// The frame's point count is read before it is raised, so 12 is the last gentle frame and 13 the
// first full one.
TEST(Lasers, TheFirstThirteenFlightFramesSteerMoreGently) {
  struct Case {
    uint16_t points;
    unsigned shift_z, shift_xy;
  } cases[] = {{0, 6, 5}, {12, 6, 5}, {13, 4, 4}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.points);
    RoutineBoard b;
    laser_board(b);
    const uint32_t rec = flying(b, -1);
    b.poke16(rec + 24, k.points);
    tvn_ctx_t c = b.context(0x030C9E);
    c.a[4] = rec;
    ASSERT_EQ(b.call(Kr_030C9E, c).rc, 0);
    // The table gives 0x20, 45 degrees, for heading and pitch, so one sine and one cosine serve
    // both.
    const int32_t s = sine_word(0x20), co = sine_word(0x20 + 64);
    // The aimed speed is three quarters of the table word: 11314 gives 2828 + 5657 = 8485. Across,
    // it is multiplied by the second cosine: 176 x 8485 >> 8 = 5833. From rest, the first frame
    // takes 8485 >> 6 = 132 and 5833 >> 5 = 182; the full steering takes 530 and 364.
    const int32_t aim_z = (s >> 2) + (s >> 1);
    const int32_t aim_x = ((co >> 6) * ((co >> 2) + (co >> 1))) >> 8;
    EXPECT_EQ(int32_t(b.peek32(rec + 44)), aim_z >> k.shift_z);
    EXPECT_EQ(int32_t(b.peek32(rec + 36)), aim_x >> k.shift_xy);
    // The position started at 0, so it equals the velocity it has just been moved by.
    EXPECT_EQ(int32_t(b.peek32(rec + 8)), aim_x >> k.shift_xy);
    EXPECT_EQ(b.peek16(rec + 24), k.points + 1);
  }
}

// A positive pitch is negated, and a result between -80 and -48 is then moved to the nearer edge:
// 60 becomes -60 and then -48, 65 becomes -65 and then -80. The middle, -64, goes to -48. A pitch
// that is already negative is not negated but still leaves the band, and 0x80 stays as it is.
TEST(Lasers, AReleasedLaserTurnsAwayOutOfTheBandBelowLevel) {
  struct Case {
    uint8_t pitch, want;
  } cases[] = {
      {32, uint8_t(-32)}, {48, uint8_t(-48)}, {49, uint8_t(-48)}, {60, uint8_t(-48)},
      {64, uint8_t(-48)}, {65, uint8_t(-80)}, {79, uint8_t(-80)}, {80, uint8_t(-80)},
      {uint8_t(-60), uint8_t(-48)}, {0x80, 0x80},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(int(k.pitch));
    RoutineBoard b;
    laser_board(b);
    const uint32_t rec = flying(b, -1);
    b.poke8(rec + 74, 0xFF);
    b.poke8(rec + 31, k.pitch);
    b.poke8(rec + 30, 0x61);
    b.poke8(0x4000F8, 0x10);
    tvn_ctx_t c = b.context(0x030C9E);
    c.a[4] = rec;
    ASSERT_EQ(b.call(Kr_030C9E, c).rc, 0);
    // Offset 92 marks the laser as adrift: from now on it flies without homing.
    EXPECT_EQ(b.peek8(rec + 92), 0xFF);
    EXPECT_EQ(b.peek8(rec + 31), k.want);
    EXPECT_EQ(b.peek8(rec + 30), uint8_t(0x10 + 0x0B)) << "0x61 rotated left by 3";
    EXPECT_EQ(b.peek32(rec), 0x30C9Eu);
  }
}

// 11 is the whole trail, which has 11 segments between its 12 points. With 10 off the screen one
// segment can still be seen and the laser goes on.
TEST(Lasers, ALaserThatStoppedHomingEndsOnceItsTrailIsOffTheScreen) {
  for (uint16_t gone : {10, 11}) {
    SCOPED_TRACE(gone);
    RoutineBoard b;
    laser_board(b);
    const uint32_t rec = flying(b, -1);
    b.poke8(rec + 92, 0xFF);
    b.poke8(rec + 74, 0xFF);
    b.poke16(rec + 32, gone);
    tvn_ctx_t c = b.context(0x030C9E);
    c.a[4] = rec;
    ASSERT_EQ(b.call(Kr_030C9E, c).rc, 0);
    EXPECT_EQ(b.peek32(rec), gone == 11 ? 0x309C6u : 0x30C9Eu);
    EXPECT_EQ(b.peek8(TARGET_MASK), 0x21) << "a released laser leaves the mask alone";
  }
}

// The divisor is the whole depth + 256: 0x4100 gives 65 + 256 = 321. It is held between 1 and
// 7871, and the depth itself is set back to match: 0x1DBF00 is 7615 whole units, and 7615 + 256 =
// 7871. The zoom word repeats step x 16 + 1 in both bytes, so step 13 is 0xD1D1.
TEST(Lasers, TrailPointsClampTheDepth) {
  struct Case {
    const char *what;
    int32_t z;
    int32_t z_after;
    uint16_t d, step, zoom;
  } cases[] = {
      {"on the plane", 0, 0, 256, 0, 0x0101},
      {"zoom byte below 20", -0xF000, -0xF000, 16, 0, 0x0101},
      {"zoom byte 0x57", 0x4100, 0x4100, 321, 4, 0x4141},
      {"far: fixed zoom", 0xA0000, 0xA0000, 0xA00 + 256, 13, 0xD1D1},
      {"a depth word that wraps negative", 0x900000, -65280, 1, 0, 0x0101},
      {"beyond the farthest divisor", 0x1E0000, 0x1DBF00, 7871, 13, 0xD1D1},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    laser_board(b);
    // One zoom byte well above the limit of 20 and one just below it; the latter gives step 0.
    b.rom8(ZOOMS + 321, 0x57);
    b.rom8(ZOOMS + 16, 19);
    const uint32_t rec = flying(b, -1);
    // Adrift and level, so neither homing nor climb changes the depth under test.
    b.poke8(rec + 92, 0xFF);
    b.poke8(rec + 31, 0);  // level: no change of depth
    b.poke32(rec + 16, uint32_t(k.z));
    b.poke32(rec + 12, 0x100 * 64);
    // The newest point is number 11, the last of the ring, so the next one has to go to number 0.
    b.poke32(rec + 20, rec + 412);
    tvn_ctx_t c = b.context(0x030C9E);
    c.a[4] = rec;
    ASSERT_EQ(b.call(Kr_030C9E, c).rc, 0);
    const uint32_t p = rec + 280;
    EXPECT_EQ(b.peek32(rec + 20), p) << "the ring wraps";
    EXPECT_EQ(int32_t(b.peek32(rec + 16)), k.z_after);
    EXPECT_EQ(b.peek16(p + 4), k.d > 7871 ? 7871 : k.d);
    EXPECT_EQ(b.peek16(p + 8), k.step);
    EXPECT_EQ(b.peek16(p + 10), k.zoom);
  }
}

// A homing laser within 112 of its target's depth takes the target's divisor less one, so that the
// trail is sorted next to it: -112 + 256 - 1 = 143. Released or farther away, it uses its own 256.
// The band is worked out only when the raised point count is odd, which halves the work; on the
// other frames it keeps its value.
TEST(Lasers, TheTrailSortsJustInFrontOfItsTargetAndTakesItsBand) {
  struct Case {
    const char *what;
    uint8_t release;
    uint16_t target_z_whole;
    uint16_t points;
    uint16_t key;
    uint8_t band;
  } cases[] = {
      {"closing in: the target's divisor less one", 0, 0x0000, 0, 255, 0x40},
      {"released: its own depth", 0xFF, 0x0000, 0, 256, 0x40},
      {"far from the target", 0, 0x1000, 0, 256, 0x40},
      {"just within 112: behind the plane", 0, uint16_t(-112), 0, 143, 0x00},
      {"even point count: the band is kept", 0, 0x0000, 1, 255, 0x99},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    laser_board(b);
    const uint32_t rec = flying(b, -1);
    b.poke8(rec + 92, 0xFF);  // adrift: no homing step
    b.poke8(rec + 74, k.release);
    b.poke16(rec + 69, k.target_z_whole);
    b.poke16(rec + 24, k.points);
    // 0x99 is neither of the bands expected, so finding it again means that the band was not
    // written.
    b.poke8(rec + 80, 0x99);
    b.poke8(rec + 81, 0x99);
    // One background plane, nearer than the trail: one priority group.
    b.poke16(0x40C5CA, 0);
    b.poke32(0x40C5CC, uint32_t(-0x1000));
    tvn_ctx_t c = b.context(0x030C9E);
    c.a[4] = rec;
    ASSERT_EQ(b.call(Kr_030C9E, c).rc, 0);
    EXPECT_EQ(b.peek16(depth_list::key_at(-1) + 2), k.key);
    EXPECT_EQ(b.peek32(depth_list::request_at(-1) + 12), 0x3116Au);
    EXPECT_EQ(b.peek8(rec + 80), k.band);
    // The sparks take their band from this copy.
    EXPECT_EQ(b.peek8(rec + 81), k.band) << "not striking: the copy follows";
  }
}

// ---- Launch -----------------------------------------------------------------------------

TEST(Lasers, TheLaunchDelayShowsTheHeadUntilItRunsOut) {
  // With a delay of 3 the call only counts down and draws the head; the record stays with the
  // launch routine.
  RoutineBoard b;
  laser_board(b);
  const uint32_t rec = laser(0, 0);
  b.poke32(rec, 0x30A66);
  b.poke16(rec + 48, 3);
  b.poke32(rec + 68, 0);
  b.poke16(rec + 94, 0);
  tvn_ctx_t c = b.context(0x030A66);
  c.a[4] = rec;
  ASSERT_EQ(b.call(Kr_030A66, c).rc, 0);
  EXPECT_EQ(b.peek16(rec + 48), 2);
  EXPECT_EQ(b.peek16(FLAT_C + 4), 0) << "the head";
  EXPECT_EQ(b.peek32(rec), 0x30A66u);
  EXPECT_EQ(c.a[7], TEST_STACK);
}

// A laser about to leave the ship: delay 1, from its owner at (0x4000, y),
// with launch tables that show the heading h: the flash byte of h is
// h >> 3 = f, the launch offset f x 0x100 across and (f + 1) x 0x100 along,
// the flash script 0xC7100 + 0x10 x (f >> 1). The spread table gives the
// heading 0x40 + 3 x 2.
uint32_t launching(RoutineBoard &b, int32_t owner_y, uint8_t fired) {
  const uint32_t rec = laser(0, 0);
  b.poke32(rec, 0x30A66);
  // A delay of 1 runs out in the next call, so that call is the launch.
  b.poke16(rec + 48, 1);
  b.poke8(rec + 34, fired);
  b.poke8(rec + 74, 0);
  // Index 1 picks the 3 from the spread table; the heading is then 0x40 + 3 x 2 = 0x46.
  b.poke16(rec + 50, 1);
  b.poke16(rec + 76, 0);
  b.poke16(rec + 78, 0x0500);
  b.poke32(rec + 60, 0x7000);
  b.poke32(rec + 64, 0x50000);
  b.poke32(rec + 68, 0);
  b.poke32(P1 + 8, 0x4000);
  b.poke32(P1 + 12, uint32_t(owner_y));
  b.poke32(P1 + 136, 0x00050000);  // bank 5: taken as 3
  b.rom8(0x31B8A + 1, 3);
  b.rom8(0x31B66, 0x40);
  b.rom8(0x31B67, 2);
  for (uint32_t i = 0; i < 32; i++) b.rom8(0x31DC2 + i, uint8_t(i));
  // Bank 3 of a table of longs, at byte 12. The offset table it points to holds 0x100 x i, so an
  // offset on the record shows which entry was read.
  b.rom32(0x31CD2 + 12, 0xC7000);
  for (uint32_t i = 0; i < 40; i++) b.rom32(0xC7000 + 4 * i, 0x100 * i);
  // Six scripts are enough: the largest heading here, 94, has flash byte 11 and so script 5.
  for (uint32_t i = 0; i < 6; i++) b.rom32(0x31CAA + 4 * i, 0xC7100 + 0x10 * i), b.rom8(0xC7100 + 0x10 * i, 3);
  return rec;
}

// One call launches the laser and also runs its first flight frame, so the launch values have to
// be read from what that frame leaves. For y = 0x8000 the pitch is 160 - 16 = 144. Above the
// centre line the spread is scaled by distance: (0x400 + 256) x 6 >> 8 = 30, which makes the
// heading 94.
TEST(Lasers, TheLaunchAimsTheLaserAndStartsItsTrail) {
  struct Case {
    const char *what;
    int32_t y;
    uint8_t fired;
    uint8_t heading, pitch;
  } cases[] = {
      {"below the centre line", 0x8000, 0, 0x46, uint8_t(160 - (0x8000 >> 11))},
      {"above it: the spread widens", -0x40000, 0, uint8_t(64 + ((0x400 + 256) * 6 >> 8)), 160},
      {"a free shot", 0x8000, 0xFF, uint8_t(0x46 + 5 - 3), 124},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    laser_board(b, 100);
    const uint32_t rec = launching(b, k.y, k.fired);
    tvn_ctx_t c = b.context(0x030A66);
    c.a[4] = rec;
    ASSERT_EQ(b.call(Kr_030A66, c).rc, 0);
    EXPECT_EQ(c.a[7], TEST_STACK);
    EXPECT_EQ(b.peek32(rec), 0x30C9Eu);
    EXPECT_EQ(b.peek16(rec + 48), 1);
    EXPECT_EQ(b.peek16(rec + 88), 0xFFFF);
    const uint32_t f = k.heading >> 3;
    // Heading 0x46 gives f = 8 and script 4; the address is one byte on because a frame has been
    // used.
    EXPECT_EQ(b.peek32(rec + 96), 0xC7100 + 0x10 * (f >> 1) + 1) << "by the flash index; its first frame drawn";
    EXPECT_EQ(b.peek32(rec + 100), 0x4000 + 0x100 * f);
    EXPECT_EQ(int32_t(b.peek32(rec + 104)), k.y + int32_t(0x100 * (f + 1)));
    // The trail starts at the launch point, one point already added.
    EXPECT_EQ(b.peek16(rec + 24), 1);
    // The laser's first point goes to place 5 of the ring, not place 0.
    EXPECT_EQ(b.peek32(rec + 280 + 12 * 5), 0x4000 + 0x100 * f);
    EXPECT_EQ(b.peek16(rec + 280 + 12 * 5 + 4), 256);
    // The launch pitch's climb, eased once toward the first homing pitch.
    const int32_t vz0 = sine_word(k.pitch) >> 2, s = sine_word(0x20);
    const int32_t vz1 = vz0 + ((((s >> 2) + (s >> 1)) - vz0) >> 6);
    EXPECT_EQ(int32_t(b.peek32(rec + 44)), vz1);
    EXPECT_EQ(b.peek8(rec + 30), 0x20);
    EXPECT_EQ(b.peek8(rec + 31), 0x20);
  }
}

// A launch with a voice entry makes 14 hardware accesses in all. In the other cases the routine
// must give up before the first one, even if the entry itself is a voice, so the lock right and
// the release are tested ahead of the sound.
TEST(Lasers, TheLaunchGivesUpBeforeTheSoundWhereTheInterpreterTakesOver) {
  struct Case {
    const char *what;
    Kind kind;
    uint8_t no_lock, release;
    int rc;
    size_t mmio;
  } cases[] = {
      {"a voice entry: launched with its sound", VOICE, 0, 0, 0, 12},
      {"another kind", CHANNEL, 0, 0, -1, 0},
      {"no right to lock", VOICE, 1, 0, -1, 0},
      {"released", VOICE, 0, 0xFF, -1, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    SoundBoard s;
    RoutineBoard &b = s.b;
    laser_board(b);
    b.poke8(0x4022E4, 0x80);
    b.poke8(0x4000A4, 0);
    // Entry 25 is the launch sound; the strike uses entry 48.
    s.entry(25, k.kind, {1, 0x11, 2, 0x33, 0x44, 0x55});
    const uint32_t rec = launching(b, 0x8000, 0);
    b.poke8(P1 + 41, k.no_lock);
    b.poke8(rec + 74, k.release);
    tvn_ctx_t c = b.context(0x030A66);
    c.a[4] = rec;
    CallResult r = b.call(Kr_030A66, c);
    EXPECT_EQ(r.rc, k.rc);
    EXPECT_EQ(r.mmio.size(), k.mmio + (k.mmio ? 2 : 0));
  }
}

}  // namespace
