// Stop everything the game started: every recorded channel released and
// forgotten, then a stop for every busy voice, which stays marked busy so
// that its next start stops it first. One index store for all of it.
#include "game/system/kr_sound.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint16_t SAVED = D(0) | D(1) | D(2) | D(3) | D(4) | A(0) | A(1) | A(2);

}  // namespace

int Kr_0B5890(q7mem_t *board, tvn_ctx_t *ctx) {
  movem_push<4>(board, ctx, 7, SAVED);
  sound::start_at(ctx, rd16(board, sound::RING_INDEX));
  for (uint32_t channel = 0; channel < sound::CHANNELS; channel++) {
    uint32_t flag = sound::CHANNEL_FLAGS + channel;
    if (uint8_t recorded = rd8(board, flag)) {
      wr8(board, flag, 0);
      sound::release_channel(board, ctx, recorded);
    }
  }
  for (uint8_t group = 1; group <= sound::GROUPS; group++)
    for (uint8_t voice = 1; voice <= sound::VOICES; voice++)
      if (uint8_t value = rd8(board, sound::voice_busy(group, voice)))
        sound::send(board, ctx, {sound::VOICE_STOP, group, voice, value});
  wr16(board, sound::RING_INDEX, uint16_t(ctx->d[1] << 1));
  movem_pop<4>(board, ctx, 7, SAVED);
  return rts(ctx);
}
