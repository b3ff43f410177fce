// Short-lived effect sprites chosen by their kind: timed frame animations
// that keep their place in the world while the camera moves, and still
// sprites on the ground layer that scroll away with it.
#pragma once

#include <cstdint>

#include "game/backgrounds/kr_camera.h"
#include "game/objects/kr_object_record.h"
#include "game/system/kr_game_globals.h"
#include "game/system/kr_sound.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::effect_sprite {

using namespace object;

inline constexpr uint32_t EFFECT_KIND = 66;  // word
// The animations.
inline constexpr uint32_t ANIM_TIMER = 96, ANIM_FRAME = 98;  // words; the frame counted from 1
inline constexpr uint32_t ANIM_SPRITE = 100, ANIM_TABLE = 104;  // longs; the table: N, then N durations
// The still sprites.
inline constexpr uint32_t STILL_FRAME = 52, STILL_SPRITE = 64, STILL_ZOOM = 68, STILL_EMITTER = 96;
inline constexpr uint32_t LAYER_POS_X = 72, LAYER_POS_Y = 74;

inline constexpr uint32_t ANIMATING = 0x4BB04, STILL = 0x4BC7A;
inline constexpr uint32_t LAYER_EMITTER = 0x2A9D4;
inline constexpr uint16_t ANIM_COLOUR = 10;
inline constexpr int16_t LEAVES_ABOVE = -184;

struct animation {
  uint32_t sprite, table;
};
inline constexpr animation ANIMATIONS[3] = {{0xC4DE0, 0x4BA5E}, {0xC4E10, 0x4BA9A}, {0xC4E4C, 0x4BADA}};

// Looks of the still kinds 3, 4 and 6 by the random bit b.
struct still_look {
  uint16_t attr;
  uint8_t zoom[2];
  uint32_t sprite[2];
};
inline constexpr still_look STILL_LOOKS[3] = {
    {36, {0, 0}, {0xC564A, 0xC565C}},
    {36, {0, 32}, {0xC565C, 0xC564A}},
    {158, {16, 48}, {0xC565C, 0xC564A}},
};

// One frame of an animation: the next frame once the current one's time is
// up, freed after the last; drawn at depth, then held against the scroll.
inline int animate(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const int16_t timer = int16_t(rd16(m, rec + ANIM_TIMER) - 1);
  wr16(m, rec + ANIM_TIMER, uint16_t(timer));
  if (timer < 0) {
    const uint32_t table = rd32(m, rec + ANIM_TABLE);
    const uint16_t next = uint16_t(rd16(m, rec + ANIM_FRAME) + 1);
    if (rd16(m, table) < next) {
      wr16(m, rec + TYPE, 0);
      return rts(c);
    }
    wr16(m, rec + ANIM_FRAME, next);
    wr16(m, rec + ANIM_TIMER, rd16(m, table + 2u * next));
  }
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  c->d[2] = rd32(m, rec + POS_Z);
  c->d[3] = ANIM_COLOUR;
  c->d[5] = uint16_t(rd16(m, rec + ANIM_FRAME) - 1);
  c->a[0] = rd32(m, rec + ANIM_SPRITE);
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_029EDC));
  wr32(m, rec + POS_Y, rd32(m, rec + POS_Y) - rd32(m, camera::DY));
  return rts(c);
}

// The still sprite drawn by its emitter, which must be the ground layer's
// zoomed frame; freed above the screen.
inline int draw_still(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->d[0] = sx16(rd16(m, rec + LAYER_POS_X));
  c->d[1] = sx16(rd16(m, rec + LAYER_POS_Y));
  w(c->d[3]) = rd16(m, rec + SPRITE_ATTR);
  b(c->d[4]) = rd8(m, rec + STILL_ZOOM);
  w(c->d[5]) = rd16(m, rec + STILL_FRAME);
  c->a[0] = rd32(m, rec + STILL_SPRITE);
  c->a[1] = rd32(m, rec + STILL_EMITTER);
  if (c->a[1] != LAYER_EMITTER) return -1;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_02A9D4));
  wr16(m, rec + SCREEN_X, uint16_t(c->d[0]));
  wr16(m, rec + SCREEN_Y, uint16_t(c->d[1]));
  if (int16_t(uint16_t(c->d[1])) < LEAVES_ABOVE) wr16(m, rec + TYPE, 0);
  return rts(c);
}

// The start: an animation's sounds (only while they would be dropped) and
// its first frame, or a still sprite's look and its first draw.
inline int start(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint16_t kind = rd16(m, rec + EFFECT_KIND);
  if (kind <= 2) {
    if (sound::gate_passes(m)) return -1;  // a sound that would play
    wr32(m, rec + ANIM_SPRITE, ANIMATIONS[kind].sprite);
    wr32(m, rec + ANIM_TABLE, ANIMATIONS[kind].table);
    wr16(m, rec + ANIM_TIMER, 0);
    wr16(m, rec + ANIM_FRAME, 0);
    wr32(m, rec + STATE_ROUTINE, ANIMATING);
    return animate(m, c);
  }
  if (kind == 5 || kind > 6) return -1;
  const still_look &look = STILL_LOOKS[kind == 6 ? 2 : kind - 3];
  const unsigned bit = rd8(m, RNG_STATE) & 1;
  wr32(m, rec + STATE_ROUTINE, STILL);
  wr16(m, rec + LAYER_POS_X, uint16_t(rd32(m, rec + POS_X)));
  wr16(m, rec + LAYER_POS_Y, uint16_t(rd32(m, rec + POS_Y)));
  wr16(m, rec + SPRITE_ATTR, look.attr);
  wr16(m, rec + STILL_FRAME, rd16(m, RNG_STATE) & 3);
  wr32(m, rec + STILL_SPRITE, look.sprite[bit]);
  wr8(m, rec + STILL_ZOOM, look.zoom[bit]);
  wr32(m, rec + STILL_EMITTER, LAYER_EMITTER);
  return draw_still(m, c);
}

}  // namespace kr::effect_sprite
