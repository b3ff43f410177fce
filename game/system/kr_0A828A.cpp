// The composite object drawn where the scene's x and z offsets put it on the
// screen, with its two overlays.
#include "game/system/kr_scene_sprites.h"

int Kr_0A828A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::scene;
  movem_push<4>(board, ctx, 7, OBJECT_KEEPS);
  bool drawn = false;
  KR_TRY(projected_object<false>(board, ctx, drawn));
  movem_pop<4>(board, ctx, 7, OBJECT_KEEPS);
  return rts(ctx);
}
