// Tile layout: lists of clears and blocks of the even writer kinds on any
// playfield, offsets of both signs, the colour word's ignored bits set,
// lists made of the end word alone.
#include "tests/game/twins/bands_cases.h"

TWIN_CASES(013090, 300) {
  static constexpr uint32_t KINDS[] = {0, 2, 4, 6};
  band_cases::Space s;
  layer_cases::tables(c, rng);
  int n = int(rng.below(4));
  c.a[3] = layer_cases::playfield(n) + 0x800 * rng.below(2);
  std::vector<uint16_t> words;
  int commands = rng.one_in(10) ? 0 : rng.range(1, 6);
  for (int i = 0; i < commands; i++) {
    int32_t offset = 4 * rng.range(-0x200, 0x600);
    if (int32_t(c.a[3]) + offset < 0x610000) offset = -offset;
    uint32_t cell = uint32_t(int32_t(c.a[3]) + offset);
    for (uint32_t row = 0; row < 8; row++)
      for (uint32_t k = 0; k < 8; k++) c.ram32(cell + MAP_ROW * row + 4 * k, rng.next());
    if (rng.one_in(3)) {
      words.insert(words.end(), {uint16_t(0x4000 | rng.below(8)), uint16_t(rng.below(8)), uint16_t(offset)});
    } else {
      uint32_t address = band_cases::tile_block(c, rng, s) | rng.pick(KINDS) << 29 | (rng.one_in(4) ? 0x10000000 : 0);
      words.insert(words.end(), {uint16_t(rng.below(0x4000)), uint16_t(offset), uint16_t(address >> 16), uint16_t(address)});
    }
  }
  words.push_back(0xFFFF);
  c.a[2] = s.take(2 * uint32_t(words.size()));
  band_cases::rom_words(c, c.a[2], words);
}
