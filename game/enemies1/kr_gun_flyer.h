// The gun flyer's record: an enemy_pool record whose class area holds the
// course, the turret and its firing clock, the phase of its arcs and
// emergence, the aim and lock flags and an animation record for the
// effect sprite drawn with it.
#pragma once

#include <cstdint>

#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"

namespace kr::gun_flyer {

using namespace kr::object;

inline constexpr uint32_t COURSE = 96;      // byte: the direction steered toward
inline constexpr uint32_t GUN_ANGLE = 98;   // word: the turret's 16-bit angle
inline constexpr uint32_t SPEED = 100;      // long: the motion steps use its low word
inline constexpr uint32_t SPEED_WORD = 102;
inline constexpr uint32_t FIRE_CLOCK = 106;  // word: negative = firing off
inline constexpr uint32_t FIRE_COUNT = 107;  // its low byte, the frames of a run
inline constexpr uint32_t PHASE = 110;
inline constexpr uint32_t DRIFT_X = 112;
inline constexpr uint32_t GUN_FRAME = 116;  // word 0..11
inline constexpr uint32_t SIDE = 118;       // byte: 0xFF = started left of the camera
inline constexpr uint32_t POP_SIDE = 119;
inline constexpr uint32_t TARGET = 120;  // the player_record aimed at
inline constexpr uint32_t TIMER = 136;
inline constexpr uint32_t VARIANT_OFFSET = 138;
inline constexpr uint32_t START_ROW = 172;
inline constexpr uint32_t AIM_DIR = 192;
inline constexpr uint32_t AIM_AUX = 194;
inline constexpr uint32_t AIM_CLOCK = 204;
inline constexpr uint32_t LOCKED = 208;
inline constexpr uint32_t WAS_LOCKED = 209;
inline constexpr uint32_t UNDER_TILES = 210;
inline constexpr uint32_t FREE_OUTSIDE = 212;
inline constexpr uint32_t ANIM = 224;  // the effect sprite's animation_record
inline constexpr uint32_t EFFECT_ON = 242;

// Spawn bytes of spawn_param: the second colour set, the rising start.
inline constexpr uint32_t SPAWN_COLOURS = 64, SPAWN_RISING = 67;
inline constexpr uint32_t START_SPEED = 128;  // long: the rising start's speed, kept
// Words the start clears that nothing in the family reads.
inline constexpr uint32_t CLEARED_104 = 104, CLEARED_108 = 108, CLEARED_132 = 132, CLEARED_134 = 134,
                          CLEARED_240 = 240;

inline constexpr uint8_t SET = 0xFF;

// Sprite sets: the body in 16 directions, the turret below the player
// plane, the frames of a flyer rising from the ground.
inline constexpr uint32_t BODY_SPRITES = 0xC0C10, TURRET_SPRITES = 0xC0C70, GROUND_SPRITES = 0xC0D90;

// The body's frame of a 16-bit angle: its direction byte in 16 steps.
inline uint32_t body_frame(uint16_t angle) { return uint32_t(((angle >> 8) + 8) >> 4 & 15); }

// The turret's firing animation: twelve steps, round again after 11.
inline constexpr uint16_t LAST_GUN_FRAME = 11;
inline void animate_gun(q7mem_t *m, uint32_t rec) {
  const uint16_t f = uint16_t(rd16(m, rec + GUN_FRAME) + 1);
  wr16(m, rec + GUN_FRAME, f > LAST_GUN_FRAME ? 0 : f);
}

}  // namespace kr::gun_flyer
