// The cases of the ground emitters: the object and its parity, the layer
// (or the plane table) around its depth, the projected list near full, and
// the tiles under the projected point drawn or holed in each of the four
// cells.
#pragma once

#include "tests/game/twins/ground.h"
#include "tests/game/twins/twin.h"

namespace ground_cases {

using namespace ground;

// A member that emits on layer n where its tiles cover the point; `zero`:
// it takes a zero scale (the others divide by it).
inline void tile_member(TwinCase &c, TwinRng &rng, int n, bool zero) {
  int32_t camera = object(c, rng);
  int32_t z = rng.range(-0x400000, 0x400000);
  c.ram32(layer(n) + LAYER_Z, uint32_t(z));
  c.d[2] = uint32_t(z + window_offset(rng));
  c.ram8(layer(n) + LAYER_ACTIVE, rng.one_in(10) ? 0 : uint8_t(rng.range(1, 255)));
  list_fill(c, rng, n);
  int16_t s = divisor(rng, zero);
  c.ram16(layer(n) + LAYER_SCALE, uint16_t(s));
  zoom_byte(c, rng, s);
  Offsets at = position(c, rng, camera, s);
  Point p = project(at.x, at.y, s);
  Probe probe = probe_settings(c, rng, n);
  tiles(c, rng, n, probe, p.x, p.y, rng.one_in(2));
}

// A member anchored to layer 2: emits on the frames of parity 0 only.
inline void anchored(TwinCase &c, TwinRng &rng) {
  int32_t camera = object(c, rng);
  c.ram16(FRAME_PARITY, rng.one_in(5) ? 1 : 0);
  int32_t z = rng.range(-0x400000, 0x400000);
  c.ram32(layer(2) + LAYER_Z, uint32_t(z));
  c.d[2] = uint32_t(z + window_offset(rng));
  list_fill(c, rng, 2);
  int16_t s = divisor(rng, false);
  c.ram16(layer(2) + LAYER_SCALE, uint16_t(s));
  zoom_byte(c, rng, s);
  position(c, rng, camera, s);
}

// The plane emitters: none to three planes mostly, now and then up to six,
// each just behind the object or not, on any layer when the object is not
// in front of it; the tiles of each plane it lies in front of covering its
// point or not. Now and then the object lies in front of the fifth plane
// only, whose tiles cover it: the colour count passes a byte.
inline void plane_member(TwinCase &c, TwinRng &rng) {
  int32_t camera = object(c, rng);
  bool fifth = rng.one_in(10);
  int count = fifth ? 4
              : rng.one_in(10) ? -1 - int(rng.below(0x7FFF))
              : rng.one_in(6)  ? rng.range(3, 5)
                               : rng.range(0, 2);
  c.ram16(PRIORITY_BANDS, uint16_t(count));
  int32_t depth = rng.range(-0x400000, 0x400000);
  c.d[2] = uint32_t(depth);
  Offsets at = position(c, rng, camera, divisor(rng, false));
  Probe probes[4];
  for (int n = 0; n < 4; n++) {
    probes[n] = probe_settings(c, rng, n);
    list_fill(c, rng, n);
  }
  for (int i = 0; i <= count; i++) {
    uint32_t plane = PLANES + PLANE_BYTES * uint32_t(i);
    int32_t d = fifth ? (i == 4 ? -1 - int32_t(rng.below(DEPTH_WINDOW)) : rng.range(0, 0x100000)) : window_offset(rng);
    bool in_front = d >= -DEPTH_WINDOW && d < 0;
    int n = int(rng.below(4));
    int16_t v = divisor(rng, true);
    c.ram32(plane, uint32_t(depth - d));
    c.ram16(plane + 4, uint16_t(in_front || !rng.one_in(4) ? n : int(rng.next())));
    c.ram16(plane + 6, uint16_t(v));
    if (!in_front) continue;
    zoom_byte(c, rng, v);
    Point p = project(at.x, at.y, v);
    tiles(c, rng, n, probes[n], p.x, p.y, fifth || rng.one_in(2));
  }
}

// The plane emitters' case for a record that keeps its position at
// `pos` (x, y, z longs) instead of in d0-d2: a4 := `record`, and with
// `parity` the record takes the parity word the case gave its object.
inline void plane_record(TwinCase &c, TwinRng &rng, uint32_t record, uint32_t pos, bool parity) {
  plane_member(c, rng);
  const uint32_t object = c.a[4];
  c.a[4] = record;
  for (uint32_t i = 0; i < 3; i++) c.ram32(record + pos + 4 * i, c.d[i]);
  if (!parity) return;
  const TwinBytes written = c.ram;
  for (auto [addr, v] : written)
    if (addr == object + 2 || addr == object + 3) c.ram8(record + addr - object, v);
}

}  // namespace ground_cases
