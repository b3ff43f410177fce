// Frame service, first half: switches, coins, the coin outputs, one serial
// byte, the video registers, palette cycling and the palette queue, then
// the watchdog. The service switch outside service mode is the service
// path, left to the interpreter; it is looked at before anything is
// written, so a give-up has sent nothing to the board.
#include "game/system/kr_coins.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint32_t COIN_INPUTS = 0x4A0001, SYSTEM_BUTTONS = 0x4A0002;
using coins::SWITCH_WORD, coins::PREVIOUS_SWITCH_WORD;
constexpr uint32_t COIN_OUTPUTS = 0x402278;
constexpr uint32_t OUTPUT_PORT_A = 0x4A0004, OUTPUT_PORT_B = 0x4A0014;
constexpr uint32_t SERVICE_MODE = 0x402320;
constexpr uint32_t WATCHDOG = 0x4A0000;

constexpr uint8_t SERVICE_SWITCH = 0x01;  // active low

bool service_path(q7mem_t *m) {
  return !(rd8(m, SYSTEM_BUTTONS) & SERVICE_SWITCH) && !(rd8(m, SERVICE_MODE) & 0x80);
}

// The switch byte: the coin inputs' high nibble, then three system buttons
// and the one below them.
void read_switches(q7mem_t *m, tvn_ctx_t *c) {
  wr16(m, PREVIOUS_SWITCH_WORD, rd16(m, SWITCH_WORD));
  uint8_t coins = rd8(m, COIN_INPUTS), sys = rd8(m, SYSTEM_BUTTONS);
  b(c->d[1]) = uint8_t(sys << 3 & 0x70);
  w(c->d[0]) = uint16_t(coins >> 4 | uint8_t(c->d[1]) | (sys & 1) << 7);
  wr16(m, SWITCH_WORD, uint16_t(c->d[0]));
}

// Lockouts and counters onto the low nibbles of the two output ports, the
// high nibbles kept.
void coin_outputs(q7mem_t *m, tvn_ctx_t *c) {
  uint16_t w16 = rd16(m, COIN_OUTPUTS);
  b(c->d[0]) = uint8_t((rd8(m, OUTPUT_PORT_A) & 0xF0) | (w16 & 3) | (w16 >> 2 & 0x0C));
  wr8(m, OUTPUT_PORT_A, uint8_t(c->d[0]));
  c->d[1] = w16 >> 2 & 3;
  c->d[2] = w16 >> 4 & 0x0C;
  b(c->d[0]) = uint8_t((rd8(m, OUTPUT_PORT_B) & 0xF0) | c->d[1] | c->d[2]);
  wr8(m, OUTPUT_PORT_B, uint8_t(c->d[0]));
}

}  // namespace

int Kr_000C14(q7mem_t *board, tvn_ctx_t *ctx) {
  if (service_path(board)) return -1;
  push32(board, ctx, 0x000C18);
  read_switches(board, ctx);
  ctx->a[7] += 4;
  KR_TRY(call(board, ctx, 0x000C1E, Kr_003450));
  push32(board, ctx, 0x000C22);
  if (rd8(board, GAME_FLAGS) != 0) coin_outputs(board, ctx);
  ctx->a[7] += 4;
  KR_TRY(call(board, ctx, 0x000C28, Kr_0B545E));
  push32(board, ctx, 0x000C2C);
  ctx->a[7] += 4;
  KR_TRY(call(board, ctx, 0x000C30, Kr_000D9E));
  KR_TRY(call(board, ctx, 0x000C36, Kr_002E0A));
  KR_TRY(call(board, ctx, 0x000C3C, Kr_002B32));
  wr8(board, WATCHDOG, 0);
  return rts(ctx);
}
