// A gun flyer on a quiet board, for the tests of its routines: no player
// shots, nobody targetable or in the game, empty sprite lists, the ground
// layer skipping the flyer's frames, and the flyer placed where its
// sprites land at a given screen position.
#pragma once

#include <cstdint>

#include "native/tvn_native.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/routine_board.h"

namespace gun_flyer {

inline constexpr uint32_t FLYER = 0x413C08;
inline constexpr uint32_t TYPE = FLYER, STATE = FLYER + 4;
inline constexpr uint32_t POS_X = FLYER + 8, POS_Y = FLYER + 12, POS_Z = FLYER + 16;
inline constexpr uint32_t VEL_X = FLYER + 24, VEL_Y = FLYER + 28, VEL_Z = FLYER + 32;
inline constexpr uint32_t SCREEN_X = FLYER + 36, SCREEN_Y = FLYER + 38;
inline constexpr uint32_t HIT_POINTS = FLYER + 54, HEADING = FLYER + 56, HIT_FLASH = FLYER + 58;
inline constexpr uint32_t LOCKS = FLYER + 60, SPAWN = FLYER + 64, ZOOM_ROW = FLYER + 68, ATTR = FLYER + 70;
inline constexpr uint32_t COURSE = FLYER + 96, GUN_ANGLE = FLYER + 98, SPEED = FLYER + 100;
inline constexpr uint32_t FIRE_CLOCK = FLYER + 106, FIRE_COUNT = FLYER + 107, PHASE = FLYER + 110;
inline constexpr uint32_t GUN_FRAME = FLYER + 116, SIDE = FLYER + 118, POP_SIDE = FLYER + 119;
inline constexpr uint32_t DRIFT_X = FLYER + 112;
inline constexpr uint32_t TARGET = FLYER + 120, TIMER = FLYER + 136, START_ROW = FLYER + 172;
inline constexpr uint32_t VARIANT_OFFSET = FLYER + 138, SWOOP_DX = FLYER + 160, VARIANT = FLYER + 214;
inline constexpr uint32_t AIM_DIR = FLYER + 192, AIM_AUX = FLYER + 194, AIM_CLOCK = FLYER + 204;
inline constexpr uint32_t LOCKED = FLYER + 208, WAS_LOCKED = FLYER + 209, UNDER_TILES = FLYER + 210;
inline constexpr uint32_t FREE_OUTSIDE = FLYER + 212, ANIM = FLYER + 224, EFFECT_ON = FLYER + 242;

inline constexpr uint32_t SINE = 0x9EF6, COSINE = 0x9F76;
inline constexpr uint32_t PLAYER_1 = 0x404B14, PLAYER_2 = 0x404C14;
inline constexpr uint32_t CAMERA_X = 0x405698, CAMERA_Y = 0x40569C, CAMERA_DY = 0x4056AC;
inline constexpr uint32_t CAMERA = 0x00400000;
inline constexpr uint32_t PLAYERS_IN_PLAY = 0x404B11, TARGETABLE = 0x404B12;
inline constexpr uint32_t DIFFICULTY = 0x402310, RANDOM_BYTE = 0x4000F9;
inline constexpr uint32_t SHOT_COUNT = 0x404308, SHOT_TABLE = 0x404310;
inline constexpr uint32_t FLAT_G = 0x407F7C, FLAT_G_FIRST = 0x407F84;
inline constexpr uint32_t LASER_1 = 0x40C600;  // player 1's first laser record
inline constexpr uint32_t DISTANCE_BYTE = 0xB9E1;  // the distance of two points together, halved
inline constexpr uint32_t EFFECT_DIRS = 0x3F776, EFFECT_DY = 0x3F796;
inline constexpr uint32_t DEPTH_EMITTER = 0x029BD8, EFFECT_DEFINITIONS = 0x0C3000;

inline void quiet_world(RoutineBoard &b) {
  b.poke16(SHOT_COUNT, 0xFFFF);
  b.poke8(TARGETABLE, 0);
  b.poke8(PLAYERS_IN_PLAY, 0);
  b.poke8(0x4022E6, 0);  // nobody in the game: no lock test
  b.poke8(0x4022E8, 0);
  b.poke32(CAMERA_X, CAMERA);
  depth_list::place(b, -1);
  b.poke32(FLAT_G, FLAT_G_FIRST);
  b.poke16(FLAT_G + 4, 0);
  b.poke16(0x40009E, 0);  // the flyer's odd word +2 keeps it off the ground layer
  b.poke16(DIFFICULTY, 0);
}

// A player shot covering the whole plane with the given damage word.
inline void shot_everywhere(RoutineBoard &b, uint16_t damage) {
  b.poke16(SHOT_COUNT, 0);
  b.poke32(SHOT_TABLE + 0, 0x80000000);  // y min
  b.poke32(SHOT_TABLE + 4, 0x7FFFFFFF);
  b.poke32(SHOT_TABLE + 8, 0x80000000);  // x min
  b.poke32(SHOT_TABLE + 12, 0x7FFFFFFF);
  b.poke16(SHOT_TABLE + 16, 0);  // one part
  b.poke16(SHOT_TABLE + 18, damage);
  b.poke32(SHOT_TABLE + 28, 0x40F800);
  b.poke8(0x40F800, 3);  // alive
  b.poke8(TARGETABLE, 1);
  b.poke32(PLAYER_1 + 64, 0x70000000);  // player 1's body far away
  b.poke32(PLAYER_1 + 68, 0x70000001);
}

// The flyer whose sprites, flat or at depth 0, land at (sx, sy).
inline void flyer_at(RoutineBoard &b, int16_t sx, int16_t sy) {
  b.poke16(TYPE, 3);
  b.poke16(FLYER + 2, 1);
  b.poke32(POS_X, CAMERA + uint32_t(sx * 256));
  b.poke32(POS_Y, uint32_t(sy * 256));
  b.poke32(POS_Z, 0);
  b.poke16(HIT_POINTS, 40);
  b.poke16(HIT_FLASH, 0xFFFF);
  b.poke32(LOCKS, 0);
  b.poke16(ATTR, 28);
  b.poke16(HEADING, 0xC000);
  b.poke16(GUN_ANGLE, 0xC000);
  b.poke16(GUN_FRAME, 0);
  b.poke16(FIRE_CLOCK, 0xFF00);
  b.poke32(TARGET, PLAYER_2);
  b.poke8(LOCKED, 0);
  b.poke8(WAS_LOCKED, 0);
  b.poke8(UNDER_TILES, 0);
  b.poke8(FREE_OUTSIDE, 0);
  b.poke8(EFFECT_ON, 0);
  b.poke8(PHASE, 0);
}

inline void quiet_flyer(RoutineBoard &b, int16_t sx = 0, int16_t sy = 0) {
  quiet_world(b);
  flyer_at(b, sx, sy);
}

// The effect sprite's record: mode 2 (its frame number the caller's D5)
// through the depth emitter unless given.
inline void effect_record(RoutineBoard &b, uint16_t mode = 2, uint32_t emitter = DEPTH_EMITTER) {
  b.poke16(ANIM, 0);
  b.poke16(ANIM + 2, mode);
  b.poke32(ANIM + 4, 0x050000);
  b.rom16(0x050002, 1);
  b.poke32(ANIM + 8, EFFECT_DEFINITIONS);
  b.poke32(ANIM + 12, emitter);
}

inline tvn_ctx_t flyer_context(RoutineBoard &b, uint32_t entry) {
  tvn_ctx_t c = b.context(entry);
  c.a[4] = FLYER;
  return c;
}

// A quiet flyer that runs one of its state routines: the routine's result,
// and the state it leaves stored.
class StateRun {
 public:
  StateRun() { quiet_flyer(b); }
  int run(tvn_native_fn fn, uint32_t state) {
    b.poke32(STATE, state);
    tvn_ctx_t c = flyer_context(b, state);
    return b.call(fn, c).rc;
  }
  uint32_t state() { return b.peek32(STATE); }

 protected:
  RoutineBoard b;
};

}  // namespace gun_flyer
