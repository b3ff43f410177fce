// A small (type 10) debris piece thrown by the current object.
#include "game/objects/kr_explosions.h"
#include "native/kr_routines.h"

int Kr_03AE34(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::explosions::debris_piece(board, ctx, kr::explosions::SMALL_PIECE, 0x3AE5C);
}
