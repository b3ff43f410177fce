// The lock test of a target that passes its screen position, box columns,
// budget, position and lock area in registers.
#include "game/objects/kr_lock_on.h"

int Kr_030446(q7mem_t *board, tvn_ctx_t *ctx) { return kr::lock::lock_test<false>(board, ctx); }
