// Sway offsets of the carrier's parts: D0.w and D1.w from the row that the
// slowly counting sway word selects.
#include "game/enemies2/kr_hatch_carrier.h"

int Kr_05E428(q7mem_t *board, tvn_ctx_t *ctx) { return kr::hatch_carrier::sway(board, ctx, 48); }
