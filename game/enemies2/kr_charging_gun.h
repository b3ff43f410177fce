// The charging gun: its record, its muzzles and the sound of its charge,
// shared by the gun's state and the charge routines it calls.
#pragma once

#include <cstdint>

#include "game/objects/kr_object_record.h"
#include "game/system/kr_game_globals.h"
#include "game/system/kr_sound.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::charging_gun {

inline constexpr uint32_t SOUND_ONLY = 102;  // word: negative, the gun only stops its sound
inline constexpr uint32_t GUN_FRAME = 122;   // word: 0..3 while opening or closing
inline constexpr uint32_t GUN_OPENED = 146;  // byte: 255 once open
inline constexpr uint32_t GUN_OPEN_COUNT = 147;
inline constexpr uint32_t CHARGE_COUNT = 148;  // word: frames since the gun opened
inline constexpr uint32_t CHARGE_OFF = 150;    // byte: non-zero, the charge is cancelled
inline constexpr uint32_t CHARGE_TABLE = 608;  // per muzzle: count word, frame word

// Per muzzle: x and y offset words in screen units, then a parameter long.
inline constexpr uint32_t MUZZLES = 0x083146;
inline constexpr uint16_t CHARGE_SOUND = 79;

inline constexpr uint16_t SHOT_COUNT = 56;    // the frame the shot enemies leave
inline constexpr uint16_t CLOSING_COUNT = 72;  // from here on the gun closes

// Whether the charge is watched at all: someone in play, shots allowed.
inline bool charge_allowed(q7mem_t *m) {
  return rd16(m, ENEMY_SHOT_CANCEL) == 0 && rd8(m, PLAYERS_IN_PLAY) != 0;
}

// The muzzle's point: the gun's position moved by the muzzle's offsets.
inline int32_t muzzle_dx(q7mem_t *m, uint16_t muzzle) { return int16_t(rd16(m, MUZZLES + 8u * muzzle)); }
inline int32_t muzzle_dy(q7mem_t *m, uint16_t muzzle) { return int16_t(rd16(m, MUZZLES + 8u * muzzle + 2)); }

// The stop request of the charge's sound: the code word pushed, the stop
// routine called, the word dropped.
inline int stop_charge_sound(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  push16(m, c, CHARGE_SOUND);
  KR_TRY(call(m, c, ret, Kr_0B57D2));
  c->a[7] += 2;
  return 0;
}

}  // namespace kr::charging_gun
