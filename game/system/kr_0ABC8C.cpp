// The title's notice: one of three texts by the ROM set's region word, then
// the line below them. Each text follows its print call and goes down the
// screen a text row per character.
#include "game/system/kr_text.h"
#include "native/kr_routines.h"

namespace {

constexpr uint32_t REGION = 0x00FFFE;  // ROM word

struct notice {
  uint32_t text, cell;
};
constexpr notice FIRST{0x0ABCBC, 0x61C10A}, SECOND{0x0ABCE6, 0x61C08A}, THIRD{0x0ABD10, 0x61C10A};
constexpr notice LAST{0x0ABD36, 0x61C286};

constexpr notice for_region(uint16_t r) {
  if (r == 0 || (uint16_t(r - 1) & 3) == 0) return FIRST;
  return (r & 3) == 2 ? SECOND : THIRD;
}

int print(q7mem_t *m, tvn_ctx_t *c, notice n) {
  c->a[0] = n.cell;
  return kr::call(m, c, n.text, kr::text::sKr_001D58);
}

}  // namespace

int Kr_0ABC8C(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::w(ctx->d[1]) = uint16_t(0x2000 | (ctx->d[1] & 0xFF));
  KR_TRY(print(board, ctx, for_region(rd16(board, REGION))));
  KR_TRY(print(board, ctx, LAST));
  return kr::rts(ctx);
}
