// The child spawners: a type 43 or 61 child in the enemy pool linked to the
// caller, with its offset from the caller in words or longs, made only while
// a player plays; the caller's registers come back as they were.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"

namespace {

// Runs two child spawners against a pool whose records are all marked taken, then frees one record
// to see where the child lands and what it holds. Spawn prepares the pool, the search toggle, the
// handler table and the parent's position; its run() passes the child's position in D0 and D1, the
// parameter in D4 and the parent in A4. The first test checks the record's fields and the returned
// registers. The second withholds either the players or a free record and checks that nothing is
// made.
constexpr uint32_t PARENT = 0x413C08;
// Records lie 384 bytes apart, so (0x418888 - 0x414208) / 384 = 47 steps make LAST the 48th
// record.
constexpr uint32_t FIRST = 0x414208, LAST = 0x418888, SIZE = 384, TOGGLE = 0x40E209;
constexpr uint32_t HANDLERS = 0x3904C, PLAYERS_IN_PLAY = 0x404B11;

struct Spawn {
  Spawn() {
    // A nonzero first word marks a record as taken, so a test has to clear one to give the search
    // room.
    for (uint32_t a = FIRST; a <= LAST; a += SIZE) b.poke16(a, 1);
    b.poke8(TOGGLE, 0xFF);  // the next search runs upward from the first record
    b.poke8(PLAYERS_IN_PLAY, 2);
    b.rom32(HANDLERS + 4 * 43, 0x0422AE);
    b.rom32(HANDLERS + 4 * 61, 0x042684);
    b.poke32(PARENT + 8, 0x00123400);
    b.poke32(PARENT + 12, 0x00056700);
  }
  tvn_ctx_t run(tvn_native_fn fn, uint32_t d4, int *rc) {
    tvn_ctx_t c = b.context(0x04221A);
    c.a[4] = PARENT;
    c.d[0] = 0x00122280;  // 0x1180 left of the parent
    c.d[1] = 0x00057900;  // 0x1200 below it
    c.d[4] = d4;
    *rc = b.call(fn, c).rc;
    return c;
  }
  RoutineBoard b;
};

TEST(ChildSpawners, ChildLinkedToItsParent) {
  const struct {
    const char *what;
    tvn_native_fn fn;
    uint16_t type;
    uint32_t d4, param;
    bool long_offsets;
  } cases[] = {
      {"type 43, parameter not negative: top byte 1", Kr_04221A, 43, 0x00AB0102, 0x01AB0102, false},
      {"type 43, negative parameter kept", Kr_04221A, 43, 0x80AB0102, 0x80AB0102, false},
      {"type 61: low byte 1", Kr_04296C, 61, 0x80AB0102, 0x80AB0101, true},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Spawn t;
    // Freeing the third record instead of the first shows that the search steps over taken ones.
    t.b.poke16(FIRST + 2 * SIZE, 0);
    int rc;
    const tvn_ctx_t before = t.b.context(0x04221A);
    const tvn_ctx_t c = t.run(k.fn, k.d4, &rc);
    ASSERT_EQ(rc, 0);
    const uint32_t child = FIRST + 2 * SIZE;
    EXPECT_EQ(t.b.peek16(child), k.type);
    EXPECT_EQ(t.b.peek32(child + 8), 0x00122280u);
    EXPECT_EQ(t.b.peek32(child + 12), 0x00057900u);
    EXPECT_EQ(t.b.peek32(child + 16), 0u);
    EXPECT_EQ(t.b.peek32(child + 64), k.param);
    EXPECT_EQ(t.b.peek32(child + 96), PARENT);
    if (k.long_offsets) {
      EXPECT_EQ(int32_t(t.b.peek32(child + 100)), -0x1180);
      EXPECT_EQ(int32_t(t.b.peek32(child + 104)), 0x1200);
    } else {
      // The word offsets drop the low eight bits: -0x1180 / 256 is -17.5, which rounds down to
      // -18, or -0x12.
      EXPECT_EQ(int16_t(t.b.peek16(child + 100)), -0x12) << "whole pixels, rounded down";
      EXPECT_EQ(int16_t(t.b.peek16(child + 102)), 0x12);
    }
    EXPECT_EQ(c.d[0], 0x00122280u);
    EXPECT_EQ(c.d[1], 0x00057900u);
    EXPECT_EQ(c.d[2], before.d[2]);
    EXPECT_EQ(c.d[3], before.d[3]);
    EXPECT_EQ(c.d[4], k.d4);
    EXPECT_EQ(c.d[7], before.d[7]);
    // Type 61 hands the child back in A1, while type 43 restores the caller's A1.
    EXPECT_EQ(c.a[1], k.long_offsets ? child : before.a[1]);
    EXPECT_EQ(c.a[7], before.a[7] + 4);
  }
}

TEST(ChildSpawners, NoChildWithoutPlayersOrRoom) {
  const struct {
    const char *what;
    tvn_native_fn fn;
    uint8_t players;
    bool room;
    uint32_t a1;  // 1: as it was
  } cases[] = {
      {"43, nobody in play", Kr_04221A, 0, true, 1},
      {"43, pool full", Kr_04221A, 1, false, 1},
      {"61, nobody in play: A1 kept", Kr_04296C, 0, true, 1},
      {"61, pool full: A1 = 0", Kr_04296C, 3, false, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Spawn t;
    t.b.poke8(PLAYERS_IN_PLAY, k.players);
    // The cases with nobody in play leave a record free, so the lack of players alone must stop
    // the spawn.
    if (k.room) t.b.poke16(FIRST, 0);
    int rc;
    const tvn_ctx_t before = t.b.context(0x04221A);
    const tvn_ctx_t c = t.run(k.fn, 5, &rc);
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(t.b.peek16(FIRST), k.room ? 0 : 1);
    EXPECT_EQ(t.b.peek8(TOGGLE), k.players ? 0x00 : 0xFF) << "searched only with a player";
    EXPECT_EQ(c.a[1], k.a1 ? before.a[1] : 0u);
    EXPECT_EQ(c.d[4], 5u);
  }
}

}  // namespace
