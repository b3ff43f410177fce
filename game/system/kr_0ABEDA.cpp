// Blocks 1 and 2 of the title in their own colours.
#include "game/system/kr_title_palette.h"
#include "native/kr_routines.h"

int Kr_0ABEDA(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::title;
  return copy_blocks(board, ctx, BLOCKS_1_2, 0x0ABEDA);
}
