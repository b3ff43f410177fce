// The line tables of playfield 1 alone.
#include "game/backgrounds/kr_layer_programs.h"

int Kr_0148D0(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::layer::fill_line_tables(board, ctx);
  return kr::rts(ctx);
}
