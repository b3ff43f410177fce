// The settings EEPROM, driven bit by bit against the board's own chip: the
// image read and unpacked, each check of the loader and the path it takes,
// words written, erased and protected, and the clocks and busy time every
// command costs.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "board/q7.h"
#include "native/kr_routines.h"
#include "tests/game/routine_board.h"

namespace {

constexpr uint32_t PORT = 0x4A0013, SHADOW = 0x4022AA, BUSY_AFTER_WAIT = 0x4022AB, LOADED = 0x4022AC;
constexpr uint32_t IMAGE = 0x4022C2, DEFAULTS_ROM = 0x003C28, SIGNATURE_ROM = 0x005B1C, REGION_ROM = 0x0FFFFE;
constexpr uint8_t PIN_CLK = 0x08, PIN_CS = 0x10;

using Image = std::array<uint16_t, 16>;

// Word 15 made the sum of the others.
Image summed(Image im) {
  uint16_t sum = 0;
  for (int i = 0; i < 15; i++) sum = uint16_t(sum + im[i]);
  im[15] = sum;
  return im;
}

void patch(Image &im, int byte, uint8_t v) {
  uint16_t &w = im[byte / 2];
  w = byte % 2 ? uint16_t((w & 0xFF00) | v) : uint16_t((w & 0x00FF) | v << 8);
}

// The game's defaults, valid for region 1: settings bits 14, 13 and 2;
// coins 3/6 and 1/2; level -2, balance 5; options 7, 4, 3, 1 and 0-4, 7.
const Image DEFAULTS = summed({0x5445, 0x5353, 0x4101, 0x1357, 0x2468, 0x6004, 0x3612, 0xFE05, 0xABCD, 0x5A5A,
                               0x0704, 0x0301, 0x0001, 0x0203, 0x0407, 0});

// The option bytes DEFAULTS unpacks into.
const std::pair<uint32_t, uint8_t> DEFAULT_OPTIONS[] = {
    {0x4022AE, 1}, {0x4022AF, 0}, {0x4022B0, 1}, {0x4022B4, 1}, {0x4022B1, 7}, {0x4022B2, 4}, {0x4022B3, 3},
    {0x4022B5, 1}, {0x4022B6, 3}, {0x4022B7, 6}, {0x4022B8, 1}, {0x4022B9, 2}, {0x4022BA, 0xFE}, {0x4022BB, 5},
    {0x4022BC, 0}, {0x4022BD, 1}, {0x4022BE, 2}, {0x4022BF, 3}, {0x4022C0, 4}, {0x4022C1, 7},
};

// The chip's words before a test: none repeats.
constexpr uint16_t unwritten(uint16_t a) { return uint16_t(0xC000 | a * 0x0101); }

class Eeprom : public ::testing::Test {
 protected:
  void SetUp() override {
    for (uint32_t i = 0; i < 16; i++) b.rom16(DEFAULTS_ROM + 2 * i, DEFAULTS[i]);
    b.rom16(SIGNATURE_ROM, DEFAULTS[9]);
    region(1);
    b.poke8(SHADOW, 0);
    // Words past the image differ from it, so a wrong address shows.
    for (uint16_t a = 0; a < 64; a++) chip().mem[a] = unwritten(a);
  }
  eeprom93c46_t &chip() { return b.m()->eeprom; }
  void region(uint16_t r) { b.rom16(REGION_ROM, r); }
  void store(const Image &im) {
    for (int i = 0; i < 16; i++) chip().mem[i] = im[size_t(i)];
  }
  Image image() {
    Image im;
    for (uint32_t i = 0; i < 16; i++) im[i] = b.peek16(IMAGE + 2 * i);
    return im;
  }
  // A word routine on the board, D0 the address and D1.w the data.
  CallResult command(tvn_native_fn fn, uint32_t address = 0, uint16_t data = 0) {
    c = b.context(0);
    c.d[0] = address;
    c.d[1] = 0xD1D10000 | data;
    c.sr = 0x2013;
    in = c;
    return b.call(fn, c);
  }
  void expect_restored() {
    for (int n : {0, 1, 6, 7}) EXPECT_EQ(c.d[n], in.d[n]) << "D" << n;
    EXPECT_EQ(c.sr, in.sr);
    EXPECT_EQ(c.a[7], in.a[7] + 4);
    EXPECT_EQ(b.peek8(SHADOW) & PIN_CS, 0) << "left deselected";
  }

  RoutineBoard b;
  tvn_ctx_t c{}, in{};
};

// ---- Reading and unpacking -------------------------------------------------------

TEST_F(Eeprom, ReadsTheSixteenWordsAndUnpacksThem) {
  store(DEFAULTS);
  CallResult r = command(Kr_003EBE);
  ASSERT_EQ(r.rc, 0);
  EXPECT_EQ(image(), DEFAULTS);
  for (auto [addr, v] : DEFAULT_OPTIONS) EXPECT_EQ(b.peek8(addr), v) << std::hex << addr;
  EXPECT_EQ(c.a[0], IMAGE + 32);
  EXPECT_EQ(c.d[6], 16u);
  EXPECT_EQ(c.d[7], DEFAULTS[5]) << "the settings word";
  EXPECT_EQ(c.d[0] & 0xFFFF, 1u) << "slot 2's high nibble";
  EXPECT_EQ(c.d[1] & 0xFF, 2u) << "and its low one";
  EXPECT_EQ(c.a[7], in.a[7] + 4);
  EXPECT_EQ(c.sr, in.sr);
  EXPECT_EQ(b.peek8(SHADOW) & PIN_CS, 0);
}

TEST_F(Eeprom, UnpacksEachSettingsBitAlone) {
  const std::pair<uint16_t, std::array<uint8_t, 4>> WORDS[] = {
      // settings word: 0x4022AE (bit 2), AF (15), B0 (14), B4 (13)
      {0x0000, {0, 0, 0, 0}}, {0x0004, {1, 0, 0, 0}}, {0x8000, {0, 1, 0, 0}},
      {0x4000, {0, 0, 1, 0}}, {0x2000, {0, 0, 0, 1}}, {0x1FFB, {0, 0, 0, 0}},
  };
  for (auto [word, flags] : WORDS) {
    SCOPED_TRACE(testing::Message() << std::hex << word);
    b.poke16(IMAGE + 10, word);
    tvn_ctx_t ctx = b.context(0x003EDA);
    ASSERT_EQ(b.call(Kr_003EDA, ctx).rc, 0);
    const uint32_t at[] = {0x4022AE, 0x4022AF, 0x4022B0, 0x4022B4};
    for (int k = 0; k < 4; k++) EXPECT_EQ(b.peek8(at[k]), flags[size_t(k)]) << std::hex << at[k];
    EXPECT_EQ(ctx.d[7] & 0xFFFF, word);
  }
}

// ---- Loading and validating --------------------------------------------------------

enum class Outcome {
  valid,     // returns
  invalid,   // screen_flip set, then the 68k error path
  error,     // the 68k error path as the image left it
  defaults,  // the defaults copied and unpacked, then stored by the 68k code
};

struct LoadCase {
  const char *what;
  std::vector<std::pair<int, uint8_t>> bytes;  // image bytes changed, the sum kept right
  uint16_t region;
  Outcome out;
};

const LoadCase LOADS[] = {
    {"the defaults", {}, 1, Outcome::valid},
    {"signature long", {{0, 0x55}}, 1, Outcome::defaults},
    {"signature byte", {{4, 0x40}}, 1, Outcome::defaults},
    {"region byte", {{5, 0x02}}, 1, Outcome::invalid},
    {"second signature long", {{9, 0x69}}, 1, Outcome::error},
    {"word 9", {{18, 0x5B}}, 1, Outcome::error},
    {"option B1 at 7", {{20, 7}}, 1, Outcome::valid},
    {"option B1 at 8", {{20, 8}}, 1, Outcome::invalid},
    {"option BC at 8", {{24, 8}}, 1, Outcome::invalid},
    {"option C1 at 8", {{29, 8}}, 1, Outcome::invalid},
    {"lives at 2", {{21, 2}}, 1, Outcome::valid},
    {"lives at 5", {{21, 5}}, 1, Outcome::valid},
    {"lives at 1", {{21, 1}}, 1, Outcome::invalid},
    {"lives at 6", {{21, 6}}, 1, Outcome::invalid},
    {"extend at 4", {{22, 4}}, 1, Outcome::invalid},
    {"option B5 at 2", {{23, 2}}, 1, Outcome::invalid},
    {"slot 1 at 1/1", {{12, 0x11}}, 1, Outcome::valid},
    {"slot 1 at 4/6", {{12, 0x46}}, 1, Outcome::valid},
    {"slot 1 coins 0", {{12, 0x06}}, 1, Outcome::invalid},
    {"slot 1 coins 5", {{12, 0x56}}, 1, Outcome::invalid},
    {"slot 1 credits 0", {{12, 0x40}}, 1, Outcome::invalid},
    {"slot 1 credits 7", {{12, 0x47}}, 1, Outcome::invalid},
    {"slot 2 at 0/0", {{13, 0x00}}, 1, Outcome::invalid},
    {"slot 2 at 4/6", {{13, 0x46}}, 1, Outcome::valid},
    {"slot 2 credits 7", {{13, 0x47}}, 1, Outcome::invalid},
    // Region 2: slot 2 gives less than slot 1, and nothing or one credit a coin.
    {"region 2: 3/1 and 2", {{5, 2}, {12, 0x31}, {13, 0x20}}, 2, Outcome::valid},
    {"region 2: slot 2's credits unchecked", {{5, 2}, {12, 0x31}, {13, 0x29}}, 2, Outcome::valid},
    {"region 2: slot 2 not less", {{5, 2}, {12, 0x31}, {13, 0x30}}, 2, Outcome::invalid},
    {"region 2: none from slot 2", {{5, 2}, {12, 0x32}, {13, 0x00}}, 2, Outcome::valid},
    {"region 2: two credits a coin", {{5, 2}, {12, 0x32}, {13, 0x10}}, 2, Outcome::invalid},
};

TEST_F(Eeprom, LoadTakesThePathOfTheFirstFailedCheck) {
  for (const LoadCase &k : LOADS) {
    SCOPED_TRACE(k.what);
    Image im = DEFAULTS;
    for (auto [at, v] : k.bytes) patch(im, at, v);
    im = summed(im);
    region(k.region);
    store(im);
    b.poke8(LOADED, 0xAA);
    CallResult r = command(Kr_003C48);
    EXPECT_EQ(b.peek8(LOADED), 0);
    if (k.out == Outcome::valid) {
      ASSERT_EQ(r.rc, 0);
      EXPECT_EQ(c.a[7], in.a[7] + 4);
      EXPECT_EQ(c.a[0], IMAGE + 30) << "on the checksum";
      EXPECT_EQ(c.d[1] & 0xFFFF, 0xFFFFu);
      EXPECT_EQ(image(), im);
      continue;
    }
    EXPECT_EQ(r.rc, -1);
    if (k.out == Outcome::defaults) {
      EXPECT_EQ(image(), DEFAULTS);
    } else {
      EXPECT_EQ(image(), im);
      EXPECT_EQ(b.peek8(0x4022AF), k.out == Outcome::invalid ? 1 : 0) << "screen_flip";
    }
  }
}

TEST_F(Eeprom, ChecksumOffByOneIsInvalid) {
  Image im = DEFAULTS;
  im[15]++;
  store(im);
  EXPECT_EQ(command(Kr_003C48).rc, -1);
  EXPECT_EQ(b.peek8(0x4022AF), 1);
  EXPECT_EQ(c.d[0] & 0xFFFF, DEFAULTS[15]) << "the sum the check made";
}

// An erased chip has no signature: the defaults with the region's fixes.
TEST_F(Eeprom, ErasedChipTakesTheDefaults) {
  const struct {
    uint16_t region;
    uint32_t fixed;
    uint8_t v;
  } REGIONS[] = {{1, 0x4022B8, 1}, {2, 0x4022B8, 0}, {3, 0x4022BB, 2}};
  for (auto k : REGIONS) {
    SCOPED_TRACE(k.region);
    for (uint16_t &w : chip().mem) w = 0xFFFF;
    region(k.region);
    EXPECT_EQ(command(Kr_003C48).rc, -1);
    Image want = DEFAULTS;
    patch(want, 5, uint8_t(k.region));
    EXPECT_EQ(image(), want);
    EXPECT_EQ(b.peek8(k.fixed), k.v);
    EXPECT_EQ(b.peek8(0x4022B6), 3) << "unpacked";
  }
}

// ---- Writing and erasing -----------------------------------------------------------

struct Step {
  const char *what;
  tvn_native_fn fn;
  uint32_t address;
  uint16_t data;
  uint16_t word_after;  // the word at address afterwards
};

TEST_F(Eeprom, WritesAndErasesOnlyWhileEnabled) {
  const Step STEPS[] = {
      {"write while protected", Kr_004200, 0x2A, 0x8001, unwritten(0x2A)},
      {"enable", Kr_004114, 0x2A, 0, unwritten(0x2A)},
      {"write", Kr_004200, 0x2A, 0x8001, 0x8001},
      {"erase", Kr_0040EE, 0x2A, 0, 0xFFFF},
      {"write the last word", Kr_004200, 0x3F, 0x1234, 0x1234},
      {"erase the first", Kr_0040EE, 0x00, 0, 0xFFFF},
      {"disable", Kr_00415E, 0x3F, 0, 0x1234},
      {"write while protected again", Kr_004200, 0x3F, 0x5555, 0x1234},
      {"erase while protected", Kr_0040EE, 0x3F, 0, 0x1234},
  };
  for (const Step &s : STEPS) {
    SCOPED_TRACE(s.what);
    b.poke8(BUSY_AFTER_WAIT, 0xAA);
    ASSERT_EQ(command(s.fn, s.address, s.data).rc, 0);
    EXPECT_EQ(chip().mem[s.address], s.word_after);
    expect_restored();
    if (s.fn == Kr_004200 || s.fn == Kr_0040EE) {
      EXPECT_EQ(b.peek8(BUSY_AFTER_WAIT), 0) << "ready after the wait";
    }
  }
  EXPECT_EQ(chip().mem[0x29], unwritten(0x29)) << "neighbours untouched";
  EXPECT_EQ(chip().mem[0x2B], unwritten(0x2B));
}

// Without the handle's EEPROM slot no time passes: the chip is still busy
// when the wait samples it, and the write is not retried.
TEST_F(Eeprom, BusyAfterTheWaitWithoutTime) {
  q7mem_t timeless{};
  tvn_ctx_t ctx = b.context(0);
  ASSERT_EQ(Kr_004114(&timeless, &ctx), 0);
  ctx = b.context(0);
  ctx.d[0] = 5;
  ctx.d[1] = 0x0BAD;
  ASSERT_EQ(Kr_004200(&timeless, &ctx), 0);
  EXPECT_EQ(chip().mem[5], 0x0BAD);
  EXPECT_EQ(b.peek8(BUSY_AFTER_WAIT), 0xFF);
  EXPECT_GT(chip().busy_ns, 0u);
}

// Each bit is one clock and four port accesses, each letting 1000 ns pass;
// selecting and deselecting one access each. The wait is a fixed 3756 clocks.
TEST_F(Eeprom, ClocksAndBusyTimeOfEachCommand) {
  const struct {
    const char *what;
    tvn_native_fn fn;
    uint32_t clocks, accesses;
  } COSTS[] = {
      {"enable", Kr_004114, 12, 50},
      {"disable", Kr_00415E, 12, 50},
      {"wait", Kr_00426A, 3756, 15027},
      {"write", Kr_004200, 26 + 3756, 15132},
      {"erase", Kr_0040EE, 11 + 3756, 15072},
      {"read all", Kr_003EBE, 16 * 28, 1824},
  };
  constexpr uint32_t BUSY = 100'000'000;
  for (auto k : COSTS) {
    SCOPED_TRACE(k.what);
    chip().busy_ns = BUSY;
    uint8_t pins = b.peek8(SHADOW);
    CallResult r = command(k.fn, 7, 0x1111);
    ASSERT_EQ(r.rc, 0);
    uint32_t clocks = 0;
    for (auto [addr, v] : r.mmio) {
      if (addr != PORT) continue;
      if (v & PIN_CLK && !(pins & PIN_CLK)) clocks++;
      pins = v;
    }
    EXPECT_EQ(clocks, k.clocks);
    EXPECT_EQ(BUSY - chip().busy_ns, k.accesses * 1000);
  }
  q7mem_t timeless{};
  chip().busy_ns = BUSY;
  tvn_ctx_t ctx = b.context(0);
  ASSERT_EQ(Kr_004114(&timeless, &ctx), 0);
  EXPECT_EQ(chip().busy_ns, BUSY) << "no slot, no time";
}

}  // namespace
