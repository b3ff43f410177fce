// Object anchored to layer 2, drawn as a zoomed definition group.
#include "game/backgrounds/kr_ground.h"
#include "native/kr_routines.h"

int Kr_02BBD0(q7mem_t *board, tvn_ctx_t *ctx) { return kr::ground::emit_anchored<kr::ground::ZOOMED_GROUP>(board, ctx); }
