// The players' status areas on the text layer: one tile word per cell, 128
// bytes per row, a row step moving along the side of the rotated screen.
// The tiles that differ between the players, the lives display, the laser
// gauges and the column strings, written once for the HUD routines and the
// ship's entry state.
#pragma once

#include <cstdint>

#include "game/objects/kr_player_record.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"

namespace kr::hud {

inline constexpr uint32_t ROW = 128;

// A cell pair of tiles: the first at the cell, the second at the cell - 2.
struct pair {
  uint16_t at, before;
};

struct tiles {
  uint32_t icon_top, icon_second;  // a life icon's two rows, each a long of two cells
  pair available, in_use, empty;   // gauge cells
  uint16_t label, label_end;       // label attribute and the tile after its text
};

inline constexpr tiles TILES[2] = {
    {0x60FF60FE, 0xE0FFE0FE, {0x62E0, 0x62E1}, {0x62E2, 0x62E3}, {0x62E4, 0x62E5}, 0x6200, 0xE2E6},
    {0x6AFF6AFE, 0xEAFFEAFE, {0xE2E0, 0xE2E1}, {0xE2E2, 0xE2E3}, {0xE2E4, 0xE2E5}, 0x6400, 0xE4E6},
};

inline unsigned player_of(q7mem_t *m, uint32_t rec) { return rd16(m, rec + player::NUMBER) != 0; }

// ---- Lives ------------------------------------------------------------------

inline constexpr uint32_t LIVES_START[2] = {0x61C048, 0x61CD48};
inline constexpr int32_t LIVES_STEP[2] = {256, -256};
inline constexpr unsigned LIVES_CELLS = 4, MOST_ICONS = 4;
inline constexpr uint32_t DIGIT_CHARACTERS = 0x1E90;  // ROM: a character byte per hex digit
inline constexpr uint16_t DIGIT_ATTRIBUTE = 0x4200;

inline void lives_cell(q7mem_t *m, uint32_t cell, uint32_t top, uint32_t second) {
  wr32(m, cell, top);
  wr32(m, cell + ROW, second);
}

// The reserve ships as icons, or past four one icon and their number in
// two hex digits.
inline void draw_lives(q7mem_t *m, uint32_t rec) {
  const unsigned p = player_of(m, rec);
  const tiles &t = TILES[p];
  const uint16_t reserve = uint16_t(rd16(m, rec + player::LIVES) - 1);
  uint32_t cell = LIVES_START[p];
  auto next = [&] { cell += uint32_t(LIVES_STEP[p]); };
  unsigned drawn = 0;
  if (reserve <= MOST_ICONS) {
    for (; drawn < reserve; drawn++, next()) lives_cell(m, cell, t.icon_top, t.icon_second);
  } else {
    lives_cell(m, cell, t.icon_top, t.icon_second);
    next();
    auto digit = [&](unsigned d) { return uint16_t(DIGIT_ATTRIBUTE | rd8(m, DIGIT_CHARACTERS + d)); };
    lives_cell(m, cell, uint32_t(digit(reserve >> 4 & 15)) << 16, uint32_t(digit(reserve & 15)) << 16);
    next();
    drawn = 2;
  }
  for (; drawn < LIVES_CELLS; drawn++, next()) lives_cell(m, cell, 0, 0);
}

// ---- Laser gauge --------------------------------------------------------------

inline constexpr unsigned GAUGE_CELLS = 8;

// A gauge's run along its column: its first cell, its step and the cell it
// stops at, alone or with both players in the game (after clearing the
// cells the other player's shorter gauge gives up).
struct gauge {
  uint32_t start;
  int32_t step;
  uint32_t limit, shared_limit;
  uint32_t cleared[4];
};

inline constexpr gauge GAUGES[2] = {
    {0x61C202, 128, 0x61C602, 0x61C402, {0x61C400, 0x61C480, 0x61C500, 0x61C580}},
    {0x61CB82, -128, 0x61C782, 0x61C982, {0x61C980, 0x61C900, 0x61C880, 0x61C800}},
};

// The available, in-use and empty cells of player p's gauge, redrawn only
// when laser_count or lasers_in_use changed since the last drawing.
inline void draw_gauge(q7mem_t *m, uint32_t rec, unsigned p) {
  const gauge &g = GAUGES[p];
  const tiles &t = TILES[p];
  const int16_t count = int16_t(rd16(m, rec + player::LASER_COUNT));
  const int16_t used = int16_t(rd16(m, rec + player::LASERS_IN_USE));
  const uint32_t scratch = rec + player::HUD_SCRATCH;
  const bool same = int16_t(rd16(m, scratch)) == count && int16_t(rd16(m, scratch + 2)) == used;
  wr16(m, scratch, uint16_t(count));
  wr16(m, scratch + 2, uint16_t(used));
  if (same) return;
  uint32_t limit = g.limit;
  if (rd8(m, PLAYER_IN_GAME[0]) && rd8(m, PLAYER_IN_GAME[1])) {
    limit = g.shared_limit;
    for (uint32_t cell : g.cleared) wr32(m, cell, 0);
  }
  int available = 0, in_use = 0, empty = GAUGE_CELLS;
  if (rd8(m, PLAYER_IN_GAME[p]) && rd8(m, rec + player::NO_LOCK) != 1) {
    available = count > used ? count - used : 0;
    in_use = used < count ? used : count;
    empty = count < int(GAUGE_CELLS) ? GAUGE_CELLS - count : 0;
  }
  uint32_t at = g.start;
  auto fits = [&] { return g.step > 0 ? at < limit : at > limit; };
  auto put = [&](const pair &cells, int n) {
    for (; n > 0 && fits(); n--, at += uint32_t(g.step)) {
      wr16(m, at, cells.at);
      wr16(m, at - 2, cells.before);
    }
  };
  put(t.available, available);
  put(t.in_use, in_use);
  put(t.empty, empty);
}

// ---- Strings ----------------------------------------------------------------

// The ROM string at text (up to its 0 byte) down the column from at, each
// byte a tile under attribute; returns the cell after the last character.
inline uint32_t draw_string(q7mem_t *m, uint32_t text, uint32_t at, uint16_t attribute) {
  for (uint8_t ch; (ch = rd8(m, text)) != 0; text++, at += ROW) wr16(m, at, uint16_t(attribute | ch));
  return at;
}

}  // namespace kr::hud
