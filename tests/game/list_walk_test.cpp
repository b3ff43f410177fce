// The depth sort of the depth list's keys and the walkers of the flat and
// layer lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// ---- Depth sort ----------------------------------------------------------------

constexpr uint32_t DEPTH_COUNT = 0x4056E6, KEYS = 0x4056F0;
// No key can have a larger unsigned depth, so fillers collect at the end of a block that the real
// keys do not fill.
constexpr uint32_t FILLER = 0x0000FFFF;

// The entry number sits in the upper half and the depth in the lower, so the sort compares low
// words while the entry travels along.
constexpr uint32_t key(uint16_t entry, uint16_t depth) { return uint32_t(entry) << 16 | depth; }

// The count word holds the number of keys less one. An empty list would wrap to 0xFFFF, the value
// that marks one.
void place_keys(RoutineBoard &b, const std::vector<uint32_t> &keys) {
  b.poke16(DEPTH_COUNT, uint16_t(keys.size() - 1));
  for (size_t k = 0; k < keys.size(); k++) b.poke32(KEYS + 4 * uint32_t(k), keys[k]);
}

std::vector<uint32_t> read_keys(RoutineBoard &b, size_t n) {
  std::vector<uint32_t> v;
  for (size_t k = 0; k < n; k++) v.push_back(b.peek32(KEYS + 4 * uint32_t(k)));
  return v;
}

struct SortCase {
  const char *what;
  std::vector<uint32_t> keys, sorted;
};

// Whole results where the order of equal depths is fixed by the exchanges
// and insertions.
const SortCase SORTS[] = {
    {"one entry", {key(0, 0x20)}, {key(0, 0x20)}},
    {"the exchange of slots 0 and 2 puts e0 behind e1", {key(0, 5), key(1, 5), key(2, 3)},
     {key(2, 3), key(1, 5), key(0, 5)}},
    {"depths compare unsigned", {key(0, 0x8000), key(1, 0x7FFF), key(2, 1)}, {key(2, 1), key(1, 0x7FFF), key(0, 0x8000)}},
    // Nine keys: the ninth, as deep as the first block's deepest, stays out.
    {"a scanned key as deep as R7 is not taken",
     {key(0, 1), key(1, 2), key(2, 3), key(3, 4), key(4, 5), key(5, 6), key(6, 7), key(7, 8), key(99, 8)},
     {key(0, 1), key(1, 2), key(2, 3), key(3, 4), key(4, 5), key(5, 6), key(6, 7), key(7, 8), key(99, 8)}},
    {"a nearer scanned key swaps places with R7",
     {key(0, 1), key(1, 2), key(2, 3), key(3, 4), key(4, 5), key(5, 6), key(6, 7), key(7, 8), key(99, 3)},
     {key(0, 1), key(1, 2), key(2, 3), key(99, 3), key(3, 4), key(4, 5), key(5, 6), key(6, 7), key(7, 8)}},
};

// Nine keys round up to two blocks of eight. The second block is then the ninth key and seven
// fillers, which is also what D0 to D7 must hold at the end.
TEST(DepthSort, SortsEachBlockAndLeavesItsKeysInD0ToD7) {
  for (const SortCase &k : SORTS) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place_keys(b, k.keys);
    size_t n = k.keys.size();
    size_t blocks = (n + 7) / 8;
    uint32_t last_block = KEYS + 32 * uint32_t(blocks - 1);
    tvn_ctx_t c = b.context(0x029258);
    Want w;
    std::vector<uint32_t> all = k.sorted;
    all.resize(8 * blocks + 8, FILLER);  // the fillers past the last block stay
    // Eight fillers are expected straight after the last key, not up to a block boundary: nine
    // keys give 17 written longwords, although the padded vector has 24.
    for (size_t i = 0; i < all.size() && i < n + 8; i++) put32(w.writes, KEYS + 4 * uint32_t(i), all[i]);
    put32(w.writes, c.a[7] - 4, 0xFFFFFFFF);  // the block count, run out
    for (int r = 0; r < 8; r++) w.regs[r] = all[8 * (blocks - 1) + size_t(r)];
    w.regs[10] = w.regs[12] = last_block;
    w.regs[11] = KEYS + 4 * uint32_t(n - 1);
    expect_call(b, Kr_029258, c, w);
  }
}

TEST(DepthSort, AnEmptyListIsLeftAlone) {
  RoutineBoard b;
  b.poke16(DEPTH_COUNT, 0xFFFF);
  tvn_ctx_t c = b.context(0x029258);
  expect_call(b, Kr_029258, c, Want{});
}

TEST(DepthSort, AFullListSortsAllSixteenBlocksAndScansNoFiller) {
  RoutineBoard b;
  std::vector<uint32_t> keys;
  // Depths repeat after 90 entries because 37 and 90 share no factor: entries 0 and 90 both get
  // 12. That makes 38 pairs of equal depth whose order is left open, so the result is checked in
  // two parts, first the order by depth and then the set of keys.
  for (uint16_t e = 0; e < 128; e++) keys.push_back(key(e, uint16_t(1 + (e * 37 + 11) % 90)));
  place_keys(b, keys);
  // Depth 0 is nearer than the other keys, so a scan running past the eight fillers would bring
  // this key to the front.
  b.poke32(KEYS + 4 * 136, key(500, 0));  // past the fillers: never scanned
  tvn_ctx_t c = b.context(0x029258);
  const uint32_t sp = c.a[7];
  ASSERT_EQ(b.call(Kr_029258, c).rc, 0);
  std::vector<uint32_t> got = read_keys(b, 128);
  EXPECT_TRUE(std::is_sorted(got.begin(), got.end(), [](uint32_t a, uint32_t z) { return uint16_t(a) < uint16_t(z); }));
  std::vector<uint32_t> want = keys;
  std::sort(want.begin(), want.end());
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, want);
  for (uint32_t a = 0x4058F0; a < 0x405910; a += 4) EXPECT_EQ(b.peek32(a), FILLER);
  EXPECT_EQ(b.peek32(KEYS + 4 * 136), key(500, 0));
  EXPECT_EQ(c.a[7], sp + 4);
}

// ---- List walkers ----------------------------------------------------------------

constexpr uint32_t LIST = 0x407F7C + 4;  // flat list G's count word
// Output entries are placed downwards from OUT, and LIMIT holds the address from which the
// remaining room is measured.
constexpr uint32_t OUT = 0x608400, LIMIT = 0x40E204;
constexpr uint32_t DEFINITION = 0x010000, FRAME = 0x011000, ROWS = 0x35050;

struct Request {
  // A negative kind marks a group request, whose routine address lies in the definition field; a
  // request of kind 0 names its routine in the last field.
  int16_t kind;
  uint16_t zoom, colour, x, y, frame;
  uint32_t definition, routine;
};

void place_list(RoutineBoard &b, const std::vector<Request> &list) {
  b.poke16(LIST, uint16_t(list.size() - 1));
  for (size_t k = 0; k < list.size(); k++) {
    uint32_t r = LIST + 2 + 20 * uint32_t(k);
    const Request &q = list[k];
    b.poke16(r, uint16_t(q.kind));
    b.poke16(r + 2, q.zoom);
    b.poke16(r + 4, q.colour);
    b.poke16(r + 6, q.x);
    b.poke16(r + 8, q.y);
    b.poke16(r + 10, q.frame);
    b.poke32(r + 12, q.definition);
    b.poke32(r + 16, q.routine);
  }
}

// A definition with offsets (1, -1) whose frame 0 is a single tile 0x0777
// and frame 1 a 2 x 2 block of tiles 0x0A00..0x0A03.
void place_frames(RoutineBoard &b) {
  b.poke32(LIMIT, 0x608100);
  b.rom8(DEFINITION, 1);
  b.rom8(DEFINITION + 1, 0xFF);
  b.rom32(DEFINITION + 2, FRAME);
  b.rom32(DEFINITION + 6, FRAME + 0x10);
  b.rom16(FRAME, 0x8002);
  b.rom16(FRAME + 2, 0x0777);
  b.rom16(FRAME + 0x10, 0x8608);
  for (uint16_t k = 0; k < 4; k++) b.rom16(FRAME + 0x12 + 2 * k, uint16_t(0x0A00 + k));
}

tvn_ctx_t walker_entry(RoutineBoard &b, uint32_t addr) {
  tvn_ctx_t c = b.context(addr);
  c.a[6] = LIST;
  c.a[0] = OUT;
  return c;
}

// On an empty list both walkers move A6 past the count word and leave 0xFFFF in D0.w, with no
// output.
TEST(ListWalk, AnEmptyListOnlyPopsTheReturnAddress) {
  for (tvn_native_fn fn : {Kr_0291D6, Kr_02914A}) {
    RoutineBoard b;
    b.poke16(LIST, 0xFFFF);
    tvn_ctx_t c = walker_entry(b, 0x0291D6);
    Want w;
    w.regs[0] = low_word(c.d[0], 0xFFFF);
    w.regs[14] = LIST + 2;
    expect_call(b, fn, c, w);
  }
}

// The record asks for a frame and a routine that the other walker handles, so the refusal comes
// from the walker and not from the data.
TEST(ListWalk, TheInterpretedWalkerGivesUpOnAnyRecord) {
  RoutineBoard b;
  place_frames(b);
  place_list(b, {{0, 0, 0x45, 0, 0, 0, DEFINITION, 0x032446}});
  tvn_ctx_t c = walker_entry(b, 0x02914A);
  EXPECT_EQ(b.call(Kr_02914A, c).rc, -1);
}

// Two one-frame requests: the single tile that the one-frame routine
// leaves to the interpreter when called alone, then a zoomed 2 x 2 block.
TEST(ListWalk, DrawsOneFrameRequestsWithItsOwnFrameCopy) {
  RoutineBoard b;
  place_frames(b);
  for (uint32_t k = 0; k < 32; k++) b.rom16(ROWS + 64 * 3 + 2 * k, uint16_t(5 * k));
  place_list(b, {{0, 0x1234, 0x0145, 10, 20, 0, DEFINITION, 0x032446},
                 {0, 0x0003, 0x0022, 0xFFF0, 4, 1, DEFINITION, 0x03247C}});
  tvn_ctx_t c = walker_entry(b, 0x0291D6);
  c.d[4] = 0xAAAA0000;
  Want w;
  // The definition's offsets (1, -1) are scaled by 8 for the unzoomed tile: x is 10 - 8 and y is
  // 20 + 8. This routine ignores the request's zoom of 0x1234, and the zoom word written is 0.
  uint32_t first = uint32_t(20 + 8) << 16 | (10 - 8);
  put16(w.writes, OUT - 16, 0x0777);
  put16(w.writes, OUT - 16 + 2, 0);
  put32(w.writes, OUT - 16 + 4, first);
  put16(w.writes, OUT - 16 + 8, 0x45);
  // Zoom row 3 gives 5 for column 1, so the offsets shift by 5 instead of 8. An x of 0xFFF0 less 5
  // is 0xFFEB, kept to 12 bits as 0xFEB.
  uint32_t second = uint32_t(4 + 5) << 16 | ((0xFFF0 - 5) & 0xFFF);
  const uint16_t controls[] = {0x822, 0x7C00, 0xCC00, 0x7400};
  for (uint32_t k = 0; k < 4; k++) {
    put16(w.writes, OUT - 80 + 16 * k, uint16_t(0x0A00 + k));
    put16(w.writes, OUT - 80 + 16 * k + 8, controls[k]);
  }
  put16(w.writes, OUT - 80 + 2, 0x0303);
  put32(w.writes, OUT - 80 + 4, second);
  put16(w.writes, c.a[7] - 2, 0xFFFF);
  put32(w.writes, c.a[7] - 6, 0x29204);
  // D0.w returns the room left above LIMIT: 0x8400 less 80 bytes of entries less 0x8100 is 0x2B0.
  w.regs[0] = low_word(c.d[0], uint16_t(OUT - 16 - 64 - 0x8100));
  w.regs[1] = second;
  w.regs[2] = low_word(c.d[2], 0xFFF0);
  w.regs[3] = low_word(c.d[3], 4);
  w.regs[4] = 0x0303;
  w.regs[5] = low_word(c.d[5], 0x22);
  w.regs[6] = low_word(c.d[6], 1);
  w.regs[8] = OUT - 80;
  w.regs[9] = DEFINITION + 2;
  w.regs[10] = ROWS + 64 * 3;
  w.regs[14] = LIST + 2 + 40;
  w.scratch_regs = {12};  // the frame data
  expect_call(b, Kr_0291D6, c, w);
}

// The first request is one the walker can draw, so the refusal comes in the middle of the list and
// still fails the whole call.
TEST(ListWalk, GivesUpOnRoutinesItDoesNotCarry) {
  const struct {
    const char *what;
    Request second;
  } cases[] = {
      {"another draw routine", {0, 0, 0x45, 0, 0, 0, DEFINITION, 0x032652}},
      {"a group routine it does not carry", {-1, 0, 0x40, 0x0040, 0x8000, 0, 0x027BE8, 0}},
      {"a mirrored frame", {0, 0, 0x45, 0, 0, 2, DEFINITION, 0x032446}},
      {"a block of kind 11", {0, 0, 0x45, 0, 0, 3, DEFINITION, 0x032446}},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place_frames(b);
    // Bit 31 of the frame pointer makes frame 2 a mirrored one.
    b.rom32(DEFINITION + 10, 1u << 31 | FRAME);
    b.rom32(DEFINITION + 14, FRAME + 0x20);
    b.rom16(FRAME + 0x20, 0x8B18);
    place_list(b, {{0, 0, 0x45, 0, 0, 1, DEFINITION, 0x032446}, k.second});
    tvn_ctx_t c = walker_entry(b, 0x0291D6);
    EXPECT_EQ(b.call(Kr_0291D6, c).rc, -1);
  }
}

}  // namespace
