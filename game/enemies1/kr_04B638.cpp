// Polar to vector: an angle byte and a speed into the x and y components.
#include "game/enemies1/kr_vectors.h"
#include "native/kr_routines.h"

int Kr_04B638(q7mem_t *board, tvn_ctx_t *ctx) {
  // The two table lookups are subroutines of the 68k code: their return
  // addresses stay below the stack pointer.
  wr32(board, ctx->a[7] - 4, 0x4B642);
  wr32(board, ctx->a[7] - 4, 0x4B652);
  kr::vectors::polar<true>(board, ctx);
  return kr::rts(ctx);
}
