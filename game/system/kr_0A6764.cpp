// The presentation screen's five-letter word and the digit D6 beneath it,
// down the screen, while no button has been pressed.
#include "game/system/kr_presentation.h"
#include "game/system/kr_text.h"
#include "native/kr_routines.h"

int Kr_0A6764(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  constexpr uint32_t WORD = 0x0A77EC, FIRST_CELL = 0x61C8A8, DIGIT_CELL = 0x61CB28;
  constexpr uint16_t ATTRIBUTE = 0x2000;
  if (rd16(board, presentation::local(ctx, presentation::STATE)) == 0) {
    for (uint32_t n = 0; n < 5; n++) wr16(board, FIRST_CELL + text::TEXT_ROW * n, uint16_t(ATTRIBUTE | rd8(board, WORD + n)));
    wr16(board, DIGIT_CELL, uint16_t(ATTRIBUTE | uint8_t('0' + ctx->d[6])));
  }
  return rts(ctx);
}
