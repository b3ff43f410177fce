// The charging gun (state, charge start, glow, shot enemies), the opening
// two-piece object and the small routines of other objects: easing, zoom,
// following, direction, flash and steering.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/gun_flyer_fixture.h"
#include "tests/game/routine_board.h"
#include "tests/game/sound_board.h"

namespace {

// Puts one object record at REC on a simulated board, points A4 at it, calls a single native
// routine and compares the return code, memory, registers and recorded sound messages with worked
// values. A return of 0 means the routine did its work, -1 that it gave up. The gun's routines
// share the byte at +150: the charge start clears it or sets it to 255, the glow sets it when
// nobody is in play, and the state and shot routines act on it. The opening object builds on the
// gun's fixture, while the small routines run on a bare RoutineBoard.
constexpr uint32_t REC = 0x414808;
constexpr uint32_t SHOT_CANCEL = 0x40231C, IN_PLAY = 0x404B11;

// A record of the charging gun in a board whose sound table holds code 79.
class Gun {
 public:
  // The record is zeroed first, so a field that a test does not poke reads as 0. SHOT_CANCEL at 0
  // and IN_PLAY at 1 let the gun charge; tests flip one of them to make it cancel.
  explicit Gun(Kind kind = VOICE) {
    gun_flyer::quiet_world(s.b);
    s.b.fill(REC, 768, 0);
    s.entry(79, kind, {1, 0x40, 2, 0x11, 0x22, 0x33});
    s.b.poke8(0x4022E4, 0x80);  // a game in play
    s.b.poke8(0x4000A4, 0);
    s.b.poke16(SHOT_CANCEL, 0);
    s.b.poke8(IN_PLAY, 1);
  }
  // With io the caller's registers go in and the results come back through it, and entry is then
  // unused. Without io a fresh context is made from entry and the registers are dropped. A4 is
  // overwritten with REC either way.
  CallResult run(tvn_native_fn fn, uint32_t entry, tvn_ctx_t *io = nullptr) {
    tvn_ctx_t c = io ? *io : s.b.context(entry);
    c.a[4] = REC;
    CallResult r = s.b.call(fn, c);
    if (io) *io = c;
    return r;
  }
  RoutineBoard &b() { return s.b; }
  SoundBoard s;
};

// ---- Charging gun state ------------------------------------------------------

TEST(ChargingGun, OpensClosesAndLeavesTheChargeToTheInterpreter) {
  // The frame is the new count divided by four: 3 becomes 4 and gives frame 1, 13 becomes 14 and
  // gives 3, and on closing 9 becomes 8 and gives 2. A cancelled charge goes from 10 straight to
  // 72 without touching the count in that call.
  const struct {
    uint8_t opened, open_count;
    uint16_t charge;
    uint8_t off;
    int rc;
    uint8_t open_after;
    uint16_t charge_after, frame_after;
  } cases[] = {
      {0, 3, 0, 0, 0, 4, 0, 1},        // opening: frame from the new count
      {0, 13, 0, 0, 0, 14, 0, 3},      //
      {0, 14, 0, 0, -1, 0, 0, 0},      // the 15th count starts the charge
      {255, 15, 10, 0, -1, 0, 0, 0},   // charging
      {255, 15, 10, 1, 0, 15, 72, 9},  // a cancelled charge jumps to the closing
      {255, 15, 55, 0, -1, 0, 0, 0},   // the shot frame
      {255, 15, 60, 0, 0, 15, 61, 9},  // waiting
      {255, 0, 71, 0, 0, 0, 72, 9},    // closing with nothing left to close
      {255, 9, 80, 0, 0, 8, 81, 2},    //
      {255, 0x80, 80, 0, 0, 0x80, 81, 9},  // a negative count is left alone
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << int(k.opened) << " " << int(k.open_count) << " " << k.charge);
    Gun g;
    g.b().poke8(REC + 146, k.opened);
    g.b().poke8(REC + 147, k.open_count);
    g.b().poke16(REC + 148, k.charge);
    g.b().poke8(REC + 150, k.off);
    // The frame starts at a value no step here produces, so a 9 afterwards proves that the routine
    // left the frame alone.
    g.b().poke16(REC + 122, 9);
    const CallResult r = g.run(Kr_08064E, 0x08064E);
    ASSERT_EQ(r.rc, k.rc);
    // After a give-up the interpreter takes over, so the zeros in those rows are fillers and are
    // not compared.
    if (k.rc < 0) continue;
    EXPECT_EQ(g.b().peek8(REC + 147), k.open_after);
    EXPECT_EQ(g.b().peek16(REC + 148), k.charge_after);
    EXPECT_EQ(g.b().peek16(REC + 122), k.frame_after);
  }
}

TEST(ChargingGun, ASoundOnlyGunStopsItsSoundAndNothingElse) {
  Gun g(CHANNEL);
  g.b().poke16(REC + 102, 0x8000);
  g.b().poke8(CHANNEL_FLAGS + 1, 0x41);
  tvn_ctx_t c = g.b().context(0x08064E);
  const CallResult r = g.run(Kr_08064E, 0x08064E, &c);
  ASSERT_EQ(r.rc, 0);
  // The first number of each message is its own length in bytes. Both messages carry 0x41, the
  // value poked at CHANNEL_FLAGS + 1.
  EXPECT_EQ(r.mmio, ring(0, {{4, 0x86, 0x41, 0}, {3, 0x82, 0x41}}));
  EXPECT_EQ(g.b().peek16(REC + 148), 0) << "the state is not run";

  Gun h(ODD);
  h.b().poke16(REC + 102, 0x8000);
  EXPECT_EQ(h.run(Kr_08064E, 0x08064E).rc, -1) << "a stop handler not carried";
}

// ---- Charge start ------------------------------------------------------------

TEST(ChargingGunCharge, TheStartFillsTheTablePlaysTheSoundAndArmsTheCharge) {
  Gun g;
  g.b().poke8(REC + 150, 7);
  tvn_ctx_t c = g.b().context(0x083012);
  // Only the low word of D7 counts the passes: 3 down to -1 makes four entries and leaves
  // 0x1234FFFF. The low word of D0, 0x38, is the 56 stored in each entry, and both upper halves
  // must survive.
  c.d[7] = 0x12340003;
  c.d[0] = 0xABCD0038;
  c.a[3] = REC + 608;
  const CallResult r = g.run(Kr_083012, 0x083012, &c);
  ASSERT_EQ(r.rc, 0);
  for (uint32_t n = 0; n < 4; n++) {
    EXPECT_EQ(g.b().peek16(REC + 608 + 4 * n), 56);
    // The frame starts at -1, one before the ring's first frame 0.
    EXPECT_EQ(g.b().peek16(REC + 610 + 4 * n), 0xFFFF);
  }
  EXPECT_EQ(c.a[3], REC + 624);
  EXPECT_EQ(c.d[7], 0x1234FFFFu);
  EXPECT_EQ(c.d[0], 0xABCD0038u);
  EXPECT_EQ(g.b().peek8(REC + 150), 0);
  // The entry's six bytes are spread over two messages: 0x11 and 0x22 go out in the first, 0x33 in
  // the second, with the entry's second byte, 0x40, at its end.
  EXPECT_EQ(r.mmio, ring(0, {{6, 0x8D, 1, 2, 0x11, 0x22}, {6, 0x8E, 1, 2, 0x33, 0x40}}));
}

TEST(ChargingGunCharge, NobodyToShootCancelsAndAnUncarriedSoundGivesUp) {
  for (int why = 0; why < 2; why++) {
    Gun g;
    if (why == 0) {
      // Either condition alone is enough to cancel: a set SHOT_CANCEL, or IN_PLAY at 0. The cancel
      // comes before the table is filled, so A3 does not advance and the entry stays 0.
      g.b().poke16(SHOT_CANCEL, 1);
    } else {
      g.b().poke8(IN_PLAY, 0);
    }
    tvn_ctx_t c = g.b().context(0x083012);
    c.a[3] = REC + 608;
    const CallResult r = g.run(Kr_083012, 0x083012, &c);
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(g.b().peek8(REC + 150), 255);
    EXPECT_EQ(c.a[3], REC + 608);
    EXPECT_TRUE(r.mmio.empty());
    EXPECT_EQ(g.b().peek16(REC + 608), 0);
  }
  // These kinds are accepted even though no message is compared; just the ODD entry below makes
  // the start give up, and it must do so before a message is sent.
  for (Kind kind : {CHANNEL, RAW, NONE}) {
    Gun g(kind);
    tvn_ctx_t c = g.b().context(0x083012);
    c.d[7] = 0;
    c.a[3] = REC + 608;
    EXPECT_EQ(g.run(Kr_083012, 0x083012, &c).rc, 0) << int(kind);
  }
  Gun odd(ODD);
  tvn_ctx_t c = odd.b().context(0x083012);
  c.d[7] = 0;
  c.a[3] = REC + 608;
  const CallResult r = odd.run(Kr_083012, 0x083012, &c);
  EXPECT_EQ(r.rc, -1);
  EXPECT_TRUE(r.mmio.empty());
}

// ---- Glow --------------------------------------------------------------------

TEST(ChargingGunGlow, TheCountRunsDownAndTheRingCyclesEveryTenCalls) {
  // A count that is still non-negative after the decrement is drawn and moves the frame on, with 9
  // wrapping to 0. Count 0 becomes 0xFFFF and keeps its frame, and an already negative count is
  // not decremented again.
  const struct {
    uint16_t count, frame;
    uint16_t count_after, frame_after;
    bool drawn;
  } cases[] = {
      {19, 3, 18, 4, true}, {18, 9, 17, 0, true}, {1, 0, 0, 1, true},
      {0, 5, 0xFFFF, 5, false},  // the last count: counted out, nothing drawn
      {0x8000, 5, 0x8000, 5, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.count);
    Gun g;
    g.b().poke16(REC + 608 + 8, k.count);
    g.b().poke16(REC + 610 + 8, k.frame);
    tvn_ctx_t c = g.b().context(0x083042);
    // D6 and A3 must agree: entries are four bytes long, so index 2 lies at REC + 608 + 8 = REC +
    // 616.
    c.d[6] = 2;
    c.a[3] = REC + 616;
    ASSERT_EQ(g.run(Kr_083042, 0x083042, &c).rc, 0);
    EXPECT_EQ(g.b().peek16(REC + 616), k.count_after);
    EXPECT_EQ(g.b().peek16(REC + 618), k.frame_after);
    EXPECT_EQ(c.d[6], 2u);
    EXPECT_EQ(int16_t(g.b().peek16(0x4056E6)), k.drawn ? 1 : -1) << "two sprites at depth";
  }
}

TEST(ChargingGunGlow, NobodyInPlayStopsTheSoundOnce) {
  Gun g(CHANNEL);
  g.b().poke8(IN_PLAY, 0);
  g.b().poke8(CHANNEL_FLAGS + 1, 0x41);
  g.b().poke16(REC + 616, 10);
  tvn_ctx_t c = g.b().context(0x083042);
  c.a[3] = REC + 616;
  CallResult r = g.run(Kr_083042, 0x083042, &c);
  ASSERT_EQ(r.rc, 0);
  EXPECT_EQ(r.mmio, ring(0, {{4, 0x86, 0x41, 0}, {3, 0x82, 0x41}}));
  EXPECT_EQ(g.b().peek8(REC + 150), 255);
  EXPECT_EQ(g.b().peek16(REC + 616), 10);
  // The registers are fresh but the board is kept, so the 255 left at +150 by the first call is
  // what silences the second.
  c = g.b().context(0x083042);
  c.a[3] = REC + 616;
  r = g.run(Kr_083042, 0x083042, &c);
  EXPECT_TRUE(r.mmio.empty()) << "cancelled: nothing more";
}

// ---- Shot enemy --------------------------------------------------------------

TEST(ChargingGunShot, TheEnemyLeavesTheMuzzleWithItsWords) {
  Gun g;
  g.b().poke32(REC + 8, 0x100000);
  g.b().poke32(REC + 12, 0x200000);
  g.b().poke32(REC + 16, 0x1000);
  // Muzzle rows are eight bytes: two signed word offsets and a long parameter. D6 = 1 picks the
  // row at +8. The offsets are in units of 256, so -16 moves the enemy's first coordinate by
  // -4096.
  g.b().rom16(0x083146 + 8, uint16_t(-16));
  g.b().rom16(0x083146 + 10, 32);
  g.b().rom32(0x083146 + 12, 0x00000005);
  g.b().poke8(0x40E209, 0xFF);  // upward from the first of the last 48
  // A zero first word marks this enemy slot as free to take.
  g.b().poke16(0x414208, 0);
  g.b().rom32(0x3904C + 4 * 102, 0x0ABCDE);
  // Word 0 becomes the high half of the parameter, giving 0x00070005 with the row's low word 5.
  // Word 1 lands at +84 and word 3 at +82. Word 2 is zero here, so the row's low word stands.
  const uint16_t words[4] = {0x0007, 0x1111, 0x0000, 0x2222};
  for (uint32_t n = 0; n < 4; n++) g.b().poke16(0x41E000 + 2 * n, words[n]);
  tvn_ctx_t c = g.b().context(0x08309A);
  c.d[6] = 1;
  c.a[2] = 0x41E000;
  c.d[7] = 0x77;
  ASSERT_EQ(g.run(Kr_08309A, 0x08309A, &c).rc, 0);
  const uint32_t e = 0x414208;
  ASSERT_EQ(c.a[1], e);
  EXPECT_EQ(g.b().peek16(e), 102);
  EXPECT_EQ(g.b().peek32(e + 4), 0x0ABCDEu);
  EXPECT_EQ(g.b().peek32(e + 8), 0x100000u - 16 * 256);
  EXPECT_EQ(g.b().peek32(e + 12), 0x200000u + 32 * 256);
  EXPECT_EQ(g.b().peek32(e + 16), 0x1000u - 256);
  EXPECT_EQ(g.b().peek32(e + 64), 0x00070005u);
  EXPECT_EQ(g.b().peek16(e + 82), 0x2222);
  EXPECT_EQ(g.b().peek16(e + 80), 0);
  EXPECT_EQ(g.b().peek16(e + 84), 0x1111);
  EXPECT_EQ(c.d[7], 0x77u);

  // A non-zero third word replaces the parameter's low word.
  Gun h;
  // Row 0 is used this time. Its low word 5 gives way to 0x0099, while the high half still comes
  // from word 0, giving 0x00030099.
  h.b().rom32(0x083146 + 4, 0x00000005);
  h.b().poke8(0x40E209, 0xFF);
  h.b().poke16(0x414208, 0);
  h.b().poke16(0x41E000, 3);
  h.b().poke16(0x41E004, 0x0099);
  tvn_ctx_t d = h.b().context(0x08309A);
  d.d[6] = 0;
  d.a[2] = 0x41E000;
  ASSERT_EQ(h.run(Kr_08309A, 0x08309A, &d).rc, 0);
  EXPECT_EQ(h.b().peek32(0x414208 + 64), 0x00030099u);

  Gun off;
  off.b().poke8(REC + 150, 1);
  tvn_ctx_t o = off.b().context(0x08309A);
  const uint32_t a1 = o.a[1];
  ASSERT_EQ(off.run(Kr_08309A, 0x08309A, &o).rc, 0);
  EXPECT_EQ(o.a[1], a1) << "a cancelled charge makes nothing";
}

// ---- Opening object ----------------------------------------------------------

constexpr uint32_t OFFSET = REC + 112;

// The object with the layer-3 offset list empty and the layer at rest.
class Opening : public Gun {
 public:
  // The base constructor must run first, because it prepares the board that this one adds sound 74
  // to. The draw list is emptied by pointing it at its first entry and zeroing its count.
  Opening(Kind kind = VOICE) : Gun(kind) {
    s.entry(74, kind, {1, 0x40, 2, 0x11, 0x22, 0x33});
    b().poke32(0x40B6B8, 0x40B6BE);
    b().poke16(0x40B6BC, 0);
    b().poke16(0x403EFC, 0);
    b().poke16(0x403EFE, 0);
  }
};

TEST(OpeningObject, ThePiecesPartFastThenSlowlyAndCloseAgain) {
  // The opening step is the gap to 0x220000 shifted right by 5, held between 4096 and 40960. From
  // 0x0A0000 the gap 0x180000 gives 49152, which is cut to 40960; from 0x21F800 the minimum step
  // would overshoot, so the offset stops at 0x220000. Closing takes 0x3000 a call and stops at 0.
  const struct {
    uint32_t offset;
    uint8_t go, closing;
    uint32_t after;
    uint8_t closing_after;
  } cases[] = {
      {0x21F000, 0x80, 0, 0x220000, 0},       // gap 0x1000: a step of 4096, exactly home
      {0x21F800, 0x80, 0, 0x220000, 0},       // not past the end
      {0x0A0000, 0x80, 0, 0x0AA000, 0},       // far: 40960
      {0x100000, 0x80, 0, 0x100000 + (0x120000 >> 5), 0},
      {0x200000, 0x80, 0, 0x201000, 0},       // gap >> 5 = 4096: not above 4095
      {0x100000, 0, 0, 0x100000, 0},          // not told to open
      {0x220000, 0x80, 0, 0x220000, 255},     // fully open: the closing starts
      {0x002000, 0, 0x80, 0, 0x80},           // closing stops at 0
      {0x105000, 0, 0x80, 0x102000, 0x80},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << k.offset);
    Opening o;
    o.b().poke32(OFFSET, k.offset);
    o.b().poke8(REC + 117, k.go);
    o.b().poke8(REC + 120, k.closing);
    const CallResult r = o.run(Kr_07A008, 0x07A008);
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(o.b().peek32(OFFSET), k.after);
    EXPECT_EQ(o.b().peek8(REC + 120), k.closing_after);
    EXPECT_TRUE(r.mmio.empty());
    EXPECT_EQ(o.b().peek16(0x40B6BC), 2) << "both pieces drawn";
  }
}

TEST(OpeningObject, TheFirstStepPlaysItsSoundAndAnUncarriedKindGivesUp) {
  Opening o;
  o.b().poke8(REC + 117, 0x80);
  CallResult r = o.run(Kr_07A008, 0x07A008);
  ASSERT_EQ(r.rc, 0);
  // From offset 0 the step is 0x10000, more than the 40960 that limits later steps. The sound
  // belongs to this step, which is why the table above, with no opening from 0, expects silence.
  EXPECT_EQ(o.b().peek32(OFFSET), 0x10000u);
  EXPECT_EQ(r.mmio, ring(0, {{6, 0x8D, 1, 2, 0x11, 0x22}, {6, 0x8E, 1, 2, 0x33, 0x40}}));

  // Unlike the gun's charge start, this routine does not accept the CHANNEL kind.
  Opening p(CHANNEL);
  p.b().poke8(REC + 117, 0x80);
  r = p.run(Kr_07A008, 0x07A008);
  EXPECT_EQ(r.rc, -1);
  EXPECT_TRUE(r.mmio.empty());
}

TEST(OpeningObject, DoneOnceTheUpperPieceLeavesTheTop) {
  // The offset 0x00020000 counts as 2 in its upper word, so y - 2 at +74 comes out as y at +118.
  // At -192 the object is still running; -193 is the first value that finishes it.
  for (int16_t y : {int16_t(-193), int16_t(-192)}) {
    Opening o;
    o.b().poke16(REC + 74, uint16_t(y - 2));
    o.b().poke32(OFFSET, 0x00020000);
    o.b().poke8(REC + 117, 0);
    ASSERT_EQ(o.run(Kr_07A008, 0x07A008).rc, 0);
    EXPECT_EQ(int16_t(o.b().peek16(REC + 118)), y);
    EXPECT_EQ(o.b().peek8(REC + 116), y < -192 ? 255 : 0);
  }
  // A finished record draws neither piece, and the closing does not start although the offset is
  // fully open.
  Opening done;
  done.b().poke8(REC + 116, 0x80);
  done.b().poke32(OFFSET, 0x220000);
  ASSERT_EQ(done.run(Kr_07A008, 0x07A008).rc, 0);
  EXPECT_EQ(done.b().peek8(REC + 120), 0);
  EXPECT_EQ(done.b().peek16(0x40B6BC), 0);
}

// ---- Small routines ----------------------------------------------------------

TEST(AssortedEasing, TheCoordinateEasesTowardItsCappedAim) {
  // The aim is the field times 256 plus 0x8000, so 0x20 gives 0xA000. The wanted velocity is the
  // distance from position to capped aim, divided by 32, and the step is an eighth of wanted minus
  // current velocity: 0xA000 gives 0x500 and then 0xA0. In the third row adding the step would
  // leave 0xC0, but the velocity takes the wanted -0x800 at once.
  const struct {
    uint32_t pos, vel, aim;
    int32_t step, v, wanted;
  } cases[] = {
      {0, 0, 0x400, 0x280, 0x280, 0x1400},              // aim 0x48000 capped at 0x28000
      {0, 0, 0xFFFFFC00, -0x180, -0x180, -0xC00},        // aim capped at -0x18000
      {0x18000, 0x200, 0, -0x140, -0x800, -0x800},      // the step crosses zero: v := wanted
      {0, 0, 0x20, 0xA0, 0xA0, 0x500},
      {0x7FFFFFF0, 0, 0, -0x1000, -0x1000, -0x8000},    // the gap wraps: the floor
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << k.pos << " " << k.vel << " " << k.aim);
    RoutineBoard b;
    b.poke32(REC + 100, k.pos);
    b.poke32(REC + 104, k.vel);
    b.poke32(REC + 128, k.aim);
    tvn_ctx_t c = b.context(0x0762BE);
    c.a[4] = REC;
    ASSERT_EQ(b.call(Kr_0762BE, c).rc, 0);
    EXPECT_EQ(int32_t(c.d[0]), k.step);
    EXPECT_EQ(int32_t(c.d[1]), k.v);
    EXPECT_EQ(int32_t(c.d[3]), k.wanted);
    EXPECT_EQ(int32_t(b.peek32(REC + 104)), k.v);
    // The position moves by the new velocity, not by the one the call started with.
    EXPECT_EQ(c.d[5], k.pos + uint32_t(k.v));
    EXPECT_EQ(b.peek32(REC + 100), c.d[5]);
  }
}

TEST(AssortedZoom, ZoomFromTheOtherObjectsDepth) {
  // The divisor is the depth plus 256, and the zoom is 256 minus the quotient of 0x14000. Depth
  // 744 gives 81920 / 1000 = 81, so 175 in the low word with the remainder 920 above it. A
  // negative zoom, a quotient too large for a word and a zero divisor all yield 0.
  const struct {
    uint16_t depth;  // the word at +17
    uint32_t d4;
  } cases[] = {
      {256, 96},                       // 0x14000 / 512 = 160
      {744, 920u << 16 | 175},         // / 1000 = 81 rem 920
      {uint16_t(-1256), 920u << 16 | 337},  // / -1000 = -81 rem 920
      {44, 0},                         // / 300 = 273: negative
      {uint16_t(-255), 0},             // / 1: no fit
      {uint16_t(-256), 0},             // zero divisor
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.depth);
    RoutineBoard b;
    b.poke32(REC + 8, 0x111);
    b.poke32(REC + 12, 0x222);
    b.poke32(REC + 16, 0x333);
    b.poke16(0x415000 + 17, k.depth);
    tvn_ctx_t c = b.context(0x079CCC);
    c.a[4] = REC;
    c.a[1] = 0x415000;
    ASSERT_EQ(b.call(Kr_079CCC, c).rc, 0);
    EXPECT_EQ(c.d[4], k.d4);
    EXPECT_EQ(c.d[0], 0x111u);
    EXPECT_EQ(c.d[1], 0x222u);
    EXPECT_EQ(c.d[2], 0x333u);
    EXPECT_EQ(c.d[3], 0u);
    EXPECT_EQ(c.a[0], 0xC2762u);
  }
}

TEST(AssortedFollower, FollowsItsParentAndEndsWithIt) {
  constexpr uint32_t PARENT = 0x415000;
  // The top bit at +98 marks an object as ended. A parent's mark is passed on as 255 and its
  // coordinates are not copied; a follower that has already ended keeps its own 0x80.
  const struct {
    uint8_t own, parent;
    bool follows;
    uint8_t own_after;
  } cases[] = {{0, 0, true, 0}, {0, 0x80, false, 255}, {0x80, 0, false, 0x80}};
  for (const auto &k : cases) {
    RoutineBoard b;
    b.poke32(REC + 48, PARENT);
    b.poke8(REC + 98, k.own);
    b.poke8(PARENT + 98, k.parent);
    b.poke32(PARENT + 8, 0x12345);
    b.poke32(PARENT + 12, 0x6789A);
    b.poke32(REC + 128, 1);
    b.poke32(REC + 132, 2);
    tvn_ctx_t c = b.context(0x07A354);
    c.a[4] = REC;
    ASSERT_EQ(b.call(Kr_07A354, c).rc, 0);
    EXPECT_EQ(b.peek8(REC + 98), k.own_after);
    EXPECT_EQ(b.peek32(REC + 128), k.follows ? 0x12345u : 1u);
    EXPECT_EQ(b.peek32(REC + 132), k.follows ? 0x6789Au : 2u);
    if (k.follows) {
      EXPECT_EQ(c.d[1], 0x6789Au);
    }
  }
}

TEST(AssortedDirection, AFarTargetIsKeptAt232) {
  RoutineBoard b;
  b.poke32(REC + 8, 0);
  b.poke32(REC + 12, 0);
  b.poke32(0x415000 + 8, 0x200000);
  b.poke32(0x415000 + 12, 0);
  tvn_ctx_t c = b.context(0x083346);
  c.a[4] = REC;
  c.a[1] = 0x415000;
  ASSERT_EQ(b.call(Kr_083346, c).rc, 0);
  // The stored byte is limited, but D0 still returns the raw 0xFF.
  EXPECT_EQ(b.peek8(REC + 168), 232) << "a far report (0xFF) is above 231";
  EXPECT_EQ(b.peek8(REC + 169), 0);
  EXPECT_EQ(c.d[0] & 0xFFFF, 0xFFu);
}

TEST(AssortedFlash, DrawnOnTheFirstNineteenCallsAndCountingOn) {
  // The count is compared as a signed word, so 0x8000 is below 19 and is drawn. The frame uses the
  // incremented count: 18 becomes 19 and shows frame 4, while 0x8001 shifts arithmetically to
  // 0xE000.
  for (uint16_t count : {uint16_t(0), uint16_t(7), uint16_t(18), uint16_t(19), uint16_t(40), uint16_t(0x8000)}) {
    SCOPED_TRACE(count);
    RoutineBoard b;
    b.poke16(REC + 58, count);
    b.poke32(0x407576, 0x40757C);
    b.poke16(0x40757A, 0);
    b.poke32(0x405698, 0);
    tvn_ctx_t c = b.context(0x083A64);
    c.a[4] = REC;
    ASSERT_EQ(b.call(Kr_083A64, c).rc, 0);
    EXPECT_EQ(b.peek16(REC + 58), count + 1);
    const bool drawn = int16_t(count) < 19;
    EXPECT_EQ(b.peek16(0x40757A), drawn ? 1 : 0);
    if (drawn) {
      EXPECT_EQ(b.peek16(0x40757C + 10), uint16_t(int16_t(count + 1) >> 2)) << "frame, signed";
    }
  }
}

TEST(AssortedSteering, TheVelocityEasesByFiveOneHundredTwentyEighths) {
  RoutineBoard b;
  b.rom16(0x9F76 + 2 * 32, 0x4000);  // cosine 1 at angle 32
  b.rom16(0x9EF6 + 2 * 32, 0);
  b.poke32(REC + 8, 0x1000);
  b.poke32(REC + 12, 0x2000);
  b.poke32(REC + 24, 0);
  b.poke32(REC + 28, 1000);
  tvn_ctx_t c = b.context(0x0845F6);
  c.a[4] = REC;
  // Just the low byte is the angle: 0x120 reads as 0x20, or 32, the index of the two table words
  // set above.
  c.d[6] = 0x120;  // angle byte 32
  c.d[2] = 256;
  ASSERT_EQ(b.call(Kr_0845F6, c).rc, 0);
  // Toward (256, 0): 256 >> 7 + 256 >> 5 = 10; -1000 >> 5 + -1000 >> 7 = -40.
  EXPECT_EQ(b.peek32(REC + 24), 10u);
  // The two shifts round down separately, -32 and -8, so the change is -40. A single 5/128 of
  // -1000 would be about -39, so the shifts must not be merged.
  EXPECT_EQ(b.peek32(REC + 28), 960u);
  EXPECT_EQ(b.peek32(REC + 8), 0x1000u + 10);
  EXPECT_EQ(b.peek32(REC + 12), 0x2000u + 960);
  EXPECT_EQ(c.d[0], 10u);
  EXPECT_EQ(c.d[1], 960u);
  EXPECT_EQ(int32_t(c.d[3]), -8);
}

}  // namespace
