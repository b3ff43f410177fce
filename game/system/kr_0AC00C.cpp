// Every block of the title in the base colours.
#include "game/system/kr_title_palette.h"
#include "native/kr_routines.h"

// The zoom task Kr_0ABBE6 calls this once after its last frame; the copy also sets block 3, which
// the per-frame fade Kr_0ABFBA leaves out.
int Kr_0AC00C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::title;
  // Only block 5 passes SHORT_BLOCK; the others keep the default.
  static constexpr kr::pal::block BLOCKS[] = {{BLOCK_3, COLOURS_BASE},
                                              {BLOCK_1, COLOURS_BASE},
                                              {BLOCK_2, COLOURS_BASE},
                                              {BLOCK_4, COLOURS_BASE},
                                              {BLOCK_5, COLOURS_BASE, SHORT_BLOCK}};
  return copy_blocks(board, ctx, BLOCKS, 0x0AC00C);
}
