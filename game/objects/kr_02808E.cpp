// Target choice of an ordinary item: it steers toward the player it follows,
// aimed at a point held inside the screen's middle, at a fixed speed.
#include "game/backgrounds/kr_camera.h"
#include "game/objects/kr_angles.h"
#include "game/objects/kr_item_slots.h"
#include "game/objects/kr_nearer_player.h"
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

int32_t clamp(int32_t v, int32_t limit) { return v < -limit ? -limit : v > limit ? limit : v; }

// The target speed along one axis from its table word t.
uint32_t target_speed(int16_t t) { return uint32_t((int32_t(t) >> 5) - (int32_t(t) >> 7)); }

}  // namespace

int Kr_02808E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::items;
  const uint32_t s = ctx->a[4];
  const uint8_t targetable = rd8(board, kr::PLAYERS_TARGETABLE);
  uint32_t player = target::PLAYER_1;
  if (targetable & 2) {
    player = target::PLAYER_2;
    if (targetable & 1) {
      ctx->d[0] = rd32(board, s + POS_X);
      ctx->d[1] = rd32(board, s + POS_Y);
      KR_TRY(target::nearer_in_world(board, ctx, RETURN_UNREAD, RETURN_UNREAD));
      player = ctx->a[1];
    }
  }
  const uint32_t cx = rd32(board, camera::X);
  ctx->d[2] = cx + uint32_t(clamp(int32_t(rd32(board, player + object::POS_X) - cx), 0x3000));
  ctx->d[3] = uint32_t(clamp(int32_t(rd32(board, player + object::POS_Y)), 0x6000));
  ctx->d[0] = rd32(board, s + POS_X);
  ctx->d[1] = rd32(board, s + POS_Y);
  KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_00AFA4));
  const uint8_t a = uint8_t(ctx->d[0]);
  wr32(board, s + TARGET_VX, target_speed(angles::cosine(board, a)));
  wr32(board, s + TARGET_VY, target_speed(angles::sine(board, a)));
  w(ctx->d[2]) = a;
  return rts(ctx);
}
