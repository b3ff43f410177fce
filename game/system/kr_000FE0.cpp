// Frame service: the player inputs latched, with the new presses of both
// players (inputs are active low: a new-press bit is 0 on the frame its key
// goes down).
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

constexpr uint32_t SYSTEM_BUTTONS = 0x4A0002, BUTTONS = 0x4A0003, DIRECTIONS = 0x4A0007;
// input_latch: previous and current of each player, then their new presses.
constexpr uint32_t P1_PREVIOUS = 0x400098, P1_NOW = 0x400099, P2_PREVIOUS = 0x40009A, P2_NOW = 0x40009B;
constexpr uint32_t P1_PRESSED = 0x40009C, P2_PRESSED = 0x40009D;

}  // namespace

int Kr_000FE0(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  wr8(board, P1_PREVIOUS, rd8(board, P1_NOW));
  wr8(board, P2_PREVIOUS, rd8(board, P2_NOW));
  uint8_t sys = rd8(board, SYSTEM_BUTTONS), buttons = rd8(board, BUTTONS), dirs = rd8(board, DIRECTIONS);
  wr8(board, P1_NOW, uint8_t((dirs & 0x0F) | (buttons & 0x07) << 4 | (sys >> 4 & 1) << 7));
  b(ctx->d[7]) = uint8_t(dirs >> 4);
  b(ctx->d[1]) = uint8_t(uint8_t(ctx->d[7]) | (buttons & 0x70) | (sys >> 5 & 1) << 7);
  wr8(board, P2_NOW, uint8_t(ctx->d[1]));
  wr8(board, P1_PRESSED, uint8_t(~rd8(board, P1_PREVIOUS) | rd8(board, P1_NOW)));
  b(ctx->d[0]) = uint8_t(~rd8(board, P2_PREVIOUS) | rd8(board, P2_NOW));
  wr8(board, P2_PRESSED, uint8_t(ctx->d[0]));
  return rts(ctx);
}
