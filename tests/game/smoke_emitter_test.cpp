// The smoke emitter's puffs and drift, and the path flyer's animation step
// (the second sequencer), on the plane flyers' quiet board.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/plane_flyer_fixture.h"

namespace {

using namespace plane_flyer;

// Each test writes a flyer record into the board's memory, calls one native routine and reads back
// what it left in memory or registers. Kr_04AAF4 and Kr_04AB70 hand over to each other through the
// address in STATE: both take an effect record from one shared pool, and the parity of the puff
// count decides when the first yields to the second. Kr_04AC48 works from the animation block at
// ANIM instead, and its result is read from registers and the depth list. A result of -1 means the
// routine gave up, and the tests then check nothing further.
constexpr uint32_t PUFF_TIMER = FLYER + 96, PUFF_COUNT = FLYER + 112;
constexpr uint32_t TRAIL_VX = FLYER + 140, TRAIL_VY = FLYER + 144, TRAIL_VZ = FLYER + 148;
// The pool is 48 records of 128 bytes, so the last one starts 47 x 128 = 0x1780 after EFFECTS. A
// record's first word is its type, and 0 there marks it free.
constexpr uint32_t EFFECTS = 0x41C608, LAST_EFFECT = 0x41DD88, EFFECT_TOGGLE = 0x40E20D, EFFECT_HANDLERS = 0x394B4;
constexpr uint32_t GAME_FLAGS = 0x4022E4;
constexpr uint32_t BODY_PUFFS = 0x04AAF4, TRAIL_PUFF = 0x04AB70;

struct Smoke : Board {
  Smoke() {
    at(10, 20);
    b.poke8(GAME_FLAGS, 0);
    b.poke8(0x4022B0, 0);
    b.poke8(0x4000A4, 0);
    // These velocities divide evenly by 32, so the drag of one thirty-second leaves no rounding:
    // 0x1000 loses 0x80, and -0x200 moves 0x10 towards zero.
    b.poke32(VEL_X, 0x1000), b.poke32(VEL_Y, uint32_t(-0x400));
    b.poke32(TRAIL_VX, uint32_t(-0x200)), b.poke32(TRAIL_VY, 0x100), b.poke32(TRAIL_VZ, 0x40);
    b.poke32(TRAIL_Z, 0);
    b.fill(EFFECTS, 48 * 128, 0);
    b.poke8(EFFECT_TOGGLE, 0xFF);  // complemented to 0: the search runs upward
    // The handler table holds one long per effect type. Types 14 and 30 are the two puffs, and the
    // long found here must turn up at offset 4 of the new record.
    b.rom32(EFFECT_HANDLERS + 4 * 14, 0x0A1400);
    b.rom32(EFFECT_HANDLERS + 4 * 30, 0x0A3000);
    b.poke16(RNG, 0x8000), b.poke16(RNG + 2, 0x0100);
  }
  // STATE is written before the call so that a switch to the other part shows afterwards. The
  // body's puff carries D4 on to offset 64 of its record, while the second part's puff stores 0
  // there.
  int run_with(tvn_native_fn fn, uint32_t state, uint32_t d4) {
    b.poke32(STATE, state);
    tvn_ctx_t c = context(state);
    c.d[4] = d4;
    return b.call(fn, c).rc;
  }
};

TEST(SmokeEmitter, BodyPuffsEveryTwoOrThreeFrames) {
  // A timer above 0 only counts down. At 0 a puff is made, the count drops by one and the timer
  // restarts at 2 or 3, here from random bytes 0x80 and 0x81. The count after the drop picks the
  // next state: 4 to 3 is odd and stays, 5 to 4 is even and switches, and so does 1 to 0.
  const struct {
    const char *what;
    uint16_t timer, count;
    uint8_t rng_top;
    bool gate_open;
    int rc;
    uint16_t timer_after, count_after;
    bool puff;
    uint32_t state_after;
  } cases[] = {
      {"timer counting", 3, 5, 0x80, false, 0, 2, 5, false, BODY_PUFFS},
      {"odd count left", 0, 4, 0x80, false, 0, 2, 3, true, BODY_PUFFS},
      {"even count left: the second part next", 0, 5, 0x81, false, 0, 3, 4, true, TRAIL_PUFF},
      {"the last puff", 0, 1, 0x80, false, 0, 2, 0, true, TRAIL_PUFF},
      {"after the last puff", 0, 0, 0x80, false, -1, 0, 0, false, 0},
      {"a sound that would play", 0, 5, 0x80, true, -1, 0, 0, false, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Smoke s;
    RoutineBoard &b = s.b;
    b.poke16(PUFF_TIMER, k.timer);
    b.poke16(PUFF_COUNT, k.count);
    b.poke8(RNG, k.rng_top);
    b.poke8(RNG + 1, 0x00);
    if (k.gate_open) b.poke8(GAME_FLAGS, 0x80);
    ASSERT_EQ(s.run_with(Kr_04AAF4, BODY_PUFFS, 0x12345678), k.rc);
    // The last two rows stop here, so the zeros in their remaining columns are placeholders and
    // are not compared.
    if (k.rc < 0) continue;
    EXPECT_EQ(b.peek16(PUFF_TIMER), k.timer_after);
    EXPECT_EQ(b.peek16(PUFF_COUNT), k.count_after);
    EXPECT_EQ(b.peek32(STATE), k.state_after);
    EXPECT_EQ(b.peek16(EFFECTS), k.puff ? 14 : 0);
    if (!k.puff) continue;
    // r = the first random word, r2 = 0x0100: the offset (r >> 3) + (r >> 4),
    // r2 >> 3, and the depth r >> 4 alone.
    const int16_t r = int16_t(k.rng_top << 8);
    EXPECT_EQ(b.peek32(EFFECTS + 4), 0x0A1400u);
    // For 0x80 on top r is -32768, giving -4096 - 2048 = -6144. For 0x81 it is -32512, giving
    // -4064 - 2032 = -6096.
    EXPECT_EQ(b.peek32(EFFECTS + 8), CAMERA + 10 * 256 + uint32_t((r >> 3) + (r >> 4)));
    EXPECT_EQ(b.peek32(EFFECTS + 12), 20 * 256 + 32u);
    EXPECT_EQ(b.peek32(EFFECTS + 16), uint32_t(r >> 4));
    EXPECT_EQ(b.peek32(EFFECTS + 64), 0x12345678u);
    // The puff is thrown against the flyer's motion at a quarter of its speed. Had the drag come
    // first, 0xF80 would give -0x3E0 instead of -0x400.
    EXPECT_EQ(b.peek32(EFFECTS + 24), uint32_t(-0x400)) << "(-vel_x) >> 2, before the drag";
    EXPECT_EQ(b.peek32(EFFECTS + 28), 0x100u);
  }
}

TEST(SmokeEmitter, TheMostNegativeRandomWord) {
  Smoke s;
  RoutineBoard &b = s.b;
  b.poke16(PUFF_TIMER, 0), b.poke16(PUFF_COUNT, 3);
  b.poke16(RNG, 0x8000);
  ASSERT_EQ(s.run_with(Kr_04AAF4, BODY_PUFFS, 0), 0);
  // Both shifts must keep the sign. Filling with zeros would turn 0x8000 into +4096 and +2048 and
  // throw the puff to the other side.
  EXPECT_EQ(b.peek32(EFFECTS + 8), CAMERA + 10 * 256 - 6144);
  EXPECT_EQ(b.peek32(EFFECTS + 16), uint32_t(-2048));
}

TEST(SmokeEmitter, AFullEffectPoolSkipsThePuffButNotTheSwitch) {
  Smoke s;
  RoutineBoard &b = s.b;
  // Any type other than 0 counts as taken, and the bound is inclusive because LAST_EFFECT is
  // itself a record.
  for (uint32_t a = EFFECTS; a <= LAST_EFFECT; a += 128) b.poke16(a, 1);
  b.poke16(PUFF_TIMER, 0), b.poke16(PUFF_COUNT, 3);
  ASSERT_EQ(s.run_with(Kr_04AAF4, BODY_PUFFS, 0), 0);
  EXPECT_EQ(b.peek8(EFFECT_TOGGLE), 0x00) << "complemented all the same";
  EXPECT_EQ(b.peek16(EFFECTS + 8), 0);
  // The count goes from 3 to 2, which is even, so the state moves on although no puff was made.
  EXPECT_EQ(b.peek32(STATE), TRAIL_PUFF);
}

TEST(SmokeEmitter, TheSecondPartsPuffThenBackToTheBody) {
  Smoke s;
  RoutineBoard &b = s.b;
  b.poke32(TRAIL_X, CAMERA + 0x3000), b.poke32(TRAIL_Y, 0x2000), b.poke32(TRAIL_Z, 0x800);
  b.poke8(EFFECT_TOGGLE, 0x00);  // complemented to 0xFF: the search runs downward
  ASSERT_EQ(s.run_with(Kr_04AB70, TRAIL_PUFF, 0x12345678), 0);
  // All records are free, so a downward search takes the last one at once.
  const uint32_t p = LAST_EFFECT;
  EXPECT_EQ(b.peek16(p), 30);
  EXPECT_EQ(b.peek32(p + 4), 0x0A3000u);
  EXPECT_EQ(b.peek32(p + 8), CAMERA + 0x3000 - 0x1000) << "+ (r >> 3)";
  EXPECT_EQ(b.peek32(p + 12), 0x2000u + 0x10) << "+ (r2 >> 4)";
  EXPECT_EQ(b.peek32(p + 16), 0x800u - 256);
  EXPECT_EQ(b.peek32(p + 64), 0u);
  // A quarter of the second part's own velocity, reversed: -0x200 gives 0x80, and 0x100 gives
  // -0x40. Its depth velocity of 0x40 is not passed on, so offset 32 stays 0.
  EXPECT_EQ(b.peek32(p + 24), 0x80u);
  EXPECT_EQ(b.peek32(p + 28), uint32_t(-0x40));
  EXPECT_EQ(b.peek32(p + 32), 0u);
  EXPECT_EQ(b.peek32(STATE), BODY_PUFFS);
}

TEST(SmokeEmitter, BothPartsDriftWithDragThenTheBodyIsDrawn) {
  Smoke s;
  RoutineBoard &b = s.b;
  // A running timer keeps the puff code out, leaving only the motion to check.
  b.poke16(PUFF_TIMER, 5);
  b.poke32(TRAIL_Z, 0x100);
  ASSERT_EQ(s.run_with(Kr_04AAF4, BODY_PUFFS, 0), 0);
  // Velocity is reduced first and the reduced value is then added to the position, so POS_X gains
  // 0xF80 and not 0x1000. TRAIL_VZ has no drag: the depth goes from 0x100 to 0x140 with the full
  // 0x40.
  const struct {
    uint32_t at, value;
  } fields[] = {
      {VEL_X, 0x1000 - 0x80},
      {VEL_Y, uint32_t(-0x400 + 0x20)},
      {TRAIL_VX, uint32_t(-0x200 + 0x10)},
      {TRAIL_VY, 0x100 - 0x8},
      {TRAIL_VZ, 0x40},
      {POS_X, CAMERA + 10 * 256 + 0xF80},
      {POS_Y, 20 * 256 - 0x3E0},
      {TRAIL_X, CAMERA + 10 * 256 - 0x1F0},
      {TRAIL_Y, 20 * 256 + 0xF8},
      {TRAIL_Z, 0x140},
  };
  for (const auto &f : fields) EXPECT_EQ(b.peek32(f.at), f.value) << std::hex << f.at;
  // Screen positions are the world ones divided by 256 and rounded down: 0xF80 adds 15 whole
  // units, and 20 x 256 - 0x3E0 = 4128 gives 16.
  EXPECT_EQ(b.peek16(SCREEN_X), uint16_t(10 + 0xF));
  EXPECT_EQ(int16_t(b.peek16(SCREEN_Y)), 20 - 4);
  EXPECT_EQ(b.peek16(depth_list::COUNT), 0) << "the second part at depth";
}

TEST(SmokeEmitter, LeavingThePlanesWindowGivesUp) {
  // With both velocities 0 the drift cannot carry the flyer over the edge, so the result depends
  // on the starting place alone. The limit lies between 270 and 300.
  for (const auto &[sx, rc] : {std::pair{270, 0}, std::pair{300, -1}}) {
    Smoke s;
    s.at(int16_t(sx), 0);
    s.b.poke32(VEL_X, 0), s.b.poke32(VEL_Y, 0);
    s.b.poke16(PUFF_TIMER, 5);
    EXPECT_EQ(s.run_with(Kr_04AAF4, BODY_PUFFS, 0), rc) << sx;
  }
}

// ---- The path flyer's animation step -------------------------------------------------------

constexpr uint32_t ANIM = FLYER + 160, FRAMES = 0x0A5000, DEFINITIONS = 0x0C8000;

// Builds the animation block: counter, mode, then the addresses of the frame table, the sprite
// definitions and the draw routine. The word 0xFFFF ends the frame table.
struct Animated : Board {
  explicit Animated(uint16_t mode, std::vector<uint16_t> frames = {3, 5, 0xFFFF}) {
    at(0, 0);
    for (size_t i = 0; i < frames.size(); i++) b.rom16(FRAMES + 2 * uint32_t(i), frames[i]);
    b.poke16(ANIM, 0);
    b.poke16(ANIM + 2, mode);
    b.poke32(ANIM + 4, FRAMES);
    b.poke32(ANIM + 8, DEFINITIONS);
    b.poke32(ANIM + 12, 0x029BD8);
    b.poke16(ATTR, 0x1C5);
  }
  // The high words of D5 and D6 differ, so a caller can see which one survived in which register.
  // The returned context is the one the routine changed.
  tvn_ctx_t step(int rc = 0, uint32_t d5 = 0xABCD0000) {
    tvn_ctx_t c = context(0x04AC48);
    c.d[5] = d5, c.d[6] = 0x12340000;
    EXPECT_EQ(b.call(Kr_04AC48, c).rc, rc);
    return c;
  }
};

TEST(PathFlyerAnimation, TheFrameTableRestartsAtItsEndMark) {
  Animated a(2);
  std::vector<uint32_t> definitions, counters;
  // The counter advances before the table is read, so a counter of 0 yields the second entry. Mode
  // 2 has 7 definitions of 6 bytes per frame, which puts frame 5 at 210 bytes.
  for (int n = 0; n < 3; n++) {
    tvn_ctx_t c = a.step();
    definitions.push_back(c.a[0]);
    counters.push_back(a.b.peek16(ANIM));
  }
  // b = 5, then the end mark gives frame 0 with the counter 0, then b again:
  // entry a is reached only from a counter of -1.
  EXPECT_EQ(definitions, (std::vector<uint32_t>{DEFINITIONS + 6 * 7 * 5, DEFINITIONS, DEFINITIONS + 6 * 7 * 5}));
  EXPECT_EQ(counters, (std::vector<uint32_t>{1, 0, 1}));
}

TEST(PathFlyerAnimation, LayoutsByMode) {
  const struct {
    const char *what;
    uint16_t mode;
    uint8_t heading;
    uint32_t d3, d5, d6;
    uint32_t definition;
    uint32_t d5_in = 0xABCD0000;
  } cases[] = {
      // Heading 0x00 and 0xF8 both to the sector 0x00: mode 1 frame word 0.
      {"mode 1, heading 0", 1, 0x00, uint32_t(2 * 80) << 16 | 0xD2, 0xABCD0000, 0x12340000 | 6 * 80,
       DEFINITIONS + 6 * 80},
      {"mode 1, heading 0xF8", 1, 0xF8, uint32_t(2 * 80) << 16 | 0xD2, 0xABCD0000, 0x12340000 | 6 * 80,
       DEFINITIONS + 6 * 80},
      {"mode 0, heading 0x38", 0, 0x38, uint32_t(2 * 160) << 16 | 0xD2, 0xABCD0008, 0x12340000 | 6 * 160,
       DEFINITIONS + 6 * 160},
      // Mode 3: the group of 14 from bits 12-15 of the caller's D5 (0xA).
      {"mode 3", 3, 0x00, uint32_t(2 * (35 + 140)) << 16 | 0xD2, uint32_t(140) << 16 | 0x0, 0x12340000 | 6 * 175,
       DEFINITIONS + 6 * 175, 0x1111A300},
      // Modes 4 and above: D5 takes the frame, D6 the caller's D5 doubled.
      {"mode 4", 4, 0x10, uint32_t(2 * 0x20) << 16 | 0xD2, 0x12340005, 0xABCD0000 | 6 * 0x20, DEFINITIONS + 6 * 0x20},
      {"mode 5 as mode 4", 5, 0x10, uint32_t(2 * 0x20) << 16 | 0xD2, 0x12340005, 0xABCD0000 | 6 * 0x20,
       DEFINITIONS + 6 * 0x20},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Animated a(k.mode);
    a.b.poke8(HEADING, k.heading);
    tvn_ctx_t c = a.step(0, k.d5_in);
    // The high word of D3 is twice the definition's index and A0 is six times it past the table.
    // In mode 1 frame 5 has 16 sectors, so index 80 gives 160 and 480 bytes.
    EXPECT_EQ(c.d[3], k.d3);
    EXPECT_EQ(c.d[5], k.d5);
    EXPECT_EQ(c.d[6] >> 16, k.d6 >> 16) << "the emitter leaves its count in the low word";
    EXPECT_EQ(c.a[0], k.definition);
    EXPECT_EQ(c.a[3], 0x029BD8u);
  }
}

// The sprite sits 12 screen units behind the heading's sixteenth: heading
// 0x00 puts it half a turn round, 12 x 256 to the left, at depth + 256.
TEST(PathFlyerAnimation, TheSpriteSitsTwelveUnitsBehind) {
  Animated a(2);
  a.b.poke8(HEADING, 0x00);
  a.b.poke32(POS_X, CAMERA + 257 * 100);
  a.step();
  const uint32_t r = depth_list::request_at(-1);
  EXPECT_EQ(a.b.peek16(depth_list::COUNT), 0);
  // (25700 - 3072) / 257 rounds down to 88. Without the shift behind the heading it would be 100.
  EXPECT_EQ(int16_t(a.b.peek16(r + 6)), (257 * 100 - 3072) / 257);
  EXPECT_EQ(a.b.peek16(r + 8), 0);
  EXPECT_EQ(a.b.peek16(depth_list::key_at(-1) + 2), 257) << "depth 256 more: d = 1 + 256";
}

TEST(PathFlyerAnimation, AnotherDrawRoutineGivesUp) {
  Animated a(1);
  // Mode 1 is accepted with the usual routine address, so the refusal comes from this address
  // alone.
  a.b.poke32(ANIM + 12, 0x029AB2);
  a.step(-1);
}

}  // namespace
