// Cases of the text banner: a record of either style in any frame of its
// opening or closing, a text of letters, digits and blanks, made-up zoom
// and offset tables, and a sprite output pointer with room for every
// entry, for some of them or for none.
#pragma once

#include "tests/game/twins/banner.h"
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/sprite_cases.h"

namespace banner_cases {

constexpr uint32_t BANNER = 0x413C08;  // the first enemy pool record
constexpr int32_t MOST_COLUMNS = 20;

// A text byte: a letter, a digit or a blank; now and then a letter past
// 'Z'.
inline uint8_t character(TwinRng &rng) {
  switch (rng.below(8)) {
    case 0: return ' ';
    case 1: case 2: return uint8_t('0' + rng.below(10));
    case 3: return uint8_t('A' + rng.below(0x7F - 'A'));
    default: return uint8_t('A' + rng.below(26));
  }
}

// A banner's definition in ROM, its columns and its style byte.
struct Banner {
  uint32_t def;
  int32_t n;
  uint8_t style;
};

// The definition of n columns of text, the ROM tables, and the record with
// the style byte, the rest of it random.
inline Banner definition(TwinCase &c, TwinRng &rng) {
  sprite_cases::Rom rom(c);
  int32_t n = rng.one_in(4) ? rng.pick((const int32_t[]){1, 5, MOST_COLUMNS}) : rng.range(1, 12);
  uint32_t def = rom.take(4 + uint32_t(n));
  static constexpr uint16_t CENTRES[] = {0, 0xFFFF, 0x7FFF, 0x8000};
  c.rom16(def, rng.one_in(3) ? rng.pick(CENTRES) : uint16_t(rng.range(-120, 120)));
  c.rom16(def + 2, uint16_t(n));
  for (int32_t i = 0; i < n; i++) c.rom8(def + 4 + uint32_t(i), character(rng));
  for (uint32_t i = 0; i < 14; i++) c.rom8(OPENING_PAIRS + i, uint8_t(rng.next()));
  for (uint32_t i = 0; i < 14; i++) c.rom8(SETTLE_OFFSETS + i, uint8_t(rng.next()));
  for (uint32_t i = 0; i < 18; i++) c.rom8(CLOSING_PAIRS + i, uint8_t(rng.next()));
  for (uint32_t at = 0; at < 384; at += 4) c.ram32(BANNER + at, rng.next());
  uint8_t style = rng.one_in(2) ? 0 : uint8_t(1 + rng.below(255));
  c.ram32(BANNER + BANNER_DEF, uint32_t(style) << 24 | def);
  c.a[4] = BANNER;
  return {def, n, style};
}

// A banner as its start leaves it, `frames` drawn frames later: the
// columns' ages, each held at \hold once past it, or any now and then.
inline void drawn(TwinCase &c, TwinRng &rng, int32_t frames, int32_t hold) {
  auto [def, n, style] = definition(c, rng);
  uint16_t spacing = style ? SMALL_SPACING : LARGE_SPACING;
  c.ram16(BANNER + BANNER_Y, uint16_t(rng.range(-160, 160)));
  c.ram16(BANNER + BANNER_COLOUR, uint16_t(rng.next()));
  c.ram32(BANNER + BANNER_TEXT, def + 4);
  static constexpr uint16_t FRAME_EDGES[] = {7, 8, 15, 16, 59, 60, 61, 63, 64, 0x7FFF};
  c.ram16(BANNER + BANNER_FRAMES, rng.one_in(3) ? rng.pick(FRAME_EDGES) : uint16_t(frames));
  c.ram16(BANNER + BANNER_X, uint16_t(rng.range(-160, 160)));
  c.ram16(BANNER + BANNER_COLUMNS, uint16_t(n));
  c.ram16(BANNER + BANNER_SPACING, spacing);
  bool any = rng.one_in(8);
  for (int32_t i = 0; i < n; i++) {
    int32_t age = std::min(-1 - 2 * i + frames, hold);
    c.ram16(BANNER + BANNER_AGES + 2 * uint32_t(i), uint16_t(any ? rng.range(-40, 40) : age));
  }
}

// The sprite output pointer in a sprite bank and the list limit below it:
// room for all `entries`, for fewer, exactly enough or none.
inline void output(TwinCase &c, TwinRng &rng, int32_t entries) {
  uint32_t a0 = 0x600000 + 0x8000 * rng.below(2) + 0x1000 + 16 * rng.below(0x600);
  int32_t room = rng.one_in(3) ? rng.range(0, entries) : entries + rng.range(0, 3);
  // Entries are written while a0 is above limit + 32.
  // Exactly `room` of them from an offset 0..14, one more from -1.
  uint32_t limit = a0 - 16 * uint32_t(room) - 32 + uint32_t(rng.one_in(2) ? 0 : rng.range(-1, 14));
  c.ram32(SPRITE_LIST_LIMIT, limit);
  c.a[0] = a0;
  c.sr = uint16_t(0x2700 | rng.below(32));
}

}  // namespace banner_cases
