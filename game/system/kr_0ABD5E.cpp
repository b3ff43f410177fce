// The title's colours: blocks 1 and 2 take their own colours unless the
// word at 0x40230C is 4, every other block the base colours.
#include "game/system/kr_title_palette.h"
#include "native/kr_routines.h"

int Kr_0ABD5E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::title;
  constexpr uint32_t COLOUR_SET = 0x40230C;
  const bool base = rd16(board, COLOUR_SET) == 4;
  const kr::pal::block blocks[] = {{BLOCK_1, base ? COLOURS_BASE : COLOURS_A},
                                   {BLOCK_2, base ? COLOURS_BASE : COLOURS_B},
                                   {BLOCK_3, COLOURS_BASE},
                                   {BLOCK_4, COLOURS_BASE},
                                   {BLOCK_5, COLOURS_BASE, SHORT_BLOCK}};
  return copy_blocks(board, ctx, blocks, 0x0ABD5E);
}
