// Cases of the block writers: blocks of every shape from one cell to 256 x
// 256, codes of the three kinds with runs that cross the row ends or run
// past the last cell, tile 0 in literals and runs, incrementing runs that
// wrap, and the blocks of the examples, written anywhere in a tile map (or,
// for blocks larger than a map, in work RAM).
#pragma once

#include <cstdint>
#include <vector>

#include "tests/game/twins/twin.h"

namespace tile_block {

// Where a case's block lies: free ROM.
constexpr uint32_t BLOCK = 0x0DC000;
constexpr uint32_t PLAYFIELD = 0x610000;
// A block larger than a tile map is written in work RAM: from near its
// start, or, when its rows run back from 128 rows or more down (a negative
// row offset), from its middle.
constexpr uint32_t LARGE = 0x400100;
constexpr uint32_t LARGE_BACK = 0x410000;

struct Block {
  uint8_t columns_less_1, rows_less_1;
  std::vector<uint16_t> codes;
};

// The blocks the examples name: runs of one and three cells, an
// incrementing run and one that wraps, a run crossing a row end, a run cut
// at the last cell, a literal 0 and an incrementing run from 0.
inline const std::vector<Block> &examples() {
  static const std::vector<Block> blocks = {
      {0, 0, {0x8000, 5}},         {2, 0, {0x8002, 5}},        {3, 0, {0xF003, 0x0010}},
      {1, 0, {0xF001, 0xFFFF}},    {1, 1, {0x8003, 7}},        {1, 0, {0x8005, 9, 0x1234}},
      {1, 0, {0x0000, 0x0003}},    {1, 0, {0xF001, 0x0000}},   {2, 1, {1, 2, 3, 4, 5, 6}},
      {0, 0, {0x8000, 0}},         {3, 0, {0x8003, 0}},        {0, 0, {0x7FFF}},
      {2, 0, {0xEFFF, 0x0042}},    {1, 0, {0xF000, 0x7FFF, 0x8000, 0x8000}},
  };
  return blocks;
}

inline uint16_t tile(TwinRng &rng, bool zeros) {
  if (zeros && rng.one_in(4)) return 0;
  static constexpr uint16_t EDGES[] = {0x0001, 0x7FFF, 0x8000, 0xFFFE, 0xFFFF};
  return rng.one_in(6) ? rng.pick(EDGES) : uint16_t(rng.next());
}

// Codes until the block's cells are done, then a few that are never read.
inline Block random_block(TwinRng &rng, bool large) {
  Block b;
  auto size = [&](int small) { return uint8_t(large && rng.one_in(2) ? rng.range(small, 255) : rng.range(0, small)); };
  b.columns_less_1 = size(large ? 255 : (rng.one_in(3) ? 63 : 7));
  b.rows_less_1 = size(large ? 255 : (rng.one_in(3) ? 31 : 7));
  uint32_t cells = uint32_t(b.columns_less_1 + 1) * (b.rows_less_1 + 1);
  uint32_t longest = cells > 1600 ? cells / 400 : 9;
  bool zeros = rng.one_in(2);
  for (uint32_t done = 0; done < cells;) {
    uint32_t kind = rng.below(3);
    if (kind == 0) {
      b.codes.push_back(zeros && rng.one_in(4) ? 0 : uint16_t(rng.below(0x8000)));
      done++;
      continue;
    }
    uint32_t n = rng.one_in(12) ? rng.below(0x1000) : rng.below(longest);
    if (kind == 1)
      b.codes.push_back(uint16_t(0x8000 + rng.below(0x7) * 0x1000 + n));
    else
      b.codes.push_back(uint16_t(0xF000 + n));
    b.codes.push_back(tile(rng, zeros));
    done += n + 1;
  }
  for (uint32_t i = rng.below(4); i > 0; i--) b.codes.push_back(uint16_t(rng.next()));
  return b;
}

// A call of the writer of `kind`: the block at BLOCK, a0 at a cell of a
// tile map (of work RAM for the large blocks), the attribute in d0's high
// word with random bits around it.
inline void writer_case(TwinCase &c, TwinRng &rng, int kind) {
  bool large = rng.one_in(12);
  Block b = rng.one_in(5) ? examples()[rng.below(uint32_t(examples().size()))] : random_block(rng, large);
  bool fits = b.columns_less_1 < 64 && b.rows_less_1 < 32;
  bool back = (kind & 2) && b.rows_less_1 >= 128;
  c.rom8(BLOCK, b.columns_less_1);
  c.rom8(BLOCK + 1, b.rows_less_1);
  for (size_t i = 0; i < b.codes.size(); i++) c.rom16(BLOCK + 2 + 2 * uint32_t(i), b.codes[i]);
  c.a[1] = BLOCK;
  c.a[0] = fits ? PLAYFIELD + 0x2000 * rng.below(4) + 4 * rng.below(0x800) : (back ? LARGE_BACK : LARGE) + 4 * rng.below(64);
  c.d[0] = rng.next();
  c.sr = uint16_t(0x2700 | rng.below(32));
}

}  // namespace tile_block
