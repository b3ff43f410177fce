// A player joining the game: the addresses that differ between player 1 and
// player 2, and the start of a player's record, written once for the start
// routines and the record initialisation.
#pragma once

#include <cstdint>

#include "game/system/kr_coins.h"
#include "game/system/kr_serial.h"
#include "game/system/kr_text.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::players {

inline constexpr uint8_t GAME_IN_PLAY = 0x80;
inline constexpr uint32_t NO_PROMPT = 0x402308;  // bit 7: no prompt and no start
inline constexpr uint8_t NO_PROMPT_BIT = 0x80;
using coins::CREDITS;
inline constexpr uint32_t LIVES_OPTION = 0x4022B2, EXTEND_OPTION = 0x4022B3;
inline constexpr uint32_t CONTINUE_OPTION = 0x4022B4;  // zero: a player who started before cannot
inline constexpr uint32_t REGION_WORD = 0x0FFFFE;      // ROM
inline constexpr uint16_t REGION_2 = 2;

struct player {
  uint32_t in_game;  // word: high byte in the game, low byte started before
  uint32_t start_input;
  uint32_t score;
  uint32_t prompt_cell, score_cell;
  uint32_t record;
  int32_t start_x;
  uint8_t serial_tag;  // OR'd into the start message's header
  uint32_t clear_return, draw_return, digits_return, serial_return;
};

inline constexpr player PLAYER_1 = {0x4022E6, 0x400099, 0x4022EA, 0x61C048, 0x61C04C, 0x404B14, -0x3000, 0,
                                    0x007D40, 0x007D48, 0x0078B0, 0x007D5C};
inline constexpr player PLAYER_2 = {0x4022E8, 0x40009B, 0x4022EE, 0x61C748, 0x61CA4C, 0x404C14, 0x3000, 1,
                                    0x007E0A, 0x007E12, 0x0078D4, 0x007E26};

inline bool started_before(q7mem_t *m, const player &p) { return rd8(m, p.in_game + 1) != 0; }

// Bit 7 of a player's start input: the button is held while it reads 0.
inline constexpr uint8_t START_BUTTON = 0x80;

// ---- Prompts ----------------------------------------------------------------------

inline constexpr uint16_t PROMPT_ATTR = 0x4200;

inline bool prompts_shown(q7mem_t *m) {
  return (rd8(m, GAME_FLAGS) & GAME_IN_PLAY) && !(rd8(m, NO_PROMPT) & NO_PROMPT_BIT);
}

// A player who started before and may not continue.
inline bool out_for_good(q7mem_t *m, const player &p) {
  return started_before(m, p) && rd8(m, CONTINUE_OPTION) == 0;
}

// The text stored after the print call (its return address ret) down from
// cell.
inline int print_inline(q7mem_t *m, tvn_ctx_t *c, uint32_t ret, uint32_t cell) {
  c->a[0] = cell;
  return call(m, c, ret, text::sKr_001D58);
}

// The ROM text at `at` down from cell, by a call returning to ret.
inline int print_at(q7mem_t *m, tvn_ctx_t *c, uint32_t ret, uint32_t at, uint32_t cell) {
  c->a[0] = cell;
  c->a[1] = at;
  return call(m, c, ret, text::print_string);
}

// ---- The record -----------------------------------------------------------------

inline constexpr uint32_t EXTENDS = 0x026CB0;  // ROM: a word offset per extend option, then the lists
inline constexpr uint32_t END_OF_EXTENDS = 0xFFFFFFFF;
inline constexpr uint32_t FIRST_STATE = 0x026CD8;

// The record of a player coming into the game, and the first extend score of
// the operator's extend list: D0 = the list's offset with 0x8000 in the upper
// word, A0 = the next threshold, A4 = the record.
inline void start_record(q7mem_t *m, tvn_ctx_t *c, const player &p) {
  const uint32_t r = p.record;
  wr16(m, p.in_game, 0xFFFF);
  wr16(m, r + 0, 0);
  wr32(m, r + 8, uint32_t(p.start_x));   // pos_x
  wr32(m, r + 12, uint32_t(-0x4000));    // pos_y
  wr32(m, r + 16, 0);                    // pos_z
  wr8(m, r + 128, rd8(m, LIVES_OPTION));  // lives
  wr8(m, r + 130, 0);                    // shot_level
  wr32(m, r + 4, FIRST_STATE);           // state_routine
  wr8(m, r + 40, 0);                     // hit_flag
  wr8(m, r + 41, 0xFF);                  // no_lock
  wr8(m, r + 133, 0);
  wr16(m, r + 160, 0xFFFF);
  wr32(m, r + 136, 0x8000);
  wr32(m, r + 96, 0x80008000);  // lock_sight
  wr32(m, r + 100, 0x80008000);
  wr32(m, r + 164, 0xFFFFFFFF);
  wr16(m, r + 176, 768);
  wr8(m, r + 178, 1);
  wr16(m, r + 152, 0);
  wr16(m, r + 156, 89);

  const uint16_t offset = rd16(m, EXTENDS + 2 * (rd8(m, EXTEND_OPTION) & 3));
  const uint32_t list = EXTENDS + sx16(offset);
  const uint32_t first = rd32(m, list);
  wr32(m, r + 212, first);  // extend_score
  c->a[0] = first == END_OF_EXTENDS ? list : list + 4;
  wr32(m, r + 216, c->a[0]);  // extend_list
  c->d[0] = 0x80000000u | offset;
  c->a[4] = r;
}

// ---- Joining ----------------------------------------------------------------------

inline constexpr uint32_t PROMPT_ROWS = 14;
inline constexpr uint32_t PROMPT_COLUMN_2 = 2;  // the second column, a cell left of the first
inline constexpr uint16_t SCORE_DIGIT_ATTR = 0x4600, SCORE_BLANK_ATTR = 0x4A00;
inline constexpr uint8_t START_MESSAGE = 0xB0;
inline constexpr uint32_t START_NUMBER = 0x40230A;

// Player p takes a credit and joins while the start button is held and a
// game is in play: the prompt columns are cleared, the score reset and
// drawn, the start reported on the serial link and the record started. The
// continue of a player who started before is left to the interpreter.
inline int join(q7mem_t *m, tvn_ctx_t *c, const player &p, bool may_start) {
  if (!may_start || rd8(m, p.in_game) != 0 || (rd8(m, p.start_input) & START_BUTTON) ||
      !(rd8(m, GAME_FLAGS) & GAME_IN_PLAY) || (rd8(m, NO_PROMPT) & NO_PROMPT_BIT))
    return rts(c);
  const bool again = started_before(m, p);
  if (again && rd8(m, CONTINUE_OPTION) == 0) return rts(c);
  if (again && rd16(m, REGION_WORD) == REGION_2 && rd16(m, coins::SLOT2.coinage) != 0) return -1;
  const uint16_t credits = rd16(m, CREDITS);
  if (credits == 0) return rts(c);
  wr16(m, CREDITS, uint16_t(credits - 1));

  push32(m, c, p.clear_return);
  for (uint32_t row = 0, cell = p.prompt_cell; row < PROMPT_ROWS; row++, cell += text::TEXT_ROW) {
    wr16(m, cell, 0);
    wr16(m, cell - PROMPT_COLUMN_2, 0);
  }
  c->a[7] += 4;

  wr32(m, p.score, 0);
  push32(m, c, p.draw_return);
  c->d[0] = rd32(m, p.score);
  c->a[0] = p.score_cell;
  w(c->d[1]) = SCORE_DIGIT_ATTR;
  w(c->d[2]) = SCORE_BLANK_ATTR;
  KR_TRY(call(m, c, p.digits_return, Kr_001ED0));
  c->a[7] += 4;
  if (again) return -1;

  push32(m, c, p.serial_return);
  serial::push(m, c, uint8_t(START_MESSAGE | p.serial_tag));
  serial::send_pairs(m, c, sx16(rd16(m, START_NUMBER)), 2);
  serial::push(m, c, serial::END_OF_MESSAGE);
  c->a[7] += 4;

  start_record(m, c, p);
  return rts(c);
}

}  // namespace kr::players
