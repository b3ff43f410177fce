// A large (type 15) debris piece thrown by the current object.
#include "game/objects/kr_explosions.h"
#include "native/kr_routines.h"

int Kr_03B0A4(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::explosions::debris_piece(board, ctx, kr::explosions::LARGE_PIECE, 0x3B0CE);
}
