// Whether the point D0, D1 lies outside the flyer's visibility box.
#include "game/enemies2/kr_flyer.h"
#include "native/kr_routines.h"

int Kr_05B18A(q7mem_t *board, tvn_ctx_t *ctx) { return kr::flyer::box_test<false>(board, ctx); }
