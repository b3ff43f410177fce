// Coins: the coin sounds still owed, one every 5 frames. The sound goes
// through the play path with only the voice start carried; once the game
// has started up, and not while the sound board restarts.
#include "game/system/kr_sound.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint32_t COIN_SOUND_COUNT = 0x4022A0;
constexpr uint32_t COIN_SOUND_TIMER = 0x4022A1;
constexpr uint32_t STARTUP_DONE = 0x40000E;
constexpr uint8_t FRAMES_APART = 4;
constexpr uint16_t COIN_SOUND = 3;
constexpr uint32_t PLAY_RETURN = 0x003C24;

}  // namespace

int Kr_003BF6(q7mem_t *board, tvn_ctx_t *ctx) {
  uint8_t count = rd8(board, COIN_SOUND_COUNT);
  if (count == 0) return rts(ctx);
  uint8_t timer = rd8(board, COIN_SOUND_TIMER);
  if (timer == 0) {
    wr8(board, COIN_SOUND_TIMER, FRAMES_APART);
    return rts(ctx);
  }
  wr8(board, COIN_SOUND_TIMER, --timer);
  if (timer != 0) return rts(ctx);
  wr8(board, COIN_SOUND_COUNT, uint8_t(count - 1));
  if ((rd8(board, STARTUP_DONE) & 0x80) && !(rd8(board, sound::RESTART) & 0x80)) {
    push16(board, ctx, COIN_SOUND);
    KR_TRY(call(board, ctx, PLAY_RETURN, sound::play<sound::VOICE_START>));
    ctx->a[7] += 2;
  }
  return rts(ctx);
}
