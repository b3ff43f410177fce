// The ordinary item, each frame: it steers toward its player for a while,
// floats up from below the player plane, spins and bounces off the screen's
// edges until it is collected (by the game's own code) or leaves.
#include "game/objects/kr_item_frame.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::items;

constexpr int32_t EDGE_X = 75, EDGE_Y = 123;
constexpr int16_t FIRST_BOUNCE = 89;  // the timer on the frame after the launch

// A velocity that runs into an edge: reversed and quartered on the first
// frame, damped by an eighth later.
int32_t bounce(int32_t v, int16_t timer) { return timer == FIRST_BOUNCE ? (-v) >> 2 : v - (v >> 3); }

int32_t toward(int32_t v, int32_t target) { return v + ((target - v) >> 6); }

}  // namespace

int Kr_027E88(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  const uint32_t s = ctx->a[4];
  if (field(board, s, POS_Z) == 0) {
    bool touch;
    KR_TRY(touched(board, ctx, s, touch));
    if (touch) return -1;
  }
  const int16_t t = int16_t(rd16(board, s + TIMER));
  if (t >= 0) {
    wr16(board, s + TIMER, uint16_t(t - 1));
    if ((t & 7) == 1) KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_02808E));
  }
  set_field(board, s, VEL_X, toward(field(board, s, VEL_X), field(board, s, TARGET_VX)));
  set_field(board, s, VEL_Y, toward(field(board, s, VEL_Y), field(board, s, TARGET_VY)));
  move(board, s);
  set_field(board, s, SPIN, int32_t(spin(board, s) & 0x7FFFF));

  const uint32_t definition = rd32(board, s + DEFINITION);
  const uint16_t frame = rd16(board, s + SPIN);
  if (rd16(board, kr::FRAME_PARITY) == 0)
    KR_TRY((draw_ground<draw::ZOOMED_FRAME>(board, ctx, s, definition, frame)));
  if (sink(board, s)) {
    draw_in_depth<draw::ZOOMED_FRAME>(board, ctx, s, definition, frame);
  } else {
    draw_flat<draw::ONE_FRAME>(board, ctx, s, definition, frame);
    if (markers_shown(board)) KR_TRY(draw_marker(board, ctx));
  }
  if (!on_screen(ctx)) {
    free_slot(board, s);
    return rts(ctx);
  }

  if (field(board, s, POS_Z) != 0 || t >= 0) {
    const int16_t timer = int16_t(rd16(board, s + TIMER));
    const int32_t sx = (field(board, s, POS_X) - int32_t(rd32(board, camera::X))) >> 8;
    const int32_t sy = field(board, s, POS_Y) >> 8;
    const int32_t vx = field(board, s, VEL_X), vy = field(board, s, VEL_Y);
    if ((sx > EDGE_X && vx >= 0) || (sx < -EDGE_X && vx < 0)) set_field(board, s, VEL_X, bounce(vx, timer));
    if ((sy > EDGE_Y && vy >= 0) || (sy < -EDGE_Y && vy < 0)) set_field(board, s, VEL_Y, bounce(vy, timer));
  }
  return rts(ctx);
}
