// The diving enemy's dive toward the players' plane.
#include "game/enemies2/kr_diver_states.h"
#include "native/kr_routines.h"

int Kr_05B4D4(q7mem_t *board, tvn_ctx_t *ctx) { return kr::diver::dive<kr::diver::body_kind::inline_01>(board, ctx); }
