// The diving enemy's wait before the course swing.
#include "game/enemies2/kr_diver_states.h"
#include "native/kr_routines.h"

int Kr_05B48A(q7mem_t *board, tvn_ctx_t *ctx) { return kr::diver::wait<kr::diver::body_kind::calls>(board, ctx); }
