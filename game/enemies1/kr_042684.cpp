// The beam's frame: attached, it follows its parent and grows its tip by
// its velocity while the tip stays in bounds; released, it flies on and is
// removed, its sounds stopped, once outside. Then the length and the steps
// the point test walks.
#include "game/enemies1/kr_beam.h"
#include "game/objects/kr_angles.h"
#include "game/system/kr_sound.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::beam;

void follow_parent(q7mem_t *m, uint32_t rec) {
  const int32_t ax = children::parent_x(m, rec), ay = children::parent_y(m, rec);
  wr32(m, rec + ANCHOR_X, uint32_t(ax));
  wr32(m, rec + ANCHOR_Y, uint32_t(ay));
  wr32(m, rec + POS_X, uint32_t(ax) + rd32(m, rec + ANCHOR_OFFSET_X));
  wr32(m, rec + POS_Y, uint32_t(ay) + rd32(m, rec + ANCHOR_OFFSET_Y));
  if (rd16(m, rd32(m, rec + children::PARENT) + TYPE) == 0) wr16(m, rec + ATTACHED, 0);
}

void add_velocity(q7mem_t *m, uint32_t rec, uint32_t x_field, uint32_t y_field) {
  wr32(m, rec + x_field, rd32(m, rec + x_field) + rd32(m, rec + VEL_X));
  wr32(m, rec + y_field, rd32(m, rec + y_field) + rd32(m, rec + VEL_Y));
}

uint32_t tip_x(q7mem_t *m, uint32_t rec) { return rd32(m, rec + POS_X) + rd32(m, rec + REACH_X); }
uint32_t tip_y(q7mem_t *m, uint32_t rec) { return rd32(m, rec + POS_Y) + rd32(m, rec + REACH_Y); }

// Both sounds stopped, the second call on the code word the first left,
// carrying on from the ring index the first one stored. Whether both stop
// handlers are carried is known before the first packet.
int stop_sounds(q7mem_t *m, tvn_ctx_t *c) {
  if (!sound::stop_covered(m, STOPPED_FIRST) || !sound::stop_covered(m, STOPPED_SECOND)) return -1;
  uint16_t index = rd16(m, sound::RING_INDEX);
  push16(m, c, STOPPED_FIRST);
  push32(m, c, RETURN_UNREAD);
  KR_TRY(sound::sKr_0B57D2(m, c, index));
  wr16(m, c->a[7], STOPPED_SECOND);
  push32(m, c, RETURN_UNREAD);
  KR_TRY(sound::sKr_0B57D2(m, c, index));
  c->a[7] += 2;
  return 0;
}

// 16 x L = 152 q + r: q - 1 whole steps after the first point, and the
// rest r / 16 along the heading when it is not 0.
void steps(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  const uint16_t length = uint16_t(c->d[1]);
  wr16(m, rec + LENGTH, length);
  const int32_t n = 16 * int32_t(int16_t(length));
  const int32_t q = n / STEP_LENGTH, r = n - STEP_LENGTH * q;
  wr16(m, rec + STEPS, uint16_t(q - 1));
  wr32(m, rec + REST_X, 0);
  wr32(m, rec + REST_Y, 0);
  wr16(m, rec + HAS_REST, 0);
  const int16_t u = int16_t(int16_t(r) >> 4);
  if (u == 0) return;
  wr16(m, rec + HAS_REST, 1);
  const uint8_t h = rd8(m, rec + HEADING_BYTE);
  wr32(m, rec + REST_X, uint32_t((int32_t(u) * angles::cosine(m, h)) >> 6));
  wr32(m, rec + REST_Y, uint32_t((int32_t(u) * angles::sine(m, h)) >> 6));
}

}  // namespace

int Kr_042684(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  if (rd16(board, rec + ATTACHED) != 0) {
    if (rd8(board, rec + children::LONG_FORM)) follow_parent(board, rec);
    if (rd16(board, rec + HOLD) != 0) {
      if (!children::anyone_in_play(board)) wr16(board, rec + ATTACHED, 0);
      return rts(ctx);
    }
    if (within_bounds(board, int32_t(tip_x(board, rec)), int32_t(tip_y(board, rec))))
      add_velocity(board, rec, REACH_X, REACH_Y);
  } else {
    add_velocity(board, rec, POS_X, POS_Y);
    if (!within_bounds(board, int32_t(rd32(board, rec + POS_X)), int32_t(rd32(board, rec + POS_Y)))) {
      KR_TRY(stop_sounds(board, ctx));
      wr16(board, rec + TYPE, 0);
      return rts(ctx);
    }
  }
  ctx->d[0] = rd32(board, rec + POS_X);
  ctx->d[1] = rd32(board, rec + POS_Y);
  ctx->d[2] = tip_x(board, rec);
  ctx->d[3] = tip_y(board, rec);
  KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_00B7B6));
  steps(board, ctx, rec);
  return rts(ctx);
}
