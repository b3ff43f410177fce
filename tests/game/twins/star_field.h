/* The title's star field object, as the twins of its routines and their
   case generators see it: plain defines for both, then the cases' helpers. */
#ifndef TVN_TWIN_STAR_FIELD_H
#define TVN_TWIN_STAR_FIELD_H

#include "camera.h"
#include "depth_list.h"
#include "palette.h"

#define STAR_RECORD 0x00413008 /* the first of the four records, 768 apart */
#define STAR_RECORD_SIZE 0x300
#define STATE_ROUTINE 4
#define ROUNDED 8 /* words x, y, z at 8, 12, 16; their first copies 2 above */
#define PHASE 20
#define COUNTER 21
#define POINT 40 /* words x, y, z of the sub-point drawn */
#define ANCHORS 96
#define ANCHOR_COUNT 8
#define LIT 160
#define SUB_POINTS 32

#define ANCHOR_OFFSETS 0x000AAE60
#define SUB_POINT_OFFSETS 0x000AB170
#define SHAPES 0x000AB230 /* 16 longs, each at three offsets */
#define SHAPE_COUNT 16
#define TILES 0x000AB150 /* words by scale byte / 16 */
#define TILE_BASE 0x000CA5E4
#define STAR_COLOURS 0x000AADC6 /* four sets of 5 colours */
#define STAR_COLOUR_BYTES 10
#define STAR_DEPTH_KEY 0x900

#define STAR_SETUP 0x000AADEE
#define STAR_STATE_1 0x000AAE0E
#define STAR_STATE_2 0x000AAEAA
#define STAR_STATE_3 0x000AAEC4
#define STAR_STATE_4 0x000AAEDE
#define STAR_STATE_5 0x000AAEF8
#define STAR_STEADY 0x000AAF02
#define STAR_ROUNDING 0x000AAF90
#define STAR_COMPOSER 0x000AAFC2
#define STAR_SPRITE 0x000AB108
#define GROUP_ENTRY_ROUTINE 0x0002941E
#define POINT_TRANSFORM_WINDOWED 0x0002E52E
#define POINT_TRANSFORM 0x0002E458

#ifndef __ASSEMBLER__

#include <cstdint>

#include "tests/game/twins/palette.h"
#include "tests/game/twins/twin.h"

namespace star_field {

// The camera's position words near a rounding step (multiples of 0x400
// less 512, where the rounded value changes) or anywhere.
inline void camera(TwinCase &c, TwinRng &rng) {
  for (uint32_t a : {CAMERA_X, CAMERA_Y, CAMERA_Z}) {
    uint16_t w = rng.one_in(2) ? uint16_t(0x400 * rng.below(64) + 512 + rng.range(-1, 0)) : uint16_t(rng.next());
    c.ram32(a, uint32_t(w) << 16 | (rng.next() & 0xFFFF));
  }
}

// A title record in the pool area, A4: the first, or another.
inline uint32_t record(TwinCase &c, TwinRng &rng) {
  c.a[4] = STAR_RECORD + STAR_RECORD_SIZE * rng.below(4);
  for (uint32_t i = 0; i < 48; i += 4) c.ram32(c.a[4] + i, rng.next());
  for (uint32_t i = ANCHORS; i < 144; i += 2) c.ram16(c.a[4] + i, uint16_t(rng.next()));
  return c.a[4];
}

// A colour state's queue with room for its 5 colours or not, over any
// colour tables.
inline void colours(TwinCase &c, TwinRng &rng) {
  palette::tables(c, rng);
  for (uint32_t i = 0; i < 4 * STAR_COLOUR_BYTES; i += 2) c.rom16(STAR_COLOURS + i, palette::word(rng));
  c.ram8(PALETTE_QUEUE_BUSY, uint8_t(rng.one_in(2) ? 0 : rng.next()));
  c.ram32(PALETTE_QUEUE_PTR, palette::append_at(rng, QUEUE_LAST_COLOURS - 4 * 4, 4 * 4 + 12));
  c.sr = uint16_t(0x2700 | rng.below(32));
}

// The sprite output: the write pointer a0 in sprite RAM at, just above or
// below the limit plus 32, or well above it; the limit long with bits
// above the address now and then.
inline void output(TwinCase &c, TwinRng &rng) {
  uint32_t limit = 0x600000 + 16 * rng.below(0x800);
  int32_t room = rng.one_in(3) ? rng.range(-2, 2) : rng.range(-2, 0x400);
  c.a[0] = limit + 32 + 16 * uint32_t(room) + (rng.one_in(4) ? rng.range(-1, 1) : 0);
  if (c.a[0] < 0x600010 || c.a[0] > 0x610000) c.a[0] = 0x608000;
  c.ram32(SPRITE_LIST_LIMIT, limit);
}

// The tile and scale tables the sprites read: any scale bytes and tiles.
inline void tiles(TwinCase &c, TwinRng &rng) {
  for (uint32_t d = 0; d < 1024; d += 4) c.rom32(DEPTH_ZOOM_TABLE + d, rng.next());
  for (uint32_t i = 0; i < 16; i++) c.rom16(TILES + 2 * i, uint16_t(rng.next()));
  c.rom16(TILE_BASE, uint16_t(rng.next()));
}

}  // namespace star_field

#endif
#endif
