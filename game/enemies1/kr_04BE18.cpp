// Vector to angle and length, the angle in 16384ths of a turn.
#include "game/enemies1/kr_vectors.h"
#include "native/kr_routines.h"

int Kr_04BE18(q7mem_t *board, tvn_ctx_t *ctx) { return kr::vectors::angle_and_length(board, ctx); }
