// The value chase that rises by 4 and falls by 1.
#include "game/enemies2/kr_large_chase.h"
#include "native/kr_routines.h"

int Kr_056A3E(q7mem_t *board, tvn_ctx_t *ctx) { return kr::large_enemy::chase<4, 1>(board, ctx); }
