// Line RAM at start-up: the eight priority columns from the ROM's set-up
// bytes, the 32 visible-band columns from its set-up words, the control
// shadows, the line-effect reset and the one marker word.
#include "game/system/kr_fade.h"
#include "game/system/kr_video_init.h"

namespace {

using namespace kr;
using namespace kr::video;

constexpr uint32_t SETUP_BYTES = 0x000A34;  // one per priority column
constexpr uint32_t SETUP_WORDS = 0x000A3C;  // four per column group
constexpr uint32_t PRIORITY_COLUMNS = 0x620000;
constexpr uint32_t COLUMN_GROUPS = 0x624000;
constexpr uint32_t GROUP_BYTES = 0x1000;
constexpr uint32_t LINE_EFFECTS_RESET = 0x000A18;

// Each column starts one step (0x400) above the last one's end word.
void priority_columns(q7mem_t *m, bool flip) {
  uint16_t start = 0x100F, base = 0x1000;
  for (uint32_t k = 0; k < 8; k++) {
    uint32_t column = PRIORITY_COLUMNS + COLUMN_BYTES * k;
    uint16_t band = uint16_t(base | rd8(m, SETUP_BYTES + k)), end = uint16_t(band | 0x0F);
    uint32_t first = flip ? 1 : 32, last = flip ? 223 : 254;  // the band's lines
    fill_lines(m, column, 0, first, start);
    fill_lines(m, column, first, last + 1, band);
    fill_lines(m, column, last + 1, lines::COLUMN_LINES, end);
    start = uint16_t(end + 0x400);
    base = start & 0xFFF0;
  }
}

void column_groups(q7mem_t *m, bool flip) {
  uint32_t first = first_visible(flip);
  for (uint32_t g = 0; g < 8; g++)
    for (uint32_t k = 0; k < 4; k++) {
      uint32_t column = COLUMN_GROUPS + GROUP_BYTES * g + COLUMN_BYTES * k;
      uint16_t v = rd16(m, SETUP_WORDS + 8 * g + 2 * k);
      for (uint32_t c : {column, column + COLUMN_COPY}) fill_lines(m, c, first, first + lines::VISIBLE_LINES, v);
    }
}

// Control shadow words from the same set-up words.
struct control {
  uint32_t shadow, rom;
};
constexpr control CONTROLS[] = {
    {0x4000D4, 0x000A4C}, {0x4000D6, 0x000A4E}, {0x4000EA, 0x000A4E}, {0x4000D8, 0x000A50},
    {0x4000DA, 0x000A52}, {0x4000DC, 0x000A56}, {0x4000DE, 0x000A58}, {0x4000E0, 0x000A5A},
    {0x4000E2, 0x000A74}, {0x4000E4, 0x000A76}, {0x4000E6, 0x000A78}, {0x4000E8, 0x000A7A},
};

}  // namespace

int Kr_0008D6(q7mem_t *board, tvn_ctx_t *ctx) {
  ctx->a[4] = pop32(board, ctx);
  bool flip = flipped(board);
  priority_columns(board, flip);
  column_groups(board, flip);
  wr8(board, fade::FADE_FORCE, 0);
  wr8(board, fade::FADE_HOLD, 0);
  for (const control &k : CONTROLS) wr16(board, k.shadow, rd16(board, k.rom));
  push32(board, ctx, ctx->a[4]);
  KR_TRY(call(board, ctx, LINE_EFFECTS_RESET, line_effect_reset));
  ctx->a[4] = pop32(board, ctx);
  wr16(board, flip ? 0x6261FE : 0x626000, 0x0800);
  return 0;
}
