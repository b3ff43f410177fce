// The start-up screen: playfield and line-RAM set-up, the layer enable bits,
// the boot palette and the fixed colours, the font upload and copy helpers
// and the sprite bank headers. Each case checks every byte a call changes,
// every register and pc.
#include <gtest/gtest.h>

#include "native/kr_helpers.h"
#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// Builds, for each video set-up routine, a board with known ROM, RAM and registers, then a Want
// holding the bytes, registers and stack words it must leave, and hands both to expect_call.
// Helpers such as filled_column, reset_line_effects and line_ram_set_up write the expected result
// into a shared byte map, where a later write replaces an earlier one. They must therefore run in
// the order of the routine's own steps. WholeVideoSetUp chains them, so a change in one helper
// moves the expectations of several cases.
constexpr uint32_t SCREEN_FLIP = 0x4022AF;
// Distance in bytes from a line-RAM column to its copy: the column at 0x620400 is repeated at
// 0x620C00.
constexpr uint32_t COPY = 0x800;

// The line word of line n in the column at column.
constexpr uint32_t line(uint32_t column, uint32_t n) { return column + 2 * n; }

// Both ends are included, so first equal to last writes one line.
void put_lines(Bytes &w, uint32_t column, uint32_t first, uint32_t last, uint16_t v) {
  for (uint32_t n = first; n <= last; n++) put16(w, line(column, n), v);
}

// A column and its copy as the column fill leaves them.
void filled_column(Bytes &w, uint32_t column, uint16_t v, bool flip) {
  for (uint32_t c : {column, column + COPY}) {
    put_lines(w, c, 0, 255, 0);
    put_lines(w, c, flip ? 1 : 31, flip ? 224 : 254, v);
  }
}

// ---- Line-RAM columns and playfields ------------------------------------------

TEST(VideoInit, ColumnFillShowsTheVisibleLines) {
  // Both orientations run because the flip byte moves the visible window, not its height.
  for (bool flip : {false, true}) {
    SCOPED_TRACE(flip ? "flipped" : "upright");
    RoutineBoard b;
    b.poke8(SCREEN_FLIP, flip ? 0x01 : 0x00);
    tvn_ctx_t c = b.context(0);
    c.a[0] = 0x620400;
    // The upper half 0x1234 must not reach line RAM: the fill stores the low word 0xABCD.
    c.d[0] = 0x1234ABCD;
    Want w;
    filled_column(w.writes, 0x620400, 0xABCD, flip);
    // D1 counts down as a word and ends at 0xFFFF with its upper half kept. A0 ends 512 bytes on,
    // past the 256 line words of the column itself and not past the copy.
    w.regs = {{1, low_word(c.d[1], 0xFFFF)}, {8, 0x620600}};
    expect_call(b, Kr_0027DE, c, w);
    // Read back by fixed line numbers, so an error in the range that filled_column assumes would
    // not go unseen on the upright screen.
    if (!flip)  // lines 0..30 and 255 stay 0 in both copies
      for (uint32_t c0 : {0x620400u, 0x620C00u}) {
        EXPECT_EQ(b.peek16(line(c0, 30)), 0);
        EXPECT_EQ(b.peek16(line(c0, 31)), 0xABCD);
        EXPECT_EQ(b.peek16(line(c0, 254)), 0xABCD);
        EXPECT_EQ(b.peek16(line(c0, 255)), 0);
      }
  }
}

// Each routine zeroes an 8 KB playfield and then fills one or two columns. The register results
// come from the last fill, so the order within fills matters.
TEST(VideoInit, PlayfieldClears) {
  struct Fill {
    uint32_t column;
    uint16_t value;
  };
  struct Case {
    tvn_native_fn fn;
    uint32_t playfield;
    uint32_t stack_word;  // the return address last pushed below the entry A7
    std::vector<Fill> fills;
    bool flip;
  } cases[] = {
      {Kr_0026AA, 0x610000, 0x0026BA, {{0x62A000, 0x3F}}, false},
      {Kr_0026C8, 0x612000, 0x0026D8, {{0x62A200, 0x3F}}, true},
      {Kr_0026E6, 0x614000, 0x002704, {{0x62A400, 0x3F}, {0x624400, 0}}, false},
      {Kr_002710, 0x616000, 0x00272E, {{0x62A600, 0x3F}, {0x624600, 0}}, true},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "playfield " << k.playfield);
    RoutineBoard b;
    // 0xFF here, 0x01 and 0x80 in other cases: the tests take more than one nonzero byte as
    // flipped.
    b.poke8(SCREEN_FLIP, k.flip ? 0xFF : 0x00);
    tvn_ctx_t c = b.context(0);
    Want w;
    for (uint32_t a = k.playfield; a < k.playfield + 0x2000; a++) w.writes[a] = 0;
    for (const Fill &f : k.fills) filled_column(w.writes, f.column, f.value, k.flip);
    // With two fills both calls push into the same slot, so the second return address is the one
    // that remains.
    put32(w.writes, c.a[7] - 4, k.stack_word);
    // D0 keeps its upper half, while D1 is expected as a whole long, upper half zero. For
    // playfield 0x614000 the last column is 0x624400, so A0 ends at 0x624600.
    w.regs = {{0, low_word(c.d[0], k.fills.back().value)}, {1, 0x0000FFFF}, {8, k.fills.back().column + 512}};
    expect_call(b, k.fn, c, w);
  }
}

TEST(VideoInit, ScrollShadowsReset) {
  RoutineBoard b;
  tvn_ctx_t c = b.context(0);
  Want w;
  // 36 bytes are zeroed, and the four words straight after them get 0x0080 instead of 0.
  for (uint32_t a = 0x4000A8; a < 0x4000CC; a++) w.writes[a] = 0;
  for (uint32_t a = 0x4000CC; a < 0x4000D4; a += 2) put16(w.writes, a, 0x0080);
  w.regs = {{0, 0}};
  expect_call(b, Kr_0028D0, c, w);
}

// ---- Layer enable bits ---------------------------------------------------------

TEST(VideoInit, LayerEnableBits) {
  // The five shadow words whose layer bit is 0x2000. The word at 0x4000DE is apart because its bit
  // is 0x0200.
  constexpr uint32_t ALL[] = {0x4000E2, 0x4000E4, 0x4000E6, 0x4000E8, 0x4000DC};
  struct Case {
    const char *name;
    tvn_native_fn fn;
    uint16_t before;                        // every control shadow word
    std::vector<std::pair<uint32_t, uint16_t>> after;  // the words that change
    // An int, so that a mask such as 0xFDFF stays positive and cannot be taken for the -1 marker.
    int d0;                                 // D0.w left, -1: kept
  };
  // The last two rows are completed by index below, so a row inserted before them must shift the 4
  // and 5 there as well.
  std::vector<Case> cases = {
      {"one layer on", Kr_00283C, 0x1234, {{0x4000E6, 0x3234}}, -1},
      {"one layer on, already on", Kr_00283C, 0x2000, {}, -1},
      {"one layer off", Kr_00286C, 0xFFFF, {{0x4000E6, 0xDFFF}}, -1},
      {"0x4000DE off", Kr_002884, 0xFFFF, {{0x4000DE, 0xFDFF}}, -1},
      {"all on", Kr_00288C, 0x0055, {}, 0x0200},
      {"all off", Kr_0028AE, 0xFFFF, {}, 0xFDFF},
  };
  for (uint32_t a : ALL) {
    // 0x0055 with bit 0x2000 set is 0x2055, and 0xFFFF with it cleared is 0xDFFF. The other bits
    // of each word must survive.
    cases[4].after.push_back({a, 0x2055});
    cases[5].after.push_back({a, 0xDFFF});
  }
  cases[4].after.push_back({0x4000DE, 0x0255});
  cases[5].after.push_back({0x4000DE, 0xFDFF});
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    RoutineBoard b;
    // Every word from 0x4000D4 to 0x4000E8 starts with the same value, so a change to a
    // neighbouring shadow shows up as an unexpected write.
    for (uint32_t a = 0x4000D4; a <= 0x4000E8; a += 2) b.poke16(a, k.before);
    tvn_ctx_t c = b.context(0);
    Want w;
    for (const auto &[a, v] : k.after) put16(w.writes, a, v);
    // The two all-layer routines leave their last mask in D0.w: 0x0200 to set the bit, 0xFDFF to
    // clear it.
    if (k.d0 >= 0) w.regs[0] = low_word(c.d[0], uint16_t(k.d0));
    expect_call(b, k.fn, c, w);
  }
}

// ---- Fills and copies ------------------------------------------------------------

TEST(VideoInit, ThirtyTwoWordsAndTheirCopy) {
  RoutineBoard b;
  tvn_ctx_t c = b.context(0x00055A);
  c.a[1] = 0x625100;
  c.d[1] = 0x55667788;
  Want w;
  for (uint32_t n = 0; n < 32; n++) {
    put16(w.writes, 0x625100 + 2 * n, 0x7788);
    put16(w.writes, 0x625900 + 2 * n, 0x7788);
  }
  // The word counter in D2 runs out to 0xFFFF, and A1 moves 32 x 2 = 0x40 bytes, through the first
  // block and not its copy.
  w.regs = {{2, low_word(c.d[2], 0xFFFF)}, {9, 0x625140}};
  expect_call(b, Kr_00055A, c, w);
}

TEST(VideoInit, LongCopyReturnsThroughA0) {
  // D0.w is the count less one: 0 copies one long and 5 copies six, 24 bytes.
  for (uint16_t last : {uint16_t(0), uint16_t(5)}) {
    SCOPED_TRACE(testing::Message() << "D0.w " << last);
    RoutineBoard b;
    // Eight longs are placed although at most six are copied, so a copy that ran on would bring
    // over nonzero data.
    for (uint32_t n = 0; n < 8; n++) b.rom32(0x012000 + 4 * n, 0x11000000u * (n + 1) + n);
    tvn_ctx_t c = b.context(0x000820);
    c.a[1] = 0x440100;
    c.a[2] = 0x012000;
    c.d[0] = 0xABCD0000u | last;
    Want w;
    for (uint32_t n = 0; n <= last; n++) put32(w.writes, 0x440100 + 4 * n, 0x11000000u * (n + 1) + n);
    uint32_t copied = 4 * (uint32_t(last) + 1);
    // A0 holds the return address the routine went back through. D0 ends with 0xFFFF in its low
    // word and 0xABCD still above it.
    w.regs = {{0, 0xABCDFFFF}, {8, SENTINEL_RETURN}, {9, 0x440100 + copied}, {10, 0x012000 + copied}};
    expect_call(b, Kr_000820, c, w);
  }
}

TEST(VideoInit, FontUpload) {
  RoutineBoard b;
  // The multiplier is odd, so the 2048 longs all differ, even after the product wraps, and a
  // misplaced one is noticed.
  for (uint32_t n = 0; n < 2048; n++) b.rom32(0x0D857C + 4 * n, n * 0x01010101u + 0x10203);
  tvn_ctx_t c = b.context(0x000824);
  Want w;
  for (uint32_t n = 0; n < 2048; n++) put32(w.writes, 0x61E000 + 4 * n, n * 0x01010101u + 0x10203);
  // 2048 longs are 0x2000 bytes, which puts A1 at 0x61E000 + 0x2000 and A2 at 0x0D857C + 0x2000.
  w.regs = {{0, low_word(c.d[0], 0xFFFF)}, {8, SENTINEL_RETURN}, {9, 0x620000}, {10, 0x0DA57C}};
  expect_call(b, Kr_000824, c, w);
}

// ---- Colours ---------------------------------------------------------------------

constexpr uint32_t RED = 0x0006A0, GREEN = 0x000720, BLUE = 0x0007A0;

// Component tables whose entries differ in every position, so that a wrong
// component or index shows in the sum.
void place_colour_tables(RoutineBoard &b) {
  // Red fills the top byte, green the next and blue the low two. The largest, 0x20, 0x22 and 0x26
  // in their bytes, never carry into each other.
  for (uint32_t i = 0; i < 32; i++) {
    b.rom32(RED + 4 * i, 0x01000000u * (i + 1));
    b.rom32(GREEN + 4 * i, 0x00010000u * (i + 3));
    b.rom32(BLUE + 4 * i, 0x00000100u * (i + 7) + i);
  }
}

// The palette entry expected from the tables above. Bit 15 of the colour is ignored: 0x8421 has
// red, green and blue 1, giving 0x02000000 + 0x00040000 + 0x00000801 = 0x02040801.
uint32_t entry_of(uint16_t colour) {
  uint32_t r = colour >> 10 & 31, g = colour >> 5 & 31, bl = colour & 31;
  return 0x01000000u * (r + 1) + 0x00010000u * (g + 3) + 0x00000100u * (bl + 7) + bl;
}

TEST(VideoInit, ColourWordToPaletteEntry) {
  for (uint16_t colour : {uint16_t(0x0000), uint16_t(0x7FFF), uint16_t(0x1234), uint16_t(0x8421)}) {
    SCOPED_TRACE(testing::Message() << std::hex << colour);
    RoutineBoard b;
    place_colour_tables(b);
    b.rom16(0x030000, colour);
    tvn_ctx_t c = b.context(0x000672);
    c.a[0] = 0x440204;
    c.a[1] = 0x030000;
    Want w;
    put32(w.writes, 0x440204, entry_of(colour));
    // D1 and D2 keep the green and blue indices in their low words. A0 moves on by one long and A1
    // by one word, which lets a caller convert a run of colours by repeated calls.
    w.regs = {{0, entry_of(colour)},
              {1, low_word(c.d[1], colour >> 5 & 31)},
              {2, low_word(c.d[2], colour & 31)},
              {8, 0x440208},
              {9, 0x030002}};
    expect_call(b, Kr_000672, c, w);
  }
}

// The odd multiplier keeps all the words used here distinct, so a skipped or repeated source word
// changes the result.
uint16_t colour_at(uint32_t n) { return uint16_t(n * 0x2F1B + 0x0421); }

TEST(VideoInit, BootPaletteConvertsEveryColour) {
  constexpr uint32_t COLOURS = 4928;
  RoutineBoard b;
  place_colour_tables(b);
  for (uint32_t n = 0; n < COLOURS; n++) b.rom16(0x0B2192 + 2 * n, colour_at(n));
  tvn_ctx_t c = b.context(0x000656);
  Want w;
  for (uint32_t n = 0; n < COLOURS; n++) put32(w.writes, 0x440000 + 4 * n, entry_of(colour_at(n)));
  // The conversion helper is called once per colour from one place, so this slot ends with that
  // same return address.
  put32(w.writes, c.a[7] - 4, 0x00066C);
  uint16_t last = colour_at(COLOURS - 1);
  w.regs = {{0, entry_of(last)},
            {1, low_word(c.d[1], last >> 5 & 31)},
            {2, low_word(c.d[2], last & 31)},
            {8, 0x440000 + 4 * COLOURS},
            {9, 0x0B4812},
            {10, 0x0B4812}};
  expect_call(b, Kr_000656, c, w);
}

TEST(VideoInit, FixedColourBlocksKeepTheRegisters) {
  struct Block {
    uint32_t colours, entries;
  } blocks[] = {{0x005B82, 0x440044}, {0x005BA0, 0x440084}, {0x005BBE, 0x4400C4}};
  RoutineBoard b;
  place_colour_tables(b);
  tvn_ctx_t c = b.context(0x005B42);
  Want w;
  // Runs on through all three blocks, giving each its own colours so that swapped blocks would
  // fail.
  uint32_t n = 0;
  for (const Block &k : blocks)
    for (uint32_t i = 0; i < 15; i++, n++) {
      b.rom16(k.colours + 2 * i, colour_at(n));
      put32(w.writes, k.entries + 4 * i, entry_of(colour_at(n)));
    }
  uint32_t s = c.a[7];
  const uint32_t saved[] = {c.d[0], c.d[1], c.d[2], c.d[7], c.a[0], c.a[1]};
  // The six saved registers lie in ascending order from 24 bytes below the entry A7, D0 lowest. No
  // register change is listed in the Want, so all must come back.
  for (uint32_t i = 0; i < 6; i++) put32(w.writes, s - 24 + 4 * i, saved[i]);
  put32(w.writes, s - 28, 0x005B70);  // the third block's return
  put32(w.writes, s - 32, 0x005B7C);
  expect_call(b, Kr_005B42, c, w);
}

// ---- Sprite bank headers -----------------------------------------------------------

TEST(VideoInit, SpriteBankHeaders) {
  struct Case {
    uint8_t flip;
    // Flipping adds 0x2000 to both control words and changes both offsets. The second bank's
    // control word differs from the first's by bit 0.
    uint16_t control0, control1, offset_x, offset_y;
  } cases[] = {{0x00, 0x0100, 0x0101, 0xA0CE, 0x008F}, {0x80, 0x2100, 0x2101, 0xA132, 0x0071}};
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << "flip byte " << int(k.flip));
    RoutineBoard b;
    b.poke8(SCREEN_FLIP, k.flip);
    tvn_ctx_t c = b.context(0x00083E);
    Want w;
    for (uint32_t bank : {0x600000u, 0x608000u}) {
      put16(w.writes, bank + 0x02, 0xFFFF);
      put16(w.writes, bank + 0x04, 0x07FF);
      put16(w.writes, bank + 0x06, 0x8000);
      put16(w.writes, bank + 0x0A, bank == 0x600000 ? k.control0 : k.control1);
      put16(w.writes, bank + 0x14, k.offset_x);
      put16(w.writes, bank + 0x16, k.offset_y);
      put16(w.writes, bank + 0x24, 0x5000);
      put16(w.writes, bank + 0x26, 0x0000);
    }
    put32(w.writes, 0x400008, 0x608000);
    w.writes[0x40000C] = 0;
    w.writes[0x40000D] = 1;
    w.regs = {{8, 0x608000}};
    w.scratch_regs = {0, 1, 6, 7};  // scratch the flip chose
    expect_call(b, Kr_00083E, c, w);
  }
}

// ---- Line RAM set-up and the whole video set-up ------------------------------------

// The line-effect variables after their reset, and the line pointers that
// the selection then makes: the double-buffer byte toggled to 0xFF, no
// alternate columns, no raster tables.
void reset_line_effects(Bytes &w, bool flip) {
  for (uint32_t a = 0x402330; a < 0x402334; a++) w[a] = 0;
  // Written after the loop that zeroes these four bytes, since the loop would otherwise undo it.
  w[0x402332] = 0xFF;
  for (uint32_t a = 0x402334; a <= 0x402338; a += 2) put16(w, a, 0x0F00);
  put16(w, 0x402364, 0);
  put16(w, 0x402366, 0);
  for (uint32_t a = 0x402368; a <= 0x40236E; a += 2) put16(w, a, 0x003F);
  for (uint32_t a = 0x4000CC; a <= 0x4000D2; a += 2) put16(w, a, 0x0080);
  // Byte offset of the first visible line: 2 x 31 = 0x3E upright, 2 x 1 = 0x02 flipped.
  uint32_t first = flip ? 0x02 : 0x3E;
  const uint32_t pointers[] = {0x624400, 0x624600, 0x62A000, 0x62A200, 0x62A400,
                               0x62A600, 0x628000, 0x628200, 0x628400, 0x628600};
  // Ten longs from 0x40233C end at 0x402364, right where the two zero words begin.
  for (uint32_t n = 0; n < 10; n++) put32(w, 0x40233C + 4 * n, pointers[n] + first);
}

// The registers the pointer selection leaves: D5 the first visible line's
// offset, D6.b the third flag byte, A0-A3 the last four pointers.
void selected_pointers(Want &w, const tvn_ctx_t &c, bool flip) {
  uint32_t first = flip ? 0x02 : 0x3E;
  w.regs[5] = first;
  w.regs[6] = low_byte(c.d[6], 0x0F);
  for (uint32_t n = 0; n < 4; n++) w.regs[8 + int(n)] = 0x628000 + 0x200 * n + first;
}

// The set-up data in ROM: the eight bytes run straight into the words, at 0x000A34 + 8 = 0x000A3C.
struct LineSetup {
  uint8_t bytes[8];   // ROM 0x000A34..
  uint16_t words[32];  // ROM 0x000A3C..
};

LineSetup line_setup(bool small) {
  LineSetup s{};
  // Small bytes run from 1 to 15 and stay within the low four bits. The others run from 0x35 to
  // 0xA5 and reach bits that carry over from one column to the next.
  for (uint32_t k = 0; k < 8; k++) s.bytes[k] = uint8_t(small ? 2 * k + 1 : 0x10 * k + 0x35);
  // The low byte is n itself, so the 32 words all differ.
  for (uint32_t n = 0; n < 32; n++) s.words[n] = uint16_t(0x1100 * (n % 7) + n);
  return s;
}

void place_line_setup(RoutineBoard &b, const LineSetup &s) {
  for (uint32_t k = 0; k < 8; k++) b.rom8(0x000A34 + k, s.bytes[k]);
  for (uint32_t n = 0; n < 32; n++) b.rom16(0x000A3C + 2 * n, s.words[n]);
}

// Line RAM and the control shadows as the line RAM set-up leaves them.
void line_ram_set_up(Bytes &w, const LineSetup &s, bool flip) {
  // Each column starts from the end of the one before plus 0x400. With bytes 0x35 and 0x45 the
  // first band is 0x1035 and ends as 0x103F; the next base is 0x1430, its band 0x1430 | 0x45 =
  // 0x1475, so the bits of earlier bytes accumulate.
  uint16_t start = 0x100F, base = 0x1000;
  for (uint32_t k = 0; k < 8; k++) {
    uint32_t column = 0x620000 + 0x200 * k;
    uint16_t band = uint16_t(base | s.bytes[k]), end = uint16_t(band | 0x0F);
    if (flip) {
      put_lines(w, column, 0, 0, start);
      put_lines(w, column, 1, 223, band);
      put_lines(w, column, 224, 255, end);
    } else {
      put_lines(w, column, 0, 31, start);
      put_lines(w, column, 32, 254, band);
      put_lines(w, column, 255, 255, end);
    }
    start = uint16_t(end + 0x400);
    base = uint16_t(start & 0xFFF0);
  }
  // Eight groups of four columns, each with its copy. Just the visible lines are written; group 6,
  // column 1 is 0x62A200 and takes word 25. Lines outside keep what earlier steps left.
  for (uint32_t g = 0; g < 8; g++)
    for (uint32_t k = 0; k < 4; k++)
      for (uint32_t copy : {0u, COPY})
        put_lines(w, 0x624000 + 0x1000 * g + 0x200 * k + copy, flip ? 1 : 31, flip ? 224 : 254, s.words[4 * g + k]);
  w[0x4000EC] = 0;
  w[0x4000ED] = 0;
  // These shadows read the same ROM words that fill the columns: 0x000A4C is word 8. The word at
  // 0x000A4E goes to two shadows.
  const std::pair<uint32_t, uint32_t> controls[] = {
      {0x4000D4, 0x000A4C}, {0x4000D6, 0x000A4E}, {0x4000EA, 0x000A4E}, {0x4000D8, 0x000A50},
      {0x4000DA, 0x000A52}, {0x4000DC, 0x000A56}, {0x4000DE, 0x000A58}, {0x4000E0, 0x000A5A},
      {0x4000E2, 0x000A74}, {0x4000E4, 0x000A76}, {0x4000E6, 0x000A78}, {0x4000E8, 0x000A7A}};
  for (const auto &[shadow, rom] : controls) put16(w, shadow, s.words[(rom - 0x000A3C) / 2]);
  reset_line_effects(w, flip);
  put16(w, flip ? 0x6261FE : 0x626000, 0x0800);
}

TEST(VideoInit, LineRamSetUp) {
  for (bool flip : {false, true})
    for (bool small : {true, false}) {
      SCOPED_TRACE(testing::Message() << (flip ? "flipped" : "upright") << (small ? ", set-up bytes below 0x10" : ""));
      RoutineBoard b;
      LineSetup s = line_setup(small);
      place_line_setup(b, s);
      b.poke8(SCREEN_FLIP, flip ? 1 : 0);
      b.poke8(0x402333, 0x00);
      tvn_ctx_t c = b.context(0x0008D6);
      Want w;
      line_ram_set_up(w.writes, s, flip);
      put32(w.writes, c.a[7] - 4, 0x000A18);
      selected_pointers(w, c, flip);
      w.regs[12] = SENTINEL_RETURN;  // A4: the return address it went back through
      expect_call(b, Kr_0008D6, c, w);
      // A check on fixed sums, apart from line_ram_set_up. Adding the byte equals the OR only
      // while it is below 0x10, and the line numbers are those of the upright screen.
      if (small && !flip)  // the priority columns as the bytes below 0x10 give them
        for (uint32_t k = 0; k < 8; k++) {
          uint32_t column = 0x620000 + 0x200 * k;
          EXPECT_EQ(b.peek16(line(column, 0)), 0x100F + 0x400 * k);
          EXPECT_EQ(b.peek16(line(column, 31)), 0x100F + 0x400 * k);
          EXPECT_EQ(b.peek16(line(column, 32)), 0x1000 + 0x400 * k + s.bytes[k]);
          EXPECT_EQ(b.peek16(line(column, 254)), 0x1000 + 0x400 * k + s.bytes[k]);
        }
    }
}

// The whole set-up, upright and flipped, from RAM that holds leftovers
// everywhere: every byte it leaves, in the order its steps write them.
TEST(VideoInit, WholeVideoSetUp) {
  for (bool flip : {false, true}) {
    SCOPED_TRACE(flip ? "flipped" : "upright");
    RoutineBoard b;
    LineSetup s = line_setup(false);
    place_line_setup(b, s);
    // Twenty distinct words, ten for each orientation.
    for (uint32_t n = 0; n < 20; n++) b.rom16(0x000D76 + 2 * n, uint16_t(0x0101 * n + 0x0200));  // register bases
    for (uint32_t n = 0; n < 15; n++) b.rom32(0x000D3A + 4 * n, 0x00AA0000u + n);
    for (uint32_t n = 0; n < 2048; n++) b.rom32(0x0D857C + 4 * n, 0xF0000000u + n);
    b.poke8(SCREEN_FLIP, flip ? 1 : 0);
    tvn_ctx_t c = b.context(0x000D06);
    const uint32_t sp = c.a[7];
    Want w;
    // Steps below overwrite each other in this map, so their order is part of the expectation.
    Bytes &x = w.writes;
    // Screen clear: playfields with their columns, text, line effects, scroll.
    const std::pair<uint32_t, uint32_t> shown[] = {{0x610000, 0x62A000}, {0x612000, 0x62A200}, {0x614000, 0x62A400}, {0x616000, 0x62A600}};
    for (const auto &[playfield, column] : shown) {
      for (uint32_t a = playfield; a < playfield + 0x2000; a++) x[a] = 0;
      // line_ram_set_up later replaces the visible lines of these columns, while the zeros written
      // here remain on the others.
      filled_column(x, column, 0x3F, flip);
    }
    filled_column(x, 0x624400, 0, flip);
    filled_column(x, 0x624600, 0, flip);
    for (uint32_t a = 0x61C000; a < 0x61E000; a++) x[a] = 0;
    reset_line_effects(x, flip);
    for (uint32_t a = 0x4000A8; a < 0x4000CC; a++) x[a] = 0;
    // Sprite banks: the first half of each, then the headers.
    for (uint32_t bank : {0x600000u, 0x608000u}) {
      // The headers lie inside the cleared range and so must come after the clear.
      for (uint32_t a = bank; a < bank + 0x4000; a++) x[a] = 0;
      put16(x, bank + 0x02, 0xFFFF);
      put16(x, bank + 0x04, 0x07FF);
      put16(x, bank + 0x06, 0x8000);
      put16(x, bank + 0x0A, uint16_t((flip ? 0x2100 : 0x0100) | (bank == 0x608000 ? 1 : 0)));
      put16(x, bank + 0x14, flip ? 0xA132 : 0xA0CE);
      put16(x, bank + 0x16, flip ? 0x0071 : 0x008F);
      put16(x, bank + 0x24, 0x5000);
      put16(x, bank + 0x26, 0);
    }
    x[0x40000C] = 0;
    x[0x40000D] = 1;
    put32(x, 0x400008, 0x608000);
    line_ram_set_up(x, s, flip);
    // Video registers from their bases, the scroll and offsets being 0.
    uint32_t bases = flip ? 0x000D8A : 0x000D76;
    auto base = [&](uint32_t n) { return b.peek16(bases + 2 * n); };
    // A register word is listed as two byte writes, high byte first.
    auto reg = [&](uint32_t r, uint16_t v) {
      w.mmio.push_back({0x660000 + r, uint8_t(v >> 8)});
      w.mmio.push_back({0x660000 + r + 1, uint8_t(v)});
    };
    reg(0x18, base(0));
    reg(0x1A, base(1));
    for (uint32_t n = 0; n < 4; n++) {
      // Upright, base word 2 is 0x0402, so register 0x00 gets 0x0441.
      reg(2 * n, uint16_t(base(2 + 2 * n) + 0x3F));
      reg(8 + 2 * n, base(3 + 2 * n));
    }
    // Palette entry 0 cleared, the first colours, the font.
    put32(x, 0x440000, 0);
    for (uint32_t n = 0; n < 15; n++) put32(x, 0x440044 + 4 * n, 0x00AA0000u + n);
    for (uint32_t n = 0; n < 2048; n++) put32(x, 0x61E000 + 4 * n, 0xF0000000u + n);
    // The return addresses last pushed in each stack slot below the entry.
    put32(x, sp - 4, 0x000D1E);
    put32(x, sp - 8, 0x000A18);
    put32(x, sp - 12, 0x00275A);
    put32(x, sp - 16, 0x00272E);
    // Called before the lines below because later steps reuse D5 and A0 to A2. Of the pointers it
    // sets, A3 alone lasts to the end.
    selected_pointers(w, c, flip);
    w.regs[0] = 0x0000FFFF;
    w.regs[1] = 0x0000FFFF;
    w.regs[4] = 10;
    w.regs[5] = 9;
    // A0 to A2 are as the font upload leaves them.
    w.regs[8] = SENTINEL_RETURN;
    w.regs[9] = 0x620000;
    w.regs[10] = 0x0DA57C;
    w.regs[12] = 0x000D12;
    w.scratch_regs = {6, 7};  // scratch the sprite headers leave
    tvn_ctx_t out = c;
    expect_call(b, Kr_000D06, out, w);
  }
}

}  // namespace
