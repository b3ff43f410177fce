// The boss's two side parts, flanking the body behind it in depth. The side
// body (0x047A70 left, 0x047C96 right) runs every frame through the part
// dispatch or after a slide or settle step: shots hit an intact part's own
// hit points, a lost part passes them on to the body. In the second phase
// the parts slide outward, overshoot and settle level with the body.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "game/boss_core/kr_boss_record.h"
#include "game/objects/kr_hit_flash.h"
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::sides {

enum Side : unsigned { LEFT, RIGHT };

// Fields of a side slot, from its first byte.
inline constexpr uint32_t FLASH = 8;
inline constexpr uint32_t POS = 12;     // three longs: x, y, z
inline constexpr uint32_t VEL_X = 24, VEL_Y = 28, VEL_Z = 32;
inline constexpr uint32_t OFFSET = 36;  // three longs: from the body's position

inline constexpr uint16_t START_HP = 539;
inline constexpr int32_t START_OFFSET_X = 8192, START_OFFSET_Z = 2048;
inline constexpr uint32_t COLOUR_PLANE = 42, COLOUR_DEEP = 48, FLASH_COLOUR = 2;
inline constexpr uint16_t DAMAGE_BITS = 0x3FFF;

// The shot box around the part: a lost part keeps only its lower end.
inline constexpr int32_t BOX_HALF_W = 4096, BOX_TOP = 8192, LOST_BOX_TOP = 2048, BOX_BOTTOM = 8192;
inline constexpr int32_t SPRITE_OUT = 8192;  // the sprite lies this far toward the body

// The slide-out: the x speed eases toward 384 outward, the depth offset
// shrinks at a speed easing from 448 toward 192; past 11008 the part steps
// back by 192 a frame to 10240.
inline constexpr int32_t SLIDE_SPEED = 384, SLIDE_DEPTH_SPEED = 448, DEPTH_SPEED = 192;
inline constexpr int32_t OVERSHOOT = 11008, SETTLE_STEP = 192, SETTLED = 10240;
inline constexpr uint16_t SLID_OUT = 2;

struct side {
  uint32_t slot;
  int32_t out;  // -1: the part lies on the left (smaller x), +1 on the right
  uint32_t body, slide, settle, sprite;
};
inline constexpr side SIDE[2] = {{boss::LEFT_SIDE, -1, 0x047A70, 0x0479F0, 0x047A46, 0xC13DA},
                                 {boss::RIGHT_SIDE, +1, 0x047C96, 0x047C16, 0x047C6C, 0xC13E6}};

inline int32_t load(q7mem_t *m, uint32_t at) { return int32_t(rd32(m, at)); }

// v moved toward target by 1/32 of the gap (arithmetic shift), in 32-bit
// wrapping arithmetic.
inline uint32_t ease(uint32_t v, int32_t target) {
  return v + uint32_t(int32_t(uint32_t(target) - v) >> 5);
}

// The side body. OnPlane: the copy carries a part on the players' plane
// (its z 0); without it such a part gives up. Ends in the sprite request,
// whose result is the routine's.
template <Side S, bool OnPlane = true>
inline int side_body(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4], slot = rec + SIDE[S].slot;
  for (uint32_t i = 0; i < 3; i++)
    wr32(m, slot + POS + 4 * i, rd32(m, rec + object::POS_X + 4 * i) + rd32(m, slot + OFFSET + 4 * i));
  const uint32_t x = rd32(m, slot + POS), y = rd32(m, slot + POS + 4), z = rd32(m, slot + POS + 8);

  if (z == 0) {
    if constexpr (!OnPlane) return -1;
    if (int16_t(rd16(m, rec + object::HIT_POINTS)) >= 0) {
      const bool intact = int16_t(rd16(m, slot + boss::PART_HP)) >= 0;
      c->d[2] = x - BOX_HALF_W;
      c->d[3] = x + BOX_HALF_W;
      c->d[4] = y - uint32_t(intact ? BOX_TOP : LOST_BOX_TOP);
      c->d[5] = y + BOX_BOTTOM;
      KR_TRY(call(m, c, RETURN_UNREAD, Kr_0256AA));
      KR_TRY(call(m, c, RETURN_UNREAD, Kr_025930));
      if (uint16_t(c->d[1]) != 0) {
        const uint16_t damage = uint16_t(c->d[1] & DAMAGE_BITS);
        if (intact) {
          // The loss of the part runs in the interpreter.
          const int16_t hp = int16_t(rd16(m, slot + boss::PART_HP) - damage);
          if (hp < 0) return -1;
          wr16(m, slot + boss::PART_HP, uint16_t(hp));
        } else {
          const int16_t hp = int16_t(rd16(m, rec + object::HIT_POINTS) - damage);
          wr16(m, rec + object::HIT_POINTS, hp < 0 ? 0 : uint16_t(hp));
          hit_flash::start(m, rec + object::HIT_FLASH);
        }
        hit_flash::start(m, slot + FLASH);
      }
    }
    c->d[3] = COLOUR_PLANE;
  } else {
    c->d[3] = COLOUR_DEEP;
  }

  if (int16_t(rd16(m, slot + boss::PART_HP)) < 0) {
    // A lost part shows its wreck frame and flashes with the body.
    c->d[5] = 1;
    if (rd16(m, rec + object::HIT_FLASH) == 0) c->d[3] = FLASH_COLOUR;
  } else {
    c->d[5] = 0;
    const int16_t flash = int16_t(rd16(m, slot + FLASH));
    if (flash >= 0) {
      wr16(m, slot + FLASH, uint16_t(flash - 1));
      if (flash != 0) c->d[3] = FLASH_COLOUR;
    }
  }

  c->a[0] = SIDE[S].sprite;
  c->d[0] = x - uint32_t(SIDE[S].out * SPRITE_OUT);
  c->d[1] = y;
  c->d[2] = z;
  return z != 0 ? Kr_029BD8(m, c) : Kr_02DB44(m, c);
}

// The side bodies as the part dispatches carry them. The body's own
// dispatch carries the left part off the players' plane only
// (sKr_047A70<false>); the state tails' copies carry both.
template <bool OnPlane = true>
inline int sKr_047A70(q7mem_t *m, tvn_ctx_t *c) {
  return side_body<LEFT, OnPlane>(m, c);
}
inline int sKr_047C96(q7mem_t *m, tvn_ctx_t *c) { return side_body<RIGHT>(m, c); }

// One settle step (0x047A46 / 0x047C6C): back toward the body by 192 until
// the settled offset, where the part is slid out; then the side body.
template <Side S>
inline int settle_step(q7mem_t *m, tvn_ctx_t *c) {
  const int32_t out = SIDE[S].out;
  const uint32_t slot = c->a[4] + SIDE[S].slot;
  const int32_t dx = int32_t(rd32(m, slot + OFFSET) - uint32_t(out * SETTLE_STEP));
  wr32(m, slot + OFFSET, uint32_t(dx));
  if (int64_t(out) * dx <= SETTLED) {
    wr32(m, slot + OFFSET, uint32_t(out * SETTLED));
    wr32(m, slot + boss::PART_ROUTINE, SIDE[S].body);
    wr16(m, slot + boss::PART_STATUS, SLID_OUT);
  }
  return side_body<S>(m, c);
}

// One slide step (0x0479F0 / 0x047C16): outward at an easing speed; past
// the overshoot the settle begins at once, else the depth offset shrinks.
template <Side S>
inline int slide_step(q7mem_t *m, tvn_ctx_t *c) {
  const int32_t out = SIDE[S].out;
  const uint32_t slot = c->a[4] + SIDE[S].slot;
  const uint32_t vx = ease(rd32(m, slot + VEL_X), out * SLIDE_SPEED);
  wr32(m, slot + VEL_X, vx);
  const int32_t dx = int32_t(rd32(m, slot + OFFSET) + vx);
  wr32(m, slot + OFFSET, uint32_t(dx));
  if (int64_t(out) * dx > OVERSHOOT) {
    wr32(m, slot + boss::PART_ROUTINE, SIDE[S].settle);
    return settle_step<S>(m, c);
  }
  const int32_t dz = load(m, slot + OFFSET + 8);
  if (dz != 0) {
    const uint32_t vz = ease(rd32(m, slot + VEL_Z), DEPTH_SPEED);
    wr32(m, slot + VEL_Z, vz);
    const int32_t left = int32_t(uint32_t(dz) - vz);
    wr32(m, slot + OFFSET + 8, left < 0 ? 0 : uint32_t(left));
  }
  return side_body<S>(m, c);
}

// The slide-out's start (0x0479E0 / 0x047C06) and its first step.
template <Side S>
inline int slide_out(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t slot = c->a[4] + SIDE[S].slot;
  wr32(m, slot + boss::PART_ROUTINE, SIDE[S].slide);
  wr32(m, slot + VEL_Z, uint32_t(SLIDE_DEPTH_SPEED));
  return slide_step<S>(m, c);
}

// Initialisation (0x04799E / 0x047BC4): attached, full hit points, at its
// place beside and behind the body; D0 = 0.
template <Side S>
inline int set_up(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t slot = c->a[4] + SIDE[S].slot;
  wr32(m, slot + boss::PART_ROUTINE, SIDE[S].body);
  wr16(m, slot + boss::PART_STATUS, boss::ATTACHED);
  wr16(m, slot + boss::PART_HP, START_HP);
  wr16(m, slot + FLASH, 0xFFFF);
  for (uint32_t v : {VEL_X, VEL_Y, VEL_Z}) wr32(m, slot + v, 0);
  wr32(m, slot + OFFSET, uint32_t(SIDE[S].out * START_OFFSET_X));
  wr32(m, slot + OFFSET + 4, 0);
  wr32(m, slot + OFFSET + 8, uint32_t(START_OFFSET_Z));
  c->d[0] = 0;
  return rts(c);
}

}  // namespace kr::sides
