/* The raster line tables' producers: the band lists, the ramp that fills
   them and the projectors that turn them into the three per-line tables,
   the floor program and the wobble, as their twins and case generators see
   them: plain defines for both, then the cases' helpers. */
#ifndef TVN_TWIN_RASTER_H
#define TVN_TWIN_RASTER_H

#include "tests/game/twins/lines.h"

/* The per-line tables by role (lines.h names them by position). */
#define ROW_TABLE RASTER_T0
#define WOBBLE_TABLE RASTER_T1
#define VALUE_TABLE RASTER_T2
#define RASTER_LINES 224
#define CENTRE_LINE 112

/* A band list: direction word, counter start, bands - 1, a free word, then
   8 bytes a band: distance long, divisor word, value word. */
#define BAND_LIST_A 0x004028C0
#define BAND_LIST_B 0x004030C0
#define BAND_DIRECTION 0
#define BAND_COUNTER 2
#define BAND_LAST 4
#define BANDS 8
#define BAND_SIZE 8

#define CAMERA_PREV_X 0x004056B8
#define BAND_WOBBLE 0x0000FB6C /* ROM: a word per band value */
#define BYTE_SINE 0x00009EF6   /* ROM: 256 signed words, one per byte angle */
#define RNG_STATE 0x004000F6

#define RAMP 0x0000DCC6
#define PROJECT_FLOOR 0x0000E2A8
#define PROJECT_CEILING 0x0000DE2E
#define RASTER_RESET 0x00009DFC

/* The floor program's record fields and the words it drives. */
#define LAYER_ROUTINE 0
#define LAYER_COUNTDOWN 64
#define SHOT_CANCEL 0x0040231C
#define PF2_SCROLL_X 0x004000BC
#define PF2_SCROLL_Y 0x004000B8
#define CONTROL_PF2 0x004000E6

#ifndef __ASSEMBLER__

#include <cstdint>

#include "tests/game/twins/twin.h"

namespace raster {

inline constexpr uint32_t LAYER_BLOCKS = 0x4038DC;
inline uint32_t layer_block(TwinRng &rng) { return LAYER_BLOCKS + 0x200 * rng.below(5); }

// A made-up sine: word k is k in its low byte under a random high byte, the
// extremes now and then.
inline void byte_sine(TwinCase &c, TwinRng &rng) {
  static constexpr uint16_t EXTREMES[] = {0x7FFF, 0x8000, 0x8001, 0xFFFF, 0x0000};
  for (uint32_t k = 0; k < 256; k++)
    c.rom16(BYTE_SINE + 2 * k, rng.one_in(16) ? rng.pick(EXTREMES) : uint16_t(rng.next() << 8 | k));
}

// The wobble words of the band values.
inline void band_wobble(TwinCase &c, TwinRng &rng) {
  for (uint32_t k = 0; k < 256; k++) c.rom16(BAND_WOBBLE + 2 * k, uint16_t(rng.next()));
}

// The distance that puts a band on line `line` of the screen with this
// divisor and camera: (distance - camera) / divisor truncates to line - 112.
inline uint32_t distance_for(TwinRng &rng, int32_t line, int16_t divisor, uint32_t camera) {
  int64_t q = line - CENTRE_LINE, d = divisor, r = int64_t(rng.below(uint32_t(d < 0 ? -d : d)));
  if (q * d < 0 || (q == 0 && rng.one_in(2))) r = -r;
  return camera + uint32_t(q * d + r);
}

// A divisor that is not 0, mostly small enough for far lines.
inline int16_t divisor(TwinRng &rng) {
  int16_t v = int16_t(rng.one_in(4) ? rng.next() : rng.range(1, 600));
  if (v == 0) v = 1;
  return rng.one_in(3) ? int16_t(-v) : v;
}

// Lines a band list visits: a run that climbs or falls through the screen
// as a floor's bands do, or lines at the screen's edges and beyond.
inline int32_t next_line(TwinRng &rng, int32_t line, int32_t step) {
  static constexpr int32_t EDGES[] = {-400, -113, -112, -111, -1, 0, 1, 111, 112, 222, 223, 224, 225, 254, 255, 256, 400};
  if (rng.one_in(6)) return rng.pick(EDGES);
  return line + step + (rng.one_in(5) ? rng.range(-30, 30) : 0);
}

// A band list of `bands` bands at `list` for the camera, its direction
// word mostly 0 or 1; bands out of range now and then (a zero divisor, or a
// quotient past a word). Values are bytes; quotients stay well inside a
// word, clear of the wrap of line = quotient + 112.
inline void band_list(TwinCase &c, TwinRng &rng, uint32_t list, uint32_t camera, uint32_t bands) {
  static constexpr uint16_t DIRECTIONS[] = {0, 0, 1, 1, 2, 0x7FFF, 0x8000, 0xFFFF};
  c.ram16(list + BAND_DIRECTION, rng.one_in(8) ? rng.pick(DIRECTIONS) : uint16_t(rng.below(2)));
  c.ram16(list + BAND_COUNTER, uint16_t(rng.next()));
  c.ram16(list + BAND_LAST, uint16_t(bands - 1));
  int32_t line = rng.range(-200, 420), step = rng.range(-24, 24);
  uint32_t out_in = rng.one_in(3) ? 0 : 2 + rng.below(30);
  for (uint32_t j = 0; j < bands; j++) {
    uint32_t band = list + BANDS + BAND_SIZE * j;
    int16_t div = divisor(rng);
    line = next_line(rng, line, step);
    if (line < -31000 || line > 31000) line = rng.range(-200, 420);
    uint32_t distance = distance_for(rng, line, div, camera);
    if (out_in && rng.one_in(out_in)) {
      if (rng.one_in(2)) {
        div = 0;
      } else {
        div = int16_t(rng.range(1, 60));
        distance = camera + uint32_t(div * rng.range(32768, 1 << 20) * (rng.one_in(2) ? 1 : -1));
      }
    }
    c.ram32(band, distance);
    c.ram16(band + 4, uint16_t(div));
    c.ram16(band + 6, uint16_t(rng.below(256)));
  }
}

// A projector's world: the camera, the flip, the ROM wobble words.
inline uint32_t projector_world(TwinCase &c, TwinRng &rng) {
  uint32_t camera = rng.one_in(4) ? 0 : rng.next();
  c.ram32(CAMERA_PREV_X, camera);
  c.ram8(SCREEN_FLIP, lines::switch_byte(rng));
  band_wobble(c, rng);
  return camera;
}

inline uint32_t band_count(TwinRng &rng) { return rng.one_in(10) ? 1 : rng.one_in(6) ? rng.range(60, 200) : rng.range(1, 40); }

// A floor program's record: a layer block with its countdown word.
inline uint32_t floor_record(TwinCase &c, TwinRng &rng, uint16_t countdown) {
  uint32_t record = layer_block(rng);
  c.a[4] = record;
  c.ram32(record + LAYER_ROUTINE, rng.next());
  c.ram16(record + LAYER_COUNTDOWN, countdown);
  c.sr = uint16_t(0x2700 | rng.below(32));
  return record;
}

// A countdown word: the edges of going below 0, or any.
inline uint16_t countdown(TwinRng &rng) {
  static constexpr uint16_t EDGES[] = {0, 1, 2, 17, 0x7FFF, 0x8000, 0xFFFF};
  return rng.one_in(2) ? rng.pick(EDGES) : uint16_t(rng.next());
}

// A frame of the running floor: the scroll shadows and both lists.
inline void floor_frame(TwinCase &c, TwinRng &rng) {
  uint32_t camera = projector_world(c, rng);
  band_list(c, rng, BAND_LIST_A, camera, band_count(rng));
  band_list(c, rng, BAND_LIST_B, camera, band_count(rng));
  c.ram32(PF2_SCROLL_X, rng.next());
  c.ram32(PF2_SCROLL_Y, rng.next());
}

// The end's switch: bit 15 of the shot cancel word.
inline uint16_t shot_cancel(TwinRng &rng, bool ending) {
  return uint16_t((rng.next() & 0x7FFF) | (ending ? 0x8000 : 0));
}

}  // namespace raster

#endif
#endif
