// The blinking message with the shot level: drawn on every fourth call, its
// attribute alternating every fourth call after that.
#include "game/objects/kr_hud.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint32_t BLINK = player::HUD_SCRATCH + 2;  // byte
constexpr uint32_t MESSAGE = 0x267C4;                // ROM string
constexpr uint32_t MESSAGE_START[2] = {0x61C200, 0x61C880};
constexpr uint16_t LIT = 0x68, DIM = 0x40;

}  // namespace

int Kr_026788(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const uint8_t count = uint8_t((rd8(board, rec + BLINK) + 1) & 7);
  wr8(board, rec + BLINK, count);
  if (count & 3) return rts(ctx);
  const uint16_t attribute = count & 4 ? LIT : DIM;
  const uint32_t end = hud::draw_string(board, MESSAGE, MESSAGE_START[hud::player_of(board, rec)], uint16_t(attribute << 8));
  ctx->a[0] = end + 2;
  w(ctx->d[0]) = uint16_t(rd8(board, rec + player::SHOT_LEVEL) + 1);
  w(ctx->d[1]) = uint16_t(attribute << 8);
  KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_0024E6));
  return rts(ctx);
}
