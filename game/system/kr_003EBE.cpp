// Reads the 16 words of the settings image from the EEPROM into work RAM,
// then unpacks them.
#include "game/system/kr_eeprom.h"
#include "native/kr_routines.h"

int Kr_003EBE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::eeprom;
  ctx->a[0] = IMAGE;
  ctx->d[6] = 0;
  ctx->d[7] = IMAGE_WORDS - 1;
  do {
    w(ctx->d[0]) = uint16_t(ctx->d[6]);
    read_word(board, ctx, 0x003ECC);
    wr16(board, ctx->a[0], uint16_t(ctx->d[0]));
    ctx->a[0] += 2;
    w(ctx->d[6]) = uint16_t(ctx->d[6] + 1);
    wr16(board, WATCHDOG, 0);
    w(ctx->d[7]) = uint16_t(ctx->d[7] - 1);
  } while (uint16_t(ctx->d[7]) != 0xFFFF);
  return Kr_003EDA(board, ctx);
}
