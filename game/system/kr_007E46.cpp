// The service switch held: its message goes up, service mode is on, and the
// task waits a frame before the message loop carries on.
#include "game/system/kr_players.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint32_t SWITCH_PORT = 0x4A0002;
constexpr uint8_t SERVICE_SWITCH = 0x02;  // reads 1 while released
constexpr uint8_t LOOP_SWITCHES = 0x12;
constexpr uint32_t SERVICE_MODE = 0x402320;
constexpr uint32_t MESSAGE_TEXT = 0x007E62, MESSAGE_CELL = 0x61C228;  // the text follows its print call
constexpr uint16_t MESSAGE_ATTR = 0x0200;
constexpr uint32_t LOOP_TABLE = 0x007ECA;
constexpr uint32_t LOOP_COUNT = 179;
constexpr uint32_t LOOP_RESUME = 0x007E9A;

}  // namespace

int Kr_007E46(q7mem_t *board, tvn_ctx_t *ctx) {
  if (rd8(board, SWITCH_PORT) & SERVICE_SWITCH) return rts(ctx);
  w(ctx->d[1]) = MESSAGE_ATTR;
  KR_TRY(players::print_inline(board, ctx, MESSAGE_TEXT, MESSAGE_CELL));
  wr8(board, SERVICE_MODE, 0xFF);
  ctx->a[4] = LOOP_TABLE;
  ctx->d[7] = LOOP_COUNT;
  ctx->d[6] = uint8_t(~rd8(board, SWITCH_PORT) & LOOP_SWITCHES);
  push16(board, ctx, 1);
  return call(board, ctx, LOOP_RESUME, Kr_0014F2);
}
