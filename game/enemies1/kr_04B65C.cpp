// Polar to vector in 256ths of the speed's unit.
#include "game/enemies1/kr_vectors.h"
#include "native/kr_routines.h"

int Kr_04B65C(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::vectors::polar_fine(board, ctx);
  return kr::rts(ctx);
}
