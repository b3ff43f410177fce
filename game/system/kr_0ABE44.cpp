// Fades blocks 4 and 5 of the title toward their own colours, 4 a step.
#include "game/system/kr_title_palette.h"
#include "native/kr_routines.h"

int Kr_0ABE44(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::title;
  return step_blocks(board, ctx, Kr_002CCA, 4, BLOCKS_4_5, 0x0ABE44);
}
