// The hatch update, once a frame for each of the eight hatches: the turn
// to the next side, the shots and contact on the side turned out, the
// side's destruction (score, wreck, new frame list), the drawing and the
// hatch's shot. The shots themselves are left to the interpreter.
#include "game/backgrounds/kr_camera.h"
#include "game/enemies2/kr_hatch_carrier.h"
#include "game/objects/kr_sequences.h"

namespace {

using namespace kr;
using namespace kr::hatch_carrier;

constexpr uint32_t RET_BOX = 0x06125A, RET_SHOT_TEST = 0x02567A, RET_SCORE = 0x06128C;
constexpr uint32_t RET_WRECK = 0x061294, RET_SPAWN = 0x0619CA, RET_FRAME_LIST = 0x061298;
constexpr uint32_t RET_DRAW = 0x0612BE, RET_FLAT = 0x06132A, RET_SHOT = 0x061332, RET_DEPTH = 0x061348;
constexpr uint32_t RET_ANCHORED = 0x061370;
constexpr uint32_t SIDE_POINTS = 0x1000;  // 1000 in BCD
constexpr int32_t BOX_HALF_W = 1024, BOX_HALF_H = 1536;
constexpr uint16_t NO_SHOT = 204, SHOT_IF_FAR = 70;
constexpr int16_t NEAR_CAMERA = 108;

uint32_t pos(q7mem_t *m, const tvn_ctx_t *c, uint32_t off) { return rd32(m, c->a[4] + off); }

// A1 at the hit points of the side turned out, D2 = its offset.
int16_t outward_hp(q7mem_t *m, tvn_ctx_t *c) {
  c->d[2] = 2u * (rd16(m, c->a[2] + H_SIDE) & 3);
  c->a[1] = c->a[2] + H_SIDE_HP + c->d[2];
  return int16_t(rd16(m, c->a[1]));
}

// The shot test of the hatch's box, then, when no shot hit, the contact
// test on the same box; D1.w the damage.
int test_box(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t h = c->a[2];
  const uint16_t n = rd16(m, h + H_NUMBER);
  w(c->d[6]) = n;
  c->d[0] = sx16(rd16(m, HATCH_X + 2 * sx16(n)));
  w(c->d[0]) = uint16_t(c->d[0] << 8);
  const uint32_t x = pos(m, c, POS_X) + c->d[0];
  wr32(m, c->a[4] + SCRATCH_X, x);
  c->d[2] = x - BOX_HALF_W;
  c->d[3] = x + BOX_HALF_W;
  c->d[0] = sx16(rd16(m, HATCH_Y + 2 * sx16(n)));
  w(c->d[0]) = uint16_t(c->d[0] << 8);
  const uint32_t y = pos(m, c, POS_Y) + pos(m, c, HATCH_Y_OFFSET) + c->d[0];
  wr32(m, c->a[4] + SCRATCH_Y, y);
  c->d[4] = y - BOX_HALF_H;
  c->d[5] = y + BOX_HALF_H;
  movem_push<4>(m, c, 7, D(6) | D(7) | A(2));
  // The box step: the contact test is its tail only when no shot hit.
  push32(m, c, RET_BOX);
  KR_TRY(call(m, c, RET_SHOT_TEST, Kr_0256AA));
  if (uint16_t(c->d[1]) == 0)
    KR_TRY(Kr_025930(m, c));
  else
    rts(c);
  movem_pop<4>(m, c, 7, D(6) | D(7) | A(2));
  return 0;
}

// The wreck of a destroyed side: a type-11 object that follows the carrier.
void spawn_wreck(q7mem_t *m, tvn_ctx_t *c) {
  push32(m, c, RET_WRECK);
  w(c->d[0]) = uint16_t((rd16(m, c->a[2] + H_NUMBER) * 8) & 0x38);
  const uint32_t row = WRECKS + uint16_t(c->d[0]);
  c->a[0] = rd32(m, row);
  c->d[0] = rd32(m, row + 4);
  movem_push<4>(m, c, 7, D(3) | D(4) | D(5) | D(6) | D(7) | A(1));
  push32(m, c, RET_SPAWN);
  sequence::start_sequence(m, c);
  c->a[7] += 4;
  movem_pop<4>(m, c, 7, D(3) | D(4) | D(5) | D(6) | D(7) | A(1));
  c->a[7] += 4;
}

// The frame list for the sides now destroyed, turned to the side outward.
void choose_frame_list(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t h = c->a[2];
  push32(m, c, RET_FRAME_LIST);
  c->d[4] = 0;
  c->d[2] = 0;
  c->d[3] = 3;
  w(c->d[5]) = rd16(m, h + H_SIDE);
  for (int i = 0; i < 4; i++) {
    if (int16_t(rd16(m, h + H_SIDE_HP + 2 * (uint16_t(c->d[5]) & 3))) < 0) c->d[4] |= 1u << (c->d[2] & 7);
    w(c->d[5]) = uint16_t((c->d[5] + 1) & 3);
    w(c->d[2]) = uint16_t(c->d[2] + 1);
  }
  w(c->d[3]) = 0xFFFF;
  w(c->d[5]) = rd16(m, h + H_SIDE);
  const uint16_t s = uint16_t(c->d[5]);
  const uint32_t r = s >= 1 && s <= 3 ? 4u - s : 0u;
  c->d[2] = 8 * r;
  const uint8_t bits = uint8_t(c->d[4]);
  if (bits > 15 || !(bits & 1))
    for (uint32_t side = 0; side < 4; side++) wr16(m, h + H_SIDE_HP + 2 * side, 0xFFFF);
  const uint32_t list = bits <= 15 ? FRAME_LISTS[bits] : FRAME_LISTS[0];
  wr32(m, h + H_FRAME_LIST, list + 16 * r);
  c->a[7] += 4;
}

// The side turned out was destroyed: 1000 points, the wreck, the frame list.
int destroy_side(q7mem_t *m, tvn_ctx_t *c) {
  w(c->d[1]) = uint16_t(c->d[1] & 0xC000);
  c->d[0] = SIDE_POINTS;
  KR_TRY(call(m, c, RET_SCORE, Kr_001F24));
  wr16(m, KILL_TALLY, uint16_t(rd16(m, KILL_TALLY) + 2));
  spawn_wreck(m, c);
  choose_frame_list(m, c);
  return 0;
}

// The hatch's shot request: completes only where no shot is made.
int shot_step(q7mem_t *m, tvn_ctx_t *c) {
  if (rd16(m, ENEMY_SHOT_CANCEL) != 0) return 0;
  const uint32_t h = c->a[2];
  if (rd8(m, h + H_SHOT + 1) & 0x80) {
    wr16(m, h + H_SHOT, 0);
    return 0;
  }
  if (turning(int16_t(rd16(m, h + H_TIMER)))) return 0;
  w(c->d[0]) = uint16_t(rd16(m, h + H_SHOT) & 3);
  w(c->d[0]) = rd16(m, SHOT_KINDS + 2 * uint16_t(c->d[0]));
  const uint16_t kind = uint16_t(c->d[0]);
  if (kind == NO_SHOT) return 0;
  if (kind != SHOT_IF_FAR) return -1;
  wr16(m, h + H_SHOT, 0);
  const uint32_t dx = pos(m, c, SCRATCH_X) - rd32(m, camera::X);
  c->d[0] = uint32_t(int32_t(dx) >> 8);
  if (dx & 0x800000) w(c->d[0]) = uint16_t(-uint16_t(c->d[0]));
  if (int16_t(c->d[0]) <= NEAR_CAMERA) return 0;
  return -1;
}

// The drawing of one hatch, and its shot while it is armed on the plane.
int draw_hatch(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4], h = c->a[2];
  push32(m, c, RET_DRAW);
  wr32(m, rec + SCRATCH_ATTR, c->d[3]);
  w(c->d[2]) = uint16_t(8 * rd16(m, h + H_SIDE) + rd16(m, h + H_OPEN_STEP));
  w(c->d[5]) = rd16(m, rd32(m, h + H_FRAME_LIST) + 2 * sx16(c->d[2]));
  wr16(m, rec + SCRATCH_FRAME, uint16_t(c->d[5]));
  const uint16_t n = rd16(m, h + H_NUMBER);
  w(c->d[6]) = n;
  c->d[0] = sx16(rd16(m, HATCH_X + 2 * sx16(n))) << 8;
  c->d[1] = sx16(rd16(m, HATCH_Y + 2 * sx16(n))) << 8;
  c->d[0] += pos(m, c, POS_X);
  c->d[1] += pos(m, c, POS_Y) + pos(m, c, HATCH_Y_OFFSET);
  wr32(m, rec + SCRATCH_X, c->d[0]);
  wr32(m, rec + SCRATCH_Y, c->d[1]);
  c->a[0] = HATCH_SPRITES;
  if (rd8(m, rec + HATCH_ARMED) != 0 && pos(m, c, POS_Z) == 0) {
    KR_TRY(call_keeping_d7_a1_a2(m, c, RET_FLAT, Kr_02DD84));
    push32(m, c, RET_SHOT);
    KR_TRY(shot_step(m, c));
    c->a[7] += 4;
  } else {
    c->d[2] = pos(m, c, POS_Z) + 256;
    KR_TRY(call_keeping_d7_a1_a2(m, c, RET_DEPTH, Kr_029B76));
  }
  c->d[0] = pos(m, c, SCRATCH_X);
  c->d[1] = pos(m, c, SCRATCH_Y);
  c->d[2] = pos(m, c, POS_Z);
  c->d[3] = pos(m, c, SCRATCH_ATTR);
  w(c->d[5]) = rd16(m, rec + SCRATCH_FRAME);
  c->a[0] = HATCH_SPRITES;
  KR_TRY(call_keeping_d7_a1_a2(m, c, RET_ANCHORED, Kr_02BC2C));
  c->a[7] += 4;
  return 0;
}

int update_hatch(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4], h = c->a[2];
  if (rd8(m, h + H_GONE) != 0) return 0;
  if (rd8(m, rec + HATCH_ARMED) != 0) {
    const int16_t t = int16_t(rd16(m, h + H_TIMER));
    if (t == TURN_START) {
      wr16(m, h + H_SIDE, uint16_t((rd16(m, h + H_SIDE) + 1) & 3));
      wr16(m, h + H_OPEN_STEP, 0);
      wr16(m, h + H_WORD2, 0);
    }
    if (turning(t)) {
      w(c->d[0]) = uint16_t(t - TURN_END);
      c->d[1] = uint16_t(35 - uint16_t(c->d[0]));
      if (c->d[1] > 4)
        divu_w(c, c->d[1], 5);
      else
        c->d[1] = 0;
      wr16(m, h + H_OPEN_STEP, uint16_t(c->d[1] & 0x3FFF));
    } else if (outward_hp(m, c) >= 0 && pos(m, c, POS_Z) == 0) {
      KR_TRY(test_box(m, c));
      w(c->d[0]) = uint16_t(c->d[1] & 0x3FFF);
      const uint16_t damage = uint16_t(c->d[0]);
      if (damage != 0) {
        c->a[1] = h + H_SIDE_HP + 2 * (rd16(m, h + H_SIDE) & 3);
        for (;;) {
          const uint16_t hp = uint16_t(rd16(m, c->a[1]) - damage);
          wr16(m, c->a[1], hp);
          if (int16_t(hp) < 0) {
            KR_TRY(destroy_side(m, c));
            break;
          }
          if (int16_t(rd16(m, h + H_FLASH)) < 0) {
            wr16(m, h + H_FLASH, 1);
            break;
          }
        }
      }
    }
  }
  w(c->d[3]) = rd16(m, rec + SPRITE_ATTR);
  const int16_t flash = int16_t(rd16(m, h + H_FLASH));
  if (flash >= 0) {
    w(c->d[0]) = uint16_t(flash - 1);
    wr16(m, h + H_FLASH, uint16_t(c->d[0]));
    if (int16_t(c->d[0]) >= 0) w(c->d[3]) = 2;
  } else {
    w(c->d[0]) = uint16_t(flash);
  }
  return draw_hatch(m, c);
}

}  // namespace

int Kr_061174(q7mem_t *board, tvn_ctx_t *ctx) {
  ctx->d[6] = 0;
  ctx->d[7] = 7;
  for (unsigned k = 0; k < HATCH_RECORDS; k++) {
    ctx->a[2] = hatch(ctx, k);
    KR_TRY(update_hatch(board, ctx));
    w(ctx->d[7]) = uint16_t(ctx->d[7] - 1);
  }
  return rts(ctx);
}
