// Writes the word D1.w at the EEPROM address D0, then waits for the chip.
#include "game/system/kr_eeprom.h"
#include "native/kr_routines.h"

int Kr_004200(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::eeprom;
  save<7, 1, 6, 0>(board, ctx);
  w(ctx->d[7]) = uint16_t(ctx->d[0] << 10);
  w(ctx->d[6]) = uint16_t(ctx->d[1]);
  select(board);
  send_opcode(board, ctx, WRITE, 0x004228);
  send_address(board, ctx, 0x004248);
  send_bits(board, ctx, uint16_t(ctx->d[6]), 16, 0x00425A);
  call(board, ctx, 0x004262, Kr_00426A);
  return restore<7, 1, 6, 0>(board, ctx);
}
