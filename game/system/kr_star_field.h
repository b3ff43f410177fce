// The title's star field: one object of the huge-object area whose eight
// anchor points follow the camera, each spawning a cluster of 32 sparkling
// sub-points that a composer draws straight into sprite RAM.
#pragma once

#include <cstdint>

#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::stars {

// huge_object_pool: four 768-byte records; the star field takes the first.
inline constexpr uint32_t RECORDS = 0x413008;
inline constexpr uint32_t RECORD_SIZE = 768;
inline constexpr uint32_t RECORD_COUNT = 4;

// Fields of the record, as offsets.
inline constexpr uint32_t TYPE = 0;             // word
inline constexpr uint32_t STATE_ROUTINE = 4;    // long
inline constexpr uint32_t ROUNDED = 8;          // words at +8, +12, +16: camera x, y, z
inline constexpr uint32_t ROUNDED_COPY = 10;    // words at +10, +14, +18
inline constexpr uint32_t AXIS_STEP = 4;        // from one axis' word to the next
inline constexpr uint32_t PHASE = 20;           // byte, 0-7
inline constexpr uint32_t COUNTER = 21;         // byte: sub-points walked by the composer
inline constexpr uint32_t POINT = 40;           // words at +40, +42, +44
inline constexpr uint32_t ANCHORS = 96;         // 8 x {x, y, z} words
inline constexpr uint32_t LIT = 160;            // one flag per sub-point
inline constexpr uint32_t ANCHOR_COUNT = 8;
inline constexpr uint32_t CLUSTER = 32;         // sub-points per anchor
inline constexpr uint32_t POINT_SIZE = 6;       // {x, y, z} words

// The camera position longs; their high words are what the field follows.
inline constexpr uint32_t CAMERA[3] = {0x405698, 0x40569C, 0x4056A0};

// ROM tables.
inline constexpr uint32_t ANCHOR_OFFSETS = 0x0AAE60;
inline constexpr uint32_t SUB_OFFSETS = 0x0AB170;
inline constexpr uint32_t SHAPES = 0x0AB230;  // 16 longs, each at three {x, y, z} offsets
inline constexpr uint32_t SHAPE_POINTS = 3;
inline constexpr uint32_t TILES = 0x0AB150;   // 16 words by scale byte / 16
inline constexpr uint32_t TILE_BASE = 0x0CA5E4;
inline constexpr uint32_t SCALES = 0x2EE74;   // scale byte by depth divisor

// The raw sprite output the composer writes downward, and its lower bound.
inline constexpr uint32_t SPRITE_LIST_LIMIT = 0x40E204;
inline constexpr uint32_t SPRITE_LIMIT_MARGIN = 32;
inline constexpr uint32_t SPRITE_ENTRY = 16;

// The 68k state routines the record goes through.
inline constexpr uint32_t STATE_1 = 0x0AAE0E;
inline constexpr uint32_t STATE_2 = 0x0AAEAA;
inline constexpr uint32_t STATE_3 = 0x0AAEC4;
inline constexpr uint32_t STATE_4 = 0x0AAEDE;
inline constexpr uint32_t STATE_5 = 0x0AAEF8;
inline constexpr uint32_t STEADY = 0x0AAF02;
inline constexpr uint32_t COMPOSER = 0x0AAFC2;

// Five colours from ROM into the palette queue at the palette offset.
inline int queue_colours(q7mem_t *m, tvn_ctx_t *c, uint32_t colours, uint16_t offset) {
  w(c->d[0]) = offset;
  w(c->d[1]) = 4;  // colour count less one
  c->a[0] = colours;
  return call(m, c, RETURN_UNREAD, Kr_002C50);
}

// States 2 to 4: one colour block, then the next state.
inline int colour_state(q7mem_t *m, tvn_ctx_t *c, uint32_t colours, uint16_t offset,
                        uint32_t next) {
  KR_TRY(queue_colours(m, c, colours, offset));
  wr32(m, c->a[4] + STATE_ROUTINE, next);
  return rts(c);
}

// The record's field for axis k (0 x, 1 y, 2 z) among words at base.
inline uint32_t axis(uint32_t record, uint32_t base, uint32_t k) {
  return record + base + AXIS_STEP * k;
}

}  // namespace kr::stars
