// Eight blocks of 31 colours, from palette offset 0x4B84 a row at a time.
#include "game/system/kr_scene.h"

int Kr_0A98E0(q7mem_t *board, tvn_ctx_t *ctx) {
  KR_TRY(kr::scene::queue_run(board, ctx, {0x4B84, 0x0A9E5A}, 8));
  return kr::rts(ctx);
}
