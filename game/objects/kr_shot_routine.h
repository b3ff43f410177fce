// The shot routine that the list walker runs on a player's shot block once
// per frame: each shot moves up, publishes its hit box, makes the sparks of
// its beams that ended, and writes its beam tiles straight into the sprite
// list downward from A0.
#pragma once

#include <cstdint>

#include "game/backgrounds/kr_camera.h"
#include "game/objects/kr_hit_boxes.h"
#include "game/objects/kr_hit_sparks.h"
#include "game/objects/kr_player_shots.h"
#include "native/kr_helpers.h"

namespace kr::shots {

inline constexpr uint32_t SPEEDS = 0x27588;      // ROM: y step per frame by strength (long)
inline constexpr uint32_t TILE_STEPS = 0x27548;  // ROM: tile step by animation step
inline constexpr uint32_t BASE_TILE = 0xC779C;   // ROM word
inline constexpr int32_t TOP_EDGE = 0xAFFF;
inline constexpr uint32_t SPRITE_LIST_LIMIT = 0x40E204, ROOM = 128;
inline constexpr uint32_t HITBOX_END = 0x404B10;
inline constexpr int32_t SPARK_SIDE = 2048, SPARK_AHEAD = 2560;
inline constexpr uint8_t LEFT = 1, RIGHT = 2;  // beam bits of shot_flags and of the spark bits

// A beam's tiles: entry 0 is positioned at (x' + dx, y' + dy); each tile is
// g + a multiple of h plus a constant.
struct tile {
  uint8_t h_times, plus;
  uint16_t attribute;
};
struct beam_look {
  int8_t dx, dy;
  uint8_t count;
  tile tiles[8];
};

// By beams (left, right, both) and width class (0, 1, 2).
inline constexpr beam_look LOOKS[3][3] = {
    {{-16, -8, 1, {{1, 0, 0x0010}}},
     {-16, -16, 2, {{2, 0, 0x0810}, {2, 1, 0xC410}}},
     {-32, -16, 4, {{4, 0, 0x0810}, {4, 1, 0x7C10}, {4, 2, 0xCC10}, {4, 3, 0x7410}}}},
    {{0, -8, 1, {{1, 0, 0x0210}}},
     {0, -16, 2, {{2, 0, 0x0A10}, {2, 1, 0xC610}}},
     {0, -16, 4, {{4, 1, 0x0A10}, {4, 0, 0x7E10}, {4, 3, 0xCE10}, {4, 2, 0x7610}}}},
    {{-16, -8, 2, {{1, 0, 0x0810}, {1, 0, 0x7610}}},
     {-16, -16, 4, {{2, 0, 0x0810}, {2, 0, 0x7E10}, {2, 1, 0xCC10}, {2, 1, 0x7610}}},
     {-32,
      -16,
      8,
      {{4, 0, 0x0810},
       {4, 1, 0x7C10},
       {4, 1, 0x7E10},
       {4, 0, 0x7E10},
       {4, 2, 0xCC10},
       {4, 3, 0x7C10},
       {4, 3, 0x7E10},
       {4, 2, 0x7610}}}},
};

// The beams' tiles of the shot at s, alive is its shot_flags & 3.
inline void draw_beams(q7mem_t *m, tvn_ctx_t *c, uint32_t s, uint8_t alive, uint16_t g, uint16_t h) {
  if (!(c->a[0] > rd32(m, SPRITE_LIST_LIMIT) + ROOM)) return;
  const uint16_t width = rd16(m, s + WIDTH_CLASS);
  const beam_look &look = LOOKS[alive - 1][width == 0 ? 0 : width == 2 ? 2 : 1];
  const int32_t x = int32_t(rd32(m, s + X) - rd32(m, camera::X)) >> 8;
  const int32_t y = int32_t(rd32(m, s + Y)) >> 8;
  c->a[0] -= 16u * look.count;
  for (unsigned i = 0; i < look.count; i++) {
    const uint32_t e = c->a[0] + 16 * i;
    const tile &t = look.tiles[i];
    wr16(m, e, uint16_t(g + t.h_times * h + t.plus));
    if (i == 0) {
      wr16(m, e + 2, 0);
      wr16(m, e + 4, uint16_t(y + look.dy) & 0xFFF);
      wr16(m, e + 6, uint16_t(x + look.dx) & 0xFFF);
    }
    wr16(m, e + 8, t.attribute);
  }
}

// The hit box entry of the beams still alive, while the table has room.
inline void publish_box(q7mem_t *m, tvn_ctx_t *c, uint32_t s, uint8_t alive) {
  if (!(c->a[3] < HITBOX_END)) return;
  const uint32_t e = c->a[3];
  const int32_t x = int32_t(rd32(m, s + X)), y = int32_t(rd32(m, s + Y));
  const int32_t outer = int32_t(rd32(m, s + OUTER)), gap = int32_t(rd32(m, s + GAP));
  const int32_t half = int32_t(rd32(m, s + HALF_HEIGHT));
  wr32(m, e + hits::Y_MIN, uint32_t(y - half));
  wr32(m, e + hits::Y_MAX, uint32_t(y + half));
  if (alive == (LEFT | RIGHT)) {
    wr32(m, e + hits::X_MIN, uint32_t(x - outer));
    wr32(m, e + hits::X_MAX, uint32_t(x + outer));
    wr16(m, e + hits::PARTS, 1);
    wr32(m, e + hits::SPLIT_LEFT, uint32_t(x - gap));
    wr32(m, e + hits::SPLIT_RIGHT, uint32_t(x + gap));
  } else {
    wr32(m, e + hits::X_MIN, uint32_t(alive == LEFT ? x - outer : x + gap));
    wr32(m, e + hits::X_MAX, uint32_t(alive == LEFT ? x - gap : x + outer));
    wr16(m, e + hits::PARTS, 0);
  }
  wr16(m, e + hits::DAMAGE, rd16(m, s + DAMAGE));
  wr32(m, e + hits::FLAGS_PTR, s + FLAGS);
  c->a[3] += hits::ENTRY_SIZE;
}

// The spark of an ended beam (LEFT or RIGHT) unless it was made already;
// blocked when the beam never hit.
inline int beam_spark(q7mem_t *m, tvn_ctx_t *c, uint32_t s, uint8_t beam) {
  const uint8_t made = rd8(m, s + SPARKS);
  if (made & beam) return 0;
  wr8(m, s + SPARKS, uint8_t(made | beam));
  const uint8_t flags = rd8(m, s + FLAGS);
  const bool right = beam == RIGHT;
  c->d[0] = rd32(m, s + X) + uint32_t(right ? SPARK_SIDE : -SPARK_SIDE);
  c->d[1] = rd32(m, s + Y) - uint32_t(SPARK_AHEAD);
  uint16_t d2 = uint16_t(rd16(m, s + STRENGTH) + (right ? sparks::RIGHT_BEAM : 0));
  if (!(flags & (right ? hits::RIGHT_HIT : hits::LEFT_HIT))) d2 |= sparks::BLOCKED;
  w(c->d[2]) = d2;
  return sparks::make_spark(m, c);
}

// The group routine on the shot block at A4.
inline int run_shot_block(q7mem_t *m, tvn_ctx_t *c) {
  c->a[3] = rd32(m, hits::WRITE_PTR);
  for (uint32_t s = c->a[4] + BLOCK_HEADER; s < c->a[4] + BLOCK_HEADER + SLOT_SIZE * SLOT_COUNT; s += SLOT_SIZE) {
    if (rd16(m, s + STEP) & FREE) continue;
    const int32_t y = int32_t(rd32(m, s + Y) + rd32(m, SPEEDS + 4u * rd16(m, s + STRENGTH)));
    wr32(m, s + Y, uint32_t(y));
    if (y > TOP_EDGE) {
      wr16(m, s + STEP, 0xFFFF);
      continue;
    }
    const uint16_t step = uint16_t((rd16(m, s + STEP) + 1) & 15);
    wr16(m, s + STEP, step);
    const uint16_t h = rd16(m, TILE_STEPS + 2u * step);
    const uint16_t g = uint16_t(rd16(m, s + TILE_OFFSET) + rd16(m, BASE_TILE));
    const uint8_t alive = rd8(m, s + FLAGS) & (LEFT | RIGHT);
    if (!(alive & LEFT)) KR_TRY(beam_spark(m, c, s, LEFT));
    if (!(alive & RIGHT)) KR_TRY(beam_spark(m, c, s, RIGHT));
    if (!alive) {
      wr16(m, s + STEP, 0xFFFF);
      continue;
    }
    publish_box(m, c, s, alive);
    draw_beams(m, c, s, alive, g, h);
  }
  wr32(m, hits::WRITE_PTR, c->a[3]);
  return rts(c);
}

}  // namespace kr::shots
