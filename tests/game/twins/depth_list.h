/* The depth-sorted sprite list, as the twins of the screen task sprites and
   their case generators see it: plain defines for both (the twins take them
   through depth_list.inc), then the cases' helpers. */
#ifndef TVN_TWIN_DEPTH_LIST_H
#define TVN_TWIN_DEPTH_LIST_H

/* Entries less one (-1 empty); an append is refused above DEPTH_LAST. */
#define DEPTH_COUNT 0x004056E6
#define DEPTH_KEY_PTR 0x004056E8 /* long: keys {entry number, depth} */
#define DEPTH_REQUEST_PTR 0x004056EC /* long: 20-byte sprite requests */
#define DEPTH_LAST 126
#define DEPTH_OFF_SCREEN 0x07FF
#define DEPTH_DRAW_SPRITE 0x000326E4
#define REQUEST_SIZE 20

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
  c.ram32(DEPTH_REQUEST_PTR, 0x406000u + REQUEST_SIZE * uint32_t(at));
}

// A task's 68k frame (A6) in work RAM, clear of the lists and the stack.
inline uint32_t task_frame(TwinRng &rng) { return 0x40A000 + 2 * rng.below(0x2000); }

}  // namespace depth_list

#endif
#endif
