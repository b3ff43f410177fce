// A depth effect from its own script and sprite set, moving by its velocity.
#include "game/objects/kr_script_effects.h"
#include "native/kr_routines.h"

int Kr_03B62C(q7mem_t *board, tvn_ctx_t *ctx) { return kr::effects::depth_start_plain<0x3BA15, 0xC4D8C>(board, ctx); }
