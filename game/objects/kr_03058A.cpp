// The lock test of an object record at A4: its hit points are the budget.
#include "game/objects/kr_lock_on.h"

int Kr_03058A(q7mem_t *board, tvn_ctx_t *ctx) { return kr::lock::lock_test<true>(board, ctx); }
