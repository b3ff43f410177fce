// The diving enemy's course swing.
#include "game/enemies2/kr_diver_states.h"
#include "native/kr_routines.h"

int Kr_05B4A0(q7mem_t *board, tvn_ctx_t *ctx) { return kr::diver::swing(board, ctx); }
