// Frame D6 of the frame-pointer list after the definition's offsets,
// unzoomed; only unmirrored 2 x 2 blocks natively.
#include "game/backgrounds/kr_composer.h"
#include "native/kr_routines.h"

namespace {

constexpr kr::frame_coverage SQUARE_BLOCKS = {false, 1u << 6, false};

}  // namespace

int Kr_032446(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  ctx->d[4] = 0;
  KR_TRY(draw_listed_frame(board, ctx, 0, 0, SQUARE_BLOCKS));
  return rts(ctx);
}
