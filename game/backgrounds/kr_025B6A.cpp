// Whether a screen point lies over drawn tiles of playfield 3.
#include "game/backgrounds/kr_tile_probe.h"
#include "native/kr_routines.h"

int Kr_025B6A(q7mem_t *board, tvn_ctx_t *ctx) { return kr::tiles::probe<3>(board, ctx); }
