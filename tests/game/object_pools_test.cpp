// The object pools: the clear, the allocators' search from alternate ends
// and the fields they fill, and the spawn command's choice of pool.
#include <gtest/gtest.h>

#include <initializer_list>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

struct Pool {
  const char *name;
  tvn_native_fn allocator;
  uint32_t entry, first, count, size, toggle, handlers;
};

constexpr Pool HUGE_POOL{"huge", Kr_03A42E, 0x03A42E, 0x413008, 4, 768, 0x40E208, 0x393D4};
constexpr Pool LARGE_POOL{"large", Kr_03A4A4, 0x03A4A4, 0x419A08, 16, 512, 0x40E20B, 0x39214};

constexpr uint32_t ENEMY_HANDLERS = 0x3904C, AUX_HANDLERS = 0x39474, SPAWN_CLASSES = 0x3A32A;
constexpr uint32_t ENEMY_FIRST = 0x413C08, ENEMY_SIZE = 384, ENEMY_COUNT = 52;

uint32_t record(uint32_t first, uint32_t size, uint32_t k) { return first + size * k; }

// Every record in use but those listed.
void occupy(RoutineBoard &b, uint32_t first, uint32_t size, uint32_t count, std::initializer_list<uint32_t> free = {}) {
  for (uint32_t k = 0; k < count; k++) b.poke16(record(first, size, k), 0x0101);
  for (uint32_t k : free) b.poke16(record(first, size, k), 0);
}

// The writes of a claim of rec as type 7 from the handler table's entry.
void claim_writes(Bytes &w, uint32_t rec, const tvn_ctx_t &c, uint32_t routine) {
  put16(w, rec, uint16_t(c.d[3]));
  put32(w, rec + 4, routine);
  put32(w, rec + 8, c.d[0]);
  put32(w, rec + 12, c.d[1]);
  put32(w, rec + 16, c.d[2]);
  put32(w, rec + 64, c.d[4]);
  put32(w, rec + 60, 0);
  put16(w, rec + 52, 0);
  put16(w, rec + 58, 0);
  put16(w, rec + 36, 2047);
  put16(w, rec + 38, 2047);
}

tvn_ctx_t allocation(RoutineBoard &b, uint32_t entry) {
  tvn_ctx_t c = b.context(entry);
  c.d[0] = 0x00123400;
  c.d[1] = 0xFFFE8000;
  c.d[2] = 0x00000180;
  c.d[3] = 0x00050007;  // type 7
  c.d[4] = 0x11223344;
  return c;
}

TEST(PoolClear, ZeroesEveryPoolAndNothingAround) {
  RoutineBoard b;
  tvn_ctx_t c = b.context(0x039664);
  Want w;
  for (uint32_t a = 0x413008; a < 0x41DE08; a++) w.writes[a] = 0;
  w.regs[0] = 0;
  w.regs[8] = w.regs[9] = 0x41DE08;
  expect_call(b, Kr_039664, c, w);  // the longs before the first pool, the toggles and the bullets stay
}

// Which record each pool gives by toggle and free records: the first or last
// free one, and the toggle flipped every time.
TEST(Allocators, SearchFromTheEndTheToggleNames) {
  const struct {
    const Pool &pool;
    uint8_t toggle;
    std::initializer_list<uint32_t> free;
    int taken;  // record number, -1 none
  } cases[] = {
      {HUGE_POOL, 0x00, {0, 1, 2, 3}, 3},   // 0x00 becomes 0xFF: from the end
      {HUGE_POOL, 0xFF, {0, 1, 2, 3}, 0},   // 0xFF becomes 0x00: from the start
      {HUGE_POOL, 0x7F, {1, 2}, 2},         // bit 7 of the new value decides
      {HUGE_POOL, 0x80, {1, 2}, 1},
      {LARGE_POOL, 0x00, {15}, 15},          // only the last free: taken at once
      {LARGE_POOL, 0xFF, {15}, 15},          // or after the whole walk
      {LARGE_POOL, 0x00, {0}, 0},
      {LARGE_POOL, 0x5A, {}, -1},           // full: flipped all the same
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.pool.name);
    SCOPED_TRACE(int(k.toggle));
    RoutineBoard b;
    occupy(b, k.pool.first, k.pool.size, k.pool.count, k.free);
    b.poke8(k.pool.toggle, k.toggle);
    b.rom32(k.pool.handlers + 4 * 7, 0x0456789A);
    tvn_ctx_t c = allocation(b, k.pool.entry);
    Want w;
    w.writes[k.pool.toggle] = uint8_t(~k.toggle);
    put32(w.writes, c.a[7] - 4, c.d[7]);
    w.regs[9] = 0;
    if (k.taken >= 0) {
      w.regs[9] = record(k.pool.first, k.pool.size, uint32_t(k.taken));
      claim_writes(w.writes, w.regs[9], c, 0x0456789A);
    }
    expect_call(b, k.pool.allocator, c, w);
  }
}

TEST(Allocators, ConsecutiveCallsTakeOppositeEnds) {
  RoutineBoard b;
  occupy(b, LARGE_POOL.first, LARGE_POOL.size, LARGE_POOL.count, {2, 5, 9});
  b.poke8(LARGE_POOL.toggle, 0x00);
  const uint32_t want[] = {9, 2, 5, 0xFF};
  for (uint32_t k : want) {
    tvn_ctx_t c = allocation(b, LARGE_POOL.entry);
    ASSERT_EQ(b.call(Kr_03A4A4, c).rc, 0);
    EXPECT_EQ(c.a[1], k == 0xFF ? 0 : record(LARGE_POOL.first, LARGE_POOL.size, k));
  }
  EXPECT_EQ(b.peek8(LARGE_POOL.toggle), 0x00);
}

TEST(Allocators, TheTypeIndexesTheHandlerTableSigned) {
  RoutineBoard b;
  occupy(b, HUGE_POOL.first, HUGE_POOL.size, HUGE_POOL.count, {0});
  b.rom32(HUGE_POOL.handlers - 4, 0x00ABCDEF);
  tvn_ctx_t c = allocation(b, HUGE_POOL.entry);
  c.d[3] = 0x0000FFFF;
  ASSERT_EQ(b.call(Kr_03A42E, c).rc, 0);
  EXPECT_EQ(b.peek32(HUGE_POOL.first + 4), 0x00ABCDEFu);
}

TEST(Allocators, ThePreviousOccupantsOtherFieldsStay) {
  RoutineBoard b;
  occupy(b, HUGE_POOL.first, HUGE_POOL.size, HUGE_POOL.count, {1});
  const uint32_t rec = record(HUGE_POOL.first, HUGE_POOL.size, 1);
  // +2, +20, the velocities, the hit box, +48, hit_points, heading,
  // class_word, sprite_attr, the class area to the record's last word.
  const uint32_t kept[] = {2, 20, 22, 24, 26, 28, 30, 32, 34, 40, 42, 44, 46, 48, 50, 54, 56, 68, 70, 96, 766};
  for (uint32_t off : kept) b.poke16(rec + off, uint16_t(0x5E00 + off));
  tvn_ctx_t c = allocation(b, HUGE_POOL.entry);
  ASSERT_EQ(b.call(Kr_03A42E, c).rc, 0);
  ASSERT_EQ(c.a[1], rec);
  for (uint32_t off : kept) EXPECT_EQ(b.peek16(rec + off), 0x5E00 + off) << off;
}

// ---- Spawn command --------------------------------------------------------------

class Spawn : public ::testing::Test {
 protected:
  void SetUp() override {
    occupy(b, ENEMY_FIRST, ENEMY_SIZE, ENEMY_COUNT);
    occupy(b, 0x41BA08, 128, 24);
    b.rom32(SPAWN_CLASSES + 4 * 1, 0x03A3B8);
    b.rom32(SPAWN_CLASSES + 4 * 4, 0x03A590);
    b.rom32(SPAWN_CLASSES + 4 * 0, 0x03A342);
    b.rom32(SPAWN_CLASSES - 4, 0x03A590);
    b.rom32(ENEMY_HANDLERS + 4 * 7, 0x00044440);
    b.rom32(AUX_HANDLERS + 4 * 7, 0x00055550);
  }
  tvn_ctx_t spawn(uint32_t d3, uint16_t x, uint16_t y, uint16_t z) {
    tvn_ctx_t c = b.context(0x03A312);
    c.d[0] = 0xAAAA0000 | x;
    c.d[1] = 0xBBBB0000 | y;
    c.d[2] = 0xCCCC0000 | z;
    c.d[3] = d3;
    c.d[4] = 0x01020304;
    return c;
  }
  RoutineBoard b;
};

TEST_F(Spawn, ConvertsThePositionAndAllocatesByClass) {
  const struct {
    const char *what;
    uint32_t d3;
    uint32_t free_rec, toggle, routine;
  } cases[] = {
      {"class 1: the last 48 enemies", 0x00010007, record(ENEMY_FIRST, ENEMY_SIZE, 51), 0x40E209, 0x00044440},
      {"class 4: the fifth entry, the aux pool", 0x00040007, record(0x41BA08, 128, 23), 0x40E20C, 0x00055550},
      {"class -1: the entry before the table", 0xFFFF0007, record(0x41BA08, 128, 23), 0x40E20C, 0x00055550},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    b.poke16(k.free_rec, 0);
    b.poke8(k.toggle, 0x00);
    tvn_ctx_t c = spawn(k.d3, 0xFFFF, 0x0140, 0x8000);
    Want w;
    w.regs[0] = 0xFFFFFF00;
    w.regs[1] = 0x00014000;
    w.regs[2] = 0xFF800000;
    w.regs[9] = k.free_rec;
    tvn_ctx_t converted = c;
    converted.d[0] = w.regs[0], converted.d[1] = w.regs[1], converted.d[2] = w.regs[2];
    claim_writes(w.writes, k.free_rec, converted, k.routine);
    w.writes[k.toggle] = 0xFF;
    w.scratch_stack = 8;
    expect_call(b, Kr_03A312, c, w);
    b.poke16(k.free_rec, 0x0101);
  }
}

TEST_F(Spawn, TheEnemyClassNeverTakesTheFirstFourRecords) {
  for (uint32_t k = 0; k < 4; k++) b.poke16(record(ENEMY_FIRST, ENEMY_SIZE, k), 0);
  for (uint8_t toggle : {0x00, 0xFF}) {
    b.poke8(0x40E209, toggle);
    tvn_ctx_t c = spawn(0x00010007, 1, 2, 3);
    ASSERT_EQ(b.call(Kr_03A312, c).rc, 0);
    EXPECT_EQ(c.a[1], 0u);
  }
}

TEST_F(Spawn, OtherAllocatorsAreLeftToTheInterpreterBeforeAnyWrite) {
  tvn_ctx_t c = spawn(0x00000007, 1, 2, 3);  // 0x03A342
  const CallResult r = b.call(Kr_03A312, c);
  EXPECT_EQ(r.rc, -1);
  EXPECT_TRUE(r.changed.empty());
}

}  // namespace
