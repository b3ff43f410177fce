// Erases the word at the EEPROM address D0, then waits for the chip.
#include "game/system/kr_eeprom.h"
#include "native/kr_routines.h"

int Kr_0040EE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::eeprom;
  save<7, 1, 0>(board, ctx);
  select(board);
  send_bits(board, ctx, uint16_t((ctx->d[0] << 6 & 0x0FFF) | ERASE), COMMAND_BITS, 0x0040DE);
  call(board, ctx, 0x0040E6, Kr_00426A);
  return restore<7, 1, 0>(board, ctx);
}
