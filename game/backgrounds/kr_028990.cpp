// A score pop-up of the points D3 where they were earned.
#include "game/backgrounds/kr_score_popups.h"
#include "native/kr_routines.h"

int Kr_028990(q7mem_t *board, tvn_ctx_t *ctx) { return kr::popups::spawn(board, ctx, false); }
