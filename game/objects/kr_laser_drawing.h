// What the player sees of a lock-on laser: the marker growing on its
// target, the head, the hit sparks and the trail. The marker and head are
// sprite requests; the sparks and the trail are drawn by the laser's own
// draw routines, entered from the depth list through group entries, which
// write hardware sprite entries downward from A0 as the composer does.
#pragma once

#include <cstdint>

#include "game/backgrounds/kr_camera.h"
#include "game/backgrounds/kr_composer.h"
#include "game/backgrounds/kr_depth_list.h"
#include "game/backgrounds/kr_draw_routines.h"
#include "game/backgrounds/kr_flat_list.h"
#include "game/objects/kr_laser_record.h"
#include "game/objects/kr_player_record.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::laser {

inline constexpr uint32_t SPRITE_LIST_LIMIT = 0x40E204;
inline constexpr uint32_t SPARK_ROUTINE = 0x31E80, TRAIL_ROUTINE = 0x3116A;
inline constexpr uint32_t MARKER_DEFINITION = 0xC0130, FLASH_DEFINITION = 0xC012A;
inline constexpr uint16_t MARKER_COLOUR = 6, FLASH_COLOUR = 16;
inline constexpr uint16_t FULL_GROWTH = 768, GROWTH_STEP = 96;
inline constexpr uint32_t SPARK_TILE_BASE = 0xC7384;  // ROM word
inline constexpr uint16_t SPARK_TILES_P2 = 30;
inline constexpr uint32_t TRAIL_OFFSETS = 0x31726, TRAIL_OFFSETS_MIRRORED = 0x31746;  // words by zoom step
inline constexpr uint32_t TRAIL_LENGTHS = 0x31766;  // 16 words per zoom step, by length
inline constexpr uint32_t TRAIL_TILES = 0x31966;    // by 16 x height class + width class
inline constexpr uint32_t TRAIL_ROOM = 44 * ENTRY_SIZE, SPARK_ROOM = 2 * ENTRY_SIZE;
inline constexpr unsigned TRAIL_SEGMENTS = 11;
inline constexpr uint16_t MIRROR_X = 0x200, MIRROR_Y = 0x100;

// The colour bits of a spark by its mirror code: bit 0 mirrors x, bit 1 y.
inline constexpr uint16_t spark_mirror_bits[4] = {0x0010, 0x0210, 0x0110, 0x0310};

inline bool second_player(q7mem_t *m, uint32_t rec) { return rd32(m, rec + OWNER) != player::RECORD[0]; }

// The depth key of the laser's target, z >> 8 made a divisor.
inline uint16_t target_divisor(q7mem_t *m, uint32_t rec) { return uint16_t(rd16(m, rec + TARGET_Z_WHOLE) + 256); }

// ---- Sparks --------------------------------------------------------------------

inline bool sparks_live(q7mem_t *m, uint32_t rec) {
  for (unsigned s = 0; s < SPARK_COUNT; s++)
    if (rd32(m, rec + SPARKS + SPARK_SIZE * s + SPARK_SCRIPT) != 0) return true;
  return false;
}

// A group entry for the spark drawing while a spark is live, just in front
// of the target.
inline int queue_sparks(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (sparks_live(m, rec)) {
    w(c->d[0]) = uint16_t(rd16(m, rec + TARGET_Z_WHOLE) + 252);
    c->a[0] = SPARK_ROUTINE;
    KR_TRY(call(m, c, RETURN_UNREAD, Kr_02941E));
  }
  return 0;
}

// A raw sprite entry below the output pointer A0, which moves down.
struct raw_entry {
  uint16_t tile, zoom, y, x, colour;
};
inline void put_entry(q7mem_t *m, tvn_ctx_t *c, const raw_entry &e) {
  c->a[0] -= ENTRY_SIZE;
  wr16(m, c->a[0], e.tile);
  wr16(m, c->a[0] + 2, e.zoom);
  wr16(m, c->a[0] + 4, uint16_t(e.y & 0xFFF));
  wr16(m, c->a[0] + 6, uint16_t(e.x & 0xFFF));
  wr16(m, c->a[0] + 8, e.colour);
}

// The 68k's signed word division of a projection: a zero divisor or an
// overflowing quotient leaves the dividend's low word.
inline uint16_t project(uint32_t v, uint16_t d) {
  if (d == 0) return uint16_t(v);
  const int64_t q = int64_t(int32_t(v)) / int16_t(d);
  return q < -32768 || q > 32767 ? uint16_t(v) : uint16_t(q);
}

// One axis of a spark moved by its velocity and its script's step.
inline uint32_t spark_move(q7mem_t *m, uint32_t at, uint32_t vel, int16_t step, bool mirrored) {
  const int32_t s = mirrored ? -step : step;
  const uint32_t v = rd32(m, at) + rd32(m, vel) + uint32_t(s * 256);
  wr32(m, at, v);
  return v;
}

// The spark drawing: each live spark's frame as one entry while the output
// has room for two, its script then a frame on; a spark whose next frame is
// negative is freed after this one. A mirror code above 3 is left to the
// interpreter.
inline int draw_sparks(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint16_t base = uint16_t(rd16(m, SPARK_TILE_BASE) + (second_player(m, rec) ? SPARK_TILES_P2 : 0));
  for (unsigned s = 0; s < SPARK_COUNT; s++) {
    const uint32_t spark = rec + SPARKS + SPARK_SIZE * s;
    const uint32_t script = rd32(m, spark + SPARK_SCRIPT);
    if (script == 0) continue;
    if (rd32(m, SPRITE_LIST_LIMIT) + SPARK_ROOM >= c->a[0]) break;
    const uint8_t zoom = rd8(m, spark + SPARK_ZOOM), mirror = rd8(m, spark + SPARK_MIRROR);
    if (mirror > 3) return -1;
    const uint16_t h = rd16(m, zoom_row(zoom) + 2);
    const uint16_t d = rd16(m, spark + SPARK_DIVISOR);
    const uint32_t x = spark_move(m, spark + SPARK_X, spark + SPARK_VX, int16_t(rd16(m, script + 2)), mirror & 1);
    const uint32_t y = spark_move(m, spark + SPARK_Y, spark + SPARK_VY, int16_t(rd16(m, script + 4)), mirror & 2);
    const uint16_t px = project(x - rd32(m, camera::X), d), py = project(y, d);
    put_entry(m, c, {uint16_t(base + rd16(m, script)), zoom, uint16_t(py - h), uint16_t(px - h),
                     uint16_t(rd8(m, rec + FROZEN_BAND) | spark_mirror_bits[mirror])});
    const uint32_t next = script + 6;
    wr32(m, spark + SPARK_SCRIPT, int16_t(rd16(m, next)) < 0 ? 0 : next);
  }
  return 0;
}

// ---- Marker and head -----------------------------------------------------------

enum class sprite_kind { marker, head };

// Where a copy of the marker or head request goes: the flat list for a
// target in front of the player plane, the depth list behind it. A copy
// that carries only the flat list gives up otherwise.
enum class coverage { flat_only, every_list };

// The marker or head on the laser's target, growing over its first frames;
// returns to its caller.
template <sprite_kind Kind, coverage Cover>
inline int target_sprite(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  uint16_t anim = uint16_t(rd16(m, rec + HEAD_ANIM) + GROWTH_STEP);
  if (anim > FULL_GROWTH) anim = FULL_GROWTH;
  wr16(m, rec + HEAD_ANIM, anim);
  const uint8_t grain = uint8_t(anim);
  c->d[4] = grain <= 85 ? 0 : grain <= 170 ? 32 : 64;
  w(c->d[5]) = uint16_t(anim >> 8);
  if (uint16_t(c->d[5]) == 3) {
    const bool p2 = second_player(m, rec);
    if constexpr (Kind == sprite_kind::head)
      w(c->d[5]) = p2 ? 8 : 5;
    else if (rd16(m, STAGE_INDEX) == 1)
      w(c->d[5]) = p2 ? 6 : 3;
    else
      w(c->d[5]) = p2 ? 7 : 4;
  }
  c->a[0] = MARKER_DEFINITION;
  w(c->d[3]) = MARKER_COLOUR;
  w(c->d[0]) = rd16(m, rec + TARGET_SCREEN);
  w(c->d[1]) = rd16(m, rec + TARGET_SCREEN + 2);
  if (int32_t(rd32(m, rec + TARGET_Z)) >= 0) {
    if (Cover == coverage::flat_only && rd32(m, flat::C.header) >= flat::C.end) return -1;
    return flat::emit<flat::C, flat::in_place, draw::TABLE_ZOOMED_FRAME, flat::zoom::caller, flat::refused::keep_a1>(
        m, c);
  }
  if (Cover == coverage::flat_only || depth::full(rd16(m, depth::COUNT))) return -1;
  depth::append_sprite(m, c, uint16_t(rd16(m, rec + TARGET_Z_WHOLE) + 254),
                       {uint16_t(c->d[4]), MARKER_COLOUR, uint16_t(c->d[0]), uint16_t(c->d[1]),
                        draw::TABLE_ZOOMED_FRAME});
  return rts(c);
}

// ---- Trail ---------------------------------------------------------------------

inline uint32_t older_point(uint32_t rec, uint32_t point) {
  return point == rec + POINTS ? rec + LAST_POINT : point - POINT_SIZE;
}
inline uint32_t newer_point(uint32_t rec, uint32_t point) {
  return point == rec + LAST_POINT ? rec + POINTS : point + POINT_SIZE;
}

// A trail point on the screen: x projected from the camera, y as stored.
struct screen_point {
  int16_t x, y;
};
inline screen_point on_screen(q7mem_t *m, uint32_t point) {
  const uint32_t x = rd32(m, point + POINT_X) - rd32(m, camera::X);
  return {int16_t(project(x, rd16(m, point + POINT_DIVISOR))), int16_t(rd16(m, point + POINT_Y))};
}

// One axis of a segment from B toward A: its length, whether it runs
// backward (mirrored), its start and, for the pieces, the 16.16 step and
// the length class of the tile.
struct segment_axis {
  int len;
  bool mirrored;
  uint16_t start;
};
inline segment_axis axis_of(q7mem_t *m, int16_t a, int16_t b, uint16_t step_k) {
  int len = int16_t(uint16_t(a - b));
  const bool mirrored = len < 0;
  if (mirrored) len = int16_t(uint16_t(-len));
  const uint16_t offset = rd16(m, (mirrored ? TRAIL_OFFSETS_MIRRORED : TRAIL_OFFSETS) + 2 * uint32_t(step_k));
  return {len, mirrored, uint16_t(b - offset)};
}

// The pieces of a segment: one, two or four, by the longer axis with the
// zoom step; each axis steps by its length over the pieces, or by 15 when
// four pieces would not cover it.
struct piece_plan {
  unsigned pieces;
  uint32_t step[2];
  unsigned cls[2];
};
inline piece_plan plan_pieces(uint16_t k, const segment_axis (&ax)[2]) {
  piece_plan p{};
  const bool within15 = k + ax[0].len < 15 && k + ax[1].len < 15;
  const bool within30 = k + ax[0].len < 30 && k + ax[1].len < 30;
  p.pieces = within15 ? 1 : within30 ? 2 : 4;
  for (unsigned i = 0; i < 2; i++) {
    const uint32_t len = uint32_t(ax[i].len);
    if (p.pieces == 1) {
      p.cls[i] = len;
    } else if (p.pieces == 2) {
      p.step[i] = len << 15, p.cls[i] = len >> 1;
    } else if (k + ax[i].len > 60) {
      p.step[i] = 15u << 16, p.cls[i] = 15;
    } else {
      p.step[i] = len << 14, p.cls[i] = len >> 2;
    }
  }
  return p;
}

inline uint16_t trail_tile(q7mem_t *m, uint16_t k, const piece_plan &p) {
  auto length_class = [&](unsigned cls) { return rd16(m, TRAIL_LENGTHS + 2 * (16 * uint32_t(k) + cls)); };
  return rd16(m, TRAIL_TILES + 2 * (16 * uint32_t(length_class(p.cls[1])) + length_class(p.cls[0])));
}

// One segment from B toward A in pieces of one tile, colour col.
inline void draw_segment(q7mem_t *m, tvn_ctx_t *c, uint32_t point_b, screen_point a, screen_point b_at, uint16_t col) {
  const uint16_t k = rd16(m, point_b + POINT_STEP);
  const segment_axis ax[2] = {axis_of(m, a.x, b_at.x, k), axis_of(m, a.y, b_at.y, k)};
  if (ax[0].mirrored) col |= MIRROR_X;
  if (ax[1].mirrored) col |= MIRROR_Y;
  const piece_plan p = plan_pieces(k, ax);
  const uint16_t tile = trail_tile(m, k, p), zoom = rd16(m, point_b + POINT_ZOOM);
  for (unsigned i = 0; i < p.pieces; i++) {
    uint16_t at[2];
    for (unsigned n = 0; n < 2; n++) {
      const uint32_t run = p.pieces == 1 ? 0 : i * p.step[n];
      const uint32_t pos = (uint32_t(ax[n].start & 0xFFF) << 16) + (ax[n].mirrored ? 0 - run : run);
      at[n] = uint16_t(pos >> 16);
    }
    put_entry(m, c, {tile, zoom, at[1], at[0], col});
  }
}

// The trail from the newest point back along the ring: eleven segments in
// flight, fewer as the strike runs out; segments off the screen are counted
// in trail_gone and not drawn. The colour word steps by 2 a segment.
inline void draw_trail(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  wr16(m, rec + TRAIL_GONE, 0);
  uint16_t colour = second_player(m, rec) ? 28 : 2;
  wr16(m, rec + TRAIL_COLOUR, colour);
  unsigned segments = TRAIL_SEGMENTS;
  const int16_t timer = int16_t(rd16(m, rec + HIT_TIMER));
  if (timer >= 0) {
    const int n = timer - 4;
    if (n < 0) return;
    segments = unsigned(n) + 1;
    colour = uint16_t(colour + 2 * (10 - n));
  }
  colour = uint16_t(colour | rd8(m, rec + BAND));
  uint32_t point_a = rd32(m, rec + POINT_PTR);
  screen_point a = on_screen(m, point_a);
  for (unsigned s = 0; s < segments; s++) {
    const uint32_t point_b = older_point(rec, point_a);
    const screen_point b_at = on_screen(m, point_b);
    if (uint16_t(b_at.y + 208) > 416 || uint16_t(b_at.x + 160) > 320)
      wr16(m, rec + TRAIL_GONE, uint16_t(rd16(m, rec + TRAIL_GONE) + 1));
    else
      draw_segment(m, c, point_b, a, b_at, colour);
    colour = uint16_t(colour + 2);
    point_a = point_b, a = b_at;
  }
  wr16(m, rec + TRAIL_COLOUR, colour);
}

// The trail's draw routine: the sparks, then the trail while the output has
// room for all of its pieces.
inline int draw_sparks_and_trail(q7mem_t *m, tvn_ctx_t *c) {
  KR_TRY(draw_sparks(m, c));
  c->a[1] = c->a[0] - TRAIL_ROOM;
  if (rd32(m, SPRITE_LIST_LIMIT) < c->a[1]) draw_trail(m, c);
  return rts(c);
}

// ---- The flight's frame tail ------------------------------------------------------

// After the frame's trail point: the trail's key just in front of its
// target while it closes in, the priority band every second point, the
// trail's group entry, the head while the laser homes, and the launch
// flash while its script runs.
inline int frame_tail(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint32_t newest = rd32(m, rec + POINT_PTR);
  const int16_t d_new = int16_t(rd16(m, newest + POINT_DIVISOR));
  const int16_t d_old = int16_t(rd16(m, newer_point(rec, newest) + POINT_DIVISOR));
  w(c->d[0]) = uint16_t(d_new < d_old ? d_new : d_old);
  if (rd8(m, rec + RELEASE) == 0) {
    const uint16_t target = target_divisor(m, rec);
    if (uint16_t(c->d[0] - target) <= 112) w(c->d[0]) = uint16_t(target - 1);
  }
  const bool striking = int16_t(rd16(m, rec + HIT_TIMER)) >= 0;
  if (rd16(m, rec + POINT_COUNT) & 1) {
    c->d[2] = sx16(uint16_t(c->d[0] - 256)) << 8;
    push32(m, c, c->d[0]);  // the plane count runs its loop in D0
    KR_TRY(call(m, c, RETURN_UNREAD, Kr_028C36));
    c->d[0] = pop32(m, c);
    wr8(m, rec + BAND, uint8_t(c->d[3]));
    if (!striking) wr8(m, rec + FROZEN_BAND, uint8_t(c->d[3]));
  }
  c->a[0] = TRAIL_ROUTINE;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_02941E));
  if (rd8(m, rec + RELEASE) == 0 && !striking && rd8(m, rec + HOMING_OFF) == 0 && !(rd8(m, rec + FIRED) & 0x80)) {
    push32(m, c, RETURN_UNREAD);
    KR_TRY((target_sprite<sprite_kind::head, coverage::flat_only>(m, c)));
  }
  const uint32_t script = rd32(m, rec + FLASH_SCRIPT);
  if (int32_t(script) < 0) return 0;
  const uint8_t frame = rd8(m, script);
  if (frame & 0x80) {
    wr32(m, rec + FLASH_SCRIPT, 0xFFFFFFFF);
    return 0;
  }
  wr32(m, rec + FLASH_SCRIPT, script + 1);
  c->d[0] = rd32(m, rec + FLASH_X);
  c->d[1] = rd32(m, rec + FLASH_Y);
  c->d[2] = uint32_t(-0x8000);
  w(c->d[3]) = FLASH_COLOUR;
  w(c->d[5]) = second_player(m, rec) ? uint8_t(frame + 6) : frame;
  c->a[0] = FLASH_DEFINITION;
  return call(m, c, RETURN_UNREAD, Kr_0295A8);
}

}  // namespace kr::laser
