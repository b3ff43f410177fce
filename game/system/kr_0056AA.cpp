// Widening fade transition: the visible lines of the fade column take the
// fade word, then each frame a band of lines whose edges grade through
// eight raised levels opens from the middle of the screen outward, its
// bounds easing toward their ends by a 32nd of the distance per frame. A
// task routine: it waits a frame at a time and goes on natively only as a
// task resumed in its own wait.
#include "game/system/kr_fade.h"
#include "game/system/kr_lines.h"
#include "game/system/kr_tasks.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::fade;
using namespace kr::lines;

constexpr uint32_t FADE_COLUMN = 0x62623E, FADE_COLUMN_FLIPPED = 0x626202;  // its first visible line
constexpr uint32_t FILLED_COLUMN = 0x620400;
constexpr uint16_t FILL_BASE = 0x1800;
constexpr uint8_t FILL_FLAGS = 13;
constexpr uint32_t FILL_RETURN = 0x0056EC;
constexpr uint32_t RESUME = 0x00571C;
constexpr uint32_t LEVEL_RETURN = 0x005770;

// The frame's locals: the bounds, 16.16 fixed point lines of the band, and
// the eight level words.
constexpr int32_t FRAME_SIZE = -32;
constexpr uint32_t TOP = 32, BOTTOM = 28, LEVEL_WORDS = 24;
constexpr uint32_t TOP_START = 0xFFD08000, BOTTOM_START = 0x01108000;  // -47.5 and 272.5
constexpr uint32_t TOP_END = 0x00B00000, BOTTOM_END = 0x00300000;      // 176.0 and 48.0

constexpr uint16_t MIDDLE = 112;
constexpr uint16_t EDGE_OFFSET = 47;
constexpr uint16_t LEVELS = 8, LINES_PER_LEVEL = 6;
constexpr uint16_t BAND_END_MARK = 0xFFFF;

uint32_t band_line(tvn_ctx_t *c, uint16_t n) { return c->a[4] + 2u * n; }

// Step 5: the band between the bounds takes the fade word, its first and
// last lines the end mark.
void fill_band(q7mem_t *m, tvn_ctx_t *c) {
  w(c->d[0]) = fade_word(m);
  uint16_t top = uint16_t(rd16(m, c->a[6] - TOP) + EDGE_OFFSET);
  w(c->d[1]) = top;
  if (top >= VISIBLE_LINES) c->d[1] = 0;
  uint16_t bottom = uint16_t(rd16(m, c->a[6] - BOTTOM) - EDGE_OFFSET);
  w(c->d[2]) = bottom > VISIBLE_LINES ? uint16_t(VISIBLE_LINES) : bottom;
  for (uint16_t n = uint16_t(c->d[1]); n < uint16_t(c->d[2]); n++) wr16(m, band_line(c, n), uint16_t(c->d[0]));
  wr16(m, band_line(c, 0), BAND_END_MARK);
  wr16(m, band_line(c, VISIBLE_LINES - 1), BAND_END_MARK);
}

// Steps 6 to 8: levels 1 to 8 of the fade word, then each edge of the band
// graded from level 8 next to the bound down to level 1, six lines a level.
int grade_edges(q7mem_t *m, tvn_ctx_t *c) {
  for (w(c->d[2]) = 1; uint16_t(c->d[2]) <= LEVELS; w(c->d[2]) = uint16_t(c->d[2] + 1)) {
    KR_TRY(call(m, c, LEVEL_RETURN, Kr_0057FC));
    wr16(m, c->a[6] - LEVEL_WORDS + 2u * (uint16_t(c->d[2]) - 1), uint16_t(c->d[0]));
  }
  struct edge {
    uint32_t bound;
    int step;
    bool (*shown)(uint16_t n);
  };
  const edge EDGES[] = {
      {TOP, +1, [](uint16_t n) { return n <= MIDDLE; }},
      {BOTTOM, -1, [](uint16_t n) { return n >= MIDDLE && n < VISIBLE_LINES; }},
  };
  for (const edge &e : EDGES) {
    w(c->d[6]) = rd16(m, c->a[6] - e.bound);
    for (uint16_t level = LEVELS; level >= 1; level--)
      for (uint16_t k = 0; k < LINES_PER_LEVEL; k++) {
        uint16_t n = uint16_t(c->d[6]);
        if (e.shown(n)) wr16(m, band_line(c, n), rd16(m, c->a[6] - LEVEL_WORDS + 2u * (level - 1)));
        w(c->d[6]) = uint16_t(n + e.step);
      }
  }
  return 0;
}

// Step 9: each bound a 32nd of the way on to its end.
void ease(q7mem_t *m, uint32_t at, uint32_t end) {
  uint32_t now = rd32(m, at);
  wr32(m, at, now + uint32_t(int32_t(end - now) >> 5));
}

bool still_opening(q7mem_t *m, tvn_ctx_t *c) {
  return rd16(m, c->a[6] - TOP) <= MIDDLE || rd16(m, c->a[6] - BOTTOM) >= MIDDLE;
}

}  // namespace

int Kr_0056AA(q7mem_t *board, tvn_ctx_t *ctx) {
  wr8(board, FADE_HOLD, 0xFF);
  const uint32_t column = flipped(board) ? FADE_COLUMN_FLIPPED : FADE_COLUMN;
  ctx->a[0] = column;
  w(ctx->d[0]) = fade_word(board);
  for (uint32_t n = 0; n < VISIBLE_LINES; n++, ctx->a[0] += 2) wr16(board, ctx->a[0], uint16_t(ctx->d[0]));
  w(ctx->d[7]) = 0xFFFF;

  ctx->a[0] = FILLED_COLUMN;
  w(ctx->d[0]) = FILL_BASE;
  b(ctx->d[6]) = FILL_FLAGS;
  call(board, ctx, FILL_RETURN, sKr_009D88);

  link(board, ctx, 6, FRAME_SIZE);
  wr32(board, ctx->a[6] - TOP, TOP_START);
  wr32(board, ctx->a[6] - BOTTOM, BOTTOM_START);
  ctx->a[4] = column;
  do {
    bool here = false;
    KR_TRY(task::wait(board, ctx, 1, RESUME, here));
    if (!here) return 0;  // the interpreter resumes this task later
    fill_band(board, ctx);
    KR_TRY(grade_edges(board, ctx));
    ease(board, ctx->a[6] - TOP, TOP_END);
    ease(board, ctx->a[6] - BOTTOM, BOTTOM_END);
  } while (still_opening(board, ctx));
  unlk(board, ctx, 6);
  ctx->pc = pop32(board, ctx);  // back in the resumed task's caller
  return 0;
}
