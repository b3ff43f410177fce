// The lock-on kill score of one player's lasers.
#include "game/objects/kr_lock_on.h"

int Kr_0308E4(q7mem_t *board, tvn_ctx_t *ctx) { return kr::lock::kill_score_of(board, ctx); }
