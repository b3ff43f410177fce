// The composite object where the scene offset puts it from the camera, with
// its two overlays.
#include "game/system/kr_scene_sprites.h"

int Kr_0A7EC0(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::scene;
  movem_push<4>(board, ctx, 7, OBJECT_KEEPS);
  camera_relative(board, ctx);
  bool drawn = false;
  KR_TRY(world_object<draw::ZOOMED_FRAME>(board, ctx, drawn));
  movem_pop<4>(board, ctx, 7, OBJECT_KEEPS);
  return rts(ctx);
}
