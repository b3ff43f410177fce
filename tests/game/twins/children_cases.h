// Cases of the attached children, the falling projectile and the beam:
// spawns into a tail of the enemy pool from empty to full, with players in
// play or not; projectiles at the edges of the launch window, their zoom
// table run out or not, their flash over, absolute or following a parent,
// touching the players or not, drawn into lists near full and at the
// edges of the screen window; beams attached, held or released around
// their bounds, of lengths at the step boundaries and far apart, and their
// points over the players' point boxes.
#pragma once

#include "tests/game/twins/bullets_cases.h"
#include "tests/game/twins/children.h"
#include "tests/game/twins/direction_cases.h"
#include "tests/game/twins/emitter_cases.h"
#include "tests/game/twins/hitbox_cases.h"
#include "tests/game/twins/pools.h"
#include "tests/game/twins/sound.h"
#include "tests/game/twins/trig.h"

namespace children_cases {

constexpr uint32_t OBJECT = hitbox_cases::OBJECT;  // the record at a4
constexpr uint32_t PARENT = ENEMY_FIRST + ENEMY_SIZE;  // before the spawners' tail

// The players in play: none now and then, else any bits.
inline void in_play(TwinCase &c, TwinRng &rng) {
  static constexpr uint8_t BYTES[] = {0, 1, 2, 3, 4, 0xFC, 0xFF};
  c.ram8(PLAYERS_IN_PLAY, rng.one_in(2) ? rng.pick(BYTES) : uint8_t(rng.next()));
}

// A spawner's call: the parent at a4 anywhere, the child's place near it
// or far, a parameter of either sign, the tail of the pool in any state.
inline void spawn(TwinCase &c, TwinRng &rng, uint16_t type) {
  in_play(c, rng);
  pools::allocation(c, rng, pools::ENEMY_TAIL, type);
  c.a[4] = PARENT;
  uint32_t px = rng.next(), py = rng.next();
  c.ram32(PARENT + OBJ_POS_X, px);
  c.ram32(PARENT + OBJ_POS_Y, py);
  c.d[0] = rng.one_in(2) ? px + uint32_t(rng.range(-0x8000, 0x8000)) : rng.next();
  c.d[1] = rng.one_in(2) ? py + uint32_t(rng.range(-0x8000, 0x8000)) : rng.next();
  static constexpr uint32_t PARAMETERS[] = {0, 0x00FFFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x01000000};
  c.d[4] = rng.one_in(3) ? rng.pick(PARAMETERS) : rng.next();
  c.sr = uint16_t(0x2700 | rng.below(32));
}

// The camera's x: anywhere, now and then at the 32-bit carry.
inline uint32_t camera(TwinCase &c, TwinRng &rng) {
  uint32_t x = rng.one_in(4) ? 0xFFFF0000u + rng.below(0x20000) : rng.next();
  c.ram32(CAMERA_X, x);
  return x;
}

// The launch flash of the projectile at a4: over, or at any of its seven
// frames, at its own place or following the parent; its frame and set
// tables, and flat list D near full or not.
inline void flash(TwinCase &c, TwinRng &rng, uint32_t camera_x) {
  const bool attached = rng.one_in(2);
  c.ram8(OBJECT + SPAWN_ATTACHED, attached ? uint8_t(1 + rng.below(255)) : 0);
  c.ram8(OBJECT + SPAWN_VARIANT, uint8_t(rng.next()));
  uint32_t anchor = attached ? PARENT : 0;
  if (rng.one_in(5)) anchor = rng.one_in(2) ? 0xFFFFFFFF : 0x80000000 | rng.next();
  c.ram32(OBJECT + FP_ANCHOR, anchor);
  c.ram32(PARENT + OBJ_POS_X, camera_x + uint32_t(rng.range(-0x10000, 0x10000)));
  c.ram32(PARENT + OBJ_POS_Y, uint32_t(rng.range(-0x10000, 0x10000)));
  const uint32_t spread = attached ? 0x3000 : 0x10000;
  c.ram32(OBJECT + FP_FLASH_X, (attached ? 0 : camera_x) + uint32_t(rng.range(-int32_t(spread), spread)));
  c.ram32(OBJECT + FP_FLASH_Y, uint32_t(rng.range(-int32_t(spread), spread)));
  c.ram16(OBJECT + FP_FLASH_FRAME, uint16_t(rng.below(FP_FLASH_FRAMES)));
  for (uint32_t i = 0; i < FP_FLASH_FRAMES; i++) c.rom16(FP_FLASH_TABLE + 2 * i, uint16_t(rng.next()));
  for (uint32_t i = 0; i < 4; i++) c.rom32(FP_FLASH_SETS + 4 * i, rng.next());
  emitter_cases::list(c, rng, FLAT_LIST_D, FLAT_LIST_D_END);
}

// The zoom table: its end mark at any of its words, the words before it
// any other value; returns the end mark's index.
inline uint32_t zoom_table(TwinCase &c, TwinRng &rng) {
  uint32_t end = rng.below(FP_ZOOM_WORDS);
  for (uint32_t i = 0; i < FP_ZOOM_WORDS; i++) {
    uint16_t w = uint16_t(rng.next());
    if (w == FP_ZOOM_END) w = 0;
    c.rom16(FP_ZOOM_TABLE + 2 * i, i == end ? uint16_t(FP_ZOOM_END) : w);
  }
  return end;
}

// A projectile in flight at a4: shots cancelled now and then, its zoom
// still read from the table or at its end, a fall of any speed to the
// edges of the screen's window, the players' body boxes about its contact
// box, its flash, and flat list F near full or not.
inline void flight(TwinCase &c, TwinRng &rng) {
  c.a[4] = OBJECT;
  c.ram16(OBJECT + OBJ_TYPE, uint16_t(1 + rng.below(0xFFFF)));
  c.ram16(SHOT_CANCEL, rng.one_in(8) ? uint16_t(1 + rng.below(0xFFFF)) : 0);
  const uint32_t end = zoom_table(c, rng);
  const bool zooming = !rng.one_in(4);
  c.ram16(OBJECT + FP_ZOOM, zooming ? uint16_t(rng.next() & 0x7FFF) : uint16_t(FP_ZOOM_END));
  c.ram16(OBJECT + FP_FRAME, uint16_t(zooming ? rng.below(end + 1) : end + rng.below(300)));
  const uint32_t camera_x = camera(c, rng);
  const int32_t vy = rng.one_in(2) ? -16 * rng.range(0, 255) : rng.range(-0x1000, 0x1000);
  const int32_t x = int32_t(camera_x) + bullet_cases::screen(rng, 120);
  const int32_t y = bullet_cases::screen(rng, 176);
  c.ram32(OBJECT + OBJ_POS_X, uint32_t(x));
  c.ram32(OBJECT + OBJ_POS_Y, uint32_t(y - vy));
  c.ram32(OBJECT + OBJ_VEL_Y, uint32_t(vy));
  bullet_cases::Box b = {{x - 1792, x + 1792, y - 7680, y - 256}};
  hitbox_cases::player_boxes(c, rng, b, PLAYER_BODY_BOX);
  hitbox_cases::targetable(c, rng);
  flash(c, rng, camera_x);
  c.ram32(OBJECT + FP_SPRITE, rng.next());
  c.ram16(OBJECT + OBJ_SPRITE_ATTR, uint16_t(rng.next()));
  emitter_cases::list(c, rng, FLAT_LIST_F, FLAT_LIST_F_END);
}

// A projectile's start: its first frame of flight, launched on, inside or
// outside each edge of the window around the camera, of any speed and
// variant, following a parent or not, with players in play or not.
inline void start(TwinCase &c, TwinRng &rng) {
  flight(c, rng);
  in_play(c, rng);
  const uint32_t camera_x = children_cases::camera(c, rng);
  static constexpr int32_t X_EDGES[] = {-0x8001, -0x8000, 0x8000, 0x8001, 0};
  static constexpr int32_t Y_EDGES[] = {-0xA001, -0xA000, 0xA000, 0xA001, 0};
  int32_t dx = rng.one_in(2) ? rng.pick(X_EDGES) : rng.range(-0x9000, 0x9000);
  int32_t y = rng.one_in(2) ? rng.pick(Y_EDGES) : rng.range(-0xB000, 0xB000);
  c.ram32(OBJECT + OBJ_POS_X, camera_x + uint32_t(dx));
  c.ram32(OBJECT + OBJ_POS_Y, uint32_t(y));
  static constexpr uint8_t SPEEDS[] = {0, 1, 0x80, 0xFF};
  const uint8_t speed = rng.one_in(2) ? rng.pick(SPEEDS) : uint8_t(rng.next());
  c.ram8(OBJECT + SPAWN_SPEED, speed);
  const int32_t x = int32_t(camera_x) + dx, fallen = y - 16 * speed;
  bullet_cases::Box b = {{x - 1792, x + 1792, fallen - 7680, fallen - 256}};
  hitbox_cases::player_boxes(c, rng, b, PLAYER_BODY_BOX);
  for (uint32_t i = 0; i < 4; i++) c.rom32(FP_SPRITE_TABLE + 4 * i, rng.next());
  flash(c, rng, camera_x);
}

// The beam's bounds, about the origin, and one coordinate on, inside or
// outside an edge of x (axis 0) or y (axis 1).
struct Bounds {
  int32_t b[4];
  int32_t near(TwinRng &rng, int axis) const { return bullet_cases::near(rng, b[2 * axis], b[2 * axis + 1]); }
};

inline Bounds bounds(TwinCase &c, TwinRng &rng) {
  Bounds r;
  for (int axis = 0; axis < 2; axis++) {
    r.b[2 * axis] = -rng.range(0, 0x18000);
    r.b[2 * axis + 1] = rng.range(0, 0x18000);
  }
  for (int i = 0; i < 4; i++) c.rom32(BM_BOUNDS + 4 * uint32_t(i), uint32_t(r.b[i]));
  return r;
}

// A vector from the beam to its tip: short ones at the step boundaries'
// lengths along an axis, any, or far apart.
inline int32_t reach(TwinRng &rng) {
  static constexpr int32_t LENGTHS[] = {0, 10, 19, 20, 9, 1, 152, 38};
  switch (rng.below(6)) {
    case 0: return (rng.one_in(2) ? 1 : -1) * rng.pick(LENGTHS) * 256 + rng.range(0, 255);
    case 1: return (rng.one_in(2) ? 1 : -1) * rng.range(0x1FC000, 0x7F0000);
    default: return rng.range(-0x20000, 0x20000);
  }
}

// A beam at a4: attached (following a parent that may be gone, or not
// following one), held, or released, placed so that the tip or the beam
// ends on, inside or outside its bounds; the distance tables, the sine
// table, and the two sounds it stops when it goes.
inline void beam(TwinCase &c, TwinRng &rng) {
  c.a[4] = OBJECT;
  c.ram16(OBJECT + OBJ_TYPE, uint16_t(1 + rng.below(0xFFFF)));
  const Bounds area = bounds(c, rng);
  const bool attached = !rng.one_in(3), follows = rng.one_in(2);
  c.ram16(OBJECT + BM_ATTACHED, attached ? uint16_t(1 + rng.below(0xFFFF)) : 0);
  c.ram8(OBJECT + SPAWN_ATTACHED, follows ? uint8_t(1 + rng.below(255)) : 0);
  c.ram16(OBJECT + BM_HOLD, rng.one_in(5) ? uint16_t(1 + rng.below(0xFFFF)) : 0);
  in_play(c, rng);
  const int32_t vx = rng.range(-0x2000, 0x2000), vy = rng.range(-0x2000, 0x2000);
  c.ram32(OBJECT + OBJ_VEL_X, uint32_t(vx));
  c.ram32(OBJECT + OBJ_VEL_Y, uint32_t(vy));
  // The place after this frame's move, and the tip from there.
  const bool tip_at_edge = attached && rng.one_in(2);
  int32_t px = area.near(rng, 0), py = area.near(rng, 1);
  int32_t rx = reach(rng), ry = rng.one_in(3) ? 0 : reach(rng);
  if (tip_at_edge) {
    rx = area.near(rng, 0) - px;
    ry = area.near(rng, 1) - py;
  }
  c.ram32(OBJECT + BM_REACH_X, uint32_t(rx));
  c.ram32(OBJECT + BM_REACH_Y, uint32_t(ry));
  const int32_t ox = rng.range(-0x8000, 0x8000), oy = rng.range(-0x8000, 0x8000);
  const int32_t ax = rng.range(-0x8000, 0x8000), ay = rng.range(-0x8000, 0x8000);
  c.ram32(OBJECT + BM_PARENT, PARENT);
  c.ram16(PARENT + OBJ_TYPE, rng.one_in(3) ? 0 : uint16_t(1 + rng.below(0xFFFF)));
  c.ram32(PARENT + OBJ_POS_X, uint32_t(px - ax - ox));
  c.ram32(PARENT + OBJ_POS_Y, uint32_t(py - ay - oy));
  c.ram32(OBJECT + BM_OFFSET_X, uint32_t(ox));
  c.ram32(OBJECT + BM_OFFSET_Y, uint32_t(oy));
  c.ram32(OBJECT + BM_ANCHOR_OFFSET_X, uint32_t(ax));
  c.ram32(OBJECT + BM_ANCHOR_OFFSET_Y, uint32_t(ay));
  c.ram32(OBJECT + BM_ANCHOR_X, rng.next());
  c.ram32(OBJECT + BM_ANCHOR_Y, rng.next());
  const bool moves = !attached;
  c.ram32(OBJECT + OBJ_POS_X, uint32_t(moves ? px - vx : attached && follows ? int32_t(rng.next()) : px));
  c.ram32(OBJECT + OBJ_POS_Y, uint32_t(moves ? py - vy : attached && follows ? int32_t(rng.next()) : py));
  c.ram8(OBJECT + BM_HEADING, uint8_t(rng.next()));
  trig::table(c, rng);
  direction_tables(c, rng, {0xB804});
  sound::ring_index(c, rng);
  // The first stop sends nothing, whichever handler its kind names: a
  // verified native run holds its ring index back, so the second would
  // start from the index before the first.
  const uint32_t hum = sound::entry(c, rng, BM_HUM, STOP_NOTHING, SOUND_STOP_HANDLERS);
  const uint8_t group = uint8_t(1 + rng.below(4)), voice = uint8_t(1 + rng.below(8));
  const uint8_t names[] = {group, uint8_t(rng.next()), voice, uint8_t(rng.next())};
  for (uint32_t i = 0; i < 4; i++) c.rom8(hum + i, names[i]);
  sound::stop_code(c, rng, BM_BUZZ);
  c.ram8(SOUND_CHANNEL_FLAGS + group, 0);
  c.ram8(SOUND_VOICE_BUSY - 1 + (group - 1) * 8 + voice, 0);
  c.sr = uint16_t(0x2700 | rng.below(32));
}

// The players' point boxes and a point near one of them.
inline bullet_cases::Point near_players(TwinCase &c, TwinRng &rng) {
  bullet_cases::Box boxes[2];
  bullet_cases::players(c, rng, boxes);
  return bullet_cases::point(rng, boxes);
}

// A beam's points: from a place near the players' point boxes, none to a
// dozen whole steps of a few pixels either way, a part step or not.
inline void beam_points(TwinCase &c, TwinRng &rng) {
  c.a[4] = OBJECT;
  bullet_cases::Point p = near_players(c, rng);
  c.ram32(OBJECT + OBJ_POS_X, uint32_t(p.x));
  c.ram32(OBJECT + OBJ_POS_Y, uint32_t(p.y));
  c.ram16(OBJECT + BM_STEPS, uint16_t(rng.one_in(8) ? 0x8000 | rng.next() : rng.range(-1, 12)));
  c.ram32(OBJECT + BM_STEP_X, uint32_t(rng.range(-0x600, 0x600)));
  c.ram32(OBJECT + BM_STEP_Y, uint32_t(rng.range(-0x600, 0x600)));
  c.ram32(OBJECT + BM_REST_X, uint32_t(rng.range(-0x400, 0x400)));
  c.ram32(OBJECT + BM_REST_Y, uint32_t(rng.range(-0x400, 0x400)));
  c.ram32(OBJECT + BM_CURSOR_X, rng.next());
  c.ram32(OBJECT + BM_CURSOR_Y, rng.next());
  static constexpr uint16_t RESTS[] = {0, 1, 0x8000};
  c.ram16(OBJECT + BM_HAS_REST, rng.pick(RESTS));
  c.sr = uint16_t(0x2700 | rng.below(32));
}

// Eight points of the object at a4, each near the players' point boxes.
inline void probe_points(TwinCase &c, TwinRng &rng) {
  c.a[4] = OBJECT;
  bullet_cases::Box boxes[2];
  bullet_cases::players(c, rng, boxes);
  for (uint32_t k = 0; k < 8; k++) {
    bullet_cases::Point p = bullet_cases::point(rng, boxes);
    c.ram32(OBJECT + PROBE_POINTS + 8 * k, uint32_t(p.x));
    c.ram32(OBJECT + PROBE_POINTS + 8 * k + 4, uint32_t(p.y));
  }
  c.sr = uint16_t(0x2700 | rng.below(32));
}

}  // namespace children_cases
