// Fades blocks 1, 2, 4 and 5 of the title toward the base colours, 4 a step.
#include "game/system/kr_title_palette.h"
#include "native/kr_routines.h"

int Kr_0ABFBA(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::title;
  static constexpr kr::pal::block BLOCKS[] = {
      {BLOCK_1, COLOURS_BASE}, {BLOCK_2, COLOURS_BASE}, {BLOCK_4, COLOURS_BASE}, {BLOCK_5, COLOURS_BASE, SHORT_BLOCK}};
  return step_blocks(board, ctx, Kr_002CCA, 4, BLOCKS, 0x0ABFBA);
}
