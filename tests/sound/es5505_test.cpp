// The ES5505 on its own: registers, addressing, interpolation, filters, volume
// and the interrupt latch, one output sample per es5505_sample call.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "board/es5505.h"
#include "tests/sound/case_name.h"

namespace {

// The low nine bits of an address are a fraction of a sample, so S(7) + 100 still lies within
// sample 7. A voice moves fc / 2 address units per output sample: fc 1024 gives 512, one whole
// sample, and fc 512 gives 256, half of one.
constexpr uint32_t S(uint32_t n) { return n * 512; }  // sample n as an address

constexpr uint16_t STOP0 = 0x0001, LOOP = ES5505_CR_LOOP, BIDIR = ES5505_CR_BIDIR,
                   IRQE = ES5505_CR_IRQE, DIR = ES5505_CR_DIR;
constexpr uint8_t kUnity = 0xC0;  // volume 2048: the output is the filter's

// A chip over a zeroed 8 MB sample ROM.
struct Chip {
  std::vector<uint8_t> rom = std::vector<uint8_t>(8 << 20);
  es5505_t c;
  // Four pairs of channels, pair p at out[2 * p] and out[2 * p + 1]. Nothing is in here until
  // run() has been called, and afterwards it holds the last sample of that run.
  int32_t out[8];

  Chip() { es5505_init(&c, rom.data()); }

  // Samples are stored high byte first in banks of 2 MB, so bank must be 0 to 3. For example
  // put(2, 7, 0x1234) stores 0x12 at 0x40000E and 0x34 at 0x40000F.
  void put(unsigned bank, uint32_t n, int16_t s) {
    rom[(bank << 21) + 2 * n] = static_cast<uint8_t>(s >> 8);
    rom[(bank << 21) + 2 * n + 1] = static_cast<uint8_t>(s);
  }
  // Sets the fields directly, bypassing the page select and the register masks. Volumes, filter
  // coefficients and filter state keep their values from es5505_init, so tests that depend on them
  // set them through the returned reference.
  es5505_voice_t &voice(int i, uint16_t cr, uint16_t fc, uint32_t start, uint32_t end, uint32_t accum) {
    es5505_voice_t &v = c.voice[i];
    v.cr = cr;
    v.fc = fc;
    v.start = start;
    v.end = end;
    v.accum = accum;
    return v;
  }
  void run(int samples) {
    for (int k = 0; k < samples; k++) es5505_sample(&c, out);
  }
  // Register 15 selects the page that the read then sees, and the page stays selected afterwards.
  // Pages from 32 on hold the filter state, so page 35 is that of voice 3.
  uint16_t reg(int page, int r) {
    es5505_write(&c, 15, static_cast<uint16_t>(page), 0xFFFF);
    return es5505_read(&c, r);
  }
};

// Addressing: where a voice is after some samples, and what its control shows.
struct AddrCase {
  const char *name;
  int voice;
  // Number of the highest voice that plays, not a count: 31 plays all 32 voices, and 7 leaves
  // voice 8 idle.
  uint8_t active;
  uint16_t cr, fc;
  uint32_t start, end, accum;
  int samples;
  uint32_t want_accum;
  uint16_t want_cr;
  // 0x80 means that no voice is latched, otherwise this is the number of the latched voice.
  uint8_t want_irqv;
};

// The end test comes after the step and is strict: from 0 with end S(5), five steps reach S(5) and
// play on, the sixth reaches S(6) and stops there. With fc 3072 a step is three samples, so S(5)
// goes to S(8); a loop from S(2) to S(6) subtracts its length and gives S(4), while a reflection
// gives 2 * 6 - 8 = 4 and sets DIR. The next step back reaches S(1), which reflects at the start
// to S(3) and clears DIR.
const AddrCase kAddrCases[] = {
    {"fc 1024 steps one sample", 0, 31, 0, 1024, 0, S(100), 0, 10, S(10), 0, 0x80},
    {"fc 512 steps half a sample", 0, 31, 0, 512, 0, S(100), 0, 3, 3 * 256, 0, 0x80},
    {"forward voice at end still plays", 0, 31, 0, 1024, 0, S(5), 0, 5, S(5), 0, 0x80},
    {"forward voice stops once past end", 0, 31, 0, 1024, 0, S(5), 0, 6, S(6), STOP0, 0x80},
    {"stopped voice stays beyond end", 0, 31, 0, 1024, 0, S(5), 0, 9, S(6), STOP0, 0x80},
    {"stop with interrupt enable latches the voice", 5, 31, IRQE, 1024, 0, S(5), S(4), 2, S(6), IRQE | STOP0, 5},
    {"forward loop wraps by the loop length", 0, 31, LOOP, 3072, S(2), S(6), S(5), 1, S(4), LOOP, 0x80},
    {"looping voice requests at the wrap", 3, 31, LOOP | IRQE, 3072, S(2), S(6), S(5), 1, S(4), LOOP | IRQE, 3},
    {"bidirectional loop reflects at end", 0, 31, LOOP | BIDIR, 3072, S(2), S(6), S(5), 1, S(4),
     LOOP | BIDIR | DIR, 0x80},
    {"bidirectional loop reflects at start", 0, 31, LOOP | BIDIR, 3072, S(2), S(6), S(5), 2, S(3), LOOP | BIDIR,
     0x80},
    {"backward loop wraps to end", 0, 31, LOOP | DIR, 3072, S(2), S(6), S(3), 1, S(4), LOOP | DIR, 0x80},
    {"backward voice stops below start", 0, 31, DIR, 3072, S(2), S(6), S(3), 1, 0, DIR | STOP0, 0x80},
    {"stop bit 1 freezes the voice", 0, 31, 0x0002, 1024, 0, S(9), S(1), 4, S(1), 0x0002, 0x80},
    {"voice 31 plays with every voice active", 31, 31, 0, 1024, 0, S(9), 0, 1, S(1), 0, 0x80},
    {"voice 8 is idle with 8 voices active", 8, 7, 0, 1024, 0, S(9), 0, 1, 0, 0, 0x80},
};

class Es5505Addressing : public testing::TestWithParam<AddrCase> {};

TEST_P(Es5505Addressing, VoiceEndsWhereExpected) {
  const AddrCase &a = GetParam();
  Chip chip;
  chip.c.active = a.active;
  chip.voice(a.voice, a.cr, a.fc, a.start, a.end, a.accum);
  chip.run(a.samples);
  EXPECT_EQ(chip.c.voice[a.voice].accum, a.want_accum);
  // A request that was latched in the same sample no longer shows ES5505_CR_IRQ here, which is why
  // the interrupt rows expect just IRQE and the stop or loop bits.
  EXPECT_EQ(chip.c.voice[a.voice].cr, a.want_cr);
  EXPECT_EQ(chip.c.irqv, a.want_irqv);
}

INSTANTIATE_TEST_SUITE_P(Table, Es5505Addressing, testing::ValuesIn(kAddrCases), case_name<AddrCase>);

// Registers: a write under a byte-lane mask in a page, then a read of the same register.
struct RegCase {
  const char *name;
  int page, reg;
  // The mask picks the byte lanes: 0xFF00 is the even byte, 0x00FF the odd one. The expected value
  // is the whole register, so a one-byte write also shows what the other byte held after init.
  uint16_t value, mask, want;
};

// Two values worked out: 0xE7 cut to five bits leaves 7 for the active register, and mode 0x0001
// with bits 10-3 set reads as 0x07F9. Active is written from page 40 because it can be reached
// outside the voice pages too.
const RegCase kRegCases[] = {
    {"fc bit 0 is not writable", 0, 1, 0xFFFF, 0xFFFF, 0xFFFE},
    {"start high half holds 13 bits", 0, 2, 0xFFFF, 0xFFFF, 0x1FFF},
    {"start low bits 4-0 stay 0", 0, 3, 0x001F, 0xFFFF, 0x0000},
    {"end low bits 4-0 stay 0", 0, 5, 0xFFFF, 0xFFFF, 0xFFE0},
    {"accum low half is whole", 0, 11, 0xFFFF, 0xFFFF, 0xFFFF},
    {"k1 uses 12 bits", 0, 7, 0xFFFF, 0xFFFF, 0xFFF0},
    {"even byte of k2 leaves the low byte", 0, 6, 0x12FF, 0xFF00, 0x1200},
    {"odd byte leaves lvol", 0, 8, 0x00AB, 0x00FF, 0x8000},
    {"even byte sets rvol", 9, 9, 0xAB00, 0xFF00, 0xAB00},
    {"even byte leaves active", 0, 13, 0x0700, 0xFF00, 0x001F},
    {"odd byte sets active, 5 bits", 40, 13, 0x00E7, 0x00FF, 0x0007},
    {"page holds 7 bits", 0, 15, 0x00FF, 0x00FF, 0x007F},
    {"mode register reads with bits 10-3 set", 64, 8, 0x0001, 0xFFFF, 0x07F9},
    {"global page has no voice registers", 100, 1, 0x1234, 0xFFFF, 0x0000},
    {"filter page has no register 7", 32, 7, 0x1234, 0xFFFF, 0x0000},
    {"filter state, odd byte", 33, 2, 0x00AB, 0x00FF, 0x00AB},
    {"register 12 is empty", 0, 12, 0x1234, 0xFFFF, 0x0000},
    {"interrupt vector ignores writes", 0, 14, 0x0005, 0xFFFF, 0x0080},
};

class Es5505Registers : public testing::TestWithParam<RegCase> {};

TEST_P(Es5505Registers, WriteThenRead) {
  const RegCase &r = GetParam();
  Chip chip;
  es5505_write(&chip.c, 15, static_cast<uint16_t>(r.page), 0xFFFF);
  es5505_write(&chip.c, r.reg, r.value, r.mask);
  EXPECT_EQ(es5505_read(&chip.c, r.reg), r.want);
}

INSTANTIATE_TEST_SUITE_P(Table, Es5505Registers, testing::ValuesIn(kRegCases), case_name<RegCase>);

TEST(Es5505, FilterStateWritesSignExtendWithTheHighByte) {
  Chip chip;
  es5505_write(&chip.c, 15, 32, 0xFFFF);
  // The high byte alone turns the 32-bit state into 0xFFFF8000, so the sign has to spread into the
  // upper half.
  es5505_write(&chip.c, 1, 0x8000, 0xFF00);
  EXPECT_EQ(chip.c.voice[0].o4, -32768);
  es5505_write(&chip.c, 1, 0x0012, 0x00FF);  // upper bits stay
  EXPECT_EQ(chip.c.voice[0].o4, static_cast<int32_t>(0xFFFF8012));
}

TEST(Es5505, StoppedVoiceReadsSampleRomThroughPole1) {
  Chip chip;
  chip.put(2, 7, 0x1234);
  chip.c.bank[3] = 2;
  // The extra 100 is a fraction of a sample, and the read must still return sample 7 as stored,
  // without interpolation.
  chip.voice(3, ES5505_CR_STOP, 0, 0, 0, S(7) + 100);
  EXPECT_EQ(chip.reg(35, 6), 0x1234);
  chip.c.voice[3].cr = 0;  // running: the filter state itself
  chip.c.voice[3].o1 = 0x5555;
  EXPECT_EQ(chip.reg(35, 6), 0x5555);
}

TEST(Es5505, LowestRequestIsLatchedFirstAndTheOthersWait) {
  Chip chip;
  // Both voices start at their end, so the first step carries both past it in the same sample.
  // Voice 6 is set up first to show that the number decides, not the order of setup.
  chip.voice(6, IRQE, 1024, 0, S(1), S(1));
  chip.voice(2, IRQE, 1024, 0, S(1), S(1));
  chip.run(1);
  EXPECT_EQ(es5505_read(&chip.c, 14), 2);
  EXPECT_EQ(es5505_read(&chip.c, 14), 0x80);  // reading clears it
  EXPECT_TRUE(chip.c.voice[6].cr & ES5505_CR_IRQ);
  // Reading register 14 does not bring up the waiting request; the next output sample latches it.
  chip.run(1);
  EXPECT_EQ(es5505_read(&chip.c, 14), 6);
}

TEST(Es5505, SilentAfterInit) {
  Chip chip;
  // Loud data in the ROM makes sure that the silence comes from the state after init and not from
  // empty samples.
  for (uint32_t n = 0; n < 64; n++) chip.put(0, n, 20000);
  chip.run(3);
  for (int32_t o : chip.out) EXPECT_EQ(o, 0);
}

// Pole 1 follows the interpolated sample within a unit with k1 at its maximum,
// so it shows what the interpolation fed it.
TEST(Es5505, InterpolatesBetweenNeighbours) {
  for (uint16_t fc : {1024, 512, 256}) {
    SCOPED_TRACE(fc);
    Chip chip;
    for (uint32_t n = 0; n < 64; n++) chip.put(1, n, static_cast<int16_t>(500 * n));
    chip.c.bank[0] = 1;
    chip.voice(0, 0, fc, 0, S(60), 0).k1 = 0xFFF0;
    for (int k = 0; k < 40; k++) {
      chip.run(1);
      // Sample k is taken before the address steps, so k = 0 expects the value at address 0. At fc
      // 512, k = 3 stands halfway between samples 1 and 2 and expects 750.
      int want = 500 * k * fc / 1024;
      EXPECT_LE(std::abs(chip.c.voice[0].o1 - want), 1) << "sample " << k;
    }
  }
}

// A looping voice over a constant: the low-pass modes settle on it, the
// modes whose last pole is a high-pass settle on 0.
struct FilterCase {
  const char *name;
  uint16_t mode, k1, k2;
  bool passes_dc;
};

const FilterCase kFilterCases[] = {
    {"mode 0 two high-pass poles", 0, 0x8000, 0x8000, false},
    {"mode 1 low-pass then high-pass", 1, 0x8000, 0x8000, false},
    {"mode 2 low-pass on k2", 2, 0xFFF0, 0xFFF0, true},
    {"mode 3 low-pass on k1 and k2", 3, 0xFFF0, 0xFFF0, true},
};

class Es5505Filter : public testing::TestWithParam<FilterCase> {};

TEST_P(Es5505Filter, SettlesOnAConstantInput) {
  const FilterCase &f = GetParam();
  Chip chip;
  // Filled beyond the loop end at sample 8, so that interpolating with the following sample still
  // finds the constant.
  for (uint32_t n = 0; n < 16; n++) chip.put(0, n, 1000);
  // The filter mode sits in bits 11-10 of the control register.
  es5505_voice_t &v = chip.voice(0, static_cast<uint16_t>(LOOP | f.mode << 10), 1024, 0, S(8), 0);
  v.k1 = f.k1;
  v.k2 = f.k2;
  v.lvol = v.rvol = kUnity;
  chip.run(2000);
  if (f.passes_dc) {
    EXPECT_NEAR(chip.out[0], 1000, 4);
  } else {
    EXPECT_EQ(chip.out[0], 0);
  }
  EXPECT_EQ(chip.out[1], chip.out[0]);
}

INSTANTIATE_TEST_SUITE_P(Modes, Es5505Filter, testing::ValuesIn(kFilterCases), case_name<FilterCase>);

TEST(Es5505, VolumeZeroSilencesAChannelOfTheVoicesPair) {
  Chip chip;
  for (uint32_t n = 0; n < 16; n++) chip.put(0, n, 1000);
  // Bits 9-8 of the control register choose the output pair, so pair 2 plays on out[4] and out[5].
  es5505_voice_t &v = chip.voice(0, LOOP | 3 << 10 | 2 << 8, 1024, 0, S(8), 0);  // pair 2
  v.k1 = v.k2 = 0xFFF0;
  v.lvol = 0;
  v.rvol = kUnity;
  // Checked after every sample, as a leak while the filter is still settling would not show in the
  // final value.
  for (int k = 0; k < 50; k++) {
    chip.run(1);
    EXPECT_EQ(chip.out[4], 0);
    for (int o : {0, 1, 2, 3, 6, 7}) EXPECT_EQ(chip.out[o], 0);
  }
  EXPECT_NEAR(chip.out[5], 1000, 4);
}

}  // namespace
