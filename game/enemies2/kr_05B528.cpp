// The diving enemy's steeper dive as it nears the plane.
#include "game/enemies2/kr_diver_states.h"
#include "native/kr_routines.h"

int Kr_05B528(q7mem_t *board, tvn_ctx_t *ctx) { return kr::diver::steep_dive<kr::diver::body_kind::inline_01>(board, ctx); }
