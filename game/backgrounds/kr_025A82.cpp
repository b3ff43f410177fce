// Whether a screen point lies over drawn tiles of playfield 1.
#include "game/backgrounds/kr_tile_probe.h"
#include "native/kr_routines.h"

int Kr_025A82(q7mem_t *board, tvn_ctx_t *ctx) { return kr::tiles::probe<1>(board, ctx); }
