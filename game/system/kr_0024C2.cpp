// The inline string after the call in the large font; returns past it.
#include "game/system/kr_text.h"
#include "native/kr_routines.h"

namespace {
constexpr uint32_t CHARACTER_RETURN = 0x0024CE;
}

int Kr_0024C2(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  KR_TRY(text::inline_string(board, ctx, [board, ctx] { return call(board, ctx, CHARACTER_RETURN, Kr_00252A); }));
  ctx->pc = ctx->d[0];  // not the return address the caller pushed
  return 0;
}
