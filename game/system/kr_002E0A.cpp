// Colour cycling, once per frame from the frame service: a window of six
// colours that steps every third frame, two ranges that follow the frame
// counter and, unless stopped, the blinking blocks that alternate with it.
#include "game/system/kr_palette.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::pal;

constexpr uint32_t CYCLE_STOP = 0x402260;  // bit 7: no blinking blocks
constexpr uint32_t FRAME_COUNTER = 0x402261;
constexpr uint32_t SUB_COUNTER = 0x402262;
constexpr uint32_t WINDOW_STEP = 0x402263;
constexpr uint8_t LAST_STEP = 9;

// Each conversion: the colour words, where they go, the return address.
// The converters never give up.
struct block {
  uint32_t words, entries, ret;
};

template <unsigned N>
void convert(q7mem_t *m, tvn_ctx_t *c, const block &k) {
  c->a[0] = k.words;
  c->a[1] = k.entries;
  call(m, c, k.ret, pal_convert_n<N>);
}

// The blinking blocks of even and odd frames: four colours written twice,
// then six blocks of fourteen, the last one a tail call.
struct blink_set {
  uint32_t four, fourteens, ret;  // ret: of the first call, 14 bytes per call after the second
};
constexpr blink_set EVEN = {0x00335A, 0x00317E, 0x002F0A};
constexpr blink_set ODD = {0x003352, 0x003162, 0x002E9A};
constexpr uint32_t FOUR_AT[] = {0x440C6C, 0x440CAC};
constexpr uint32_t FOURTEENS_AT = 0x440808;
constexpr uint32_t BLOCKS = 6, BLOCK_WORDS = 0x38, BLOCK_ENTRIES = 0x40;

int blink(q7mem_t *m, tvn_ctx_t *c, const blink_set &s) {
  convert<4>(m, c, {s.four, FOUR_AT[0], s.ret});
  convert<4>(m, c, {s.four, FOUR_AT[1], s.ret + 14});
  for (uint32_t j = 0; j + 1 < BLOCKS; j++)
    convert<14>(m, c, {s.fourteens + BLOCK_WORDS * j, FOURTEENS_AT + BLOCK_ENTRIES * j, s.ret + 28 + 14 * j});
  c->a[0] = s.fourteens + BLOCK_WORDS * (BLOCKS - 1);
  c->a[1] = FOURTEENS_AT + BLOCK_ENTRIES * (BLOCKS - 1);
  return pal_convert_n<14>(m, c);
}

}  // namespace

int Kr_002E0A(q7mem_t *board, tvn_ctx_t *ctx) {
  set_masks(ctx);
  uint8_t sub = uint8_t(rd8(board, SUB_COUNTER) + 1);
  if (sub > 2) {
    sub = 0;
    uint8_t n = uint8_t(rd8(board, WINDOW_STEP) - 1);
    if (n > LAST_STEP) n = LAST_STEP;
    wr8(board, WINDOW_STEP, n);
    ctx->d[0] = n;
    wr8(board, SUB_COUNTER, sub);
    convert<6>(board, ctx, {0x003362 + 2u * n, 0x440C4C, 0x002E48});
  } else {
    wr8(board, SUB_COUNTER, sub);
  }
  uint8_t f = uint8_t(rd8(board, FRAME_COUNTER) + 1);
  wr8(board, FRAME_COUNTER, f);
  b(ctx->d[7]) = f;
  convert<2>(board, ctx, {0x0032B2 + 4u * (f & 31), 0x4441F8, 0x002E68});
  convert<1>(board, ctx, {0x003332 + 2u * ((f >> 1) & 15), 0x44423C, 0x002E80});
  if (rd8(board, CYCLE_STOP) & 0x80) return rts(ctx);
  return blink(board, ctx, f & 1 ? ODD : EVEN);
}
