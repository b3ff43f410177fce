// The value chase that rises by 1 and falls by 4.
#include "game/enemies2/kr_large_chase.h"
#include "native/kr_routines.h"

int Kr_056A60(q7mem_t *board, tvn_ctx_t *ctx) { return kr::large_enemy::chase<1, 4>(board, ctx); }
