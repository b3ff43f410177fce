// Fades blocks 1 and 2 of the title toward their own colours, 8 a step.
#include "game/system/kr_title_palette.h"
#include "native/kr_routines.h"

int Kr_0ABE86(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::title;
  return step_blocks(board, ctx, Kr_002CCA, 8, BLOCKS_1_2, 0x0ABE86);
}
