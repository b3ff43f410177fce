// Object anchored to layer 2, drawn as a zoomed definition.
#include "game/backgrounds/kr_ground.h"
#include "native/kr_routines.h"

int Kr_02BB74(q7mem_t *board, tvn_ctx_t *ctx) { return kr::ground::emit_anchored<kr::ground::ZOOMED_DEFINITION>(board, ctx); }
