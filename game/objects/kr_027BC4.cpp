// Queues the hit sparks' group routine once per frame, with the step the
// sparks fixed to the ground move by: the ground's, at most 512 upward.
#include "game/backgrounds/kr_flat_list.h"
#include "game/objects/kr_hit_sparks.h"
#include "native/kr_routines.h"

namespace {

constexpr int32_t FASTEST_DRIFT = -512;

}  // namespace

int Kr_027BC4(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  const int32_t dy = int32_t(rd32(board, camera::GROUND_DY));
  ctx->d[0] = uint32_t(dy < FASTEST_DRIFT ? FASTEST_DRIFT : dy);
  wr32(board, sparks::DRIFT, ctx->d[0]);
  ctx->a[0] = sparks::GROUP_ROUTINE;
  ctx->a[4] = sparks::SLOTS;
  push32(board, ctx, RETURN_UNREAD);
  flat::emit_group<flat::I>(board, ctx);
  return rts(ctx);
}
