// The low hex digit of D0 as one large-font character at A0.
#include "game/system/kr_text.h"
#include "native/kr_routines.h"

namespace {
constexpr uint32_t HEX_CHARACTERS = 0x00251A;  // ROM: the character of each digit
constexpr uint32_t CHARACTER_RETURN = 0x002510;
}  // namespace

int Kr_0024E6(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  return text::with_digit_frame(board, ctx, [board, ctx](uint32_t) {
    b(ctx->d[1]) = rd8(board, HEX_CHARACTERS + uint16_t(ctx->d[2]));
    return call(board, ctx, CHARACTER_RETURN, Kr_00252A);
  });
}
