// Locks one laser of the served player on a target.
#include "game/objects/kr_lock_on.h"

int Kr_03037C(q7mem_t *board, tvn_ctx_t *ctx) { return kr::lock::sKr_03037C(board, ctx); }
