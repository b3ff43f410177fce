// An 8-digit number (a hex or BCD digit per nibble of D0) in small digits
// from A0 down; of the first six digits the leading zeros are blanks.
#include "game/system/kr_text.h"
#include "native/kr_routines.h"

namespace {
constexpr uint8_t BLANK_TILE = 0x30;
constexpr int DIGITS = 8;
constexpr int ALWAYS_SHOWN = 2;  // the last two digits print even when zero
}  // namespace

int Kr_001ED0(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  b(ctx->d[2]) = BLANK_TILE;  // D2.w is the blank cell
  ctx->d[4] = 0x0F;
  bool leading = true;
  for (int k = 0; k < DIGITS; k++) {
    ctx->d[0] = ctx->d[0] << 4 | ctx->d[0] >> 28;  // the next nibble down
    uint16_t digit = uint16_t(ctx->d[0] & ctx->d[4]);
    w(ctx->d[5]) = digit;
    leading = leading && digit == 0 && k < DIGITS - ALWAYS_SHOWN;
    if (leading) {
      wr16(board, ctx->a[0], uint16_t(ctx->d[2]));
    } else {
      b(ctx->d[1]) = rd8(board, text::SMALL_DIGITS + digit);
      wr16(board, ctx->a[0], uint16_t(ctx->d[1]));
    }
    ctx->a[0] += text::TEXT_ROW;
  }
  w(ctx->d[3]) = 0xFFFF;  // the position count, run out
  return rts(ctx);
}
