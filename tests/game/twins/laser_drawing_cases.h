// Cases of a laser's draw routines: the sprite output with room for all,
// some or none of the entries, the sparks live or gone in each mirror and
// zoom, on screen and off, their divisors 0 and small; the trail's points
// on screen and off, close together and far apart, at each zoom step, in
// flight or striking.
#pragma once

#include "tests/game/twins/flight_cases.h"
#include "tests/game/twins/sprite_cases.h"

namespace laser_drawing_cases {

// Where a case's spark scripts lie: free ROM, 0x20 bytes each.
constexpr uint32_t SPARK_SCRIPT_BYTES = 0x0DFA00;
constexpr uint32_t TRAIL_TABLES = 0x31726;  // offsets, mirrored offsets, tile index, tiles
constexpr uint32_t TRAIL_TILE_INDEX = 0x31766, TRAIL_TILES = 0x31966;

// A signed word of a script step, never -32768.
inline uint16_t step(TwinRng &rng) {
  return uint16_t(rng.one_in(2) ? rng.range(-8, 8) : rng.range(-0x7FFF, 0x7FFF));
}

// The laser's sparks and what drawing them reads: its band copy, the
// tiles' base, the camera (returned), the zoom rows' sizes.
inline uint32_t sparks(TwinCase &c, TwinRng &rng, uint32_t at) {
  bool none = rng.one_in(5);
  c.rom16(0xC7384, uint16_t(rng.next()));
  c.ram8(at + LASER_BAND + 1, uint8_t(rng.next()));
  uint32_t camera = rng.next();
  c.ram32(CAMERA_X, camera);
  for (uint32_t s = 0; s < SPARK_COUNT; s++) {
    uint32_t spark = at + LASER_SPARKS + SPARK_BYTES * s;
    uint32_t script = SPARK_SCRIPT_BYTES + 0x20 * s;
    c.ram32(spark, none || rng.one_in(3) ? 0 : script);
    for (uint32_t i = 0; i < 2; i++) {
      c.rom16(script + 6 * i, uint16_t(rng.one_in(3) ? 0x8000 | rng.next() : rng.below(0x200)));
      c.rom16(script + 6 * i + 2, step(rng));
      c.rom16(script + 6 * i + 4, step(rng));
    }
    static constexpr uint16_t DIVISORS[] = {0, 1, 2, 256, 0xFFFF};
    uint16_t d = rng.one_in(3) ? rng.pick(DIVISORS) : uint16_t(rng.range(1, 2000));
    c.ram16(spark + SPARK_DIVISOR, d);
    int32_t reach = int32_t(d ? int16_t(d) : 1) * 200;
    c.ram32(spark + SPARK_X, camera + uint32_t(rng.one_in(8) ? int32_t(rng.next()) : rng.range(-reach, reach)));
    c.ram32(spark + SPARK_Y, uint32_t(rng.one_in(8) ? int32_t(rng.next()) : rng.range(-reach, reach)));
    c.ram8(spark + SPARK_MIRROR, uint8_t(rng.below(4)));
    uint8_t zoom = uint8_t(rng.next());
    c.ram8(spark + SPARK_ZOOM, zoom);
    c.rom16(ZOOM_ROWS + ZOOM_ROW_BYTES * zoom + 2, uint16_t(rng.below(64)));
    c.ram32(spark + SPARK_VX, uint32_t(rng.range(-0x800, 0x800)));
    c.ram32(spark + SPARK_VY, uint32_t(rng.range(-0x800, 0x800)));
  }
  return camera;
}

// The output at a0 and the limit: room for `entries` more or about it.
inline void output(TwinCase &c, TwinRng &rng, uint32_t entries) { sprite_cases::output(c, rng, 2 * entries); }

// A segment's length on one axis: within one piece, two, four, or past
// the steps of 15; either way.
inline int32_t length(TwinRng &rng) {
  static constexpr int32_t LENGTHS[] = {0, 14, 15, 29, 30, 60, 61, 100};
  int32_t l = rng.one_in(3) ? rng.pick(LENGTHS) : rng.range(0, rng.pick(LENGTHS) + 1);
  return rng.one_in(2) ? -l : l;
}

// The trail: a walk of points from the newest back, on screen and now and
// then off it, each at its own zoom step and divisor; the trail's tables;
// the laser in flight or striking, its band, its owner's colours.
inline void trail(TwinCase &c, TwinRng &rng, uint32_t at, uint32_t camera) {
  static constexpr uint16_t TIMERS[] = {0xFFFF, 0x8000, 14, 13, 5, 4, 3, 0};
  c.ram16(at + LASER_HIT_TIMER, rng.one_in(2) ? rng.pick(TIMERS) : uint16_t(rng.range(0, 14)));
  static constexpr uint8_t BANDS[] = {0, 0x40, 0x80, 0xC0};
  c.ram8(at + LASER_BAND, rng.one_in(4) ? uint8_t(rng.next()) : rng.pick(BANDS));
  uint32_t newest = rng.below(POINT_COUNT);
  c.ram32(at + LASER_POINT_PTR, at + LASER_POINTS + POINT_BYTES * newest);
  bool away = rng.one_in(6);  // all of it off screen
  int32_t x = rng.range(-150, 150), y = rng.range(-200, 200);
  if (away) x = rng.one_in(2) ? 400 : -400;
  for (uint32_t i = 0; i < POINT_COUNT; i++) {
    uint32_t point = at + LASER_POINTS + POINT_BYTES * ((newest + POINT_COUNT - i) % POINT_COUNT);
    int16_t d = int16_t(rng.one_in(4) ? rng.range(1, 7871) : rng.range(1, 600));
    c.ram32(point, camera + uint32_t(x * d + rng.range(0, d - 1)));
    c.ram16(point + POINT_DIVISOR, uint16_t(d));
    c.ram16(point + POINT_Y, uint16_t(y));
    c.ram16(point + POINT_STEP, uint16_t(rng.below(16)));
    c.ram16(point + POINT_ZOOM, uint16_t(rng.next()));
    x += length(rng);
    y += length(rng);
    if (rng.one_in(10)) x = -x * 3;
  }
  for (uint32_t i = 0; i < 32; i++) c.rom16(TRAIL_TABLES + 2 * i, uint16_t(rng.range(-16, 16)));
  for (uint32_t i = 0; i < 256; i++) c.rom16(TRAIL_TILE_INDEX + 2 * i, uint16_t(rng.below(16)));
  for (uint32_t i = 0; i < 256; i++) c.rom16(TRAIL_TILES + 2 * i, uint16_t(rng.next()));
}

// A laser of either player whose sparks (and trail) are drawn into an
// output of about `room` entries more than the limit.
inline uint32_t laser(TwinCase &c, TwinRng &rng, uint32_t room) {
  uint32_t at = flight_cases::record(c, rng, int(rng.below(2)));
  output(c, rng, room);
  return at;
}

}  // namespace laser_drawing_cases
