// The diving enemy's start: hit points, sprite, and for the first variant
// the animated part and the exhaust trail.
#include "game/enemies2/kr_diver.h"
#include "native/kr_routines.h"

int Kr_05B3B4(q7mem_t *board, tvn_ctx_t *ctx) { return kr::diver::start(board, ctx); }
