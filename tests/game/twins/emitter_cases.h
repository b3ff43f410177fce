// Cases of the flat list and layer offset list emitters: the list empty,
// part filled, one short of full, full, or its write pointer beyond the end
// or just below it between two records, with a count word mostly in step;
// positions around the camera or the layer's offset, of both signs and at
// the 16-bit carry.
#pragma once

#include "tests/game/twins/emitter_lists.h"
#include "tests/game/twins/twin.h"

namespace emitter_cases {

// The write pointer and count word of the list from `list` to `end`.
inline void list(TwinCase &c, TwinRng &rng, uint32_t list, uint32_t end) {
  const int32_t capacity = int32_t((end - list - LIST_RECORDS) / REQUEST_BYTES);
  int32_t entries = -1;  // -1: a pointer off the records
  uint32_t pointer = 0;
  switch (rng.below(8)) {
    case 0: entries = 0; break;
    case 1: entries = capacity - 1; break;
    case 2: entries = capacity; break;
    case 3: pointer = end + 2 * uint32_t(rng.range(1, 0x100)); break;
    case 4: pointer = rng.one_in(2) ? 0x80000000u | rng.next() : end + rng.below(0x01000000); break;
    case 5: pointer = end - 2 * uint32_t(rng.range(1, 9)); break;
    default: entries = rng.range(0, capacity); break;
  }
  if (entries >= 0) pointer = list + LIST_RECORDS + REQUEST_BYTES * uint32_t(entries);
  c.ram32(list, pointer);
  bool in_step = entries >= 0 && !rng.one_in(5);
  c.ram16(list + LIST_COUNT, uint16_t(in_step ? entries - 1 : int32_t(rng.next())));
  c.sr = uint16_t(0x2700 | rng.below(32));
}

// A 24.8 distance: the worked figures, a few pixels either way, or any.
inline uint32_t distance(TwinRng &rng) {
  static constexpr uint32_t FIGURES[] = {0x1234, 0x5680, 0xFFFFFF00, 0xFFFFFFFF, 0, 0xFF, 0x7FFFFFFF, 0x80000000};
  if (rng.one_in(4)) return rng.pick(FIGURES);
  return rng.one_in(4) ? rng.next() : uint32_t(rng.range(-0x20000, 0x20000));
}

// A flat list emitter: x in d0 at a distance from `camera_x`, y in d1.
inline void flat(TwinCase &c, TwinRng &rng, uint32_t list_at, uint32_t end) {
  list(c, rng, list_at, end);
  uint32_t camera = rng.one_in(2) ? rng.next() : uint32_t(rng.range(0, 0x01000000));
  c.ram32(CAMERA_X, camera);
  c.d[0] = camera + distance(rng);
  c.d[1] = distance(rng);
}

// A layer offset list emitter: any position and sprite offset, sometimes
// the offsets that carry out of 16 bits.
inline void offset(TwinCase &c, TwinRng &rng, uint32_t layer) {
  uint32_t at = LAYER_OFFSETS + LAYER_LISTS_STEP * layer;
  list(c, rng, at, at + LIST_RECORDS + REQUEST_BYTES * LAYER_LIST_CAPACITY);
  uint32_t block = LAYER_BLOCK + LAYER_BLOCK_STEP * layer;
  uint16_t dx = uint16_t(rng.next()), dy = uint16_t(rng.next());
  if (rng.one_in(4)) {
    c.d[0] = (c.d[0] & 0xFFFF0000) | 0x7FF0;
    dx = 0x20;
  }
  if (rng.one_in(4)) dy = uint16_t(rng.range(-0x40, 0x40));
  c.ram16(block + LAYER_SPRITE_OFFSET_X, dx);
  c.ram16(block + LAYER_SPRITE_OFFSET_Y, dy);
}

}  // namespace emitter_cases
