// The boss's four wing pieces and its two animated body sprites. Each
// piece is an enemy object of its own that follows the point its slot
// keeps; the slot holds the point on the boss until the body releases the
// wings, then lets it break off after a random delay and drift away with
// the ground while a short break-off animation plays where it hung. The
// lower pieces' release and the end of their delay are the interpreter's.
#pragma once

#include <cstdint>

#include "game/backgrounds/kr_camera.h"
#include "game/boss_core/kr_boss_record.h"
#include "game/objects/kr_object_record.h"
#include "game/objects/kr_pools.h"
#include "game/system/kr_game_globals.h"
#include "game/system/kr_sound.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::boss::wings {

// A piece's slot fields; its routine is at WING_ROUTINE.
inline constexpr uint32_t TIMER = 2;  // the delay, then the break-off frame
inline constexpr uint32_t CHILD = 4;  // long: the piece's object
inline constexpr uint32_t POSITION_X = 12, POSITION_Y = 16, VELOCITY_X = 24, VELOCITY_Y = 28;

// The piece's object: the curved beam bends toward the point its +60 long
// names, over as many segments as its +64 word, mirrored while +66 is set.
inline constexpr uint16_t CHILD_TYPE = 30;
inline constexpr uint32_t CHILD_TARGET = 60, CHILD_MIRRORED = 66;

inline constexpr int16_t LONGEST_DELAY = 32;
inline constexpr uint16_t BREAK_OFF_SOUND = 49;
inline constexpr uint16_t BREAK_OFF_COLOUR = 10;

struct offset {
  int32_t x, y;
};

struct piece {
  uint32_t slot;
  uint32_t attached, delay, drift;  // the routines that follow the spawn
  offset spawn_at;                  // of the object, at the boss's depth
  uint32_t parameter;               // the object's spawn_param
  offset held;                      // the point while it hangs on the boss
  offset release_velocity;
  uint16_t mirrored;                // upper pieces: the object's arc after the release
  uint32_t delay_bits;              // the random byte the delay takes off
  uint8_t delay_mask;
  uint32_t frames;  // break-off frame bytes, a negative one ends them
  uint32_t break_off_sprite;
  offset break_off_at;
  int32_t break_off_dz;
  int32_t limit;  // the object is gone once its y is below this
  // Upper pieces (0 and 1) run their release and break-off natively and
  // vanish when no object can be had; the lower ones give up there.
  bool upper;
  // Left pieces (0 and 2) drift up-left, the right ones up-right, and each
  // side tells a small velocity in its own way.
  bool left;
};

inline constexpr piece PIECES[4] = {
    {WING_PIECES[0], 0x04536E, 0x0453C2, 0x0453E0, {-0xC200, -0xD000}, 0x000C0001, {-6144, -12800},
     {-1024, 368}, 0, RNG_STATE + 0, 15, 0x04546A, 0xC50E0, {-10240, -0x3800}, 256, -0x1EC00, true,
     true},
    {WING_PIECES[1], 0x0454D0, 0x045524, 0x045542, {0xC200, -0xD000}, 0x000C0000, {6144, -12800},
     {1024, 376}, 1, RNG_STATE + 1, 7, 0x0455CC, 0xC5200, {10240, -0x3800}, 256, -0x1EC00, true,
     false},
    {WING_PIECES[2], 0x045632, 0x04567C, 0x04569A, {-0xE600, 0x3A00}, 0x00090001, {-10240, 3584},
     {-496, 896}, 0, RNG_STATE + 2, 3, 0x045724, 0xC5080, {-0x3400, 7168}, 2304, -0x1AD00, false,
     true},
    {WING_PIECES[3], 0x04578A, 0x0457D4, 0x0457F2, {0xE600, 0x3A00}, 0x00090000, {10240, 3584},
     {496, 896}, 0, RNG_STATE + 3, 7, 0x04587C, 0xC4F60, {0x3400, 7168}, 2304, -0x1AD00, false,
     false},
};

// The spawn routines the starts hand over to.
inline constexpr uint32_t SPAWNS[4] = {0x045336, 0x045498, 0x0455FA, 0x045752};

inline uint32_t boss_x(q7mem_t *m, const tvn_ctx_t *c) { return rd32(m, c->a[4] + object::POS_X); }
inline uint32_t boss_y(q7mem_t *m, const tvn_ctx_t *c) { return rd32(m, c->a[4] + object::POS_Y); }
inline uint32_t boss_z(q7mem_t *m, const tvn_ctx_t *c) { return rd32(m, c->a[4] + object::POS_Z); }

// The point kept where the piece hangs on the boss.
template <unsigned N>
inline void hold(q7mem_t *m, const tvn_ctx_t *c) {
  constexpr const piece &p = PIECES[N];
  const uint32_t slot = c->a[4] + p.slot;
  wr32(m, slot + POSITION_X, boss_x(m, c) + uint32_t(p.held.x));
  wr32(m, slot + POSITION_Y, boss_y(m, c) + uint32_t(p.held.y));
}

// The break-off, each frame: the point drifts, braking while its velocity
// is large and moving with the ground scroll in any case, and the next
// break-off frame is drawn at the boss until the frames end. The piece and
// its object are gone once the object has left at the top.
template <unsigned N>
inline int drift(q7mem_t *m, tvn_ctx_t *c) {
  constexpr const piece &p = PIECES[N];
  const uint32_t slot = c->a[4] + p.slot;
  const uint32_t child = rd32(m, slot + CHILD);
  if (int32_t(rd32(m, child + object::POS_Y)) < p.limit) {
    wr16(m, child + object::TYPE, 0);
    wr16(m, slot + PART_STATUS, GONE);
    return rts(c);
  }
  const uint32_t vx = rd32(m, slot + VELOCITY_X), vy = rd32(m, slot + VELOCITY_Y);
  c->d[0] = uint32_t(int32_t(vx) >> 5);
  c->d[1] = uint32_t(int32_t(vy) >> 5);
  const bool large = p.left ? int32_t(c->d[0]) < -1 || c->d[1] > 1 : (c->d[0] | c->d[1]) > 1;
  const uint32_t scroll = rd32(m, camera::GROUND_DY);
  uint32_t y = rd32(m, slot + POSITION_Y) + scroll;
  if (large) {
    wr32(m, slot + VELOCITY_X, vx - c->d[0]);
    wr32(m, slot + POSITION_X, rd32(m, slot + POSITION_X) + vx - c->d[0]);
    wr32(m, slot + VELOCITY_Y, vy - c->d[1]);
    y += vy - c->d[1];
  }
  wr32(m, slot + POSITION_Y, y);

  const uint16_t shown = rd16(m, slot + TIMER);
  w(c->d[5]) = shown;
  // The upper pieces index by the word; the lower ones by the whole of D5,
  // whose high word is whatever the register held.
  const uint8_t frame = rd8(m, p.frames + (p.upper ? sx16(c->d[5]) : c->d[5]));
  if (int8_t(frame) < 0) return rts(c);
  b(c->d[5]) = frame;
  wr16(m, slot + TIMER, uint16_t(shown + 1));
  c->d[0] = boss_x(m, c) + uint32_t(p.break_off_at.x);
  c->d[1] = boss_y(m, c) + uint32_t(p.break_off_at.y);
  c->d[2] = boss_z(m, c) + uint32_t(p.break_off_dz);
  c->d[3] = BREAK_OFF_COLOUR;
  c->a[0] = p.break_off_sprite;
  return Kr_029BD8(m, c);
}

// After the release: held while the delay runs, then the break-off with its
// sound, which is not carried: the upper pieces give up when it would be
// requested, the lower ones always.
template <unsigned N>
inline int delay(q7mem_t *m, tvn_ctx_t *c) {
  constexpr const piece &p = PIECES[N];
  const uint32_t slot = c->a[4] + p.slot;
  const int16_t left = int16_t(rd16(m, slot + TIMER) - 1);
  wr16(m, slot + TIMER, uint16_t(left));
  if (left >= 0) {
    hold<N>(m, c);
    return rts(c);
  }
  if (!p.upper || sound::gate_passes(m)) return -1;
  wr32(m, slot + WING_ROUTINE, p.drift);
  wr16(m, slot + TIMER, 0);
  return drift<N>(m, c);
}

// Held on the boss until the body releases the wings; an upper piece then
// takes its drift velocity and random delay, flips its object's arc and
// runs its first delay step.
template <unsigned N>
inline int attached(q7mem_t *m, tvn_ctx_t *c) {
  constexpr const piece &p = PIECES[N];
  const uint32_t rec = c->a[4], slot = rec + p.slot;
  if (rd8(m, rec + WING_RELEASE) == 0) {
    hold<N>(m, c);
    return rts(c);
  }
  if (!p.upper) return -1;
  wr32(m, slot + WING_ROUTINE, p.delay);
  wr32(m, slot + VELOCITY_X, uint32_t(p.release_velocity.x));
  wr32(m, slot + VELOCITY_Y, uint32_t(p.release_velocity.y));
  wr16(m, slot + TIMER, uint16_t(LONGEST_DELAY - (rd8(m, p.delay_bits) & p.delay_mask)));
  wr16(m, rd32(m, slot + CHILD) + CHILD_MIRRORED, p.mirrored);
  return delay<N>(m, c);
}

// The piece's object from the last enemy records, pointed at the slot's
// point, and the piece attached from this frame. With no record free an
// upper piece is gone; a lower one gives up.
template <unsigned N>
inline int spawn(q7mem_t *m, tvn_ctx_t *c) {
  constexpr const piece &p = PIECES[N];
  const uint32_t slot = c->a[4] + p.slot;
  c->d[0] = boss_x(m, c) + uint32_t(p.spawn_at.x);
  c->d[1] = boss_y(m, c) + uint32_t(p.spawn_at.y);
  c->d[2] = boss_z(m, c);
  c->d[3] = CHILD_TYPE;
  c->d[4] = p.parameter;
  pools::sKr_03A3B8(m, c, RETURN_UNREAD);
  if (c->a[1] == 0) {
    if (!p.upper) return -1;
    wr16(m, slot + PART_STATUS, GONE);
    return rts(c);
  }
  wr32(m, slot + CHILD, c->a[1]);
  wr32(m, c->a[1] + CHILD_TARGET, slot + POSITION_X);
  wr32(m, slot + WING_ROUTINE, p.attached);
  return attached<N>(m, c);
}

// The slot made present, to spawn its object next frame.
template <unsigned N>
inline int start(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t slot = c->a[4] + PIECES[N].slot;
  wr32(m, slot + WING_ROUTINE, SPAWNS[N]);
  wr16(m, slot + PART_STATUS, PRESENT);
  return rts(c);
}

// 0x04589A: the two animated sprites on the body, left then right, by the
// boss's two animation records.
inline constexpr int32_t BODY_SPRITE_DX = 6144, BODY_SPRITE_DY = 5120, BODY_SPRITE_DZ = 2304;
inline constexpr uint16_t BODY_SPRITE_DIRECTION = 64;

inline int body_sprites(q7mem_t *m, tvn_ctx_t *c) {
  for (unsigned side = 0; side < 2; side++) {
    const int32_t dx = side == 0 ? -BODY_SPRITE_DX : BODY_SPRITE_DX;
    c->d[0] = boss_x(m, c) + uint32_t(dx);
    c->d[1] = boss_y(m, c) + uint32_t(BODY_SPRITE_DY);
    c->d[2] = boss_z(m, c) + uint32_t(BODY_SPRITE_DZ);
    c->d[3] = 0;
    w(c->d[5]) = BODY_SPRITE_DIRECTION;
    c->a[3] = c->a[4] + BOSS_ANIM_RECORDS + 16 * side;
    if (side == 0) KR_TRY(call(m, c, RETURN_UNREAD, Kr_047E32));
  }
  return Kr_047E32(m, c);
}

}  // namespace kr::boss::wings
