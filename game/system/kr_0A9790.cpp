// A block that flickers: one set of 31 colours on odd scene frames, another on
// even ones.
#include "game/system/kr_scene.h"

int Kr_0A9790(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::scene;
  return queue_kept(board, ctx, {0x4A84, odd_frame(board) ? 0x0A9B34u : 0x0A9B72u});
}
