// The lock-on kill score of the lock area at A0.
#include "game/objects/kr_lock_on.h"

int Kr_0308BC(q7mem_t *board, tvn_ctx_t *ctx) { return kr::lock::kill_score(board, ctx); }
