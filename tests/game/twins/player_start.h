/* The players' start, prompts and records, as the twins of the start and
   prompt routines and their case generators see them: plain defines for
   both (the twins take them through player_start.inc), then the cases'
   helpers. */
#ifndef TVN_TWIN_PLAYER_START_H
#define TVN_TWIN_PLAYER_START_H

#define INPUT_1 0x00400099 /* bit 7 clear: start held */
#define INPUT_2 0x0040009B
#define START_BUTTON 7
#define CREDITS 0x00402264
#define COINAGE_1 0x0040226C
#define COINAGE_2 0x00402270
#define COIN_COUNT 0x00402288
#define P2_LOCKED 0x004022AE
#define LIVES_OPTION 0x004022B2
#define EXTEND_OPTION 0x004022B3
#define CONTINUE_OPTION 0x004022B4
#define GAME_FLAGS 0x004022E4
#define IN_GAME_1 0x004022E6 /* high byte in the game, low byte started before */
#define IN_GAME_2 0x004022E8
#define SCORE_1 0x004022EA
#define SCORE_2 0x004022EE
#define NO_PROMPT 0x00402308 /* bit 7 */
#define START_NUMBER 0x0040230A
#define REGION 0x000FFFFE /* ROM word */

#define RECORD_1 0x00404B14
#define RECORD_2 0x00404C14
#define EXTEND_LISTS 0x00026CB0 /* ROM: four word offsets to BCD lists */
#define PLAYER_ROUTINE 0x00026CD8

#define PROMPT_ROWS 14
#define PROMPT_1 0x0061C048
#define PROMPT_2 0x0061C748
#define SCORE_CELLS_1 0x0061C04C
#define SCORE_CELLS_2 0x0061CA4C

#ifndef __ASSEMBLER__

#include <cstdint>

#include "tests/game/twins/text.h"
#include "tests/game/twins/twin.h"

namespace player_start {

// The extend lists: offsets forward and back from the table, each list's
// first threshold a BCD score or the end marker.
inline void extend_lists(TwinCase &c, TwinRng &rng) {
  static constexpr int16_t OFFSETS[] = {8, 16, 24, 32, 0x40, -8, -0x20};
  for (uint32_t i = 0; i < 4; i++) {
    int16_t o = rng.pick(OFFSETS);
    uint32_t list = EXTEND_LISTS + uint32_t(int32_t(o));
    c.rom16(EXTEND_LISTS + 2 * i, uint16_t(o));
    c.rom32(list, rng.one_in(4) ? 0xFFFFFFFF : rng.next() & 0x09999990);
    c.rom32(list + 4, rng.next());
  }
}

// A game in play and prompts allowed, mostly; now and then not.
inline void game(TwinCase &c, TwinRng &rng) {
  c.ram8(GAME_FLAGS, uint8_t(rng.one_in(6) ? rng.below(0x80) : 0x80 | rng.next()));
  c.ram8(NO_PROMPT, uint8_t(rng.one_in(6) ? 0x80 | rng.next() : rng.below(0x80)));
  c.ram8(CONTINUE_OPTION, uint8_t(rng.one_in(2) ? 0 : 1 + rng.below(255)));
}

// A record of random bytes.
inline void record(TwinCase &c, TwinRng &rng, uint32_t at) {
  for (uint32_t i = 0; i < 256; i += 4) c.ram32(at + i, rng.next());
}

// What a record set-up reads: the options and the extend lists.
inline void record_options(TwinCase &c, TwinRng &rng) {
  c.ram8(LIVES_OPTION, uint8_t(rng.next()));
  c.ram8(EXTEND_OPTION, uint8_t(rng.next()));
  extend_lists(c, rng);
}

// A player start (0 or 1) due or not for each of its reasons: already in,
// start not held, no game, prompts off, player 2 locked out, no credit, or
// a start before without the continue option; never a continue.
inline void start(TwinCase &c, TwinRng &rng, int player) {
  static constexpr uint16_t CREDIT_COUNTS[] = {0, 1, 2, 3, 9, 0xFFFF};
  game(c, rng);
  bool before = rng.one_in(6);
  if (before) c.ram8(CONTINUE_OPTION, 0);
  uint16_t in_game = uint16_t((rng.one_in(6) ? 1 + rng.below(255) : 0) << 8 | (before ? 1 + rng.below(255) : 0));
  c.ram16(player ? IN_GAME_2 : IN_GAME_1, in_game);
  c.ram16(player ? IN_GAME_1 : IN_GAME_2, uint16_t(rng.next()));
  c.ram8(INPUT_1, uint8_t(rng.one_in(6) ? 0x80 | rng.next() : rng.below(0x80)));
  c.ram8(INPUT_2, uint8_t(rng.one_in(6) ? 0x80 | rng.next() : rng.below(0x80)));
  c.ram8(P2_LOCKED, uint8_t(rng.one_in(6) ? 1 + rng.below(255) : 0));
  c.ram16(CREDITS, rng.one_in(2) ? rng.pick(CREDIT_COUNTS) : uint16_t(rng.next()));
  c.ram32(SCORE_1, rng.next());
  c.ram32(SCORE_2, rng.next());
  record(c, rng, player ? RECORD_2 : RECORD_1);
  record_options(c, rng);
  c.rom16(REGION, uint16_t(rng.below(4)));
  c.sr = uint16_t(0x2700 | rng.below(32));
}

// A prompt text of at most `room` bytes, NUL included, at addr in ROM.
inline void prompt_text(TwinCase &c, TwinRng &rng, uint32_t addr, uint32_t room) {
  text::rom_string(c, addr, text::string_of(rng, room - 1, text::any_char));
}

}  // namespace player_start

#endif
#endif
