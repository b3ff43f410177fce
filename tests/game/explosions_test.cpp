// Explosions and effect objects: the explosion frames with their sound and
// shared debris timer, the debris pieces, the flat and depth frame-script
// effects with their starters, and the markers that follow a parent.
#include <gtest/gtest.h>

#include <initializer_list>

#include "game/objects/kr_explosions.h"
#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"
#include "tests/game/sound_board.h"

namespace {

// REC lies below the enemy pool, outside both pools, so a search for a free record cannot return
// the object under test.
constexpr uint32_t REC = 0x413C08;  // the exploding or effect object
constexpr uint32_t ENEMIES = 0x414208, ENEMY_SIZE = 384, ENEMY_COUNT = 48;
constexpr uint32_t EFFECTS = 0x41C608, EFFECT_SIZE = 128, EFFECT_COUNT = 48;
constexpr uint32_t ENEMY_HANDLERS = 0x3904C, EFFECT_HANDLERS = 0x394B4;
constexpr uint32_t DEBRIS_TIMER = 0x40E218, RNG = 0x4000F6;
// Lists E and H each start with a pointer to the next free entry, followed by a count word at +4.
// The _AT addresses are where the tests let the entries begin.
constexpr uint32_t LIST_E = 0x407070, LIST_E_AT = 0x407100, LIST_H = 0x408982, LIST_H_AT = 0x408A00;
constexpr uint32_t CAMERA_X = 0x405698, CAMERA_DZ = 0x4056B0, SCROLL_DY = 0x4056B4;
// Offsets in an effect's record: the pointer to the next script byte, the sprite set, the dividend
// for the zoom, and the address of the motion routine a depth effect runs after drawing.
constexpr uint32_t SCRIPT = 96, SET = 100, ZOOM_BASE = 104, MOTION = 108;
constexpr uint32_t SETS_BY_DIRECTION = 0x3B54C, DEBRIS_SCRIPTS = 0x3AE70;

uint32_t enemy(uint32_t k) { return ENEMIES + ENEMY_SIZE * k; }
uint32_t effect(uint32_t k) { return EFFECTS + EFFECT_SIZE * k; }

class Effects : public ::testing::Test, public SoundBoard {
 protected:
  void SetUp() override {
    b.poke8(0x4022E4, 0);  // no game, no sound outside play: the request does nothing
    b.poke8(0x4022B0, 0);
    b.poke8(0x402309, 0);
    b.poke8(0x4000A4, 0);
    // A nonzero type marks a record as taken. Both pools start full, and a test opens exactly the
    // records it expects to be used by clearing their types.
    for (uint32_t k = 0; k < ENEMY_COUNT; k++) b.poke16(enemy(k), 0x0101);
    for (uint32_t k = 0; k < EFFECT_COUNT; k++) b.poke16(effect(k), 0x0101);
    b.poke8(0x40E209, 0xFF);  // the next enemy search runs upward
    b.poke8(0x40E20D, 0xFF);
    // Each handler address ends in its type number, so a new record's state field shows which
    // table entry was read. The scripts and sets below are numbered the same way.
    for (uint16_t type : {10, 12, 15}) b.rom32(ENEMY_HANDLERS + 4 * type, 0x00050000 + type);
    b.rom32(EFFECT_HANDLERS + 4 * 48, 0x0003D3C4);
    for (uint32_t k = 0; k < 4; k++) b.rom32(DEBRIS_SCRIPTS + 4 * k, 0x000D0000 + k);
    for (uint32_t k = 0; k < 16; k++) b.rom32(SETS_BY_DIRECTION + 4 * k, 0x000C0000 + k);
    reset_list_e();
    b.poke32(LIST_H, LIST_H_AT);
    b.poke16(LIST_H + 4, 5);
    b.poke32(CAMERA_X, 0x1000);
    b.poke32(CAMERA_DZ, 0);
    b.poke32(SCROLL_DY, 0);
    // A count of -1 is the empty depth list; the first request brings it to 0.
    depth_list::place(b, -1);
    b.poke16(REC, 0x0033);
    b.poke16(REC + 2, 0);
    place(0x00123400, 0x00045600, 0x00007800, 0, 0, 0);
    // The low byte, 0xC7, is the colour that debris and markers copy from this object, and bits
    // 6-7 of it become the priority of the depth explosion.
    b.poke16(REC + 70, 0x04C7);
  }
  // Position goes to +8, +12 and +16, velocity to +24, +28 and +32. The long at +20 between them
  // is skipped and keeps what it had.
  void place(int32_t px, int32_t py, int32_t pz, int32_t vx, int32_t vy, int32_t vz) {
    const int32_t v[] = {px, py, pz, 0, vx, vy, vz};
    for (uint32_t k = 0; k < 7; k++)
      if (k != 3) b.poke32(REC + 8 + 4 * k, uint32_t(v[k]));
  }
  void reset_list_e() {
    b.poke32(LIST_E, LIST_E_AT);
    b.poke16(LIST_E + 4, 2);
  }
  // A script in free ROM.
  void script(uint32_t at, std::initializer_list<uint8_t> bytes) {
    for (uint8_t v : bytes) b.rom8(at++, v);
  }
  tvn_ctx_t at(uint32_t entry) {
    tvn_ctx_t c = b.context(entry);
    c.a[4] = REC;
    return c;
  }
  // The flat request a frame leaves in list E.
  void expect_flat_request(uint16_t frame, uint32_t set, uint32_t x, uint32_t y) {
    // An entry is 20 bytes long. Its x is taken relative to the camera before the low 8 bits are
    // dropped: 0x123400 - 0x1000 gives 0x1224. Its y has no camera part.
    EXPECT_EQ(b.peek32(LIST_E), LIST_E_AT + 20);
    EXPECT_EQ(b.peek16(LIST_E + 4), 3);
    EXPECT_EQ(b.peek16(LIST_E_AT + 4), 10) << "colour";
    EXPECT_EQ(b.peek16(LIST_E_AT + 6), uint16_t((x - 0x1000) >> 8));
    EXPECT_EQ(b.peek16(LIST_E_AT + 8), uint16_t(y >> 8));
    EXPECT_EQ(b.peek16(LIST_E_AT + 10), frame);
    EXPECT_EQ(b.peek32(LIST_E_AT + 12), set);
    EXPECT_EQ(b.peek32(LIST_E_AT + 16), 0x032542u);
  }
};

// ---- Flat effects ------------------------------------------------------------------

TEST_F(Effects, FlatStepDrawsTheNextFrameAndMoves) {
  // The top bit of a script byte ends the effect, so frames run from 0 to 0x7F; 0 is an ordinary
  // frame and no terminator.
  const struct {
    uint8_t byte;
    bool drawn;
  } cases[] = {{5, true}, {0x7F, true}, {0, true}, {0x80, false}, {0xFF, false}};
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.byte));
    reset_list_e();
    b.poke16(REC, 0x33);
    script(0x0E0000, {k.byte});
    b.poke32(REC + SCRIPT, 0x0E0000);
    b.poke32(REC + SET, 0x000C1234);
    // The request holds the position before the move: x is (0x20000 - 0x1000) >> 8 = 0x1F0, while
    // the record goes on to 0x20180. The depth velocity 0x77 must have no effect.
    place(0x20000, 0x30000, 0x5000, 0x180, -0x80, 0x77);
    tvn_ctx_t c = at(0x03B418);
    Want w;
    if (k.drawn) {
      put32(w.writes, REC + SCRIPT, 0x0E0001);
      put32(w.writes, LIST_E, LIST_E_AT + 20);
      put16(w.writes, LIST_E + 4, 3);
      const uint32_t r = LIST_E_AT;
      put16(w.writes, r, 0);
      put16(w.writes, r + 2, 0);
      put16(w.writes, r + 4, 10);
      put16(w.writes, r + 6, uint16_t((0x20000 - 0x1000) >> 8));
      put16(w.writes, r + 8, 0x300);
      put16(w.writes, r + 10, k.byte);
      put32(w.writes, r + 12, 0x000C1234);
      put32(w.writes, r + 16, 0x032542);
      put32(w.writes, REC + 8, 0x20180);
      put32(w.writes, REC + 12, 0x2FF80);  // depth stays
      w.scratch_regs = {0, 1, 2, 3, 4, 8, 9};
    } else {
      // At the end of the script the type is cleared and nothing else: the script pointer does not
      // advance and no request or move follows.
      put16(w.writes, REC, 0);
    }
    // The script byte is sign-extended into D5's low word, 0x80 becoming 0xFF80, and the upper
    // word is kept. That sign is what tells a frame from the end.
    w.regs[5] = low_word(c.d[5], uint16_t(int16_t(int8_t(k.byte))));
    w.scratch_stack = 16;
    expect_call(b, Kr_03B418, c, w);
  }
}

// A starter stores its own script and set, switches the record to the flat step and runs that step
// at once. `empty_frees` separates the one that can end natively on its first script byte from
// those that hand over.
struct FlatStarter {
  const char *name;
  tvn_native_fn fn;
  uint32_t entry, script, set;
  bool empty_frees;
};

const FlatStarter FLAT_STARTERS[] = {
    {"03B1F4", Kr_03B1F4, 0x03B1F4, 0x3BA83, 0xC4D08, true},
    {"03B208", Kr_03B208, 0x03B208, 0x3BA87, 0xC4E94, false},
    {"03B280", Kr_03B280, 0x03B280, 0x3BA15, 0xC4D8C, false},
    {"03B2D0", Kr_03B2D0, 0x03B2D0, 0x3BA3C, 0xC4E94, false},
    {"03B2E4", Kr_03B2E4, 0x03B2E4, 0x3BA5E, 0xC4ED6, false},
};

TEST_F(Effects, FlatStartersSetScriptAndSetAndRunTheFirstFrame) {
  for (const auto &s : FLAT_STARTERS) {
    SCOPED_TRACE(s.name);
    reset_list_e();
    script(s.script, {9, 0x80});
    tvn_ctx_t c = at(s.entry);
    ASSERT_EQ(b.call(s.fn, c).rc, 0);
    // The state is now the flat step's entry, so the next frame goes straight there. The script
    // pointer is already one byte on because frame 9 was drawn in this same call.
    EXPECT_EQ(b.peek32(REC + 4), 0x3B418u);
    EXPECT_EQ(b.peek32(REC + SCRIPT), s.script + 1);
    EXPECT_EQ(b.peek32(REC + SET), s.set);
    expect_flat_request(9, s.set, 0x00123400, 0x00045600);
    EXPECT_EQ(c.a[7], TEST_STACK) << "returned";
  }
}

TEST_F(Effects, AFlatStarterWithAnEmptyScriptFreesOrIsLeftToTheInterpreter) {
  for (const auto &s : FLAT_STARTERS) {
    SCOPED_TRACE(s.name);
    b.poke16(REC, 0x33);
    script(s.script, {0x80});
    tvn_ctx_t c = at(s.entry);
    const CallResult r = b.call(s.fn, c);
    if (s.empty_frees) {
      EXPECT_EQ(r.rc, 0);
      EXPECT_EQ(b.peek16(REC), 0);
      EXPECT_EQ(b.peek32(LIST_E), LIST_E_AT) << "nothing drawn";
    } else {
      EXPECT_EQ(r.rc, -1);
      // Returning -1 hands the whole call to the interpreter, so script, set and state must still
      // be as they were on entry.
      EXPECT_TRUE(r.changed.empty());
    }
  }
}

TEST_F(Effects, TheDampedFlatEffectSlowsSidewaysAndSettlesOnTheScroll) {
  script(0x0E0000, {4, 0x80});
  b.poke32(REC + SCRIPT, 0x0E0000);
  b.poke32(SCROLL_DY, 0x100);
  // Both velocities change before the position does. Sideways 0x400 loses 0x20, a thirty-second,
  // and x moves by 0x3E0; y closes a sixteenth of its gap to the scroll and moves by 0x4C. The
  // request still shows the old position.
  place(0x20000, 0x30000, 0x5000, 0x400, 0x40, 0x77);
  tvn_ctx_t c = at(0x03B450);
  ASSERT_EQ(b.call(Kr_03B450, c).rc, 0);
  EXPECT_EQ(b.peek32(REC + 4), 0x3B458u);
  EXPECT_EQ(b.peek32(REC + 24), 0x400u - 0x20);
  EXPECT_EQ(b.peek32(REC + 8), 0x20000u + 0x3E0);
  EXPECT_EQ(b.peek32(REC + 28), 0x40u + 0xC);  // (0x100 - 0x40) >> 4
  EXPECT_EQ(b.peek32(REC + 12), 0x30000u + 0x4C);
  EXPECT_EQ(b.peek32(REC + 32), 0x77u) << "depth is left alone";
  EXPECT_EQ(c.d[0], 0xCu);
  EXPECT_EQ(c.d[1], 0x4Cu);
  expect_flat_request(4, b.peek32(REC + SET), 0x20000, 0x30000);
}

// ---- Explosions -------------------------------------------------------------------

TEST_F(Effects, TheOrdinaryExplosionLeavesEveryFrameWithItsSoundToTheInterpreter) {
  // A sound is due in play, or outside play when both option and gate are set, but not while the
  // sound board restarts. In those cases the routine must return -1 before it has counted the
  // timer or touched the record.
  const struct {
    const char *what;
    uint8_t game, attract, gate, restart;
    bool native;
  } cases[] = {
      {"in play", 0x80, 0, 0, 0, false},
      {"sound outside play", 0, 1, 1, 0, false},
      {"the option alone", 0, 1, 0, 0, true},
      {"the gate alone", 0, 0, 1, 0, true},
      {"in play while the sound board restarts", 0x80, 0, 0, 0x80, true},
      {"nothing", 0, 0, 0, 0, true},
  };
  script(0x3BA8B, {1, 0x80});
  // A running timer keeps debris out of this test, leaving sound as the one reason to give up.
  b.poke16(DEBRIS_TIMER, 5);
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    b.poke8(0x4022E4, k.game);
    b.poke8(0x4022B0, k.attract);
    b.poke8(0x402309, k.gate);
    b.poke8(0x4000A4, k.restart);
    b.poke16(REC, 0x33);
    tvn_ctx_t c = at(0x03AD4A);
    const CallResult r = b.call(Kr_03AD4A, c);
    EXPECT_EQ(r.rc, k.native ? 0 : -1);
    if (!k.native) {
      EXPECT_TRUE(r.changed.empty());
    }
    EXPECT_TRUE(r.mmio.empty());
  }
}

TEST_F(Effects, TheOrdinaryExplosionFlattensAndTakesItsSetFromItsMotion) {
  // Every vector looks up direction `dir` with distance 0x40; the zero
  // vector has distance 0.
  const struct {
    uint8_t dir;
    int32_t vx, vy;
    uint32_t set;  // the index into the sets
  } cases[] = {
      {0xF8, -0x140, -0x140, 0}, {0x07, -0x140, -0x140, 0}, {0x08, -0x140, -0x140, 1}, {0x17, -0x140, -0x140, 1},
      {0x18, -0x140, -0x140, 2}, {0xF7, -0x140, -0x140, 15}, {0x00, 0, 0, 4},  // no motion: the set at 16
      {0x30, -8200 * 32, 0, 0},  // far: direction 0xFF
  };
  script(0x3BA8B, {2, 0x80});
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.dir));
    b.poke16(DEBRIS_TIMER, 5);
    // The table holds pairs of direction and distance. Filling it with one pair makes the result
    // independent of which entry a vector picks; only the first pair, used by the zero vector,
    // gets distance 0.
    for (uint32_t e = 0; e < 0x2000; e += 2) {
      b.rom8(0xB9E0 + e, k.dir);
      b.rom8(0xB9E1 + e, 0x20);
    }
    b.rom8(0xB9E1, 0);
    b.poke16(REC, 0x33);
    reset_list_e();
    place(0x20000, 0x30000, 0x5000, k.vx, k.vy, 0x99);
    tvn_ctx_t c = at(0x03AD4A);
    ASSERT_EQ(b.call(Kr_03AD4A, c).rc, 0);
    EXPECT_EQ(b.peek32(REC + SET), 0x000C0000 + k.set);
    // Depth and depth velocity are cleared before the flat step takes over, so an explosion set
    // off high above the plane is drawn and moves flat.
    EXPECT_EQ(b.peek32(REC + 16), 0u);
    EXPECT_EQ(b.peek32(REC + 32), 0u);
    EXPECT_EQ(b.peek32(REC + 4), 0x3B418u);
    EXPECT_EQ(b.peek32(REC + SCRIPT), 0x3BA8Cu);
    EXPECT_EQ(b.peek16(DEBRIS_TIMER), 4);
    EXPECT_EQ(c.a[7], TEST_STACK) << "returned";
    expect_flat_request(2, 0x000C0000 + k.set, 0x20000, 0x30000);  // drawn, then moved
  }
}

// The random bits of a volley: rng rotated right by the word at +2 & 31.
struct Volley {
  const char *what;
  // The rotation uses just the low five bits of the word at +2, so objects that differ there draw
  // different bits from the same random number.
  uint32_t rng;
  uint16_t rotate;
  int free_pieces;  // free records at the start of the last 48
};

TEST_F(Effects, AnExplosionThrowsAVolleyWhenTheSharedTimerRunsOut) {
  script(0x3BA8B, {2, 0x80});
  const Volley cases[] = {
      {"bit 5 set: a type-12 and a type-10 piece", 0x12A5C3E4, 0, 2},
      {"rotated by 36 & 31 = 4", 0x2A5C3E41, 36, 2},
      {"bit 5 clear: the type-10 piece alone", 0x12A5C3C4, 0, 2},
      {"the type-12 piece finds the pool full: no type-10 piece", 0x12A5C3E4, 0, 0},
      {"only one free: the type-12 piece", 0x12A5C3E4, 0, 1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    // The free records are 0 and 1. The first search runs up and takes 0, and each search flips
    // the direction, so the second comes down from the end and finds 1.
    for (uint32_t n = 0; n < ENEMY_COUNT; n++) b.poke16(enemy(n), n < uint32_t(k.free_pieces) ? 0 : 0x0101);
    b.poke8(0x40E209, 0xFF);
    b.poke16(DEBRIS_TIMER, 0);
    b.poke32(RNG, k.rng);
    b.poke16(REC, 0x33);
    // The upper bits are set on purpose: 36 becomes 0xFFE4, and masking with 31 must still give 4.
    // Rotating 0x2A5C3E41 by 4 then yields 0x12A5C3E4, the value of the first case.
    b.poke16(REC + 2, uint16_t(0xFFE0 | k.rotate));
    reset_list_e();
    place(0x20000, 0x30000, 0x5000, 0x11, 0x22, 0x33);
    tvn_ctx_t c = at(0x03AD4A);
    c.d[4] = 0xABCDEF5A;
    ASSERT_EQ(b.call(Kr_03AD4A, c).rc, 0);

    // The second mask turns a left shift by 32, undefined in C++, into one by 0 when there is no
    // rotation; the two halves are then equal and the OR changes nothing.
    const uint32_t d7 = (k.rng >> (k.rotate & 31)) | (k.rng << ((32 - (k.rotate & 31)) & 31));
    // The new delay is 4 to 11 frames. For 0x12A5C3E4 the low three bits are 4, giving 8.
    EXPECT_EQ(b.peek16(DEBRIS_TIMER), (d7 & 7) + 4);
    const bool spinning = d7 & 0x20;
    uint32_t next = 0;
    if (spinning && k.free_pieces > 0) {
      const uint32_t p = enemy(next++);
      EXPECT_EQ(b.peek16(p), 12);
      EXPECT_EQ(b.peek32(p + 4), 0x0005000Cu);
      // For 0x12A5C3E4 the parts are 3 + 1 - 47 + 128 = 85, so bb is 0x55; cc is 5 - 16 = -11, or
      // 0xF5. The long at +64 becomes 0x55F5.
      const uint8_t bb = uint8_t((d7 >> 8 & 63) + (d7 >> 9 & 31) - 47 + (d7 & 0x80 ? 128 : 0));
      const uint8_t cc = uint8_t((d7 >> 16 & 31) - 16);
      EXPECT_EQ(b.peek32(p + 64), uint32_t(bb) << 8 | cc);
      EXPECT_EQ(b.peek32(p + 24), 0x11u);
      EXPECT_EQ(b.peek32(p + 28), 0x22u);
      EXPECT_EQ(b.peek32(p + 32), 0u) << "the explosion's depth motion is already cleared";
      EXPECT_EQ(b.peek32(p + 16), 0u);
    }
    // The type-10 piece comes after the type-12 one and needs a record of its own. With none free
    // the first search already fails, and with one free the type-12 piece has used it.
    const bool small = !spinning || k.free_pieces > 1;
    if (small) {
      const uint32_t p = enemy(next);
      // After a type-12 piece the halves of D7 are swapped, so the second piece draws from other
      // bits. 0x12A5C3E4 becomes 0xC3E412A5: script 1 from bits 2-3 and 2 from bits 8-9.
      const uint32_t d7s = spinning ? (d7 >> 16 | d7 << 16) : d7;
      EXPECT_EQ(b.peek16(p), 10);
      EXPECT_EQ(b.peek32(p + 40), 0x000D0000 + ((d7s & 0xC) >> 2));
      // +64 the caller's low byte, +65 the parent's colour, +66 0, +67 bits 8-9 of D7.
      EXPECT_EQ(b.peek32(p + 64), 0x5AC70000u | (d7s >> 8 & 3));
      EXPECT_EQ(c.d[7], d7s >> 8 | d7s << 24);
    } else {
      EXPECT_EQ(b.peek16(enemy(next)), next < uint32_t(k.free_pieces) ? 0 : 0x0101);
    }
    EXPECT_EQ(c.a[7], TEST_STACK) << "returned";
  }
}

TEST_F(Effects, TheTimerIsCountedDownOnceAFrame) {
  script(0x3BA8B, {2, 0x80});
  // Debris is due when the timer is found at 0, not when it gets there, so 1 drops to 0 without a
  // volley. 0x8000 counts as a large number, not as a negative one that has run out.
  const struct {
    uint16_t timer, left;
  } cases[] = {{2, 1}, {1, 0}, {0x8000, 0x7FFF}};
  for (const auto &k : cases) {
    b.poke16(REC, 0x33);
    b.poke16(DEBRIS_TIMER, k.timer);
    reset_list_e();
    tvn_ctx_t c = at(0x03AD4A);
    ASSERT_EQ(b.call(Kr_03AD4A, c).rc, 0);
    // A volley would have reloaded the timer with 4 to 11, so these exact values also show that
    // none was thrown.
    EXPECT_EQ(b.peek16(DEBRIS_TIMER), k.left);
    EXPECT_EQ(b.peek16(enemy(0)), 0x0101) << "no piece";
  }
}

// ---- Debris pieces -----------------------------------------------------------------

TEST_F(Effects, ADebrisPieceTakesItsBytesFromTheCallerAndTheParent) {
  // The two routines differ in the record type they request; everything else the piece receives is
  // worked out the same way, so both share one set of expectations.
  const struct {
    const char *name;
    tvn_native_fn fn;
    uint32_t entry;
    uint16_t type;
  } kinds[] = {{"small", Kr_03AE34, 0x03AE34, 10}, {"large", Kr_03B0A4, 0x03B0A4, 15}};
  const uint32_t d7s[] = {0x00000000, 0x1234560C, 0x89ABCD37, 0xFFFFFFFF};
  for (const auto &kind : kinds) {
    for (uint32_t d7 : d7s) {
      SCOPED_TRACE(kind.name);
      SCOPED_TRACE(d7);
      b.poke16(enemy(0), 0);
      b.poke8(0x40E209, 0xFF);
      place(0x20000, 0x30000, 0x5000, 0x11, -0x22, 0x33);
      tvn_ctx_t c = at(kind.entry);
      c.d[4] = 0xA1B2C3D4;
      c.d[7] = d7;
      Want w;
      const uint32_t p = enemy(0);
      put16(w.writes, p, kind.type);
      put32(w.writes, p + 4, 0x00050000u + kind.type);
      put32(w.writes, p + 8, 0x20000);
      put32(w.writes, p + 12, 0x30000);
      put32(w.writes, p + 16, 0x5000);
      // The caller's D4 keeps its first and third bytes, 0xA1 and 0xC3. The second becomes the
      // parent's colour 0xC7 and the last bits 8-9 of D7: for 0x1234560C that is 0x56 & 3 = 2.
      const uint32_t d4 = 0xA100C300 | 0xC7u << 16 | (d7 >> 8 & 3);
      put32(w.writes, p + 64, d4);
      put32(w.writes, p + 60, 0);
      put16(w.writes, p + 52, 0);
      put16(w.writes, p + 58, 0);
      put16(w.writes, p + 36, 2047);
      put16(w.writes, p + 38, 2047);
      put32(w.writes, p + 24, 0x11);
      put32(w.writes, p + 28, uint32_t(-0x22));
      put32(w.writes, p + 32, 0x33);
      // Bits 2-3 of D7 choose one of four scripts: 0x0C gives 3. D7 is then rotated right by 8, so
      // the next piece would use fresh bits.
      put32(w.writes, p + 40, 0x000D0000 + ((d7 & 0xC) >> 2));
      // The successful search flips its direction from 0xFF to 0, so the next one starts at the
      // other end of the pool.
      w.writes[0x40E209] = 0x00;
      w.regs[0] = 0x11, w.regs[1] = uint32_t(-0x22), w.regs[2] = 0x33;
      w.regs[3] = kind.type;
      w.regs[4] = d4;
      w.regs[7] = d7 >> 8 | d7 << 24;
      w.regs[8] = 0x000D0000 + ((d7 & 0xC) >> 2);
      w.regs[9] = p;
      w.scratch_stack = 16;
      expect_call(b, kind.fn, c, w);
    }
  }
}

TEST_F(Effects, ADebrisPieceWithNoFreeRecordGivesNone) {
  tvn_ctx_t c = at(0x03AE34);
  // The script is picked and D7 rotated even when no record is found. A1 = 0 is the caller's sign
  // of failure, and D0 still holds the position because the velocities are never copied.
  c.d[7] = 0x0404;
  ASSERT_EQ(b.call(Kr_03AE34, c).rc, 0);
  EXPECT_EQ(c.a[1], 0u);
  EXPECT_EQ(c.a[0], 0x000D0001u);
  EXPECT_EQ(c.d[0], 0x00123400u) << "the parent's position";
  EXPECT_EQ(c.d[7], 0x04000004u);
}

// ---- Large explosion -----------------------------------------------------------------

TEST_F(Effects, TheLargeExplosionSendsAVoiceSoundAndThrowsALargePiece) {
  script(0x3B9B8, {3, 0x80});
  b.poke8(0x4022E4, 0x80);
  entry(49, VOICE, {1, 0x21, 2, 0x23, 0x24, 0x25});
  // The ring position is stored doubled: 2 * 0x10 here matches the start of 0x10 expected from
  // `ring` below.
  b.shared16(0xC00480, 2 * 0x10);
  b.poke16(DEBRIS_TIMER, 0);
  b.poke32(RNG, 0x00000005);
  b.poke16(enemy(0), 0);
  place(0x20000, 0x30000, 0x5000, 0x400, 0, 0x33);
  tvn_ctx_t c = at(0x03B0E2);
  c.d[4] = 0x777777E1;
  const CallResult r = b.call(Kr_03B0E2, c);
  ASSERT_EQ(r.rc, 0);
  // The voice entry goes out as two messages of six bytes. Both repeat its bytes 1 and 2; the
  // first adds 0x23 and 0x24, the second 0x25 and 0x21.
  EXPECT_EQ(r.mmio, ring(0x10, {{6, 0x8D, 1, 2, 0x23, 0x24}, {6, 0x8E, 1, 2, 0x25, 0x21}}));
  EXPECT_EQ(b.peek16(DEBRIS_TIMER), 5 + 4);
  EXPECT_EQ(b.peek16(enemy(0)), 15);
  // The low byte of the caller's D4, 0xE1, ends up as the piece's first byte at +64, followed by
  // the explosion's colour. Bits 8-9 of the random number are 0.
  EXPECT_EQ(b.peek32(enemy(0) + 64), 0xE1C70000u);
  EXPECT_EQ(b.peek32(REC + 16), 0u);
  EXPECT_EQ(b.peek32(REC + 32), 0u);
  EXPECT_EQ(b.peek32(REC + 4), 0x3B458u);
  EXPECT_EQ(b.peek32(REC + SCRIPT), 0x3B9B9u);
  EXPECT_EQ(b.peek32(REC + SET), 0xC4CCCu);
  EXPECT_EQ(b.peek32(REC + 24), 0x400u - 0x20) << "the damped step ran";
  EXPECT_EQ(c.a[7], TEST_STACK) << "returned";
}

TEST_F(Effects, TheLargeExplosionLeavesOtherSoundsToTheInterpreterBeforeWriting) {
  script(0x3B9B8, {3, 0x80});
  b.poke8(0x4022E4, 0x80);
  b.poke16(DEBRIS_TIMER, 5);
  // The native code sends voice sounds itself. Channel and raw sounds are handed over, but a muted
  // channel sound is finished natively because nothing has to be sent.
  const struct {
    const char *what;
    Kind kind;
    uint8_t mute;
    int rc;
  } cases[] = {{"a channel sound", CHANNEL, 0, -1}, {"raw bytes", RAW, 0, -1}, {"muted", CHANNEL, 1, 0}, {"a voice", VOICE, 0, 0}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    entry(49, k.kind, {1, 0x21, 2, 0x23, 0x24, 0x25});
    b.poke8(0x40F0A0, k.mute);
    b.poke16(REC, 0x33);
    tvn_ctx_t c = at(0x03B0E2);
    const CallResult r = b.call(Kr_03B0E2, c);
    EXPECT_EQ(r.rc, k.rc);
    if (k.rc < 0) {
      EXPECT_TRUE(r.mmio.empty());
      // Unlike the ordinary explosion, this one may already have used its stack when it finds out
      // the kind of sound. Such leftovers below the entry's stack pointer do not matter to the
      // interpreter's run.
      for (const auto &[addr, v] : r.changed) EXPECT_LT(addr, TEST_STACK) << "only the stack below the entry";
    }
  }
}

// ---- Depth effects -----------------------------------------------------------------

struct DepthStarter {
  // A depth starter works like a flat one, but it also sets the motion routine and priority, and
  // the zoom word at +66 decides which of two steps follows.
  const char *name;
  tvn_native_fn fn;
  uint32_t entry, script, set;
};

const DepthStarter DEPTH_STARTERS[] = {
    {"03B5A0", Kr_03B5A0, 0x03B5A0, 0x3BA83, 0xC4D08}, {"03B5C8", Kr_03B5C8, 0x03B5C8, 0x3BA83, 0xC4F24},
    {"03B5DC", Kr_03B5DC, 0x03B5DC, 0x3B99C, 0xC4CCC}, {"03B618", Kr_03B618, 0x03B618, 0x3B9F1, 0xC4D8C},
    {"03B62C", Kr_03B62C, 0x03B62C, 0x3BA15, 0xC4D8C},
};

// The depth list's one request after a frame at depth 0x5000 (key 0x150).
void expect_depth_request(RoutineBoard &b, uint16_t zoom, uint16_t frame, uint32_t set, uint16_t colour) {
  using namespace depth_list;
  // The count went from -1 to 0, so this is the single request. Its key is the depth 0x5000 >> 8
  // plus 256, and the zoom table is indexed by that same 0x150.
  EXPECT_EQ(b.peek16(COUNT), 0);
  EXPECT_EQ(b.peek16(KEYS + 2), 0x150);
  EXPECT_EQ(b.peek16(REQUESTS + 2), zoom);
  EXPECT_EQ(b.peek16(REQUESTS + 4), colour);
  EXPECT_EQ(b.peek16(REQUESTS + 10), frame);
  EXPECT_EQ(b.peek32(REQUESTS + 12), set);
  EXPECT_EQ(b.peek32(REQUESTS + 16), 0x3257Eu);
}

TEST_F(Effects, DepthStartersWithoutZoomDrawThroughTheDepthTableAndMove) {
  for (const auto &s : DEPTH_STARTERS) {
    SCOPED_TRACE(s.name);
    depth_list::place(b, -1);
    b.rom8(depth_list::ZOOM_TABLE + 0x150, 0x5C);
    script(s.script, {6, 0x80});
    place(0x20000, 0x30000, 0x5000, 0x10, 0x20, 0x30);
    // The priority is taken from the top two bits of the byte at +65, with 0x0A below: 0x80 gives
    // 0x8A. The 0xFF in front of it must not leak in.
    b.poke32(REC + 64, 0xFF800000);  // priority 0x80, zoom word 0
    tvn_ctx_t c = at(s.entry);
    c.d[4] = 0;
    ASSERT_EQ(b.call(s.fn, c).rc, 0);
    EXPECT_EQ(b.peek32(REC + 4), 0x3B842u);
    EXPECT_EQ(b.peek32(REC + SCRIPT), s.script + 1);
    EXPECT_EQ(b.peek32(REC + SET), s.set);
    EXPECT_EQ(b.peek32(REC + MOTION), 0x3B86Cu);
    EXPECT_EQ(b.peek16(REC + 70), 0x8A);
    expect_depth_request(b, 0x5C, 6, s.set, 0x8A);
    // The motion at 0x3B86C moves the depth as well, unlike the flat step: 0x5000 becomes 0x5030.
    // The request's key was made from the depth before the move.
    EXPECT_EQ(b.peek32(REC + 8), 0x20010u);
    EXPECT_EQ(b.peek32(REC + 16), 0x5030u);
    EXPECT_EQ(c.d[0], 0x30u) << "the velocity step's depth";
    EXPECT_EQ(c.a[7], TEST_STACK) << "returned";
  }
}

TEST_F(Effects, TheZoomedStepIsFullSizeWithinTheZoomWordAndShrinksBeyond) {
  // The quotient q is the zoom base divided by depth / 256 + 256, and the zoom is 256 - q, or 0
  // once q reaches 256. For depth 0x50000, 0x20000 / 1536 is 85 with remainder 512, so D4 holds
  // 0x0200 above 256 - 85 = 0xAB.
  const struct {
    uint16_t zoom_word;
    uint32_t z;
    uint32_t d4;
  } cases[] = {
      {0x0100, 0x00000000, 0},                   // q = 512: full size
      {0x0100, 0x00010000, 0},                   // d = z: q = 256, zoom 0
      {0x0100, 0x00030000, 0x80},                // q = 128
      {0x0100, 0x00050000, 0x020000AB},         // q = 85, remainder 0x200
      {0x0100, 0xFFFE0000, 0},                   // a negative quotient
      {0x7F00, 0x00FF0100, 0},                   // divisor 1: overflow, the dividend's low word 0
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.z);
    depth_list::place(b, -1);
    script(0x0E0000, {6, 0x80});
    b.poke16(REC, 0x33);
    b.poke32(REC + SCRIPT, 0x0E0000);
    b.poke32(REC + SET, 0xC4D08);
    b.poke32(REC + MOTION, 0x3B86C);
    // The sum is cut to a signed word before it is scaled: 0x0100 gives 0x20000, while 0x7F00 +
    // 256 is 0x8000 and makes the base negative.
    b.poke32(REC + ZOOM_BASE, uint32_t(int32_t(int16_t(k.zoom_word + 256))) << 8);
    b.poke16(REC + 70, 0x4A);
    place(0x20000, 0x30000, int32_t(k.z), 0, 0, 0);
    tvn_ctx_t c = at(0x03B7F8);
    ASSERT_EQ(b.call(Kr_03B7F8, c).rc, 0);
    EXPECT_EQ(c.d[4], k.d4);
    // For the negative depth D4 alone is compared; the request is left out.
    if (int32_t(k.z) >= 0) {
      EXPECT_EQ(b.peek16(depth_list::REQUESTS + 2), uint16_t(k.d4));
    }
  }
}

TEST_F(Effects, TheZoomedStepGivesUpAtDepthMinus256AndOnAnUnknownMotion) {
  // The script byte is read first, so an ended effect returns 0 although its depth and motion
  // would both be refused. Otherwise the step gives up when depth / 256 is -256, or when the
  // motion is neither 0x3B86C nor 0x3B886.
  const struct {
    uint32_t z, motion;
    uint8_t byte;
    int rc;
  } cases[] = {
      {0x00FF0000, 0x3B86C, 6, -1},  // the divisor would be 0
      {0x00010000, 0x3B870, 6, -1},
      {0x00010000, 0x3B886, 6, 0},
      {0x00FF0000, 0x3B870, 0x80, 0},  // the script has ended first
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.z);
    depth_list::place(b, -1);
    script(0x0E0000, {k.byte});
    b.poke16(REC, 0x33);
    b.poke32(REC + SCRIPT, 0x0E0000);
    b.poke32(REC + MOTION, k.motion);
    b.poke32(REC + ZOOM_BASE, 0x20000);
    place(0x20000, 0x30000, int32_t(k.z), 0, 0, 0);
    tvn_ctx_t c = at(0x03B7F8);
    EXPECT_EQ(b.call(Kr_03B7F8, c).rc, k.rc);
  }
}

TEST_F(Effects, ADepthStarterWithAZoomWordTakesTheZoomedStep) {
  depth_list::place(b, -1);
  script(0x3B99C, {6, 0x80});
  // A nonzero zoom word selects the zoomed step at 0x3B7F8. The base becomes (0x100 + 0x100) << 8
  // = 0x20000, and at depth 0x5000 the quotient is 0x20000 / 336 = 390, above 256, so the zoom is
  // 0.
  b.poke32(REC + 64, 0x00410100);  // priority 0x40, zoom word 0x0100
  place(0x20000, 0x30000, 0x5000, 0, 0, 0);
  tvn_ctx_t c = at(0x03B5DC);
  ASSERT_EQ(b.call(Kr_03B5DC, c).rc, 0);
  EXPECT_EQ(b.peek32(REC + 4), 0x3B7F8u);
  EXPECT_EQ(b.peek32(REC + ZOOM_BASE), 0x20000u);
  EXPECT_EQ(b.peek16(REC + 70), 0x4A);
  expect_depth_request(b, 0, 6, 0xC4CCC, 0x4A);  // depth 0x50 is within the zoom word
}

TEST_F(Effects, TheDampedDepthStarterKeepsItsCallersScriptAndSet) {
  depth_list::place(b, -1);
  b.rom8(depth_list::ZOOM_TABLE + 0x150, 0x5C);
  script(0x0E0010, {7, 0x80});
  // This starter brings no script or set of its own, so both must be in the record before it is
  // called.
  b.poke32(REC + SCRIPT, 0x0E0010);
  b.poke32(REC + SET, 0xC4D08);
  b.poke32(REC + 64, 0x00000000);
  b.poke32(CAMERA_DZ, 0x100);
  place(0x20000, 0x30000, 0x5000, 0x400, 0, 0);
  tvn_ctx_t c = at(0x03B7C6);
  c.d[4] = 0;
  ASSERT_EQ(b.call(Kr_03B7C6, c).rc, 0);
  EXPECT_EQ(b.peek32(REC + MOTION), 0x3B886u);
  EXPECT_EQ(b.peek32(REC + 4), 0x3B842u);
  expect_depth_request(b, 0x5C, 7, 0xC4D08, 0x0A);
  EXPECT_EQ(b.peek32(REC + 24), 0x400u - 0x20) << "damped";
  // The depth velocity starts at 0 and takes a sixteenth of the camera's 0x100 with the sign
  // reversed, so the effect gradually drifts against the camera's motion in depth.
  EXPECT_EQ(b.peek32(REC + 32), uint32_t(-0x10));
}

TEST_F(Effects, ADepthEffectWhoseScriptEndsIsFreedUndrawn) {
  depth_list::place(b, -1);
  // The first script byte already ends the effect. The starter copes with this natively: it clears
  // the type before any request is made or motion run.
  script(0x3BA83, {0xFF});
  b.poke32(REC + 64, 0);
  tvn_ctx_t c = at(0x03B5A0);
  ASSERT_EQ(b.call(Kr_03B5A0, c).rc, 0);
  EXPECT_EQ(b.peek16(REC), 0);
  EXPECT_EQ(b.peek16(depth_list::COUNT), 0xFFFF);
  EXPECT_EQ(b.peek32(REC + 8), 0x00123400u) << "not moved";
}

// The explosion in depth, as the routines that carry it run it.
int depth_explosion(q7mem_t *m, tvn_ctx_t *c) { return kr::explosions::sKr_03B198<kr::sound::VOICE_START>(m, c); }

TEST_F(Effects, TheDepthExplosionCountsByThreeAndKeepsItsDepth) {
  script(0x3B9D7, {8, 0x80});
  b.rom8(depth_list::ZOOM_TABLE + 0x150, 0x5C);
  b.poke16(enemy(0), 0);
  b.poke32(RNG, 0x00000002);
  const struct {
    // Here the timer loses 3 at a time and a piece is thrown when that takes it below 0: 2 runs
    // out and is reloaded with 2 + 4, while 3 stops at 0 and waits. 0x8002 counts as large and
    // drops to 0x7FFF.
    uint16_t timer, left;
    bool piece;
  } cases[] = {{2, 2 + 4, true}, {3, 0, false}, {0x8002, 0x7FFF, false}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.timer);
    depth_list::place(b, -1);
    b.poke16(REC, 0x33);
    b.poke16(enemy(0), 0);
    b.poke8(0x40E209, 0xFF);
    b.poke16(DEBRIS_TIMER, k.timer);
    b.poke32(REC + 64, 0x12345678);
    b.poke16(REC + 70, 0x04C7);
    place(0x20000, 0x30000, 0x5000, 0, 0, 0);
    tvn_ctx_t c = at(0x03B198);
    c.d[4] = 0;
    ASSERT_EQ(b.call(depth_explosion, c).rc, 0);
    EXPECT_EQ(b.peek16(DEBRIS_TIMER), k.left);
    EXPECT_EQ(b.peek16(enemy(0)), k.piece ? 15 : 0);
    // The first byte stays, the colour goes into the second, and the zoom word is cleared. That
    // zero sends the effect to the unzoomed step at 0x3B842 checked below.
    EXPECT_EQ(b.peek32(REC + 64), 0x12C70000u);
    EXPECT_EQ(b.peek16(REC + 70), 0xCA) << "priority from the colour's bits 6-7";
    EXPECT_EQ(b.peek32(REC + 4), 0x3B842u);
    EXPECT_EQ(b.peek32(REC + MOTION), 0x3B886u);
    expect_depth_request(b, 0x5C, 8, 0xC4D08, 0xCA);
    EXPECT_EQ(c.a[7], TEST_STACK) << "returned";
  }
}

// ---- Markers ------------------------------------------------------------------------

class Markers : public Effects {
 protected:
  // A falling line replaces the real curve so each index has its own value, and an index that is
  // off by one shows up in the result.
  static int32_t curve(uint32_t i) { return 0x300 - 5 * int32_t(i); }
  static constexpr uint32_t ANCHOR = 0x404B1C;
  // The marker follows ANCHOR, which stands at depth z.
  void follow(uint32_t z, int32_t dx, int32_t dy) {
    // The marker holds the anchor's address at +48, and its own +8 and +12 are offsets from the
    // anchor, not positions. The place where it is drawn is the sum of the two.
    b.poke32(ANCHOR, 0x00201000);
    b.poke32(ANCHOR + 4, 0x00300000);
    b.poke32(ANCHOR + 8, z);
    b.poke32(REC + 48, ANCHOR);
    b.poke32(REC + 8, uint32_t(dx));
    b.poke32(REC + 12, uint32_t(dy));
  }
  void SetUp() override {
    Effects::SetUp();
    // One curve, the cosine 64 steps on: T[i] = 0x300 - 5i, negative from 154 on.
    for (uint32_t i = 0; i < 320; i++) b.rom16(0x9EF6 + 2 * i, uint16_t(curve(i)));
  }
};

TEST_F(Markers, ARingPlacesOneMarkerPerEntryTurnedByTheAngle) {
  const uint32_t table = 0x0E1000;
  // The table opens with its entry count less one. Each entry has six bytes: one for +64, an angle
  // to add, then x and y as signed big-endian words, so 0xFF, 0xC0 is -0x40.
  b.rom16(table, 1);  // two entries
  const uint8_t entries[2][6] = {{3, 0x10, 0x00, 0x40, 0xFF, 0xC0}, {0, 0xF8, 0xFF, 0xF0, 0x00, 0x08}};
  for (uint32_t e = 0; e < 2; e++)
    for (uint32_t n = 0; n < 6; n++) b.rom8(table + 2 + 6 * e + n, entries[e][n]);
  b.poke16(effect(0), 0);
  b.poke16(effect(47), 0);
  // The search direction flips after each success: the first marker takes record 47 from the end,
  // the second record 0 from the start.
  b.poke8(0x40E20D, 0x00);  // first from the end
  tvn_ctx_t c = at(0x03D308);
  c.a[0] = table;
  c.d[0] = 0x12345620;  // angle 0x20
  c.d[1] = 0x000000AB;
  c.d[2] = 0x00770000;
  ASSERT_EQ(b.call(Kr_03D308, c).rc, 0);
  EXPECT_EQ(c.a[0], table + 14);
  EXPECT_EQ(c.a[1], effect(0));
  EXPECT_EQ(c.a[2], 0x9EF6u);
  // Each marker gets the address of the parent's position, not of its record, and can therefore
  // follow any three longs.
  EXPECT_EQ(c.d[6], REC + 8);
  EXPECT_EQ(uint16_t(c.d[7]), 0xFFFF);
  EXPECT_EQ(c.d[3], 48u);
  const int32_t s = curve(0x20), co = curve(0x20 + 64);
  const struct {
    uint32_t rec;
    int32_t x, y;
    uint8_t f0, f1;
  } placed[] = {{effect(47), 0x40, -0x40, 3, 0x10}, {effect(0), -0x10, 8, 0, 0xF8}};
  for (const auto &p : placed) {
    SCOPED_TRACE(p.rec);
    EXPECT_EQ(b.peek16(p.rec), 48);
    EXPECT_EQ(b.peek32(p.rec + 4), 0x3D3C4u);
    EXPECT_EQ(b.peek32(p.rec + 48), REC + 8);
    EXPECT_EQ(b.peek32(p.rec + 64), uint32_t(p.f0) << 24 | 0xC7u << 16 | 0xAB << 8 | uint8_t(0x20 + p.f1));
    // Angle 0x20 gives s = 608 and co = 288. The first entry, (0x40, -0x40), turns into x = 288 +
    // 608 = 896 and y = 608 - 288 = 320.
    EXPECT_EQ(int32_t(b.peek32(p.rec + 8)), (co * p.x - s * p.y) >> 6);
    EXPECT_EQ(int32_t(b.peek32(p.rec + 12)), (s * p.x + co * p.y) >> 6);
    EXPECT_EQ(b.peek32(p.rec + 16), 0x00770000u);
  }
}

TEST_F(Markers, ARingWithACountOfZeroPlacesOneAndAFullPoolEndsIt) {
  const uint32_t table = 0x0E1000;
  b.rom16(table, 0);
  b.poke16(effect(5), 0);
  tvn_ctx_t c = at(0x03D308);
  c.a[0] = table;
  ASSERT_EQ(b.call(Kr_03D308, c).rc, 0);
  EXPECT_EQ(c.a[0], table + 8);
  EXPECT_EQ(c.a[1], effect(5));

  // The first call has taken record 5, so the pool is full again. The ring stops at the first
  // failure instead of trying the remaining entries, which leaves A0 at the failing entry and D7
  // at its count.
  b.rom16(table, 2);  // three entries, the pool now full
  c = at(0x03D308);
  c.a[0] = table;
  ASSERT_EQ(b.call(Kr_03D308, c).rc, 0);
  EXPECT_EQ(c.a[1], 0u);
  EXPECT_EQ(c.a[0], table + 2) << "at the entry that found no record";
  EXPECT_EQ(uint16_t(c.d[7]), 2);
}

TEST_F(Markers, OneMarkerSitsHalfATurnFromTheDirection) {
  b.poke16(effect(9), 0);
  tvn_ctx_t c = at(0x03D370);
  // The direction is turned by 0x80 within its byte, 0x90 becoming 0x10, but the marker keeps the
  // original 0x90 at +67. With radius -16 the offsets are 368 * -16 / 64 = -92 and 688 * -16 / 64
  // = -172.
  c.d[0] = 0x11112290;  // direction 0x90: placed at 0x10
  c.d[1] = 0x0000FFF0;  // radius -16
  c.d[2] = 0x00A500B6;
  ASSERT_EQ(b.call(Kr_03D370, c).rc, 0);
  const uint32_t m = effect(9);
  EXPECT_EQ(c.a[1], m);
  EXPECT_EQ(c.d[0], 0x11110010u);
  EXPECT_EQ(b.peek32(m + 48), REC + 8);
  EXPECT_EQ(b.peek32(m + 64), 0xA5C7B690u);
  EXPECT_EQ(int32_t(b.peek32(m + 8)), (curve(0x10 + 64) * -16) >> 6);
  EXPECT_EQ(int32_t(b.peek32(m + 12)), (curve(0x10) * -16) >> 6);
  EXPECT_EQ(b.peek32(m + 16), 0x00A500B6u);

  c = at(0x03D370);
  ASSERT_EQ(b.call(Kr_03D370, c).rc, 0);
  EXPECT_EQ(c.a[1], 0u) << "no free record";
  // With no record the routine leaves before turning the direction, so D0 comes back as it went
  // in.
  EXPECT_EQ(c.d[0], 0xD0D0D0D0u);
}

TEST_F(Markers, AMarkerShowsFourFramesTwoDisplayFramesEachThenFreesItself) {
  follow(0x000000FF, 0x100, -0x200);  // on the player plane
  // The start unpacks the long at +64 once into set, priority, zoom and frame. The angle 0x7B is
  // rounded to one of 32 directions, and the frame steps of 32 below therefore keep the direction.
  b.poke32(REC + 64, 0x01D3407B);  // set 0xC566E, priority 0xC0, zoom 0x40, frame (0x7B + 4) >> 3 = 15
  tvn_ctx_t c = at(0x03D3C4);
  ASSERT_EQ(b.call(Kr_03D3C4, c).rc, 0);
  EXPECT_EQ(b.peek32(REC + 4), 0x3D412u);
  EXPECT_EQ(b.peek32(REC + 100), 0xC566Eu);
  EXPECT_EQ(b.peek16(REC + 70), 0xD2);
  EXPECT_EQ(b.peek16(REC + 68), 0x40);
  // The first frame: straight onto list H.
  EXPECT_EQ(b.peek32(LIST_H), LIST_H_AT + 20);
  EXPECT_EQ(b.peek16(LIST_H + 4), 6);
  // The position is anchor plus offset: 0x201000 + 0x100 in x, less the camera, and 0x300000 -
  // 0x200 in y.
  const uint16_t request[] = {0, 0x40, 0xD2, uint16_t((0x00201100 - 0x1000) >> 8), uint16_t(0x002FFE00 >> 8), 15};
  for (uint32_t n = 0; n < 6; n++) EXPECT_EQ(b.peek16(LIST_H_AT + 2 * n), request[n]) << n;
  EXPECT_EQ(b.peek32(LIST_H_AT + 12), 0xC566Eu);
  EXPECT_EQ(b.peek32(LIST_H_AT + 16), 0x3257Eu);
  EXPECT_EQ(b.peek8(REC + 98), 0xFF);
  EXPECT_EQ(b.peek16(REC + 96), 15);

  // These are the values stored after each call, already advanced for the next one. D5 shows the
  // frame in use: with the start it runs 15, 15, 47, 47, 79, 79, 111, 111. The call that steps to
  // 143 frees the marker.
  const uint16_t frames[] = {47, 47, 79, 79, 111, 111, 143};
  for (size_t n = 0; n < std::size(frames); n++) {
    SCOPED_TRACE(n);
    tvn_ctx_t f = at(0x03D412);
    ASSERT_EQ(b.call(Kr_03D412, f).rc, 0);
    EXPECT_EQ(b.peek16(REC + 96), frames[n]);
    EXPECT_EQ(b.peek16(REC), n + 1 == std::size(frames) ? 0 : 0x33);
    EXPECT_EQ(uint16_t(f.d[5]), n % 2 ? frames[n - 1] : frames[n] - 32);
  }
}

TEST_F(Markers, AMarkerAboveThePlaneGoesThroughTheDepthEmitter) {
  // Depth 0xFF still counted as the plane in the test before; 0x1FF is above it. The key is 0x102
  // although 0x1FF >> 8 is 1, because the depth has reached 0x200 by the time the emitter is
  // entered.
  follow(0x000001FF, 0, 0);
  b.poke16(REC + 68, 0x0033);
  b.poke16(REC + 70, 0x0052);
  b.poke16(REC + 96, 3);
  b.poke8(REC + 98, 0);
  b.poke32(REC + 100, 0xC596E);
  tvn_ctx_t c = at(0x03D412);
  c.d[4] = 0x55550000;
  ASSERT_EQ(b.call(Kr_03D412, c).rc, 0);
  EXPECT_EQ(b.peek32(LIST_H), LIST_H_AT) << "not flat";
  EXPECT_EQ(b.peek16(depth_list::KEYS + 2), 0x102) << "D2 = 0x200 on entry";
  EXPECT_EQ(b.peek16(depth_list::REQUESTS + 2), 0x33);
  EXPECT_EQ(b.peek16(depth_list::REQUESTS + 10), 3);
  // The zoom word replaces the low half of D4 and the upper half passes through untouched.
  EXPECT_EQ(c.d[4], 0x55550033u);
  EXPECT_EQ(b.peek8(REC + 98), 0xFF);
}

TEST_F(Markers, AFullFlatListMovesTheMarkerOffScreen) {
  // With the pointer at this address the list accepts no more. The call still succeeds: it sets
  // both screen coordinates to 0x7FF and leaves the pointer where it was.
  b.poke32(LIST_H, 0x408E88);
  follow(0, 0, 0);
  tvn_ctx_t c = at(0x03D412);
  ASSERT_EQ(b.call(Kr_03D412, c).rc, 0);
  EXPECT_EQ(uint16_t(c.d[0]), 0x7FF);
  EXPECT_EQ(uint16_t(c.d[1]), 0x7FF);
  EXPECT_EQ(b.peek32(LIST_H), 0x408E88u);
}

}  // namespace
