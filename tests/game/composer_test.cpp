// The sprite composer: frames of both formats expanded into hardware sprite
// entries, mirrored, zoomed and skipped for want of room, through each draw
// routine's way of finding its definition, and the frames each one leaves
// to the interpreter.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// Feeds hand-built frames and definitions to the draw routines and compares the sprite entries,
// registers and return code with values worked out here. The place_ helpers write a definition,
// its frame and the zoom rows into ROM; expect_entries and drawn state what a completed draw must
// leave. Entries are built downward from A0 towards the limit, and a frame that would pass it is
// skipped whole. The first tests cover the formats, later ones how each routine finds its
// definition and zoom, and which frames make it return -1.
constexpr uint32_t OUT = 0x608400;  // A0 on entry
constexpr uint32_t LIMIT = 0x40E204;
constexpr uint32_t DEFINITION = 0x010000, FRAME = 0x011000;
constexpr uint32_t ROWS = 0x35050, FRAME_TABLE = 0x34F50;
constexpr uint16_t X = 0x0010, Y = 0xFFF0;  // centre-relative position
constexpr uint16_t COLOUR = 0x3A45;         // only 0x45 reaches the entries

constexpr uint16_t tile(unsigned k) { return uint16_t(0x1200 + 0x11 * k); }

// The two words checked in each 16-byte entry, the tile at offset 0 and the control word at offset
// 8.
struct Entry {
  uint16_t tile, control;
};

// A frame of the block format (0x80 | kind) or the run format (runs - 1,
// tiles - 1) with `count` tile words tile(0), tile(1) ... and a word that
// marks what follows them.
void place_block(RoutineBoard &b, uint32_t at, unsigned kind, unsigned count) {
  b.rom8(at, uint8_t(0x80 | kind));
  b.rom8(at + 1, uint8_t(2 * count));
  // The loop runs one past count, so a routine that reads too far picks up a recognisable tile
  // instead of whatever ROM holds.
  for (unsigned k = 0; k <= count; k++) b.rom16(at + 2 + 2 * k, tile(k));
  b.rom16(at + 3 + 2 * count, 0xBEEF);  // the one-tile shapes' tile, one byte past
}
void place_runs(RoutineBoard &b, uint32_t at, unsigned runs, unsigned tiles, unsigned count) {
  b.rom8(at, uint8_t(runs - 1));
  b.rom8(at + 1, uint8_t(tiles - 1));
  b.rom16(at + 2, uint16_t(2 * count));
  // Run frames have a four-byte header, against two for blocks. The extra word matters here: a
  // single run of one tile really does draw tile(1).
  for (unsigned k = 0; k <= count; k++) b.rom16(at + 4 + 2 * k, tile(k));
}
void place_definition(RoutineBoard &b, uint32_t at, int8_t first, int8_t second, uint32_t frame_pointer) {
  // Offsets are signed bytes in steps of 8 pixels when unzoomed, so 2 means 16 and -1 means -8.
  // With the frame pointer a definition takes 6 bytes, which is how far A1 moves.
  b.rom8(at, uint8_t(first));
  b.rom8(at + 1, uint8_t(second));
  b.rom32(at + 2, frame_pointer);
}
// Zoom row z with word k = 3 k + z, so each row and index shows.
void place_row(RoutineBoard &b, unsigned z) {
  for (unsigned k = 0; k < 32; k++) b.rom16(ROWS + 64 * z + 2 * k, uint16_t(3 * k + z));
}

uint32_t position(int first_px, int second_px) {
  // Each coordinate wraps to 12 bits. For position(16, -8), 0xFFF0 + 16 wraps to 0 and 0x10 - 8 is
  // 8, giving 0x00000008.
  return uint32_t((Y + first_px) & 0xFFF) << 16 | ((X + second_px) & 0xFFF);
}

// The writes of entries from the anchor upward, with the anchor's zoom and
// position; A0 ends at the anchor.
void expect_entries(Want &w, const std::vector<Entry> &entries, uint16_t zoom, uint32_t pos) {
  // Entries are listed from the lowest address, so the first is the anchor and the one that holds
  // zoom and position. Register indices here run D0 to D7 as 0 to 7, then A0 as 8, A1 as 9 and so
  // on.
  uint32_t a0 = OUT - 16 * uint32_t(entries.size());
  for (size_t i = 0; i < entries.size(); i++) {
    put16(w.writes, a0 + 16 * uint32_t(i), entries[i].tile);
    put16(w.writes, a0 + 16 * uint32_t(i) + 8, entries[i].control);
  }
  put16(w.writes, a0 + 2, zoom);
  put32(w.writes, a0 + 4, pos);
  w.regs[8] = a0;
  w.regs[1] = pos;
}

class Composer : public ::testing::Test {
 protected:
  // The limit lies 0x300 bytes under OUT, room for 48 entries, so nothing is skipped unless a test
  // raises it.
  void SetUp() override { b.poke32(LIMIT, 0x608100); }
  tvn_ctx_t entry(uint32_t addr) {
    tvn_ctx_t c = b.context(addr);
    c.a[0] = OUT;
    c.a[1] = DEFINITION;
    c.d[2] = low_word(c.d[2], X);
    c.d[3] = low_word(c.d[3], Y);
    c.d[5] = low_word(c.d[5], COLOUR);
    return c;
  }
  // What every completed draw leaves: D5's high byte cleared, the room
  // test in D0.w.
  Want drawn(const tvn_ctx_t &c, uint16_t size_bytes) {
    Want w;
    w.regs[5] = low_word(c.d[5], 0x45);
    // The room test leaves the space remaining: each two-byte tile needs a 16-byte entry, hence 8
    // * size_bytes. Four tiles give 0x8400 - 0x40 - 0x8100 = 0x2C0.
    w.regs[0] = low_word(c.d[0], uint16_t(OUT - 8 * size_bytes - 0x8100));
    return w;
  }
  RoutineBoard b;
};

struct GridCase {
  const char *what;
  uint32_t mirror;  // frame pointer bits 31 and 30
  bool runs;        // run format, else a block of kind 5 (tiles - 1) + (runs - 1)
  unsigned run_count, tile_count;
  std::vector<Entry> entries;
};

// In the control words 0x0800 means another entry follows and 0x0400 marks a continuation of the
// anchor. The top digit of a continuation is 7 within a run and C at the start of the next. So a 2
// x 2 block reads 0x845, 0x7C00, 0xCC00, 0x7400. Mirroring adds 0x100 for the first axis, which
// reverses the order of the runs, and 0x200 for the second, which reverses the tiles inside each
// run.
const GridCase GRIDS[] = {
    {"2 x 2 block", 0, false, 2, 2,
     {{tile(0), 0x845}, {tile(1), 0x7C00}, {tile(2), 0xCC00}, {tile(3), 0x7400}}},
    {"2 x 2 block mirrored along the first axis", 1u << 31, false, 2, 2,
     {{tile(2), 0x945}, {tile(3), 0x7D00}, {tile(0), 0xCD00}, {tile(1), 0x7500}}},
    {"2 x 2 block mirrored along the second axis", 1u << 30, false, 2, 2,
     {{tile(1), 0xA45}, {tile(0), 0x7E00}, {tile(3), 0xCE00}, {tile(2), 0x7600}}},
    {"3 x 2 block mirrored both ways", 3u << 30, false, 2, 3,
     {{tile(5), 0xB45}, {tile(4), 0x7F00}, {tile(3), 0x7F00}, {tile(2), 0xCF00}, {tile(1), 0x7F00}, {tile(0), 0x7700}}},
    {"one run of four", 0, true, 1, 4,
     {{tile(0), 0x845}, {tile(1), 0x7C00}, {tile(2), 0x7C00}, {tile(3), 0x7400}}},
    {"four runs of one", 0, true, 4, 1,
     {{tile(0), 0x845}, {tile(1), 0xCC00}, {tile(2), 0xCC00}, {tile(3), 0xC400}}},
    {"a single run of one tile still gives two entries", 0, true, 1, 1, {{tile(0), 0x845}, {tile(1), 0x7400}}},
};

TEST_F(Composer, GridsBecomeAnAnchorAndContinuationEntries) {
  for (const GridCase &k : GRIDS) {
    SCOPED_TRACE(k.what);
    unsigned count = k.run_count * k.tile_count;
    if (k.runs)
      place_runs(b, FRAME, k.run_count, k.tile_count, count);
    else
      place_block(b, FRAME, 5 * (k.tile_count - 1) + k.run_count - 1, count);
    // The offsets 2 and -1 are unzoomed, so they should appear as the 16 and -8 pixels passed to
    // position() below.
    place_definition(b, DEFINITION, 2, -1, k.mirror | FRAME);
    tvn_ctx_t c = entry(0x032652);
    Want w = drawn(c, uint16_t(2 * count));
    expect_entries(w, k.entries, 0, position(16, -8));
    w.regs[4] = 0;
    w.regs[9] = DEFINITION + 6;
    if (k.runs && k.run_count > 1 && k.tile_count > 1) w.regs[0] = low_word(c.d[0], 0xFFFF);
    expect_call(b, Kr_032652, c, w);
  }
}

TEST_F(Composer, RunsWithBothCountsAboveOneLeaveAllOnesInD0) {
  place_runs(b, FRAME, 2, 3, 6);
  place_definition(b, DEFINITION, 0, 0, FRAME);
  tvn_ctx_t c = entry(0x032652);
  b.call(Kr_032652, c);
  EXPECT_EQ(uint16_t(c.d[0]), 0xFFFF);
  // Six tiles still take six entries of 16 bytes; only the value left in D0 differs from the other
  // shapes.
  EXPECT_EQ(c.a[0], OUT - 6 * 16);
}

struct SingleCase {
  const char *what;
  unsigned kind;
  uint32_t mirror;
  uint16_t tile;
};

// These kinds draw one entry whatever their tile count. Kinds 3 and 10 read their tile from an odd
// address: with three tiles the words end at offset 8, and 0xBEEF sits at 9.
const SingleCase SINGLES[] = {
    {"kind 0", 0, 0, tile(0)},
    {"kind 0 mirrored", 0, 1u << 30, tile(0)},
    {"kind 3: the word one byte past the tiles", 3, 0, 0xBEEF},
    {"kind 10 mirrored along the second axis: the same", 10, 1u << 30, 0xBEEF},
    {"kind 20 mirrored along the first axis: the first tile", 20, 1u << 31, tile(0)},
};

TEST_F(Composer, SingleTileShapesGiveOneEntryWithoutTheBlockBit) {
  for (const SingleCase &k : SINGLES) {
    SCOPED_TRACE(k.what);
    place_block(b, FRAME, k.kind, 3);
    place_definition(b, DEFINITION, 0, 0, k.mirror | FRAME);
    tvn_ctx_t c = entry(0x032652);
    Want w = drawn(c, 6);
    // A lone entry has neither 0x0800 nor a continuation, so its control word is just the colour
    // and the mirror bits.
    uint16_t flip = uint16_t((k.mirror >> 31 ? 0x100 : 0) | (k.mirror >> 30 & 1 ? 0x200 : 0));
    expect_entries(w, {{k.tile, uint16_t(0x45 | flip)}}, 0, position(0, 0));
    w.regs[4] = 0;
    w.regs[9] = DEFINITION + 6;
    expect_call(b, Kr_032652, c, w);
  }
}

TEST_F(Composer, AFrameThatDoesNotFitAboveTheLimitIsSkippedWhole) {
  // Four tiles, 8 bytes: 64 bytes of room needed.
  const struct {
    uint32_t limit;
    bool drawn;
  } cases[] = {{OUT - 64, true}, {OUT - 63, false}};
  // Ending exactly on the limit is allowed, since the difference is then 0. One byte less room
  // makes it -1, and the frame is skipped with no memory changed and A0 where it was.
  for (const auto &k : cases) {
    SCOPED_TRACE(k.limit);
    RoutineBoard fresh;
    place_block(fresh, FRAME, 6, 4);
    place_definition(fresh, DEFINITION, 0, 0, FRAME);
    fresh.poke32(LIMIT, k.limit);
    tvn_ctx_t c = fresh.context(0x032652);
    c.a[0] = OUT;
    c.a[1] = DEFINITION;
    CallResult r = fresh.call(Kr_032652, c);
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(uint16_t(c.d[0]), uint16_t(OUT - 64 - k.limit));
    EXPECT_EQ(c.a[0], k.drawn ? OUT - 64 : OUT);
    EXPECT_EQ(r.changed.empty(), !k.drawn);
  }
}

TEST_F(Composer, BlockKindsPastTwentyFourGiveUpOnlyWhenTheyFit) {
  place_block(b, FRAME, 25, 4);
  place_definition(b, DEFINITION, 0, 0, FRAME);
  tvn_ctx_t c = entry(0x032652);
  // The fitting frame reaches the choice of shape, where kinds stop at 24, and returns -1. With
  // the limit raised to OUT the room test fails first, so the same bad kind is never looked at and
  // the call completes.
  EXPECT_EQ(b.call(Kr_032652, c).rc, -1);
  b.poke32(LIMIT, OUT);
  c = entry(0x032652);
  EXPECT_EQ(b.call(Kr_032652, c).rc, 0);
  EXPECT_EQ(c.a[0], OUT);
}

TEST_F(Composer, ZoomedOffsetsComeFromTheZoomRow) {
  // Row 9 holds 3 k + 9: an offset of -3 moves by -18, +2 by 15.
  place_row(b, 9);
  place_block(b, FRAME, 0, 1);
  place_definition(b, DEFINITION, -3, 2, FRAME);
  tvn_ctx_t c = entry(0x032686);
  // Only the low byte, 9, is the zoom. It is copied over the 0x77 to give 0x0909, while the upper
  // half 0xABCD stays.
  c.d[4] = 0xABCD7709;
  Want w = drawn(c, 2);
  w.regs[0] = uint16_t(w.regs[0]);  // D0 = 64 z before the room test
  expect_entries(w, {{tile(0), 0x45}}, 0x0909, position(-18, 15));
  w.regs[4] = 0xABCD0909;
  w.regs[9] = DEFINITION + 6;
  w.regs[10] = ROWS + 64 * 9;
  expect_call(b, Kr_032686, c, w);
}

TEST_F(Composer, SeparateZoomsTakeTheLowByteFirstAndTheHighByteSecond) {
  place_row(b, 4);
  place_row(b, 7);
  place_block(b, FRAME, 0, 1);
  place_definition(b, DEFINITION, 1, -1, FRAME);
  tvn_ctx_t c = entry(0x0326E4);
  // Low byte 4 picks the row for the first offset and high byte 7 the row for the second. Word 1
  // of those rows is 3 + 4 = 7 and 3 + 7 = 10, the latter subtracted because its offset is -1.
  c.d[4] = 0x00000704;
  Want w = drawn(c, 2);
  w.regs[0] = uint16_t(w.regs[0]);
  expect_entries(w, {{tile(0), 0x45}}, 0x0704, position(3 + 4, -(3 + 7)));
  w.regs[9] = DEFINITION + 6;
  w.regs[10] = ROWS + 64 * 4;
  w.regs[11] = ROWS + 64 * 7;
  expect_call(b, Kr_0326E4, c, w);
}

TEST_F(Composer, AnOffsetOfMinusThreeWithTwentyInTheRowMovesBackTwentyPixels) {
  // Word 3 of row 2 lies 6 bytes in. The row gives distances for positive offsets, so -3 looks up
  // word 3 and then negates it.
  b.rom16(ROWS + 64 * 2 + 6, 20);
  place_block(b, FRAME, 0, 1);
  place_definition(b, DEFINITION, -3, 0, FRAME);
  tvn_ctx_t c = entry(0x032696);
  // This entry point takes a row already chosen, so the caller must supply it in A2.
  c.a[2] = ROWS + 64 * 2;
  b.call(Kr_032696, c);
  EXPECT_EQ(c.d[1] >> 16, uint32_t((Y - 20) & 0xFFF));
}

// The one-frame routines pick frame D6 of the list after the offsets and
// leave A1 at the list.
TEST_F(Composer, OneFrameRoutinesPickFrameD6AndCoverTheirOwnFrames) {
  const struct {
    const char *what;
    tvn_native_fn fn;
    uint32_t addr;
    unsigned kind;  // block kind, 99: a run of two
    uint32_t mirror;
    bool native;
  } cases[] = {
      {"one frame: 2 x 2", Kr_032446, 0x032446, 6, 0, true},
      {"one frame: kind 0", Kr_032446, 0x032446, 0, 0, false},
      {"one frame: a run", Kr_032446, 0x032446, 99, 0, false},
      {"one frame: mirrored", Kr_032446, 0x032446, 6, 1u << 30, false},
      {"separate zooms: kind 0", Kr_0324DC, 0x0324DC, 0, 0, true},
      {"separate zooms: a run", Kr_0324DC, 0x0324DC, 99, 0, true},
      {"separate zooms: kind 11", Kr_0324DC, 0x0324DC, 11, 0, false},
      {"separate zooms: mirrored", Kr_0324DC, 0x0324DC, 0, 1u << 31, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard fresh;
    fresh.poke32(LIMIT, 0x608100);
    if (k.kind == 99)
      place_runs(fresh, FRAME, 1, 2, 2);
    else
      place_block(fresh, FRAME, k.kind, 6);
    fresh.rom8(DEFINITION, 1);
    fresh.rom8(DEFINITION + 1, 1);
    // Frame 2 is the one real pointer. A wrong index would follow 0x00EEEEEE and not draw tile(0).
    for (uint32_t f = 0; f < 4; f++) fresh.rom32(DEFINITION + 2 + 4 * f, f == 2 ? k.mirror | FRAME : 0x00EEEEEE);
    tvn_ctx_t c = fresh.context(k.addr);
    c.a[0] = OUT;
    c.a[1] = DEFINITION;
    // The upper half is filled to show that the frame number is taken from the low word alone.
    c.d[6] = 0xFFFF0002;
    c.d[4] = 0;
    CallResult r = fresh.call(k.fn, c);
    EXPECT_EQ(r.rc, k.native ? 0 : -1);
    // After a give-up the registers and sprite memory are not checked.
    if (!k.native) continue;
    EXPECT_EQ(c.a[1], DEFINITION + 2);
    EXPECT_LT(c.a[0], OUT);
    EXPECT_EQ(fresh.peek16(c.a[0]), tile(0));
  }
}

// The frame-table routines add the table's word for frame D6 to A1 first.
TEST_F(Composer, FrameTableRoutinesFindTheDefinitionThroughTheTable) {
  constexpr uint32_t ELSEWHERE = DEFINITION - 0x40;
  // The table word is signed: 0xFFC0 must move A1 back by 0x40, not forward by 0xFFC0.
  b.rom16(FRAME_TABLE + 2 * 5, uint16_t(-0x40));
  place_block(b, FRAME, 0, 1);
  place_definition(b, ELSEWHERE, 0, 0, FRAME);
  // 0x03257E: the row offset keeps D0.w's high byte, here 0x01: row 0x100 + 2.
  constexpr uint32_t ROW = ROWS + 64 * 0x102;
  for (uint32_t row : {ROW, ROWS + 64 * 2, ROWS + 64 * 0x55}) b.rom16(row, 0);  // offset 0 stays 0
  tvn_ctx_t c = entry(0x03257E);
  c.d[6] = 5;
  c.d[4] = 0x5502;
  // Only D0's low byte is replaced by the zoom, so 0x0177 becomes 0x0102 and the row offset 0x102
  // * 64 = 0x4080. The 0x1234 above it survives into the final D0.
  c.d[0] = 0x12340177;
  Want w = drawn(c, 2);
  expect_entries(w, {{tile(0), 0x45}}, 0x0202, position(0, 0));
  // This routine spreads the low zoom byte over both, so 0x5502 becomes 0x0202; the one tested
  // below keeps 0x5502 as two separate zooms.
  w.regs[4] = 0x0202;
  w.regs[9] = ELSEWHERE + 6;
  w.regs[10] = ROW;
  expect_call(b, Kr_03257E, c, w);

  c = entry(0x0325E4);
  c.d[6] = 5;
  c.d[4] = 0x5502;
  w = drawn(c, 2);
  expect_entries(w, {{tile(0), 0x45}}, 0x5502, position(0, 0));
  w.regs[9] = ELSEWHERE + 6;
  w.scratch_regs = {10, 11};  // the rows
  expect_call(b, Kr_0325E4, c, w);
}

// Kinds 6, 11 and 12 complete here, while 7, 13 and a mirrored kind 6 return -1. A table word of 0
// and frame 0 leave A1 at DEFINITION, so the shape alone decides the result.
TEST_F(Composer, TheZoomedFrameTableRoutineLeavesMirrorsAndLargeBlocksToTheInterpreter) {
  const struct {
    unsigned kind;
    uint32_t mirror;
    int rc;
  } cases[] = {{11, 0, 0}, {12, 0, 0}, {6, 0, 0}, {7, 0, -1}, {13, 0, -1}, {6, 1u << 31, -1}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.kind);
    RoutineBoard fresh;
    fresh.poke32(LIMIT, 0x608100);
    place_block(fresh, FRAME, k.kind, 9);
    place_definition(fresh, DEFINITION, 0, 0, k.mirror | FRAME);
    fresh.rom16(FRAME_TABLE, 0);
    tvn_ctx_t c = fresh.context(0x03257E);
    c.a[0] = OUT;
    c.a[1] = DEFINITION;
    c.d[6] = 0;
    c.d[0] = 0;
    EXPECT_EQ(fresh.call(Kr_03257E, c).rc, k.rc);
  }
}

// A group: its count word and each definition's return address on the
// stack, every definition at the same position, A1 past the last.
TEST_F(Composer, GroupsDrawEachDefinitionInTurn) {
  place_block(b, FRAME, 0, 1);
  place_block(b, FRAME + 0x10, 0, 1);
  // Gives the second frame a tile of its own, so the two entries can be told apart.
  b.rom16(FRAME + 0x12, 0x4444);
  // The count word holds one less than the number of definitions, so 1 means two.
  b.rom16(DEFINITION, 1);
  place_definition(b, DEFINITION + 2, 0, 0, FRAME);
  place_definition(b, DEFINITION + 8, 1, 0, FRAME + 0x10);
  tvn_ctx_t c = entry(0x0323F6);
  Want w = drawn(c, 2);
  // The second frame is tested from where the first one ended, so the room left is 0x8400 - 0x20 -
  // 0x8100 = 0x2E0.
  w.regs[0] = low_word(c.d[0], uint16_t(OUT - 16 - 16 - 0x8100));  // the second room test
  const struct {
    uint32_t at;
    uint16_t tile;
    uint32_t pos;
  } drawn_entries[] = {{OUT - 16, tile(0), position(0, 0)}, {OUT - 32, 0x4444, position(8, 0)}};
  for (const auto &e : drawn_entries) {
    put16(w.writes, e.at, e.tile);
    put16(w.writes, e.at + 2, 0);
    put32(w.writes, e.at + 4, e.pos);
    put16(w.writes, e.at + 8, 0x45);
  }
  w.regs[1] = position(8, 0);
  w.regs[4] = 0;
  w.regs[8] = OUT - 32;
  // Two count bytes and two definitions of 6 bytes make 14.
  w.regs[9] = DEFINITION + 14;
  // The counter kept on the stack goes from 1 through 0 to -1, and its last value stays in memory
  // below the stack pointer.
  put16(w.writes, c.a[7] - 2, 0xFFFF);
  put32(w.writes, c.a[7] - 6, 0x323FC);
  expect_call(b, Kr_0323F6, c, w);
}

TEST_F(Composer, AGroupPassesUpTheGiveUpOfADefinition) {
  place_block(b, FRAME, 0, 1);
  place_block(b, FRAME + 0x10, 30, 1);
  b.rom16(DEFINITION, 1);
  place_definition(b, DEFINITION + 2, 0, 0, FRAME);
  place_definition(b, DEFINITION + 8, 0, 0, FRAME + 0x10);
  // The first definition can be drawn and the second has kind 30, so -1 must come back even after
  // part of the group has completed.
  tvn_ctx_t c = entry(0x032404);
  c.d[4] = 3;
  EXPECT_EQ(b.call(Kr_032404, c).rc, -1);
}

}  // namespace
