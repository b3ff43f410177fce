// Ten blocks of 31 colours, from palette offset 0x4B84 a row at a time.
#include "game/system/kr_scene.h"

int Kr_0A9816(q7mem_t *board, tvn_ctx_t *ctx) {
  KR_TRY(kr::scene::queue_run(board, ctx, {0x4B84, 0x0A9BEE}, 10));
  return kr::rts(ctx);
}
