// The operator settings screen: every text cell it writes, for each
// selected line, against a layout built line by line from its labels and
// values; coin lines with their own digit colour and singular or plural
// text; region 2, whose coin lines are not drawn here.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"

namespace {

constexpr uint32_t ROW = 128, FIRST_LINE = 0x61C1BA, REGION_ROM = 0x0FFFFE, FRAME = 0x41E800;
constexpr uint32_t TEXT_RAM = 0x61C000, TEXT_END = 0x620000;

// The codes lie three apart, so 4 becomes 0xA0 + 12 = 0xAC. SetUp writes the same results to the
// ROM table at 0x001E90, which keeps the expected cells and the routine's lookup in step.
constexpr uint8_t small_digit(unsigned d) { return uint8_t(0xA0 + 3 * d); }

// An option's value string tables, each entry "<tag><index>".
struct Strings {
  uint32_t table;
  unsigned entries;
  char tag;
};
// No two tables share a tag, so a value looked up in the wrong table prints a wrong letter.
constexpr Strings TABLES[] = {{0x006DCC, 2, 'p'}, {0x006DDE, 4, 'q'}, {0x006DF0, 2, 'r'}, {0x006E04, 2, 's'},
                              {0x006E10, 2, 't'}, {0x006E1C, 8, 'u'}, {0x006E7C, 4, 'v'}};
constexpr uint32_t STRING_POOL = 0x009000;

// Lines 0-13: label call's return address, value byte, its table (0: a digit).
struct OptionLine {
  uint32_t label;
  uint32_t value;
  uint8_t v;
  uint32_t table;
};
const OptionLine OPTIONS[] = {
    {0x0068FE, 0x4022AE, 1, 0x006DCC}, {0x00692C, 0x402321, 3, 0x006DDE}, {0x00695A, 0x4022B0, 0, 0x006E04},
    {0x006988, 0x4022B2, 4, 0},        {0x0069B4, 0x4022B3, 2, 0x006E7C}, {0x0069E2, 0x4022B4, 1, 0x006DF0},
    {0x006A10, 0x4022B5, 0, 0x006E10}, {0x006A3E, 0x4022B1, 7, 0x006E1C}, {0x006A6C, 0x4022BC, 0, 0x006E1C},
    {0x006A9A, 0x4022BD, 1, 0x006E1C}, {0x006AC8, 0x4022BE, 2, 0x006E1C}, {0x006AF6, 0x4022BF, 5, 0x006E1C},
    {0x006B24, 0x4022C0, 6, 0x006E1C}, {0x006B52, 0x4022C1, 3, 0x006E1C},
};

// Lines 14-17: label, fixed text and the singular and plural texts.
struct CoinLine {
  uint32_t label, fixed, singular, plural;
  uint32_t value;
  uint8_t v;
};
const CoinLine COINS[] = {
    {0x006B8A, 0x006BCE, 0x006BE2, 0x006BEC, 0x4022B6, 1},
    {0x006BFE, 0x006C28, 0x006C3E, 0x006C48, 0x4022B7, 2},
    {0x006C66, 0x006C90, 0x006CA4, 0x006CAE, 0x4022B8, 4},
    {0x006D46, 0x006D70, 0x006D86, 0x006D90, 0x4022B9, 1},
};
constexpr uint32_t LAST_LABEL = 0x006DAC;

struct Title {
  uint32_t text, cell;
  uint16_t attr;
};
constexpr Title TITLES[] = {{0x00688C, 0x61C3C2, 0x0400}, {0x0068AA, 0x61C182, 0x0200}, {0x0068CE, 0x61C180, 0x0200}};

std::string label_of(unsigned line) { return {char('a' + line), char('A' + line)}; }

class SettingsScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    for (unsigned d = 0; d < 16; d++) b.rom8(0x001E90 + d, small_digit(d));
    for (unsigned k = 0; k < 3; k++) rom_string(TITLES[k].text, std::string("T") + char('0' + k));
    uint32_t pool = STRING_POOL;
    for (const Strings &t : TABLES)
      for (unsigned k = 0; k < t.entries; k++, pool += 4) {
        // An entry holds the string's distance from the start of its own table, not an address:
        // the first is 0x9000 - 0x6DCC = 0x2234. Each string takes 4 bytes: two characters, the
        // NUL and a spare byte.
        b.rom16(t.table + 2 * k, uint16_t(pool - t.table));
        rom_string(pool, {t.tag, char('0' + k)});
      }
    for (unsigned i = 0; i < 14; i++) {
      rom_string(OPTIONS[i].label, label_of(i));
      b.poke8(OPTIONS[i].value, OPTIONS[i].v);
    }
    for (unsigned k = 0; k < 4; k++) {
      rom_string(COINS[k].label, label_of(14 + k));
      rom_string(COINS[k].fixed, "x");
      rom_string(COINS[k].singular, "s");
      rom_string(COINS[k].plural, "pp");
      b.poke8(COINS[k].value, COINS[k].v);
    }
    rom_string(LAST_LABEL, label_of(18));
  }
  void rom_string(uint32_t at, const std::string &s) {
    // The loop runs one past the last character to store the NUL, which the A1 and D0 checks at
    // the end of the test count on.
    for (size_t i = 0; i <= s.size(); i++) b.rom8(at + uint32_t(i), i < s.size() ? uint8_t(s[i]) : 0);
  }
  std::string value_string(const OptionLine &o) {
    for (const Strings &t : TABLES)
      if (t.table == o.table) return {t.tag, char('0' + o.v)};
    return "";
  }

  RoutineBoard b;
};

// The cells of texts printed one after another down from a cell.
struct Layout {
  Bytes cells;
  void print(uint32_t cell, const std::vector<std::pair<std::string, uint16_t>> &texts) {
    for (const auto &[s, attr] : texts)
      for (char ch : s) {
        // The cast matters for the digit codes from 0xA0 up: where char is signed, they would
        // sign-extend and overwrite the attribute in the high byte.
        put16(cells, cell, uint16_t(attr | uint8_t(ch)));
        cell += ROW;
      }
  }
};

Bytes text_ram(const Bytes &all) {
  Bytes out;
  for (auto [addr, v] : all)
    if (addr >= TEXT_RAM && addr < TEXT_END) out[addr] = v;
  return out;
}

TEST_F(SettingsScreen, DrawsEveryLineWithTheSelectedOneHighlighted) {
  const struct {
    uint16_t selected, region;
  } CASES[] = {{0, 0}, {3, 0}, {13, 0}, {14, 1}, {17, 3}, {18, 0}, {19, 0}, {0xFFFF, 0},
               {3, 2}};  // region 2: gives up before line 14
  for (auto k : CASES) {
    SCOPED_TRACE(testing::Message() << "line " << k.selected << ", region " << k.region);
    b.rom16(REGION_ROM, k.region);
    b.poke16(FRAME - 16, k.selected);
    auto attr = [&](unsigned i) { return uint16_t(i == k.selected ? 0x0200 : 0x0400); };

    Layout want;
    for (const Title &t : TITLES) want.print(t.cell, {{"T" + std::string(1, char('0' + (&t - TITLES))), t.attr}});
    for (unsigned i = 0; i < 14; i++) {
      const OptionLine &o = OPTIONS[i];
      std::string value = o.table ? value_string(o) : std::string(1, char(small_digit(o.v)));
      want.print(FIRST_LINE - 2 * i, {{label_of(i), attr(i)}, {value, attr(i)}});
    }
    const bool coins = k.region != 2;
    if (coins) {
      for (unsigned n = 0; n < 4; n++) {
        unsigned i = 14 + n;
        const CoinLine &cl = COINS[n];
        // The digit keeps 0x0600 even on the selected line. The label fills two cells, so the
        // digit lands 2 rows down, the fixed text 3 and the singular or plural text 4.
        want.print(FIRST_LINE - 2 * i, {{label_of(i), attr(i)},
                                        {std::string(1, char(small_digit(cl.v))), 0x0600},
                                        {"x", attr(i)},
                                        {cl.v < 2 ? "s" : "pp", attr(i)}});
      }
      want.print(FIRST_LINE - 36, {{label_of(18), attr(18)}});
    }

    tvn_ctx_t c = b.context(0x00687C);
    c.a[6] = FRAME;
    const tvn_ctx_t in = c;
    // Taken before the call, because the cases share one board and the previous screen is still on
    // it: the comparison is about changes, not about the whole screen.
    Bytes changed = text_ram(b.changes(want.cells));
    CallResult r = b.call(Kr_00687C, c);
    EXPECT_EQ(text_ram(r.changed), changed);
    EXPECT_TRUE(r.mmio.empty());
    if (!coins) {
      EXPECT_EQ(r.rc, -1);
      continue;
    }
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(c.a[7], in.a[7] + 4);
    EXPECT_EQ(c.a[3], FIRST_LINE);
    EXPECT_EQ(c.a[0], FIRST_LINE - 36 + 2 * ROW);
    // The label is two characters and a NUL, so reading stops at + 3, and rounding up to an even
    // address gives + 4.
    EXPECT_EQ(c.a[1], LAST_LABEL + 3) << "past the last label's NUL";
    EXPECT_EQ(c.d[0], LAST_LABEL + 4) << "the even address after it";
    EXPECT_EQ(c.d[1] & 0xFFFF, attr(18));
    EXPECT_EQ(c.d[7] & 0xFF, 3u) << "line 13's value";
    EXPECT_EQ(c.a[6], FRAME);
    // Nothing but the screen and the stack below the entry A7.
    for (auto [addr, v] : r.changed)
      EXPECT_TRUE((addr >= TEXT_RAM && addr < TEXT_END) || (addr < in.a[7] && addr >= in.a[7] - 64))
          << std::hex << addr;
  }
}

}  // namespace
