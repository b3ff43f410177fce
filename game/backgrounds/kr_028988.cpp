// A score pop-up of a ground target: shown after a delay, in the second
// digit set.
#include "game/backgrounds/kr_score_popups.h"
#include "native/kr_routines.h"

int Kr_028988(q7mem_t *board, tvn_ctx_t *ctx) { return kr::popups::spawn(board, ctx, true); }
