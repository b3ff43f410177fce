// Cases of the tile layouts and the band streamer: tile blocks of every
// code, band layouts made of the commands a streamer copy handles, and the
// records and playfield cells a band lands on. Layouts and blocks go to
// ROM past the first megabyte, where no program or twin lies.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/game/twins/layers_cases.h"

namespace band_cases {

constexpr uint32_t ROM_SPACE = 0x180000;

// Free ROM handed out in even steps.
struct Space {
  uint32_t next = ROM_SPACE;
  uint32_t take(uint32_t bytes) {
    uint32_t at = next;
    next += (bytes + 1) & ~1u;
    return at;
  }
};

inline void rom_words(TwinCase &c, uint32_t at, const std::vector<uint16_t> &words) {
  for (size_t i = 0; i < words.size(); i++) c.rom16(at + 2 * uint32_t(i), words[i]);
}

// A tile block of up to 6 x 4 cells (now and then a single cell): literals,
// repeat and incrementing runs that cross the row ends, tile 0 and 0xFFFF,
// and a last run that has cells left over.
inline uint32_t tile_block(TwinCase &c, TwinRng &rng, Space &s) {
  static constexpr uint16_t TILES[] = {0, 0, 1, 0x7FFF, 0xFFFF, 0xFFFE};
  uint32_t columns = rng.one_in(10) ? 1 : rng.range(1, 6), rows = rng.one_in(10) ? 1 : rng.range(1, 4);
  std::vector<uint16_t> words{uint16_t((columns - 1) << 8 | (rows - 1))};
  for (uint32_t left = columns * rows; left > 0;) {
    uint16_t tile = rng.one_in(4) ? rng.pick(TILES) : uint16_t(rng.next());
    uint32_t kind = rng.below(3);
    if (kind == 0) {
      words.push_back(uint16_t(rng.one_in(5) ? 0 : rng.below(0x8000)));
      left--;
      continue;
    }
    uint32_t cells = rng.one_in(5) ? 1 : rng.range(1, int32_t(left) + 2);
    uint16_t code = kind == 1 ? uint16_t(0x8000 + (rng.below(7) << 12)) : 0xF000;
    words.push_back(uint16_t(code | (cells - 1)));
    words.push_back(tile);
    left -= cells < left ? cells : left;
  }
  uint32_t at = s.take(2 * uint32_t(words.size()));
  rom_words(c, at, words);
  return at;
}

// What a streamer copy handles: clear commands (anywhere, or only as a
// band's one command), jumps, stops, and the block kinds of a bit mask.
struct Rules {
  bool clears = true;
  bool lone_clear = false;
  bool jumps = false;
  bool stops = false;
  uint8_t kinds = 1;
};

constexpr Rules STREAMER_COPY{};                          // clears, kind 0
constexpr Rules ALL_COMMANDS{true, false, true, true, 0xFF};
constexpr Rules EVEN_KINDS{true, false, true, true, 0x55};

constexpr uint16_t BAND_START = 0x4000;

// Commands of a band layout, in the order written.
struct Layout {
  std::vector<uint16_t> words;

  void block(TwinCase &c, TwinRng &rng, Space &s, bool start, uint32_t kind) {
    uint16_t word = uint16_t(rng.below(0x4000) & 0x3FFF);
    if (start) word |= BAND_START;
    uint32_t address = tile_block(c, rng, s) | kind << 29 | (rng.one_in(4) ? 0x10000000 : 0);
    words.insert(words.end(), {word, place(rng), uint16_t(address >> 16), uint16_t(address)});
  }
  void clear(TwinRng &rng, bool start) {
    uint16_t word = uint16_t(0x8000 | (start ? BAND_START : 0) | (rng.one_in(3) ? rng.below(64) << 8 : 0));
    uint16_t size = uint16_t(rng.below(4) << 8 | rng.below(6));
    words.insert(words.end(), {word, place(rng), size});
  }
  void jump(bool start, uint32_t target) {
    words.insert(words.end(), {uint16_t(0x8001 | (start ? BAND_START : 0)), uint16_t(target >> 16), uint16_t(target)});
  }
  void stop(TwinRng &rng, bool start) {
    uint16_t n = rng.one_in(2) ? 2 : uint16_t(rng.range(2, 255));
    words.push_back(uint16_t(0x8000 | (start ? BAND_START : 0) | n));
  }

  // Row and column bytes: rows from 16 above the band to 12 below its
  // first, columns mostly within the band's four.
  static uint16_t place(TwinRng &rng) {
    int row = rng.one_in(3) ? rng.range(-16, 12) : rng.range(-1, 3);
    int column = rng.one_in(4) ? rng.range(-2, 6) : rng.range(0, 3);
    return uint16_t(uint8_t(row) << 8 | uint8_t(column));
  }
};

inline uint32_t pick_kind(TwinRng &rng, uint8_t kinds) {
  for (;;) {
    uint32_t k = rng.below(8);
    if (kinds >> k & 1) return k;
  }
}

// One drawing command, block or clear as the rules allow.
inline void drawing(TwinCase &c, TwinRng &rng, Space &s, Layout &l, const Rules &r, bool start) {
  bool block = r.kinds && (!r.clears || r.lone_clear || rng.below(3) != 0);
  if (block)
    l.block(c, rng, s, start, pick_kind(rng, r.kinds));
  else
    l.clear(rng, start);
}

// A band layout at `at` (a fresh address when 0): the band the streamer
// draws next (its first command with bit 14 set or not), then where it
// ends: the next band start, a stop, or a jump to a band start or to more
// of the same band. Where the caller names an `end` address (a program's
// last band start) a jump goes there now and then; a `marker` long makes
// the next band start's second long that value now and then.
inline uint32_t layout(TwinCase &c, TwinRng &rng, Space &s, const Rules &r, uint32_t at = 0, uint32_t end = 0,
                       uint32_t marker = 0) {
  Layout l;
  if (r.lone_clear) {
    l.clear(rng, rng.one_in(2));
  } else {
    int commands = rng.range(1, 4);
    for (int i = 0; i < commands; i++) drawing(c, rng, s, l, r, i == 0 && rng.one_in(2));
  }
  uint32_t ending = rng.below(4);
  if (end && r.jumps && rng.one_in(3)) {
    c.rom16(end, uint16_t(BAND_START | rng.below(0x4000)));
    l.jump(false, end);
  } else if (marker && rng.one_in(3)) {
    l.words.insert(l.words.end(), {BAND_START, 0, uint16_t(marker >> 16), uint16_t(marker)});
  } else if (ending == 1 && r.stops) {
    l.stop(rng, rng.one_in(2));
  } else if (ending >= 2 && r.jumps) {
    Layout more;
    bool start = rng.one_in(2);
    if (rng.one_in(4) && r.stops) {
      more.stop(rng, start);
    } else {
      drawing(c, rng, s, more, r, start);
      if (!start && rng.one_in(2)) drawing(c, rng, s, more, r, false);
      drawing(c, rng, s, more, r, true);
    }
    uint32_t target = s.take(2 * uint32_t(more.words.size()));
    rom_words(c, target, more.words);
    l.jump(false, target);
  } else if (r.clears) {
    l.clear(rng, true);
  } else {
    l.block(c, rng, s, true, pick_kind(rng, r.kinds));
  }
  if (!at) at = s.take(2 * uint32_t(l.words.size()));
  rom_words(c, at, l.words);
  return at;
}

// Random cells over the playfield rows a band may reach, columns col - 2 ..
// col + 9 of the ring, so that cleared and written cells show.
inline void cells(TwinCase &c, TwinRng &rng, uint32_t base, uint32_t column) {
  for (uint32_t row = 0; row < 32; row++)
    for (int k = -2; k < 10; k++) {
      int32_t cell = int32_t(column) + k;
      if (cell >= 0) c.ram32(base + MAP_ROW * row + 4 * uint32_t(cell), rng.next());
    }
}

// The streamed and scroll positions of a record: a band due or not (the
// difference 63, 64, 200 and any), and streamed positions all around the
// ring (-64 and 960 give column 20).
inline uint16_t positions(TwinCase &c, TwinRng &rng, uint32_t record, bool due) {
  static constexpr int16_t STREAMED[] = {-64, 960, 0, 0x7FC0, -0x8000, 16, 1008};
  static constexpr int16_t DUE[] = {64, 65, 200, 0x7FFF};
  static constexpr int16_t NOT_DUE[] = {63, 0, -1, -0x8000};
  int16_t streamed = rng.one_in(3) ? rng.pick(STREAMED) : int16_t(rng.next());
  int16_t ahead = due ? (rng.one_in(2) ? rng.pick(DUE) : int16_t(rng.range(64, 0x7FFF)))
                      : (rng.one_in(2) ? rng.pick(NOT_DUE) : int16_t(rng.range(-0x8000, 63)));
  c.ram16(record + LAYER_STREAMED, uint16_t(streamed));
  c.ram16(record + LAYER_SCROLL_POS, uint16_t(streamed + ahead));
  return uint16_t(streamed);
}

// Cells of every playfield's band rows around the column a streamed
// position gives (which playfield the record's band takes depends on the
// ROM's bases).
inline void all_cells(TwinCase &c, TwinRng &rng, uint16_t streamed) {
  uint32_t column = ((uint32_t(streamed) >> 4) + 24) & 63;
  for (int n = 0; n < 4; n++) cells(c, rng, layer_cases::playfield(n) + BAND_ROW_OFFSET - 16 * MAP_ROW, column);
}

// The band a record streams next: its layout, its positions, the cells it
// may land on. The tables come from layer_cases::tables.
inline void band(TwinCase &c, TwinRng &rng, Space &s, uint32_t record, int playfield, const Rules &r, bool due) {
  c.ram16(record + LAYER_PLAYFIELD, uint16_t(playfield));
  uint16_t streamed = positions(c, rng, record, due);
  c.ram32(record + LAYER_LAYOUT, layout(c, rng, s, r));
  if (due) all_cells(c, rng, streamed);
}

}  // namespace band_cases
