// The side fighter's leave: banking toward its exit velocity until it
// leaves the screen, where the interpreter removes it.
#include "game/enemies1/kr_fighter_ticks.h"
#include "native/kr_routines.h"

using namespace kr::side_fighter;

int Kr_0404EA(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  ease(board, rec, VEL_X, field(board, rec, EXIT_VX), 8);
  KR_TRY(kr::call(board, ctx, kr::RETURN_UNREAD, Kr_040852));
  KR_TRY((tick_040B5A<at_edge::give_up, due_volley::give_up>(board, ctx)));
  return kr::rts(ctx);
}
