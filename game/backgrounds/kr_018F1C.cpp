// A frame of the wave layer: scrolled and streamed, then two per-line tables
// of sine waves below a band of constant lines that moves with playfield
// 2's Y shadow. At the end of its layout it hands over to its next state.
#include "game/backgrounds/kr_layer_programs.h"

namespace {

using namespace kr;
using namespace kr::layer;

constexpr uint32_t SINE = 0x009EF6;
constexpr uint32_t ROW_LINES = 0x40233C, SCROLL_LINES = 0x40234C;
constexpr uint32_t WAVE_A = layer_work, WAVE_B = layer_work + 1;
constexpr int CALM_TOP = 208, CALM_LINES = 16;
constexpr uint16_t CALM_SCROLL = 63;
constexpr uint32_t LAYOUT_DONE = 0x019104, NEXT_ROUTINE = 0x018FDC, TASK_PARAMETER = 0x018FDE;

// sine[k], read through the 68k's subroutine at the return address ret.
int16_t sine(q7mem_t *m, tvn_ctx_t *c, uint8_t k, uint32_t ret) {
  push32(m, c, ret);
  const int16_t v = int16_t(rd16(m, SINE + 2 * k));
  rts(c);
  return v;
}

void wave_lines(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t r = c->a[4];
  const uint32_t rows = rd32(m, ROW_LINES), scrolls = rd32(m, SCROLL_LINES);
  uint8_t a = rd8(m, r + WAVE_A), b = rd8(m, r + WAVE_B);
  int u = CALM_TOP - int(rd16(m, y_scroll_shadow(2)) & 0x1FF);
  for (int i = u - CALM_LINES; i < u; i++) {
    if (i < 0 || i >= int(LINES)) continue;
    wr16(m, scrolls + 2 * uint32_t(i), CALM_SCROLL);
    wr16(m, rows + 2 * uint32_t(i), 0);
  }
  if (u < 0) {
    a = uint8_t(a + 16 * -u);
    b = uint8_t(b + 6 * -u);
    u = 0;
  }
  for (int j = u; j < int(LINES); j++, a = uint8_t(a + 16), b = uint8_t(b + 6)) {
    const int16_t swell = int16_t(sine(m, c, b, 0x018F88) >> 13);
    wr16(m, rows + 2 * uint32_t(j), uint16_t(swell & 0x1FF));
    const int16_t w2 = sine(m, c, uint8_t(a + 16 * swell), 0x018F9C);
    wr16(m, scrolls + 2 * uint32_t(j), uint16_t((w2 >> 8) | 0x3F));
  }
  wr8(m, r + WAVE_A, uint8_t(rd8(m, r + WAVE_A) + 3));
  wr8(m, r + WAVE_B, uint8_t(rd8(m, r + WAVE_B) + 1));
}

}  // namespace

int Kr_018F1C(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t r = ctx->a[4];
  KR_TRY(call(board, ctx, 0x018F22, sKr_012B24<zero_divisor::give_up>));
  add16(board, y_scroll_shadow(2), 8);
  wr16(board, y_scroll_shadow(2) + 2, 0);
  KR_TRY(call(board, ctx, 0x018F32, band_streamer<TABLE_BANDS>));
  wave_lines(board, ctx);
  if (rd32(board, r + layer_layout) == LAYOUT_DONE) {
    KR_TRY(task::start_from_top(board, ctx, STAGE_TASK, TASK_PARAMETER, 0x018FD4));
    set_routine(board, ctx, NEXT_ROUTINE);
  }
  return rts(ctx);
}
