// Object anchored to layer 2, drawn as a zoomed frame of the frame table.
#include "game/backgrounds/kr_ground.h"
#include "native/kr_routines.h"

int Kr_02BC88(q7mem_t *board, tvn_ctx_t *ctx) { return kr::ground::emit_anchored<kr::ground::ZOOMED_TABLE_FRAME>(board, ctx); }
