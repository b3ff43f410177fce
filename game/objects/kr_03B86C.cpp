// An object moves by its velocity.
#include <initializer_list>

#include "game/objects/kr_motion.h"
#include "native/kr_routines.h"

// Adds to each position long, X then Y then Z, the long stored 16 bytes after it, passed through
// D0.
int Kr_03B86C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::object;
  const uint32_t rec = ctx->a[4];
  for (uint32_t pos : {POS_X, POS_Y, POS_Z}) {
    ctx->d[0] = rd32(board, rec + pos + 16);
    kr::motion::add32(board, rec + pos, ctx->d[0]);
  }
  return kr::rts(ctx);
}
