// Queues both players' shot blocks for the shot routine once per frame,
// before either player fires.
#include "game/backgrounds/kr_flat_list.h"
#include "game/objects/kr_player_shots.h"
#include "native/kr_routines.h"

int Kr_027568(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  wr8(board, shots::SOUND_STRENGTH, shots::NO_SHOT);
  ctx->a[0] = shots::SHOT_ROUTINE;
  for (uint32_t block : shots::BLOCK) {
    ctx->a[4] = block;
    push32(board, ctx, RETURN_UNREAD);
    flat::emit_group<flat::I>(board, ctx);
  }
  return rts(ctx);
}
