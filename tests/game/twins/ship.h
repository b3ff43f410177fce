/* The player record's fields and the globals the player routines read
   beside it, as their twins and case generators see them: plain defines
   for both, then the cases' helpers. */
#ifndef TVN_TWIN_SHIP_H
#define TVN_TWIN_SHIP_H

#include "players.h"

#define PL_NUMBER 0 /* word: 0 player 1 */
#define PL_WORD_2 2 /* bit 0: the ground image's frame parity */
#define PL_STATE 4
#define PL_POS_Z 16
#define PL_VEL_X 24
#define PL_VEL_Y 28
#define PL_VEL_Z 32
#define PL_HIT_FLAG 40 /* byte: 7 hit, 6 flying in, 5 blink */
#define PL_NO_LOCK 41
#define PL_BODY_BOX 64 /* four longs: x min, x max, y min, y max */
#define PL_POINT_BOX 80
#define PL_LOCK_SIGHT 96 /* four words */
#define PL_TOUCH_BOX 112
#define PL_LIVES 128
#define PL_SHOT_LEVEL 130 /* high byte the level, low byte a sub-count */
#define PL_FIRE_WAIT 132
#define PL_FIRE_BURST 133
#define PL_SHIP_BANK 136
#define PL_LASER_COUNT 142
#define PL_SIGHT_HOLD 144
#define PL_POWER_DOWN 152
#define PL_LASER_LEVEL 154
#define PL_POWER_FLASH 156
#define PL_MUZZLE_FLASH 160
#define PL_WRECK_SCRIPT 164
#define PL_SIGHT_EXTENT 176
#define PL_SIGHT_STEP 178
#define PL_HUD_ROUTINE 192
#define PL_LASERS_IN_USE 196
#define PL_HUD_SCRATCH 200
#define PL_HUD_BLINK 202
#define PL_HUD_COLOUR_COUNT 207
#define PL_LEVEL_RESET 208
#define PL_ITEM_CHAIN 210
#define PL_LASER_ITEM_CHAIN 211
#define PL_EXTEND_SCORE 212
#define PL_INVULNERABLE 224
#define PLAYER_RECORD_SIZE 256

#define PL_SCORE_1 0x004022EA
#define PL_SCORE_2 0x004022EE
#define PL_IN_GAME_1 0x004022E6 /* words; their high bytes are tested too */
#define PL_IN_GAME_2 0x004022E8
#define PL_GAME_FLAGS 0x004022E4 /* bit 7: a game is in play */
#define PL_CAMERA_X 0x00405698
#define PL_CAMERA_DY 0x004056AC
#define PL_X_CENTRE 0x004042E0
#define PL_X_MIN 0x004042F0
#define PL_X_MAX 0x004042F4
#define PL_INPUT_NOW_1 0x00400099 /* active low; player 2 two bytes on */
#define PL_INPUT_NEW_1 0x0040009C /* active low; player 2 one byte on */
#define PL_INPUT_HOLD 0x00402306 /* word, bit 15 */
#define PL_SHOT_CANCEL 0x0040231C
#define PL_FIXED_TARGET 0x0040C5EC
#define PL_HUD_MODE 0x0040231A
#define PL_REPEAT_FIRE 0x004022B5
#define PL_STAGE_INDEX 0x00402312
#define PL_POWER_MODE 0x00404B10
#define RNG_STATE_WORD 0x004000F6 /* the high word of rng_state */

#ifndef __ASSEMBLER__

#include <cstdint>

#include "tests/game/twins/twin.h"

namespace ship {

inline uint32_t record(bool second) { return second ? PLAYER_2 : PLAYER_1; }

// A4 at one of the two records; its player number word non-zero for player
// 2 (any non-zero word, 0x0100 and 0x8000 among them).
inline uint32_t pick_player(TwinCase &c, TwinRng &rng, bool &second) {
  static constexpr uint16_t P2[] = {1, 0x0100, 0x8000, 0xFFFF};
  second = rng.one_in(2);
  uint32_t a4 = record(second);
  c.a[4] = a4;
  c.ram16(a4 + PL_NUMBER, second ? rng.pick(P2) : 0);
  return a4;
}

// The score and the extend threshold of an extend check that does not
// fire: the score below the threshold (one below now and then, the
// threshold -1 now and then), or at or above it outside play.
inline void extend_not_due(TwinCase &c, TwinRng &rng, uint32_t a4, bool second) {
  uint32_t threshold = rng.one_in(4) ? 0xFFFFFFFF : 0x1000 + rng.below(0x99999000);
  uint32_t score = rng.one_in(3) ? threshold - 1 : rng.below(threshold);
  uint8_t flags = uint8_t(rng.next() & 0x7F);
  if (rng.one_in(3)) {
    score = threshold + (rng.one_in(2) || threshold == 0xFFFFFFFF ? 0 : rng.below(~threshold));
  } else if (rng.one_in(2)) {
    flags |= 0x80;
  }
  c.ram8(PL_GAME_FLAGS, flags);
  c.ram32(PL_EXTEND_SCORE + a4, threshold);
  c.ram32(second ? PL_SCORE_2 : PL_SCORE_1, score);
  c.ram32(second ? PL_SCORE_1 : PL_SCORE_2, rng.next());
}

// The player input hold: bit 15 set now and then, the other bits any.
inline bool input_hold(TwinCase &c, TwinRng &rng, uint32_t one_in) {
  bool held = rng.one_in(one_in);
  c.ram16(PL_INPUT_HOLD, uint16_t((rng.next() & 0x7FFF) | (held ? 0x8000 : 0)));
  return held;
}

// Both players' current and newly pressed input bytes.
inline void inputs(TwinCase &c, TwinRng &rng) {
  for (uint32_t i = 0; i < 5; i++) c.ram8(PL_INPUT_NOW_1 + i, uint8_t(rng.next()));
}

}  // namespace ship

#endif
#endif
