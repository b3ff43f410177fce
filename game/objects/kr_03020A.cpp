// The release of the fire button: the locked lasers are told to leave,
// or, with no lock made during the press, one free shot is fired.
#include "game/objects/kr_laser_record.h"
#include "game/objects/kr_player_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

constexpr uint32_t RANDOM_WORD = 0x4000F7;
constexpr uint32_t RELEASE_RANDOM = 150;

}  // namespace

int Kr_03020A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  const uint32_t rec = ctx->a[4];
  wr8(board, rec + player::FIRE_FLAG, 0);
  if (uint8_t(ctx->d[6]) != 0 && rd8(board, rec + player::NO_LOCK) == 0 && !(ctx->d[7] & 0x20)) {
    wr8(board, rec + player::FIRE_FLAG, 0xFF);
    if (rd16(board, rec + player::LOCK_COUNT) == 0) KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_03024E));
    wr16(board, rec + player::LAST_LOCK_COUNT, rd16(board, rec + player::LOCK_COUNT));
    wr16(board, rec + player::LOCK_COUNT, 0);
    wr16(board, rec + RELEASE_RANDOM, rd16(board, RANDOM_WORD));
  }
  return rts(ctx);
}
