// Tile blocks and tile layouts: the run-length codes, the four orientations
// of the writers, with and without the cells of tile 0, and the layout
// interpreter's commands and give-ups.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// Blocks of code words are placed in ROM, the writers unpack them into a map of 4-byte cells with
// 256 bytes to a row, and the expected cells are listed by row and column from the block's top
// left. The first three tests call the writers directly with A0 at the map position, A1 at the
// block and the attribute in the upper half of D0. The layout tests go through the interpreter
// instead, which takes its commands from A2 and its map from A3 and picks the writer from the
// block's long.
constexpr uint32_t MAP = 0x612000, BLOCK = 0x0A0000;
constexpr int D0 = 0, D1 = 1, D2 = 2, A0 = 8, A1 = 9, A2 = 10;

struct Cell {
  unsigned row, column;
  uint16_t tile;
};

// A map cell has the attribute word above the tile word. With flips 0x4000 and tile 0x11 it is
// 0x45230011: 0x0123 from the caller, 0x0400 added by the writer and 0x4000 for the orientation.
uint32_t entry(uint16_t flips, uint16_t tile) { return uint32_t(0x0123 | 0x0400 | flips) << 16 | tile; }

// A block is two size bytes, each one less than the dimension, followed by code words from offset
// 2. A word below 0x8000 is a literal tile; a word with bit 15 set starts a run and is followed by
// the tile it uses.
void place_block(RoutineBoard &b, uint32_t at, uint8_t columns_less_one, uint8_t rows_less_one,
                 const std::vector<uint16_t> &codes) {
  b.rom8(at, columns_less_one);
  b.rom8(at + 1, rows_less_one);
  for (size_t i = 0; i < codes.size(); i++) b.rom16(at + 2 + 2 * uint32_t(i), codes[i]);
}

TEST(TileBlocks, WritersDecodeTheCodesInTheirOrientation) {
  struct Case {
    const char *name;
    tvn_native_fn fn;
    uint16_t flips;
    uint8_t columns_less_one, rows_less_one;
    std::vector<uint16_t> codes;  // the words read, no more
    std::vector<Cell> cells;
    // A0 ends past the last row in the writing direction and keeps the starting column. Two rows
    // from the bottom start at +256 and step back 512, giving -256; three columns from the last
    // add 8.
    int32_t a0_moved;  // A0 on return less A0 at entry
  } cases[] = {
      {"one repeated cell", Kr_001F7C, 0, 0, 0, {0x8000, 5}, {{0, 0, 5}}, 256},
      {"three repeated cells", Kr_001F7C, 0, 2, 0, {0x8002, 5}, {{0, 0, 5}, {0, 1, 5}, {0, 2, 5}}, 256},
      {"counting run", Kr_001F7C, 0, 3, 0, {0xF003, 0x0010}, {{0, 0, 0x10}, {0, 1, 0x11}, {0, 2, 0x12}, {0, 3, 0x13}}, 256},
      {"counting run wraps", Kr_001F7C, 0, 1, 0, {0xF001, 0xFFFF}, {{0, 0, 0xFFFF}, {0, 1, 0x0000}}, 256},
      {"run across the row end", Kr_001F7C, 0, 1, 1, {0x8003, 7}, {{0, 0, 7}, {0, 1, 7}, {1, 0, 7}, {1, 1, 7}}, 512},
      {"run longer than the block", Kr_001F7C, 0, 1, 0, {0x8005, 9}, {{0, 0, 9}, {0, 1, 9}}, 256},
      {"literals and a run", Kr_001F7C, 0, 2, 1, {0x0001, 0x8001, 0x0000, 0x7FFF, 0x0002, 0x0000},
       {{0, 0, 1}, {0, 1, 0}, {0, 2, 0}, {1, 0, 0x7FFF}, {1, 1, 2}, {1, 2, 0}}, 512},
      {"rows from the bottom", Kr_00208C, 0x8000, 1, 1, {1, 2, 3, 4}, {{1, 0, 1}, {1, 1, 2}, {0, 0, 3}, {0, 1, 4}}, -256},
      {"cells from the last", Kr_002000, 0x4000, 2, 1, {1, 2, 3, 4, 5, 6},
       {{0, 2, 1}, {0, 1, 2}, {0, 0, 3}, {1, 2, 4}, {1, 1, 5}, {1, 0, 6}}, 8 + 512},
      {"both reversed", Kr_002116, 0xC000, 2, 1, {1, 2, 3, 4, 5, 6},
       {{1, 2, 1}, {1, 1, 2}, {1, 0, 3}, {0, 2, 4}, {0, 1, 5}, {0, 0, 6}}, 8 - 256},
      // The kinds that leave tile 0 unwritten: the position still advances.
      {"literal 0 left as it was", Kr_0021A8, 0, 1, 0, {0x0000, 0x0003}, {{0, 1, 3}}, 256},
      {"a counting run from 0 is written whole", Kr_0021A8, 0, 1, 0, {0xF001, 0x0000}, {{0, 0, 0}, {0, 1, 1}}, 256},
      {"a repeated 0 is skipped cell by cell", Kr_0021A8, 0, 2, 0, {0x8001, 0x0000, 0x0004}, {{0, 2, 4}}, 256},
      {"rows from the bottom over the map", Kr_002320, 0x8000, 1, 1, {0, 2, 3, 0}, {{1, 1, 2}, {0, 0, 3}}, -256},
      {"cells from the last over the map", Kr_002260, 0x4000, 2, 0, {0x8001, 0x0000, 0x0006}, {{0, 0, 6}}, 8 + 256},
      {"both reversed over the map, counting", Kr_0023DE, 0xC000, 1, 1, {0xF003, 0x0000},
       {{1, 1, 0}, {1, 0, 1}, {0, 1, 2}, {0, 0, 3}}, 4 - 256},
      {"both reversed over the map, literals", Kr_0023DE, 0xC000, 2, 1, {1, 0, 3, 0, 5, 6},
       {{1, 2, 1}, {1, 0, 3}, {0, 1, 5}, {0, 0, 6}}, 8 - 256},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    RoutineBoard b;
    place_block(b, BLOCK, k.columns_less_one, k.rows_less_one, k.codes);
    // Cells beside the block stay as they are; the first cell sits a row in.
    const uint32_t first = MAP + 0x400 + 0x40;
    tvn_ctx_t c = b.context(0x001F7C);
    c.a[0] = first;
    c.a[1] = BLOCK;
    // The upper word 0xFF23 must come out as 0x0123 in the cells, and the low half 0xBEEF must not
    // appear there at all.
    c.d[0] = 0xFF23BEEF;  // bits 9-15 of the attribute are dropped
    Want w;
    for (const Cell &cell : k.cells) put32(w.writes, first + 256 * cell.row + 4 * cell.column, entry(k.flips, cell.tile));
    w.regs[A0] = first + uint32_t(k.a0_moved);
    // A1 must stop right after the last code word used. A run cut short by the block's end still
    // counts as its two words, and nothing after them is read.
    w.regs[A1] = BLOCK + 2 + 2 * uint32_t(k.codes.size());
    w.scratch_regs = {D0, D1};
    w.scratch_stack = 16;
    expect_call(b, k.fn, c, w);
  }
}

TEST(TileBlocks, RunCounterStartsAtZero) {
  // D1.w: 0 before any run, then each run's cells still to come, less one.
  const struct {
    const char *name;
    uint8_t columns_less_one;
    std::vector<uint16_t> codes;
    // The count falls by one after each cell. 0xF005 asks for six cells and starts at 5; a block
    // of two cells stops it at 3. A run that finishes goes through 0 to 0xFFFF.
    uint16_t d1;
  } cases[] = {
      {"literals only", 2, {1, 2, 3}, 0x0000},
      {"a run of one cell", 0, {0x8000, 5}, 0xFFFF},
      {"a run that ends with the block", 2, {0x8002, 5}, 0xFFFF},
      {"a run cut short by the block's end", 1, {0xF005, 5}, 0x0003},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    RoutineBoard b;
    place_block(b, BLOCK, k.columns_less_one, 0, k.codes);
    tvn_ctx_t c = b.context(0x001F7C);
    c.a[0] = MAP;
    c.a[1] = BLOCK;
    // The low word starts as junk so that the literals-only case, where no run loads the counter,
    // proves that the writer clears it.
    c.d[1] = 0x5555AAAA;
    ASSERT_EQ(b.call(Kr_001F7C, c).rc, 0);
    EXPECT_EQ(c.d[1] & 0xFFFF, k.d1);
  }
}

TEST(TileBlocks, RowOffsetOfATallBlockIsASignedWord) {
  // 128 rows from the bottom: (rows - 1) x 256 = 0x7F00 is positive; at 129
  // rows 0x8000 turns the first row to 0x8000 bytes below A0.
  RoutineBoard b;
  // 129 rows of one column, all filled by a single run of 129 cells of tile 3.
  place_block(b, BLOCK, 0, 128, {0x8000 | 128, 3});
  tvn_ctx_t c = b.context(0x00208C);
  c.a[0] = 0x614000 + 0x8000;
  c.a[1] = BLOCK;
  c.d[0] = 0x01230000;
  ASSERT_EQ(b.call(Kr_00208C, c).rc, 0);
  // A0 is 0x61C000, and the offset 0x8000 taken as -0x8000 puts the first row here. An unsigned
  // offset would have put it at 0x624000.
  EXPECT_EQ(b.peek32(0x614000), entry(0x8000, 3));
  // The last row lies 128 rows further up, so the writer has stepped through the whole block.
  EXPECT_EQ(b.peek32(0x614000 - 128 * 256), entry(0x8000, 3));
}

TEST(TileLayouts, CommandsDrawBlocksAndClearRectangles) {
  constexpr uint32_t LAYOUT = 0x0A1000;
  RoutineBoard b;
  place_block(b, BLOCK, 1, 0, {0x0011, 0x0012});
  // Clear 2 rows of 3 cells at +0x208, then the block (kind 4) at +0x404 with
  // attribute 0x123 (bits 9-13 of the command ignored), then the end.
  const uint16_t layout[] = {0x4001, 2, 0x0208, 0x3F23, 0x0404, 0x8000 | uint16_t(BLOCK >> 16), uint16_t(BLOCK), 0xFFFF};
  for (unsigned i = 0; i < 8; i++) b.rom16(LAYOUT + 2 * i, layout[i]);
  tvn_ctx_t c = b.context(0x013090);
  c.a[2] = LAYOUT;
  c.a[3] = MAP;
  Want w;
  for (uint32_t row : {0u, 256u})
    for (uint32_t cell : {0u, 4u, 8u}) put32(w.writes, MAP + 0x208 + row + cell, 0);
  // Kind 4 writes cells from the last, so the first code 0x11 lands in the right-hand column and
  // 0x12 in the left.
  put32(w.writes, MAP + 0x404 + 4, entry(0x4000, 0x11));
  put32(w.writes, MAP + 0x404, entry(0x4000, 0x12));
  // All eight words are consumed, the end word included.
  w.regs[A2] = LAYOUT + 16;
  w.scratch_regs = {D0, D1, D2, A0, A1};
  w.scratch_stack = 32;
  expect_call(b, Kr_013090, c, w);
}

TEST(TileLayouts, EndAloneAndGiveUps) {
  constexpr uint32_t LAYOUT = 0x0A1000;
  RoutineBoard b;
  b.rom16(LAYOUT, 0xFFFF);
  tvn_ctx_t c = b.context(0x013090);
  c.a[2] = LAYOUT;
  c.a[3] = MAP;
  Want w;
  // The end word is consumed even when it is the whole layout, and no map write is expected.
  w.regs[A2] = LAYOUT + 2;
  expect_call(b, Kr_013090, c, w);

  struct Case {
    const char *name;
    uint16_t word;
    uint32_t block;
  } cases[] = {
      {"command word with bit 15", 0x8000, BLOCK},
      {"command word 0xFFFE", 0xFFFE, BLOCK},
      {"writer leaving tile 0", 0x0001, 0x20000000 | BLOCK},
      {"writer of kind 7", 0x0001, 0xE0000000 | BLOCK},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    b.rom16(LAYOUT, k.word);
    b.rom16(LAYOUT + 2, 0);
    b.rom32(LAYOUT + 4, k.block);
    b.rom16(LAYOUT + 8, 0xFFFF);
    c = b.context(0x013090);
    c.a[2] = LAYOUT;
    c.a[3] = MAP;
    // A give-up is reported through the return code -1; what the registers and the map hold
    // afterwards is not checked here.
    EXPECT_EQ(b.call(Kr_013090, c).rc, -1);
  }
}

}  // namespace
