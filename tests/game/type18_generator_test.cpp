// The type-18 generator: a row of children at its position, their spawn
// byte stepped child by child, the record freed in the same frame.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"

namespace {

constexpr uint32_t GEN = 0x413C08;  // outside the allocator's range
constexpr uint32_t FIRST = 0x414208, LAST = 0x418888, RECORD = 384, TOGGLE = 0x40E209;
constexpr uint32_t HANDLERS = 0x3904C;

struct Generator {
  // `room` free records from the low end, the search starting there.
  Generator(unsigned room, uint32_t spawn) {
    unsigned n = 0;
    for (uint32_t r = FIRST; r <= LAST; r += RECORD, n++) b.poke16(r, n < room ? 0 : 99);
    b.poke8(TOGGLE, 0xFF);
    b.rom32(HANDLERS + 4 * 18, 0x05B100);
    b.poke16(GEN, 30);
    b.poke32(GEN + 8, 0x11111111);
    b.poke32(GEN + 12, 0x22222222);
    b.poke32(GEN + 16, 0x33333333);
    b.poke32(GEN + 64, spawn);
  }
  std::vector<uint32_t> children() {
    std::vector<uint32_t> out;
    for (uint32_t r = FIRST; r <= LAST; r += RECORD)
      if (b.peek16(r) == 18) out.push_back(r);
    return out;
  }
  // With every record free, the searches alternate: the low end, the high
  // end, the next from the low end ...
  static std::vector<uint32_t> made_in_order(size_t n) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < n; i++) out.push_back(i & 1 ? LAST - RECORD * uint32_t(i / 2) : FIRST + RECORD * uint32_t(i / 2));
    return out;
  }
  tvn_ctx_t run() {
    tvn_ctx_t c = b.context(0x05B32C);
    c.a[4] = GEN;
    EXPECT_EQ(b.call(Kr_05B32C, c).rc, 0);
    return c;
  }
  RoutineBoard b;
};

TEST(Type18Generator, EachChildTakesTheSteppedByteAndTheGeneratorsPosition) {
  const struct {
    const char *name;
    uint32_t spawn;
    std::vector<uint8_t> bytes65;
  } cases[] = {
      {"three children, step 0x10", 0x07200310, {0x20, 0x30, 0x40}},
      {"a step of 0: all alike", 0x07550300, {0x55, 0x55, 0x55}},
      {"the step wraps within the byte", 0x07F002A0, {0xF0, 0x90}},
      {"one child", 0x00000101, {0x00}},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    Generator t(48, k.spawn);
    const tvn_ctx_t c = t.run();
    ASSERT_EQ(t.children().size(), k.bytes65.size());
    const auto got = Generator::made_in_order(k.bytes65.size());
    for (size_t i = 0; i < got.size(); i++) {
      const uint32_t r = got[i];
      EXPECT_EQ(t.b.peek32(r + 4), 0x05B100u);
      EXPECT_EQ(t.b.peek32(r + 8), 0x11111111u);
      EXPECT_EQ(t.b.peek32(r + 12), 0x22222222u);
      EXPECT_EQ(t.b.peek32(r + 16), 0x33333333u);
      EXPECT_EQ(t.b.peek8(r + 64), 0);
      EXPECT_EQ(t.b.peek8(r + 65), k.bytes65[i]) << "child " << i;
      EXPECT_EQ(t.b.peek8(r + 66), uint8_t(k.spawn >> 24)) << "the generator's byte +64";
      EXPECT_EQ(t.b.peek8(r + 67), 0);
    }
    EXPECT_EQ(t.b.peek16(GEN), 0) << "the generator is freed";
    const uint8_t step = uint8_t(k.spawn);
    EXPECT_EQ(c.d[4] >> 16 & 0xFF, uint8_t(k.bytes65.back() + step)) << "the parameter a further child would get";
    EXPECT_EQ(c.d[4] & 0xFF00FFFF, uint32_t(k.spawn >> 24) << 8);
    EXPECT_EQ(c.d[5], 0xFFFFu);
    EXPECT_EQ(c.d[6] & 0xFF, step);
    EXPECT_EQ(c.d[3] & 0xFFFF, 18u);
    EXPECT_EQ(c.a[1], got.back());
    EXPECT_EQ(t.b.peek8(TOGGLE), uint8_t(0xFF ^ (got.size() & 1 ? 0xFF : 0)));
  }
}

TEST(Type18Generator, NoChildrenOrTooFewFreeRecords) {
  Generator none(48, 0x07200010);
  const tvn_ctx_t c = none.run();
  EXPECT_TRUE(none.children().empty());
  EXPECT_EQ(none.b.peek16(GEN), 0);
  EXPECT_EQ(c.d[5], 0xFFu) << "byte +66 - 1, and no loop";
  EXPECT_EQ(none.b.peek8(TOGGLE), 0xFF) << "no allocation made";

  // Two free records: the four searches alternate ends and every one flips
  // the toggle; the children that find none are not made.
  Generator few(2, 0x07000401);
  few.run();
  EXPECT_EQ(few.children().size(), 2u);
  EXPECT_EQ(few.b.peek8(TOGGLE), 0xFF);
  EXPECT_EQ(few.b.peek16(GEN), 0);
}

}  // namespace
