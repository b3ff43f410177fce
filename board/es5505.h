// ES5505 wavetable chip: 32 voices of 16-bit samples with pitch, looping, a
// four-pole filter and stereo volume, summed into four stereo output pairs.
// The sound CPU sees 16 word registers whose meaning depends on the page.
#pragma once

#include <cstdint>

struct es5505_voice_t {
  uint16_t cr;     // control, see the ES5505_CR_* bits
  uint16_t fc;     // the address advances by fc >> 1 per sample
  uint16_t k1, k2; // filter coefficients, upper 12 bits used
  uint8_t lvol, rvol;
  uint32_t start, end;
  uint32_t accum;  // 29 bits: sample index in bits 28-9, fraction in 8-0
  int32_t o4, o3_1, o3_2, o2_1, o2_2, o1;  // filter poles' previous outputs
};

struct es5505_t {
  const uint8_t *rom;  // 8 MB, big-endian signed 16-bit, four banks of 2 MB
  es5505_voice_t voice[32];
  uint16_t vol_table[256];
  uint16_t mode_reg;
  uint8_t page;    // 0-31 voice registers, 32-63 filter state, 64-127 global
  uint8_t active;  // voices 0..active are processed
  uint8_t irqv;    // bit 7 set: nothing latched, else the requesting voice
  uint8_t bank[32];
};

enum : uint16_t {
  ES5505_CR_STOP = 0x0003,
  ES5505_CR_LOOP = 0x0008,
  ES5505_CR_BIDIR = 0x0010,
  ES5505_CR_IRQE = 0x0020,
  ES5505_CR_DIR = 0x0040,  // set: backwards
  ES5505_CR_IRQ = 0x0080,
};

// The register holding the active-voice count, in every page.
inline constexpr int ES5505_REG_ACTIVE = 13;

void es5505_init(es5505_t *c, const uint8_t *rom);
// Register r (0-15) of the current page. Reading the interrupt vector clears
// it; reading the filter state of a stopped voice fetches its sample.
uint16_t es5505_read(es5505_t *c, int r);
// mask is the byte lane: 0xFF00 even byte (v in bits 15-8), 0x00FF odd, 0xFFFF word.
void es5505_write(es5505_t *c, int r, uint16_t v, uint16_t mask);
// One sample of every active voice: out[2p] left and out[2p + 1] right of pair p.
void es5505_sample(es5505_t *c, int32_t out[8]);
