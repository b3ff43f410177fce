// Three fixed blocks of 15 colours converted into palette entries 17, 33
// and 49 onward; the registers are kept.
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint16_t KEPT = D(0) | D(1) | D(2) | D(7) | A(0) | A(1);
constexpr uint32_t COLOURS_CONVERTED = 0x005B7C;

struct block {
  uint32_t colours, entries, ret;
};
constexpr block BLOCKS[] = {{0x005B82, 0x440044, 0x005B54}, {0x005BA0, 0x440084, 0x005B62}, {0x005BBE, 0x4400C4, 0x005B70}};

// The block converter: D7 + 1 colours from A1 into the entries at A0.
int convert_block(q7mem_t *m, tvn_ctx_t *c) {
  for (;;) {
    KR_TRY(call(m, c, COLOURS_CONVERTED, Kr_000672));
    w(c->d[7]) = uint16_t(c->d[7] - 1);
    if (uint16_t(c->d[7]) == 0xFFFF) return rts(c);
  }
}

}  // namespace

int Kr_005B42(q7mem_t *board, tvn_ctx_t *ctx) {
  movem_push<4>(board, ctx, 7, KEPT);
  for (const block &k : BLOCKS) {
    ctx->a[1] = k.colours;
    ctx->a[0] = k.entries;
    w(ctx->d[7]) = 14;
    KR_TRY(call(board, ctx, k.ret, convert_block));
  }
  movem_pop<4>(board, ctx, 7, KEPT);
  return rts(ctx);
}
