// A group entry in the depth list for the object A4: the key from the depth
// D0, the group routine chosen by bits 6-7 of D1.
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {
constexpr uint32_t GROUP_ROUTINES = 0x3D05C;  // ROM: a routine address per choice
}

int Kr_03D044(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  w(ctx->d[1]) = uint16_t((ctx->d[1] >> 6) & 3);
  ctx->d[0] = uint32_t(int32_t(ctx->d[0]) >> 8);
  w(ctx->d[0]) = uint16_t(ctx->d[0] + 256);
  ctx->a[0] = rd32(board, GROUP_ROUTINES + 4 * uint16_t(ctx->d[1]));
  return Kr_02941E(board, ctx);
}
