// Case helpers of the rotating-part boss's drawing: layer 3 for its ground
// requests, and the lists its sprites go to.
#pragma once

#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/emitter_cases.h"
#include "tests/game/twins/ground.h"
#include "tests/game/twins/rotor.h"

namespace rotor_cases {

struct Layer {
  int32_t camera;
  int16_t scale;
  ground::Probe probe;
};

// The body in a4 (with the frame parity and its own parity word), the
// camera, and layer 3 active or not, its depth origin such that requests
// at depths 0..0x3F00 lie in its window or not, its list near full or
// not, its scale (0 now and then where `zero_scale` allows it: the body's
// ground request divides by it) and probe settings.
inline Layer layer3(TwinCase &c, TwinRng &rng, bool zero_scale) {
  Layer l;
  l.camera = ground::object(c, rng);
  c.ram32(ground::layer(3) + LAYER_Z, uint32_t(rng.one_in(6) ? rng.range(-0x10000, 0x20000) : rng.range(1, 0xC000)));
  c.ram8(ground::layer(3) + LAYER_ACTIVE, rng.one_in(10) ? 0 : uint8_t(rng.range(1, 255)));
  ground::list_fill(c, rng, 3);
  l.scale = ground::divisor(rng, zero_scale);
  c.ram16(ground::layer(3) + LAYER_SCALE, uint16_t(l.scale));
  ground::zoom_byte(c, rng, l.scale);
  l.probe = ground::probe_settings(c, rng, 3);
  return l;
}

// The tiles under a ground request at (x, y) drawn, so that it is made.
inline void cover(TwinCase &c, TwinRng &rng, Layer &l, int32_t x, int32_t y) {
  ground::Point p = ground::project(x - l.camera, y, l.scale);
  ground::tiles(c, rng, 3, l.probe, p.x, p.y, true);
}

// The depth list and the flat lists G and H, each near full or not; the
// zoom bytes of the depths `depths` (24.8).
inline void lists(TwinCase &c, TwinRng &rng, std::initializer_list<uint32_t> depths) {
  depth_list::list(c, rng);
  for (uint32_t z : depths) depth_list::zoom_bytes(c, rng, depth_list::divisor(z));
  emitter_cases::list(c, rng, FLAT_LIST_G, FLAT_LIST_G_END);
  emitter_cases::list(c, rng, FLAT_LIST_H, FLAT_LIST_H_END);
}

}  // namespace rotor_cases

namespace rotor_cases {

// The value a case has written at `at` so far (the last write wins).
inline uint32_t peek(const TwinCase &c, uint32_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; i++) {
    uint8_t b = 0;
    for (auto it = c.ram.rbegin(); it != c.ram.rend(); ++it)
      if (it->first == at + uint32_t(i)) {
        b = it->second;
        break;
      }
    v = v << 8 | b;
  }
  return v;
}

}  // namespace rotor_cases
