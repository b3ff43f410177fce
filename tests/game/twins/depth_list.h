/* The depth-sorted sprite list as its emitters' twins and case generators
   see it: plain defines for both (the twins take them through
   depth_list.inc), then the cases' helpers. */
#ifndef TVN_TWIN_DEPTH_LIST_H
#define TVN_TWIN_DEPTH_LIST_H

#include "display_lists.h"

/* DEPTH_COUNT holds the entries less one (-1 empty); an append is refused
   above DEPTH_LAST. */
#define DEPTH_KEY_PTR 0x004056E8 /* long: keys {entry number, depth} */
#define DEPTH_REQUEST_PTR 0x004056EC /* long: 20-byte sprite requests */
#define DEPTH_LAST 126
#define GROUP_ENTRY 0xFFFF /* request kind of a record drawn by its own routine */

/* Zoom bytes by depth divisor, DEPTH_ZOOM_BYTES of them in each table. */
#define DEPTH_ZOOM_TABLE 0x0002EE74
#define DEPTH_ZOOM_TABLE_2 0x0002F774
#define DEPTH_ZOOM_BYTES 0x900

#define FRAME_PARITY 0x0040009E /* word, 0 or 1 */

#ifndef __ASSEMBLER__

#include <cstdint>

#include "tests/game/twins/twin.h"

namespace depth_list {

// The list's count word, mostly near full, and its two write pointers at
// entries of their own areas of work RAM.
inline void list(TwinCase &c, TwinRng &rng) {
  static constexpr int16_t NEAR_FULL[] = {-1, 0, 124, 125, 126, 127, 128, 0x7FFF, -2};
  int16_t count = rng.one_in(2) ? rng.pick(NEAR_FULL) : int16_t(rng.range(-1, 127));
  int16_t at = int16_t(count < 0 ? 0 : count > 127 ? 127 : count);
  c.ram16(DEPTH_COUNT, uint16_t(count));
  c.ram32(DEPTH_KEY_PTR, 0x405800u + 4u * uint32_t(at));
  c.ram32(DEPTH_REQUEST_PTR, 0x406000u + REQUEST_BYTES * uint32_t(at));
}

// The same with room for one more entry.
inline void list_with_room(TwinCase &c, TwinRng &rng) {
  int16_t count = int16_t(rng.one_in(2) ? rng.range(DEPTH_LAST - 1, DEPTH_LAST) : rng.range(-1, DEPTH_LAST));
  uint32_t at = uint32_t(count < 0 ? 0 : count);
  c.ram16(DEPTH_COUNT, uint16_t(count));
  c.ram32(DEPTH_KEY_PTR, 0x405800u + 4u * at);
  c.ram32(DEPTH_REQUEST_PTR, 0x406000u + REQUEST_BYTES * at);
}

// A task's 68k frame (A6) in work RAM, clear of the lists and the stack.
inline uint32_t task_frame(TwinRng &rng) { return 0x40A000 + 2 * rng.below(0x2000); }

// A depth key word: the smallest and largest accepted, the refused 0 and
// negatives, or any.
inline uint16_t key(TwinRng &rng) {
  static constexpr uint16_t EDGES[] = {1, 2, 0x7FFF, 0, 0xFFFF, 0x8000, 0x8001};
  switch (rng.below(3)) {
    case 0: return rng.pick(EDGES);
    case 1: return uint16_t(rng.next());
    default: return uint16_t(rng.range(1, 0x7FFF));
  }
}

// The depth divisor of z: ((z >> 8) + 256) in 16 bits, as a signed word.
inline int16_t divisor(uint32_t z) { return int16_t(uint16_t((int32_t(z) >> 8) + 256)); }

// A depth z, 24.8, of any top byte: the divisors at the edges of the
// accepted range (0, 1, 32767, 32768, 256 at z = 0), any divisor, or one
// accepted, often small enough for the zoom tables.
inline uint32_t depth(TwinRng &rng) {
  static constexpr uint32_t EDGES[] = {0, 0xFFFF0000, 0xFFFF0100, 0x007EFF00, 0x007F0000, 0xFFFEFF00, 0x7FFFFF00};
  switch (rng.below(4)) {
    case 0: return rng.pick(EDGES) | rng.below(256);
    case 1: return rng.next();
    default: {
      uint16_t d = uint16_t(rng.one_in(2) ? rng.range(1, DEPTH_ZOOM_BYTES - 1) : rng.range(1, 0x7FFF));
      return (rng.next() & 0xFF0000FF) | uint32_t(uint16_t(d - 256)) << 8;
    }
  }
}

// The zoom byte of divisor d in both tables, where the tables hold one.
inline void zoom_bytes(TwinCase &c, TwinRng &rng, int32_t d) {
  if (d <= 0 || d >= DEPTH_ZOOM_BYTES) return;
  c.rom8(DEPTH_ZOOM_TABLE + uint32_t(d), uint8_t(rng.next()));
  c.rom8(DEPTH_ZOOM_TABLE_2 + uint32_t(d), uint8_t(rng.next()));
}

// A dividend for the screen position at divisor d: a quotient that fits,
// one just past the word, or any long.
inline uint32_t dividend(TwinRng &rng, int16_t d) {
  int64_t reach = int64_t(d > 0 ? d : 1) * 32768;
  switch (rng.below(4)) {
    case 0: return uint32_t(int32_t(rng.one_in(2) ? reach : -reach - d) + rng.range(-2, 2));
    case 1: return rng.next();
    default: return uint32_t(int64_t(rng.next() % uint64_t(2 * reach - 1)) - reach + 1);
  }
}

// The list and the camera x for an emitter; returns the camera x.
inline uint32_t emitter(TwinCase &c, TwinRng &rng) {
  list(c, rng);
  uint32_t camera = rng.next();
  c.ram32(CAMERA_X, camera);
  c.sr = uint16_t(0x2700 | rng.below(32));
  return camera;
}

// An object in depth for an emitter that projects it (or, projects false,
// only takes its depth as the key): z, the zoom bytes of its divisor and
// the world x and y, which the division mostly fits, sometimes just not. One
// case in sixteen is the example at z = 0 whose x, 0x800000 from the camera,
// overflows.
inline void object_in_depth(TwinCase &c, TwinRng &rng, bool projects) {
  uint32_t camera = emitter(c, rng);
  bool overflow = projects && rng.one_in(16);
  c.d[2] = overflow ? 0 : depth(rng);
  int16_t d = divisor(c.d[2]);
  zoom_bytes(c, rng, d);
  if (!projects) return;
  c.d[0] = camera + (overflow ? 0x800000 : dividend(rng, d));
  c.d[1] = dividend(rng, d);
}

// The same for a block chain, which shifts the position instead of
// dividing it, with the zoom bytes that a block after a refusal reads.
inline void object_for_blocks(TwinCase &c, TwinRng &rng) {
  emitter(c, rng);
  c.d[2] = depth(rng);
  zoom_bytes(c, rng, divisor(c.d[2]));
  zoom_bytes(c, rng, 255);
  zoom_bytes(c, rng, 511);
}

// A sprite at a screen position the caller worked out, keyed by D2.w.
inline void pre_projected(TwinCase &c, TwinRng &rng) {
  emitter(c, rng);
  c.d[2] = (rng.next() & 0xFFFF0000) | key(rng);
}

}  // namespace depth_list

#endif
#endif
