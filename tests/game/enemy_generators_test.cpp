// The enemy generators: the timed generator's gun flyers, one per run, and
// the row generator's homing enemies in a row, from an edge or at random.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"

namespace {

constexpr uint32_t GEN = 0x413C08;  // outside the allocator's range
// From first to last is 0x4680 bytes, 47 steps of 384, so the allocator has 48 records to search.
constexpr uint32_t FIRST_CHILD = 0x414208, LAST_CHILD = 0x418888, RECORD = 384;
constexpr uint32_t HANDLERS = 0x3904C;
// RNG_BYTE is the second byte of RNG_WORD, so setting either one changes the other; a test sets
// the one its routine reads.
constexpr uint32_t CAMERA_X = 0x405698, CAMERA_Y = 0x40569C, RNG_WORD = 0x4000F8, RNG_BYTE = 0x4000F9;
// COSINE is the sine table entered 64 words later, a quarter of a 256-step turn.
constexpr uint32_t HEADINGS = 0x3F7B6, SINE = 0x9EF6, COSINE = 0x9F76;
constexpr uint32_t CAMERA = 0x00400000;

// Free enemy records from the first the allocator searches, the rest busy,
// the search starting at the low end.
void pool_with_room(RoutineBoard &b, unsigned room) {
  // A record is busy when its first word, the type, is not zero. The filler 99 is neither child
  // type, 4 or 26, so children() does not count it. A second call replaces the earlier layout.
  unsigned n = 0;
  for (uint32_t r = FIRST_CHILD; r <= LAST_CHILD; r += RECORD, n++) b.poke16(r, n < room ? 0 : 99);
  b.poke8(0x40E209, 0xFF);
  b.rom32(HANDLERS + 4 * 4, 0x03E392);
  b.rom32(HANDLERS + 4 * 26, 0x03FAA2);
  b.poke32(CAMERA_X, CAMERA);
  b.poke32(CAMERA_Y, 0x50000);
}

// The children spawned, in record order.
std::vector<uint32_t> children(RoutineBoard &b, uint16_t type) {
  // The result is in address order, which need not be spawn order. A caller that needs the order
  // must compare the lists between runs.
  std::vector<uint32_t> out;
  for (uint32_t r = FIRST_CHILD; r <= LAST_CHILD; r += RECORD)
    if (b.peek16(r) == type) out.push_back(r);
  return out;
}

// The generator is passed in A4. A result of 0 means the routine completed and -1 that it gave up;
// the registers it leaves are dropped, so tests read their results from memory.
int run(RoutineBoard &b, tvn_native_fn fn, uint32_t entry) {
  tvn_ctx_t c = b.context(entry);
  c.a[4] = GEN;
  return b.call(fn, c).rc;
}

// ---- Timed generator --------------------------------------------------------------

void timed(RoutineBoard &b, uint32_t spawn) {
  pool_with_room(b, 48);
  b.poke16(GEN, 40);
  // The spawn long holds, from its high byte down, the item, the variant, the number of children
  // and the interval.
  b.poke32(GEN + 64, spawn);
  b.poke32(GEN + 12, 0x3000);
  b.poke16(RNG_WORD, 5);
  // All sixteen headings are equal, so the random choice among them has no effect unless a test
  // changes an entry.
  for (unsigned i = 0; i < 16; i++) b.rom16(HEADINGS + 2 * i, 0x0020);
  b.rom16(COSINE + 2 * 0x20, 23170);
  b.rom16(SINE + 2 * 0x20, 23170);
}

TEST(TimedGenerator, ThreeChildrenOnThreeRunsTheLastWithTheItemThenFreed) {
  RoutineBoard b;
  timed(b, 0x07000302);  // item 7, variant 0, three children, interval 2
  std::vector<uint32_t> kids;
  for (int run_no = 0; run_no < 3; run_no++) {
    SCOPED_TRACE(run_no);
    // The first run enters at the start routine, which stores the address of the running routine
    // at +4; the later runs enter there directly.
    ASSERT_EQ(run_no == 0 ? run(b, Kr_03F7D6, 0x03F7D6) : run(b, Kr_03F832, 0x03F832), 0);
    EXPECT_EQ(b.peek16(GEN), 40);
    EXPECT_EQ(b.peek16(GEN + 96), 2 - run_no);
    EXPECT_EQ(b.peek16(GEN + 52), 2);  // spawn_word := the interval
    EXPECT_EQ(b.peek32(GEN + 4), 0x03F832u);
    const auto now = children(b, 4);
    ASSERT_EQ(now.size(), kids.size() + 1);
    // Adding just the new record keeps kids in spawn order wherever the allocator placed it, which
    // the item check below depends on.
    for (uint32_t k : now)
      if (std::find(kids.begin(), kids.end(), k) == kids.end()) kids.push_back(k);
  }
  for (uint32_t k : kids) {
    SCOPED_TRACE(k);
    EXPECT_EQ(b.peek32(k + 8), 0u);  // x = 0
    EXPECT_EQ(b.peek32(k + 16), 0x10000u);
    EXPECT_EQ(b.peek16(k + 56), 0xC000);  // heading and gun angle, variant 0
    EXPECT_EQ(b.peek16(k + 98), 0xC000);
    EXPECT_EQ(b.peek16(k + 110), 0x8000);
    EXPECT_EQ(b.peek8(k + 118), 0xFF);
    EXPECT_EQ(b.peek32(k + 172), 0x50000u);  // camera_y
    // cos and sin of 0x20 at 23170: x by 1/128 + 1/256, y four times that.
    EXPECT_EQ(b.peek32(k + 24), 271u);
    // Each shift is rounded on its own before the sum: 181 + 90 = 271 for x and 724 + 362 = 1086
    // for y, which is not exactly four times 271.
    EXPECT_EQ(b.peek32(k + 28), 1086u);
  }
  // The third child carries the item byte, the first two the allocator's 0.
  EXPECT_EQ(b.peek8(kids[0] + 64), 0);
  EXPECT_EQ(b.peek8(kids[1] + 64), 0);
  EXPECT_EQ(b.peek8(kids[2] + 64), 7);
  // The count is already 0, so this fourth run frees the generator and spawns nothing.
  ASSERT_EQ(run(b, Kr_03F832, 0x03F832), 0);
  EXPECT_EQ(b.peek16(GEN), 0);
  EXPECT_EQ(children(b, 4).size(), 3u);
}

TEST(TimedGenerator, StartSetsTheVariantsHeadingPhaseAndSide) {
  // Zero is one variant and every other value tried is the second, 0x80 included. The variant is
  // kept at +102 as an unsigned word, so 0x80 is not sign extended.
  const struct {
    uint8_t variant;
    uint16_t heading, phase;
    uint8_t side;
  } cases[] = {{0, 0xC000, 0x8000, 0xFF}, {1, 0x4000, 0, 0}, {0x80, 0x4000, 0, 0}};
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.variant));
    RoutineBoard b;
    timed(b, 0x00000100 | uint32_t(k.variant) << 16);
    ASSERT_EQ(run(b, Kr_03F7D6, 0x03F7D6), 0);
    EXPECT_EQ(b.peek16(GEN + 102), k.variant);
    const uint32_t kid = children(b, 4).at(0);
    EXPECT_EQ(b.peek16(kid + 56), k.heading);
    EXPECT_EQ(b.peek16(kid + 110), k.phase);
    EXPECT_EQ(b.peek8(kid + 118), k.side);
  }
}

TEST(TimedGenerator, NoChildrenFreesItOnItsFirstRun) {
  RoutineBoard b;
  // A count of 0 means no children here, while the row generator takes it as 256.
  timed(b, 0x07000002);
  ASSERT_EQ(run(b, Kr_03F7D6, 0x03F7D6), 0);
  EXPECT_EQ(b.peek16(GEN), 0);
  EXPECT_TRUE(children(b, 4).empty());
}

TEST(TimedGenerator, TheHeadingIsPickedByRandomWordCountAndVariantHalf) {
  // ((5 + 2) & 7) + 8 = entry 15: direction 0x34.
  RoutineBoard b;
  // The count byte is 3 but the index uses the count after its decrement, which is 2.
  timed(b, 0x00010300);
  // The entry's high byte, 0x12, must be ignored; the direction is its low byte.
  b.rom16(HEADINGS + 2 * 15, 0x1234);
  b.rom16(COSINE + 2 * 0x34, uint16_t(-1000));
  b.rom16(SINE + 2 * 0x34, 3000);
  ASSERT_EQ(run(b, Kr_03F7D6, 0x03F7D6), 0);
  // Negative values round down: -1000 gives -8 and -4, in all -12, where rounding towards zero
  // would give -10. For y, 3000 gives 93 + 46 = 139.
  EXPECT_EQ(int32_t(b.peek32(GEN + 24)), -12);
  EXPECT_EQ(int32_t(b.peek32(GEN + 28)), 139);
  EXPECT_EQ(int32_t(b.peek32(GEN + 148)), 139);
  const uint32_t kid = children(b, 4).at(0);
  EXPECT_EQ(int32_t(b.peek32(kid + 24)), -12);
  EXPECT_EQ(int32_t(b.peek32(kid + 28)), 139);
}

TEST(TimedGenerator, AScrollStepOf0x800MovesItBy0xB00) {
  RoutineBoard b;
  timed(b, 0x00000500);
  // The running routine is entered without the start routine, so the count, variant and last
  // camera y it would have left are written by hand.
  b.poke16(GEN + 96, 3);
  b.poke16(GEN + 102, 0);
  b.poke32(GEN + 172, 0x50000 - 0x800);
  ASSERT_EQ(run(b, Kr_03F832, 0x03F832), 0);
  // The camera has moved 0x800 since the y saved at +172, and the generator moves by 11/8 of that.
  // The save must be brought up to date or the same step would be applied again on the next run.
  EXPECT_EQ(b.peek32(GEN + 12), 0x3000u - 0xB00);
  EXPECT_EQ(b.peek32(GEN + 172), 0x50000u);
  EXPECT_EQ(b.peek32(children(b, 4).at(0) + 12), 0x3000u - 0xB00);
}

TEST(TimedGenerator, AFullPoolSkipsTheChildButNotTheCountOrTheWait) {
  RoutineBoard b;
  timed(b, 0x00000509);
  // This second call makes all 48 records busy, undoing the free pool set up by timed().
  pool_with_room(b, 0);
  b.poke16(GEN + 96, 3);
  b.poke16(GEN + 100, 9);
  b.poke16(GEN + 102, 0);
  // The marker shows whether vel_z was written: it must survive when no child was made.
  b.poke32(GEN + 32, 0x1234);
  ASSERT_EQ(run(b, Kr_03F832, 0x03F832), 0);
  EXPECT_EQ(b.peek16(GEN + 96), 2);
  EXPECT_EQ(b.peek16(GEN + 52), 9);
  EXPECT_EQ(b.peek32(GEN + 32), 0x1234u);  // vel_z kept without a child
}

// ---- Row generator ----------------------------------------------------------------

void row(RoutineBoard &b, uint32_t spawn, unsigned room = 48) {
  pool_with_room(b, room);
  b.poke16(GEN, 41);
  // The long holds the item, the mode byte, the count and the interval. Modes are 0 for a row, 1
  // and 2 for the edges, and 3 for random places; bit 7 of the mode byte is a separate mark.
  b.poke32(GEN + 64, spawn);
}

TEST(RowGenerator, TheRowSpreadsItsChildrenEvenlyAndFreesTheGenerator) {
  // The spacing is 0x12000 / (n + 1), so one child gets 0x9000. Where n + 1 is 1 or wraps to 0,
  // the expected spacing is 0x2000, the low word of 0x12000.
  const struct {
    uint8_t n;
    uint32_t spacing;
    unsigned spawned;
  } cases[] = {
      {1, 0x9000, 1},    // n = 2: the child stands at camera_x
      {2, 0x6000, 2},    // n = 3
      {0, 0x2000, 48},   // 256 tries, as many as there is room for
      {255, 0x2000, 48}, // n wraps to 0
      {40, 0x12000 / 41, 40},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.n));
    RoutineBoard b;
    row(b, 0x02000000u | uint32_t(k.n) << 8);
    ASSERT_EQ(run(b, Kr_03F91C, 0x03F91C), 0);
    EXPECT_EQ(b.peek32(GEN + 96), k.spacing);
    EXPECT_EQ(b.peek16(GEN), 0);
    EXPECT_EQ(b.peek8(GEN + 66), 0);
    const auto kids = children(b, 26);
    ASSERT_EQ(kids.size(), k.spawned);
    // Sets ignore the order of the records, and two children at one x would shrink xs and fail the
    // comparison. For n = 2 the places are camera_x - 0x3000 and camera_x + 0x3000.
    std::set<uint32_t> xs, want;
    for (uint32_t kid : kids) {
      xs.insert(b.peek32(kid + 8));
      EXPECT_EQ(b.peek32(kid + 12), 0x10000u);
      EXPECT_EQ(b.peek8(kid + 65), 0xC0);
    }
    // With room for all, child i stands at camera_x - 0x9000 + (i + 1) spacings.
    if (k.spawned == k.n) {
      for (unsigned i = 0; i < k.n; i++) want.insert(CAMERA - 0x9000 + k.spacing * (i + 1));
      EXPECT_EQ(xs, want);
    }
  }
}

TEST(RowGenerator, TheLastChildCarriesTheItemBitsAndBit7MarksEveryChild) {
  RoutineBoard b;
  row(b, 0xFE800300);  // item bits 2, bit 7 of the mode byte, three children
  ASSERT_EQ(run(b, Kr_03F91C, 0x03F91C), 0);
  // By x: the last child of the row is the rightmost.
  std::map<uint32_t, uint32_t> param_by_x;
  // Sorting by x recovers the order in the row, whichever records were used; the size check
  // catches two children at the same x.
  for (uint32_t kid : children(b, 26)) param_by_x[b.peek32(kid + 8)] = b.peek32(kid + 64);
  ASSERT_EQ(param_by_x.size(), 3u);
  auto it = param_by_x.begin();
  EXPECT_EQ((it++)->second, 0x00C00100u);
  EXPECT_EQ((it++)->second, 0x00C00100u);
  EXPECT_EQ(it->second, 0x02C00100u);
}

TEST(RowGenerator, EdgeStreamsComeFromTheirSideWithASpreadHeading) {
  // The low five bits of the random byte are added to 224 for mode 1 and to 128 for mode 2. So
  // 0xFF counts as 31 and gives 128 + 31 = 0x9F.
  const struct {
    uint8_t mode_byte, random;
    uint32_t x;
    uint32_t param;
  } cases[] = {
      {1, 0, CAMERA - 0xB800, 0x00E00000},    // 240 - 16
      {1, 31, CAMERA - 0xB800, 0x00FF0000},   // 240 + 15
      {2, 16, CAMERA + 0xB800, 0x00900000},   // 144
      {0x82, 0, CAMERA + 0xB800, 0x00800100}, // 128, byte +66 = 1
      {0x82, 0xFF, CAMERA + 0xB800, 0x009F0100},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.mode_byte) * 1000 + k.random);
    RoutineBoard b;
    // Five children are asked for and one is made per run, so this first child is not the last and
    // its item byte stays 0 although the generator carries item 3.
    row(b, 0x03000505u | uint32_t(k.mode_byte) << 16);
    b.poke8(RNG_BYTE, k.random);
    ASSERT_EQ(run(b, Kr_03F91C, 0x03F91C), 0);
    EXPECT_EQ(b.peek32(GEN + 4), 0x03F9B2u);
    // The mode is stored without bit 7; the mark itself reaches the child as the 1 in its byte
    // +66.
    EXPECT_EQ(b.peek8(GEN + 100), k.mode_byte & 0x7F);
    EXPECT_EQ(b.peek8(GEN + 66), 4);
    EXPECT_EQ(b.peek16(GEN + 52), 4);  // interval - 1
    const auto kids = children(b, 26);
    ASSERT_EQ(kids.size(), 1u);
    EXPECT_EQ(b.peek32(kids[0] + 8), k.x);
    EXPECT_EQ(b.peek32(kids[0] + 12), 0x8A00u);
    EXPECT_EQ(b.peek32(kids[0] + 64), k.param);
  }
}

TEST(RowGenerator, TheRandomStreamLiesWithin0x7000OfTheCamera) {
  // The random word is scaled to 0..0xE000 and then 0x7000 is subtracted, so both ends can be
  // reached. A word of 8 becomes 7, which shows the 7/8 scale rounding down.
  const struct {
    uint16_t random;
    uint32_t x;
  } cases[] = {{0, CAMERA - 0x7000}, {0x8000, CAMERA}, {0xFFFF, CAMERA + 0x7000}, {8, CAMERA - 0x7000 + 7}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.random);
    RoutineBoard b;
    row(b, 0x00030201);
    b.poke16(RNG_WORD, k.random);
    ASSERT_EQ(run(b, Kr_03F91C, 0x03F91C), 0);
    EXPECT_EQ(b.peek32(GEN + 4), 0x03FA30u);
    EXPECT_EQ(b.peek16(GEN + 52), 0);
    const auto kids = children(b, 26);
    ASSERT_EQ(kids.size(), 1u);
    EXPECT_EQ(b.peek32(kids[0] + 8), k.x);
    EXPECT_EQ(b.peek32(kids[0] + 12), 0x10000u);
    EXPECT_EQ(b.peek32(kids[0] + 64), 0x00C00000u);
  }
}

// An interval of 0 with children left makes the routine return -1. With the last child it does not
// matter, because the generator is freed before any wait.
TEST(RowGenerator, StreamRunsCountDownFreeAfterTheLastAndGiveUpOnANoWait) {
  const struct {
    const char *what;
    tvn_native_fn fn;
    uint32_t entry;
    uint8_t mode, count, interval;
    int rc;
    uint16_t type_after;  // when it completes
    uint8_t count_after;
  } cases[] = {
      {"edge, last child", Kr_03F9B2, 0x03F9B2, 1, 1, 0, 0, 0, 0},
      {"edge, 0 counts as 256", Kr_03F9B2, 0x03F9B2, 2, 0, 3, 0, 41, 255},
      {"edge, no wait", Kr_03F9B2, 0x03F9B2, 2, 5, 0, -1, 41, 5},
      {"random, last child", Kr_03FA30, 0x03FA30, 3, 1, 0, 0, 0, 0},
      {"random, no wait", Kr_03FA30, 0x03FA30, 3, 2, 0, -1, 41, 2},
      {"start, no wait", Kr_03F91C, 0x03F91C, 3, 2, 0, -1, 41, 2},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    row(b, uint32_t(k.mode) << 16 | uint32_t(k.count) << 8 | k.interval);
    // The start routine would have copied the mode to +100; the running routines are entered here
    // without it.
    b.poke8(GEN + 100, k.mode);
    ASSERT_EQ(run(b, k.fn, k.entry), k.rc);
    if (k.rc < 0) continue;  // the interpreter's rollback undoes the run
    EXPECT_EQ(b.peek16(GEN), k.type_after);
    EXPECT_EQ(b.peek8(GEN + 66), k.count_after);
    EXPECT_EQ(children(b, 26).size(), 1u);
  }
}

}  // namespace
