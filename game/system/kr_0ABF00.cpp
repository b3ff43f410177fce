// Blocks 4 and 5 of the title in their own colours.
#include "game/system/kr_title_palette.h"
#include "native/kr_routines.h"

int Kr_0ABF00(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::title;
  return copy_blocks(board, ctx, BLOCKS_4_5, 0x0ABF00);
}
