// The boot palette: every colour word of the ROM's boot block converted into
// palette RAM from its first entry.
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

constexpr uint32_t PALETTE_RAM = 0x440000;
constexpr uint32_t COLOURS = 0x0B2192, COLOURS_END = 0x0B4812;
constexpr uint32_t CONVERTED = 0x00066C;

}  // namespace

int Kr_000656(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  ctx->a[0] = PALETTE_RAM;
  ctx->a[1] = COLOURS;
  ctx->a[2] = COLOURS_END;
  while (ctx->a[1] < ctx->a[2]) KR_TRY(call(board, ctx, CONVERTED, Kr_000672));
  return rts(ctx);
}
