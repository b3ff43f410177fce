// Text, fonts and numbers in text RAM: every case checks the whole set of
// bytes a call changes (its stack writes included), every register and pc,
// on fonts whose entries differ from their neighbours so an off-by-one shows.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "game/system/kr_text.h"
#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

constexpr uint32_t ROW = 128;

constexpr uint8_t small_digit(unsigned d) { return uint8_t(0xA0 + 3 * d); }
constexpr uint8_t glyph(unsigned n, unsigned k) { return uint8_t(0x40 + 4 * n + k); }
// The large font's character of each hex digit, reversed so that a digit
// read from its neighbour's entry shows.
constexpr char HEX_CHARACTERS[] = "FEDCBA9876543210";

void place_fonts(RoutineBoard &b) {
  for (unsigned d = 0; d < 16; d++) {
    b.rom8(0x001E90 + d, small_digit(d));
    b.rom8(0x00251A + d, uint8_t(HEX_CHARACTERS[d]));
  }
  for (unsigned n = 0; n < 39; n++)
    for (unsigned k = 0; k < 4; k++) b.rom8(0x0025C2 + 4 * n + k, glyph(n, k));
}

void rom_string(RoutineBoard &b, uint32_t addr, const char *s) {
  for (size_t i = 0; i <= std::strlen(s); i++) b.rom8(addr + uint32_t(i), uint8_t(s[i]));
}

// The large font's index of a character, -1 for a blank.
int glyph_index(char ch) {
  static const std::string SET = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ.?_";
  size_t n = ch ? SET.find(ch) : std::string::npos;
  return n == std::string::npos ? -1 : int(n);
}

void put_large(Bytes &w, uint32_t a, uint16_t attr, char ch) {
  int n = glyph_index(ch);
  const uint32_t cells[] = {a - 2, a, a + 126, a + 128};
  for (unsigned k = 0; k < 4; k++) put16(w, cells[k], n < 0 ? 0 : uint16_t(attr | glyph(unsigned(n), k)));
}

void put_small(Bytes &w, uint32_t a, uint16_t attr, const std::string &s) {
  for (size_t i = 0; i < s.size(); i++) put16(w, a + ROW * uint32_t(i), uint16_t(attr | uint8_t(s[i])));
}

// ---- Numbers -------------------------------------------------------------------

constexpr uint32_t NUMBER_CELL = 0x61C04C;

// The digits as printed, ' ' for a blank cell.
struct NumberCase {
  uint32_t value;
  const char *shown;
};

const NumberCase NUMBERS[] = {
    {0x00000000, "      00"},
    {0x00012345, "   12345"},
    {0x10000005, "10000005"},  // a zero after a non-zero digit is a digit
    {0x00000100, "     100"},
    {0x00000007, "      07"},  // the seventh digit shows even when zero
    {0x00000070, "      70"},
    {0xFEDCBA98, "FEDCBA98"},
};

Want number_printed(const tvn_ctx_t &in, const char *shown, uint16_t digit_attr, uint16_t blank) {
  Want w;
  for (unsigned k = 0; k < 8; k++) {
    char ch = shown[k];
    uint16_t cell = ch == ' ' ? blank : uint16_t(digit_attr | small_digit(unsigned(std::stoul(std::string(1, ch), nullptr, 16))));
    put16(w.writes, in.a[0] + ROW * k, cell);
  }
  unsigned last = unsigned(std::stoul(std::string(1, shown[7]), nullptr, 16));
  w.regs = {{0, in.d[0]},
            {1, low_byte(in.d[1], small_digit(last))},
            {2, low_byte(in.d[2], 0x30)},
            {3, low_word(in.d[3], 0xFFFF)},
            {4, 15},
            {5, low_word(in.d[5], uint16_t(last))},
            {8, in.a[0] + 8 * ROW}};
  return w;
}

TEST(Text, NumberLeadingZerosAsBlanks) {
  RoutineBoard b;
  place_fonts(b);
  for (const NumberCase &k : NUMBERS) {
    SCOPED_TRACE(testing::Message() << std::hex << k.value);
    tvn_ctx_t c = b.context(0x001ED0);
    c.d[0] = k.value;
    c.d[1] = 0x12344677;  // digits: attribute 0x46
    c.d[2] = 0x56784A99;  // blanks: 0x4A30
    c.a[0] = NUMBER_CELL;
    expect_call(b, Kr_001ED0, c, number_printed(c, k.shown, 0x4600, 0x4A30));
  }
}

TEST(Text, TopScore) {
  RoutineBoard b;
  place_fonts(b);
  b.poke32(0x4022FA, 0x00012345);
  tvn_ctx_t c = b.context(0x0078E2), at = c;
  at.d[0] = 0x00012345;
  at.d[1] = low_word(c.d[1], 0x4400);
  at.d[2] = low_word(c.d[2], 0x4800);
  at.a[0] = 0x61C54C;
  Want w = number_printed(at, "   12345", 0x4400, 0x4830);
  expect_call(b, Kr_0078E2, c, w);
}

// ---- The large font --------------------------------------------------------------

constexpr uint32_t LARGE_CELL = 0x61C304;

TEST(Text, LargeCharacterAndItsSet) {
  const char CHARACTERS[] = {'0', '9', 'A', 'Z', '.', '?', '_',        // the set's edges
                             ' ', '/', ':', '@', '[', 'a', '\xB0'};  // blanks
  RoutineBoard b;
  place_fonts(b);
  for (char ch : CHARACTERS) {
    SCOPED_TRACE(testing::Message() << "character " << int(uint8_t(ch)));
    tvn_ctx_t c = b.context(0x00252A);
    c.d[1] = 0x11222200 | uint8_t(ch);
    c.a[0] = LARGE_CELL;
    Want w;
    put16(w.writes, c.a[7] - 2, uint16_t(c.d[2]));
    put_large(w.writes, LARGE_CELL, 0x2200, ch);
    int n = glyph_index(ch);
    w.regs = {{1, n < 0 ? c.d[1] : low_byte(c.d[1], glyph(unsigned(n), 3))}, {8, LARGE_CELL + 2 * ROW}};
    expect_call(b, Kr_00252A, c, w);
  }
}

// ---- Inline strings --------------------------------------------------------------

constexpr uint32_t INLINE_TEXT = 0x012340;

struct InlineCase {
  const char *text;
  uint32_t resume;  // the even address after the NUL
};

const InlineCase INLINE[] = {
    {"", INLINE_TEXT + 2},
    {"A", INLINE_TEXT + 2},
    {"AB", INLINE_TEXT + 4},  // odd length with the NUL: on to the next even address
    {"A.?_ 9", INLINE_TEXT + 8},
};

// The inline printers: the large one through the character routine (its
// return address and save of D2.w left below the stack), the small one.
TEST(Text, InlineStringsReturnPastTheirNul) {
  for (bool large : {true, false}) {
    for (const InlineCase &k : INLINE) {
      SCOPED_TRACE(testing::Message() << (large ? "large " : "small ") << '"' << k.text << '"');
      RoutineBoard b;
      place_fonts(b);
      rom_string(b, INLINE_TEXT, k.text);
      tvn_ctx_t c = b.context(large ? 0x0024C2 : 0x001D58);
      b.poke32(c.a[7], INLINE_TEXT);
      c.d[1] = 0x77664200;
      c.a[0] = LARGE_CELL;
      uint32_t n = uint32_t(std::strlen(k.text)), s = c.a[7];
      Want w;
      put32(w.writes, s, k.resume);
      if (large) {
        if (n) put32(w.writes, s - 4, 0x0024CE);
        if (n) put16(w.writes, s - 6, uint16_t(c.d[2]));
        for (uint32_t i = 0; i < n; i++) put_large(w.writes, LARGE_CELL + 2 * ROW * i, 0x4200, k.text[i]);
        w.pc = k.resume;  // the hook goes on there
      } else {
        put_small(w.writes, LARGE_CELL, 0x4200, k.text);
      }
      w.regs = {{0, k.resume},
                {1, low_byte(c.d[1], 0)},
                {8, LARGE_CELL + (large ? 2 : 1) * ROW * n},
                {9, INLINE_TEXT + n + 1}};
      expect_call(b, large ? Kr_0024C2 : kr::text::sKr_001D58, c, w);
    }
  }
}

// ---- One digit and option strings ------------------------------------------------

// Both keep D2.w and a count word below the stack: the large printer through
// the character routine (its return address and save of D2.w, the digit,
// below those), the small one ending the count at 0xFFFF.
TEST(Text, OneHexDigitLargeAndSmall) {
  RoutineBoard b;
  place_fonts(b);
  for (bool large : {true, false}) {
    for (uint32_t d0 : {0x1234567Bu, 0xFFFFFFF0u, 0x0000000Fu}) {
      SCOPED_TRACE(testing::Message() << (large ? "large " : "small ") << std::hex << d0);
      tvn_ctx_t c = b.context(large ? 0x0024E6 : 0);
      c.d[0] = d0;
      c.d[1] = 0x99882600;
      c.a[0] = LARGE_CELL;
      uint32_t s = c.a[7], d = d0 & 15;
      Want w;
      put16(w.writes, s - 2, uint16_t(c.d[2]));
      put16(w.writes, s - 4, large ? 0 : 0xFFFF);
      uint8_t tile = small_digit(d);
      if (large) {
        char ch = HEX_CHARACTERS[d];
        put32(w.writes, s - 8, 0x002510);
        put16(w.writes, s - 10, uint16_t(d));
        put_large(w.writes, LARGE_CELL, 0x2600, ch);
        tile = glyph(unsigned(glyph_index(ch)), 3);
      } else {
        put16(w.writes, LARGE_CELL, uint16_t(0x2600 | tile));
      }
      w.regs = {{1, low_byte(c.d[1], tile)}, {8, LARGE_CELL + (large ? 2 : 1) * ROW}};
      expect_call(b, large ? Kr_0024E6 : kr::text::draw_hex_nibble, c, w);
    }
  }
}

TEST(Text, OptionStringBySignedOffset) {
  constexpr uint32_t TABLE = 0x006E1C;
  struct Option {
    int16_t offset;
    const char *text;
  };
  const Option OPTIONS[] = {{8, "ON"}, {12, "OFF"}, {-6, "X"}};
  RoutineBoard b;
  for (unsigned i = 0; i < 3; i++) {
    b.rom16(TABLE + 2 * i, uint16_t(OPTIONS[i].offset));
    rom_string(b, TABLE + uint32_t(int32_t(OPTIONS[i].offset)), OPTIONS[i].text);
  }
  for (uint32_t d7 : {0x00000100u, 0xFFFFFF01u, 0x12345602u}) {
    SCOPED_TRACE(testing::Message() << std::hex << d7);
    const Option &o = OPTIONS[d7 & 0xFF];
    uint32_t text = TABLE + uint32_t(int32_t(o.offset)), n = uint32_t(std::strlen(o.text));
    tvn_ctx_t c = b.context(0);
    c.d[7] = d7;
    c.d[1] = 0x33220400;
    c.a[0] = 0x61C1B8;
    c.a[1] = TABLE;
    Want w;
    put32(w.writes, c.a[7] - 4, 0x006EBC);  // the print call's return, dropped
    put_small(w.writes, 0x61C1B8, 0x0400, o.text);
    w.regs = {{0, d7 & 0xFF}, {1, low_byte(c.d[1], 0)}, {8, 0x61C1B8 + ROW * n}, {9, text + n + 1}};
    expect_call(b, kr::text::draw_option_str, c, w);
  }
}

// ---- Cursor markers --------------------------------------------------------------

TEST(Text, CursorMarkerBesideTheLine) {
  struct Case {
    bool first;  // Kr_006ED0, else Kr_006EEC
    uint16_t line;
    uint32_t cell;
    bool x;
  } cases[] = {
      {true, 3, 0x61C0B4, false},
      {true, 0x0040, 0x61C03A, false},
      {false, 0x8001, 0x61C0B8, true},  // doubled as a word: bit 15 goes to X
      {false, 0xFFFF, 0x61C0BC, true},  // line -1: one column right of line 0
  };
  RoutineBoard b;
  rom_string(b, 0x006EE8, ">");
  rom_string(b, 0x006F04, "<<");
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << (k.first ? "006ED0 line " : "006EEC line ") << std::hex << k.line);
    const char *text = k.first ? ">" : "<<";
    uint32_t at = k.first ? 0x006EE8 : 0x006F04, n = uint32_t(std::strlen(text));
    uint32_t resume = (at + n + 2) & ~1u;
    tvn_ctx_t c = b.context(k.first ? 0x006ED0 : 0x006EEC);
    c.a[6] = 0x41F800;
    b.poke16(c.a[6] - 16, k.line);
    c.sr = k.x ? 0x200F : 0x201F;  // X the opposite of its result, N, V and C set
    Want w;
    put32(w.writes, c.a[7] - 4, resume);  // the print call's return, replaced
    put_small(w.writes, k.cell, 0x0200, text);
    w.regs = {{0, resume}, {1, low_word(c.d[1], 0x0200)}, {8, k.cell + ROW * n}, {9, at + n + 1}};
    w.cc_mask = 0x1F;
    w.cc = uint16_t((k.x ? kr::CC_X : 0) | (k.first ? kr::CC_Z : 0));
    expect_call(b, k.first ? Kr_006ED0 : Kr_006EEC, c, w);
  }
}

// ---- Text blocks and blank areas -------------------------------------------------

TEST(Text, TextBlockOfLines) {
  constexpr uint32_t BLOCK = 0x013000;
  struct Case {
    uint16_t offset;
    const char *lines[3];  // nullptr after the last
  } cases[] = {
      {0x0140, {"AB", "C", "DEF"}},
      {0xFF80, {"Z", nullptr, nullptr}},  // a negative offset: before text RAM
      {0x0200, {nullptr, nullptr, nullptr}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << k.offset);
    RoutineBoard b;
    b.rom16(BLOCK, k.offset);
    uint32_t p = BLOCK + 2, column = 0x61C000 + kr::sx16(k.offset);
    tvn_ctx_t c = b.context(0x00946E);
    c.a[6] = 0x41F800;
    b.poke32(c.a[6] - 48, BLOCK);
    c.d[1] = 0x44332211;
    Want w;
    w.regs[8] = c.a[0];
    for (const char *line : k.lines) {
      if (!line) break;
      rom_string(b, p, line);
      put_small(w.writes, column, 0x2000, line);
      put32(w.writes, c.a[7] - 4, 0x009488);
      p += uint32_t(std::strlen(line)) + 1;
      w.regs[8] = column + ROW * uint32_t(std::strlen(line));
      column -= 2;
    }
    b.rom8(p, 0);  // the empty line that ends the block
    w.regs[1] = low_word(c.d[1], 0x2000);
    w.regs[9] = p;
    w.regs[10] = column;
    expect_call(b, Kr_00946E, c, w);
  }
}

TEST(Text, BlankArea) {
  RoutineBoard b;
  tvn_ctx_t c = b.context(0x00948E);
  Want w;
  put16(w.writes, c.a[7] - 2, uint16_t(c.d[7]));
  for (uint32_t row = 0; row < 15; row++)
    for (uint32_t cell = 0x61C60A; cell <= 0x61C614; cell += 2) put16(w.writes, cell + ROW * row, 0);
  w.regs = {{0, low_word(c.d[0], 0xFFFF)}, {1, low_word(c.d[1], 5)}, {8, 0x61C60A + 15 * ROW}};
  expect_call(b, Kr_00948E, c, w);
}

}  // namespace
