// The diving enemy's set-up: angles, speed, its screen line and swing rate, then the wait.
#include "game/enemies2/kr_diver_states.h"
#include "native/kr_routines.h"

int Kr_05B410(q7mem_t *board, tvn_ctx_t *ctx) { return kr::diver::set_up(board, ctx); }
