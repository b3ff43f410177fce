// One step of the HUD colour cycle: the colour that the count selects,
// queued at the player's palette offset D0.w.
#include "game/objects/kr_hud.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint16_t AREA[2] = {0xC40, 0xC80};
constexpr uint32_t COLOURS = 0x26862;  // ROM: eight 15-bit colour words

}  // namespace

int Kr_02683A(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  w(ctx->d[0]) = uint16_t(ctx->d[0] + AREA[hud::player_of(board, rec)]);
  const uint8_t count = uint8_t(rd8(board, rec + player::HUD_COLOUR_COUNT) + 1);
  wr8(board, rec + player::HUD_COLOUR_COUNT, count);
  w(ctx->d[2]) = uint16_t(count >> 2 & 7);
  ctx->d[1] = 0;
  ctx->a[0] = COLOURS + 2 * uint16_t(ctx->d[2]);
  return Kr_002C50(board, ctx);
}
