// The side fighter's brake: a fast turn toward the course while both
// velocities ease toward the speed; once the heading is there it takes its
// side speed and starts the approach, unless a lock or its height on the
// screen sends it on to the weave, which the interpreter sets up.
#include "game/enemies1/kr_fighter_ticks.h"
#include "native/kr_routines.h"

using namespace kr::side_fighter;

namespace {

// The tick of this state, which leaves the screen edge to the interpreter.
int a1_tick409BA(q7mem_t *m, tvn_ctx_t *c) { return tick_0409BA<at_edge::give_up>(m, c); }

}  // namespace

int Kr_040176(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const uint8_t course = uint8_t(rd16(board, rec + COURSE) >> 8);
  KR_TRY(turn(board, ctx, course, 1024));
  const uint8_t h = heading_byte(board, rec);
  if (h != course) {
    const uint16_t speed = rd16(board, rec + SPEED_WORD);
    // The y target follows the course, not the heading.
    ease(board, rec, VEL_X, along(kr::angles::cosine(board, h), speed), 7);
    ease(board, rec, VEL_Y, along(kr::angles::sine(board, course), speed), 7);
  } else {
    set_state(board, rec, APPROACH);
    wr32(board, rec + VEL_X, rd32(board, rec + SIDE_SPEED));
    wr32(board, rec + SPEED, rd32(board, rec + BASE_SPEED));
    if (rd8(board, rec + ALERT) != 0) return -1;
    if (int16_t(rd16(board, rec + SCREEN_Y)) >= LOW_ON_SCREEN) return -1;
    ease(board, rec, VEL_Y, field(board, rec, SPEED), 5);
  }
  move(board, rec);
  KR_TRY(a1_tick409BA(board, ctx));
  return kr::rts(ctx);
}
