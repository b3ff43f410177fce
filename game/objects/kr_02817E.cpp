// The marker that points out an item on the player plane, drawn with the
// region's own marker sprite.
#include "game/backgrounds/kr_flat_list.h"
#include "game/objects/kr_item_slots.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

constexpr uint32_t REGION = 0x0FFFFE;
constexpr uint32_t MARKER = 0xC0560, REGION_1_MARKER = 0xC0566;
constexpr uint16_t MARKER_COLOUR = 226;

}  // namespace

int Kr_02817E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  const uint32_t s = ctx->a[4];
  ctx->d[0] = rd32(board, s + items::POS_X);
  ctx->d[1] = rd32(board, s + items::POS_Y);
  w(ctx->d[3]) = MARKER_COLOUR;
  ctx->a[0] = rd16(board, REGION) == 1 ? REGION_1_MARKER : MARKER;
  return flat::emit_flat<flat::C, 0x32652, flat::zoom::none, flat::refused::keep_a1>(board, ctx);
}
