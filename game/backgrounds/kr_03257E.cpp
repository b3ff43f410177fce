// The definition that the frame table gives frame D6, zoomed along both axes
// by the low byte of D4. The row offset is built in D0.w, whose high byte is
// what the previous draw routine left there.
#include "game/backgrounds/kr_composer.h"
#include "native/kr_routines.h"

namespace {

constexpr kr::frame_coverage ZOOMED_FRAMES = {false, 1u << 0 | 1u << 6 | 1u << 11 | 1u << 12, true};

}  // namespace

int Kr_03257E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  uint8_t z = uint8_t(ctx->d[4]);
  uint16_t row_offset = uint16_t(((ctx->d[0] & 0xFF00) | z) << 6);
  ctx->a[2] = ZOOM_ROWS + row_offset;
  square_zoom(ctx, z);
  select_table_definition(board, ctx);
  KR_TRY(draw_definition(board, ctx, ctx->a[2], ctx->a[2], ZOOMED_FRAMES));
  return rts(ctx);
}
