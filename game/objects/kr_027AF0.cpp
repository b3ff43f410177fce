// A hit spark at D0, D1: D2.w holds the shot's strength, whether it is the
// right beam's and whether the beam was blocked.
#include "game/objects/kr_hit_sparks.h"
#include "native/kr_routines.h"

int Kr_027AF0(q7mem_t *board, tvn_ctx_t *ctx) {
  KR_TRY(kr::sparks::make_spark(board, ctx));
  return kr::rts(ctx);
}
