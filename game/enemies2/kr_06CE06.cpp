// A follower sticks to its parent record at a fixed offset, a little in
// front of it when the parent is off the players' plane.
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {
constexpr uint32_t FOLLOW_ON = 64, PARENT = 96, OFFSET_X = 100, OFFSET_Y = 104;
}  // namespace

int Kr_06CE06(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::object;
  const uint32_t rec = ctx->a[4];
  if (rd8(board, rec + FOLLOW_ON) != 0) {
    const uint32_t parent = rd32(board, rec + PARENT);
    ctx->d[0] = rd32(board, parent + POS_X) + rd32(board, rec + OFFSET_X);
    ctx->d[1] = rd32(board, parent + POS_Y) + rd32(board, rec + OFFSET_Y);
    ctx->d[2] = rd32(board, parent + POS_Z);
    if (ctx->d[2] != 0) ctx->d[2] += 256;
    wr32(board, rec + POS_X, ctx->d[0]);
    wr32(board, rec + POS_Y, ctx->d[1]);
    wr32(board, rec + POS_Z, ctx->d[2]);
  }
  return kr::rts(ctx);
}
