// The pull of a large object on the players, the swap of its target player
// and its two palette routines: the cycling windows and the colour set.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/palette_queue.h"
#include "tests/game/routine_board.h"

namespace {

// The object record under test, which run() passes in A4. The offsets added to it below are the
// fields these tests set or read back.
constexpr uint32_t REC = 0x419A08;
// Positions are 24.8 fixed point, so 256 is one screen unit.
constexpr int32_t X = 0x100000, Y = 0x180000;
constexpr uint32_t PULL_STRENGTH = REC + 128, PULL_TARGET = REC + 140;
constexpr uint32_t CYCLE_A = REC + 108, CYCLE_B = REC + 112, SET_NUMBER = REC + 65;
constexpr uint32_t TARGETABLE = 0x404B12;
constexpr uint32_t PLAYERS[2] = {0x404B14, 0x404C14};
constexpr uint32_t DIRECTION_TABLE = 0xB9E0, SINE = 0x9EF6, COSINE = 0x9F76;
constexpr uint8_t DIRECTION = 0x20;

struct Object {
  Object() {
    b.fill(REC, 512, 0);
    b.poke32(REC + 8, uint32_t(X));
    b.poke32(REC + 12, uint32_t(Y));
    // Colour words whose blue part comes back as the queued colour.
    for (uint32_t i = 0; i < 32; i++) {
      b.rom32(0x0029A8 + 4 * i, 0);
      b.rom32(0x002A28 + 4 * i, 0);
      b.rom32(0x002AA8 + 4 * i, i);
    }
    // Queue entries are counted exactly in the palette tests, so the queue has to start empty.
    clear_queue(b);
  }
  // Calls a routine on the object and checks the two things these tests share: it finishes
  // natively (rc 0) and leaves the stack pointer where it was. The returned context holds the
  // registers as the routine left them.
  tvn_ctx_t run(tvn_native_fn fn) {
    tvn_ctx_t c = b.context(0x093DE6);
    c.a[4] = REC;
    EXPECT_EQ(b.call(fn, c).rc, 0);
    EXPECT_EQ(c.a[7], TEST_STACK);
    return c;
  }
  RoutineBoard b;
};

// ---- Pull ------------------------------------------------------------------------

// Every direction lookup gives DIRECTION and twice `half_distance` (the
// players stay within 64 screen units, where the table's distance is
// doubled); along DIRECTION the step is the pull in x and minus half of it
// in y.
struct Pull : Object {
  explicit Pull(uint8_t half_distance, uint32_t strength) {
    // The word packs the direction in its high byte and half the distance in its low byte, so 40
    // gives 0x2028. Filling the whole range makes the result independent of which entry the lookup
    // picks.
    for (uint32_t i = 0; i < 4096; i++) b.rom16(DIRECTION_TABLE + 2 * i, uint16_t(DIRECTION << 8 | half_distance));
    // 16384 stands for 1.0 and -8192 for -0.5. The two tables overlap, COSINE being SINE plus 64
    // words, but at this direction they use different entries, so neither write disturbs the
    // other.
    b.rom16(COSINE + 2 * DIRECTION, 16384);
    b.rom16(SINE + 2 * DIRECTION, uint16_t(-8192));
    b.poke32(PULL_STRENGTH, strength);
    for (uint32_t p : PLAYERS) {
      b.poke32(p + 8, uint32_t(X - 10 * 256));
      b.poke32(p + 12, uint32_t(Y - 4 * 256));
    }
  }
  int32_t dx(int n) { return int32_t(b.peek32(PLAYERS[n] + 8)) - (X - 10 * 256); }
  int32_t dy(int n) { return int32_t(b.peek32(PLAYERS[n] + 12)) - (Y - 4 * 256); }
};

TEST(PlayerPull, FullWithin80AndWeakerBeyond) {
  const struct {
    uint8_t half_distance;
    uint32_t strength;
    // Laid out like a 68000 signed division: quotient in the low word, remainder in the high word.
    // The quotients in the cases fit strength x 80 / (half_distance + 40), as in 61440 / 240 = 256
    // at distance 400.
    uint32_t pull;  // D2 as left
  } cases[] = {
      {40, 768, 768},                        // 80: full strength
      {41, 768, 758 << 0 | (42u << 16)},     // 82: 768 x 80 / 81, remainder 42
      {120, 768, 384},                       // 240: half
      {200, 768, 256},                       // 400: a third
      {0, 768, 768},                         // 0
      {40, 0, 0},                            // no strength: nobody moves
      {41, 0x10000, 0x500000},               // a quotient too large: s x 80 kept
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << 2 * k.half_distance << ' ' << k.strength);
    Pull t(k.half_distance, k.strength);
    t.b.poke8(TARGETABLE, 3);
    const tvn_ctx_t c = t.run(Kr_093DE6);
    // Only the low word moves a player. In the overflow case 0x10000 x 80 / 81 is 64726, above the
    // signed limit of 32767, so 0x500000 stays undivided and its low word of 0 leaves both players
    // in place.
    const int16_t pull = int16_t(k.pull);
    for (int n = 0; n < 2; n++) {
      EXPECT_EQ(t.dx(n), pull);
      EXPECT_EQ(t.dy(n), (pull * -8192) >> 14);
    }
    EXPECT_EQ(c.d[2], k.pull);
    EXPECT_EQ(c.d[1] & 0xFF, DIRECTION);
    EXPECT_EQ(c.d[0], uint32_t((pull * -8192) >> 14)) << "the last step";
    EXPECT_EQ(c.d[7] & 0xFF, 3u);
    // The players are handled in order, so A3 ends on the second one.
    EXPECT_EQ(c.a[3], PLAYERS[1]);
    EXPECT_EQ(c.a[0], SINE);
  }
}

// Bit 0 stands for player 1 and bit 1 for player 2; 0xFC shows that the other bits have no say. At
// distance 80 the whole strength of 512 applies, so a pulled player moves exactly 512 in x.
TEST(PlayerPull, OnlyTheTargetablePlayersArePulled) {
  const struct {
    uint8_t targetable;
    bool p1, p2;
  } cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {0xFC, false, false}};
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.targetable));
    Pull t(40, 512);
    t.b.poke8(TARGETABLE, k.targetable);
    const tvn_ctx_t c = t.run(Kr_093DE6);
    EXPECT_EQ(t.dx(0), k.p1 ? 512 : 0);
    EXPECT_EQ(t.dx(1), k.p2 ? 512 : 0);
    // The flags are expected in the low byte alone, with the filler pattern still in the upper
    // three bytes.
    EXPECT_EQ(c.d[7], 0xD0D0D000u | k.targetable);
    if (k.p1 || k.p2) {
      EXPECT_EQ(c.a[3], PLAYERS[k.p2 ? 1 : 0]);
    }
  }
}

// ---- Target swap ------------------------------------------------------------------

TEST(PlayerPull, TargetSwapsWhileAnyoneIsTargetable) {
  // The flags only decide whether a swap happens, not who is chosen: with just bit 1 set, an
  // unknown target still becomes player 1. D0 is 0 after a swap and 1 when the target was left
  // alone.
  const struct {
    uint8_t targetable;
    uint32_t target, after, d0;
  } cases[] = {
      {3, PLAYERS[0], PLAYERS[1], 0},
      {1, PLAYERS[1], PLAYERS[0], 0},
      {2, 0, PLAYERS[0], 0},  // neither record: player 1
      {2, 0x413008, PLAYERS[0], 0},
      {0, PLAYERS[0], PLAYERS[0], 1},
      {0xFC, PLAYERS[1], PLAYERS[1], 1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << int(k.targetable) << ' ' << k.target);
    Object o;
    o.b.poke8(TARGETABLE, k.targetable);
    o.b.poke32(PULL_TARGET, k.target);
    EXPECT_EQ(o.run(Kr_093EBA).d[0], k.d0);
    EXPECT_EQ(o.b.peek32(PULL_TARGET), k.after);
  }
}

// ---- Palettes ---------------------------------------------------------------------

TEST(PlayerPull, CyclingWindowsQueueFromTheirIndexesAndWrap) {
  constexpr uint32_t WINDOW_A = 0x09419E, WINDOW_B = 0x0941F8;
  // Both counters are 16.16 indexes moving half an entry per call, A downwards and B upwards, so a
  // whole index serves two calls. A wraps from 0 to 28.5, B from 4.5 to 0.
  const struct {
    uint32_t a, b, a_after, b_after;
  } cases[] = {
      {0x00000, 0x48000, 0x1C8000, 0x00000},  // 0 -> 28.5; 4.5 -> 5 -> 0
      {0x50000, 0x18000, 0x48000, 0x20000},
      {0x08000, 0x40000, 0x00000, 0x48000},   // 0.5 -> 0 stays
      {0x1C8000, 0x08000, 0x1C0000, 0x10000},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << k.a << ' ' << k.b);
    Object o;
    o.b.poke32(CYCLE_A, k.a);
    o.b.poke32(CYCLE_B, k.b);
    // The marker colour sits at the index held before the call, so a routine that stepped first
    // and queued afterwards would miss it in cases where the whole part changes.
    o.b.rom16(WINDOW_A + 2 * (k.a >> 16), 7);
    o.b.rom16(WINDOW_B + 2 * (k.b >> 16), 9);
    const tvn_ctx_t c = o.run(Kr_094148);
    EXPECT_EQ(o.b.peek32(CYCLE_A), k.a_after);
    EXPECT_EQ(o.b.peek32(CYCLE_B), k.b_after);
    const std::vector<QueuedEntry> q = queued(o.b);
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0], (QueuedEntry{0, 14, 0x4884, 0, 7}));
    EXPECT_EQ(q[1], (QueuedEntry{0, 0, 0x493C, 0, 9}));
    EXPECT_EQ(c.d[0] & 0xFFFF, 0x493Cu);
    EXPECT_EQ(c.a[0], WINDOW_B + 2 * (k.b >> 16));
  }
}

TEST(PlayerPull, ColourSetFadesTheOffsetItsNumberPicks) {
  for (uint8_t set : {0, 2, 0xFF}) {
    SCOPED_TRACE(int(set));
    Object o;
    o.b.poke8(SET_NUMBER, set);
    o.b.rom16(0x094544, 5);
    const tvn_ctx_t c = o.run(Kr_0944E2);
    // The number is taken as an unsigned byte: 2 gives 0x4A84 and 0xFF gives 0xC904, where a
    // signed reading would land below the base. The colours come from the same address for each
    // set.
    const uint16_t offset = uint16_t(0x4984 + 128 * set);
    const std::vector<QueuedEntry> q = queued(o.b);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0], (QueuedEntry{1, 14, offset, 9, 5}));
    EXPECT_EQ(c.d[0], offset);
    EXPECT_EQ(c.a[0], 0x094544u);
  }
}

}  // namespace
