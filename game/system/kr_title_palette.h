// The title's colour tables in ROM and the palette blocks that its logo and
// sequence steps queue, written once for their routines.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/system/kr_palette.h"
#include "native/kr_routines.h"

namespace kr::title {

// 31 colours each but the last, 15.
inline constexpr uint32_t COLOURS_BASE = 0x0AC068, COLOURS_A = 0x0AC0A6, COLOURS_B = 0x0AC38E;
inline constexpr uint32_t COLOURS_C = 0x0AC3CC, COLOURS_D = 0x0AC40A;

inline constexpr uint16_t BLOCK_1 = 0x2384, BLOCK_2 = 0x2404, BLOCK_3 = 0x2304, BLOCK_4 = 0x2484, BLOCK_5 = 0x0404;
inline constexpr uint16_t SHORT_BLOCK = 14;  // block 5: 15 colours

// Queues the blocks through producer with the step in D2.w and returns.
template <size_t N>
int step_blocks(q7mem_t *m, tvn_ctx_t *c, tvn_native_fn producer, uint16_t step, const pal::block (&blocks)[N],
                uint32_t ret) {
  w(c->d[2]) = step;
  KR_TRY(pal::queue_blocks(m, c, producer, blocks, ret));
  return rts(c);
}

// The same for copies, which take no step.
template <size_t N>
int copy_blocks(q7mem_t *m, tvn_ctx_t *c, const pal::block (&blocks)[N], uint32_t ret) {
  KR_TRY(pal::queue_blocks(m, c, Kr_002C50, blocks, ret));
  return rts(c);
}

// Blocks 4 and 5 with their own colours, and blocks 1 and 2.
inline constexpr pal::block BLOCKS_4_5[] = {{BLOCK_4, COLOURS_C}, {BLOCK_5, COLOURS_D, SHORT_BLOCK}};
inline constexpr pal::block BLOCKS_1_2[] = {{BLOCK_1, COLOURS_A}, {BLOCK_2, COLOURS_B}};

}  // namespace kr::title
