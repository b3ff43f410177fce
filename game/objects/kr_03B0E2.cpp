// The large explosion's first frame: its sound, flattened onto the player
// plane, one large debris piece when the shared timer runs out, then the
// damped flat effect of its smoke.
#include "game/objects/kr_explosions.h"
#include "game/objects/kr_script_effects.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint32_t SCRIPT = 0x3B9B8, SET = 0xC4CCC;

}  // namespace

int Kr_03B0E2(q7mem_t *board, tvn_ctx_t *ctx) {
  KR_TRY(explosions::request_sound<sound::VOICE_START>(board, ctx, 0x3B0EC));
  const uint32_t rec = ctx->a[4];
  wr32(board, rec + object::POS_Z, 0);
  wr32(board, rec + object::VEL_Z, 0);
  if (explosions::debris_due(board, 1)) {
    explosions::roll(board, ctx);
    ctx->d[4] = (ctx->d[4] & 0xFF) << 24;
    KR_TRY(call(board, ctx, 0x3B124, Kr_03B0A4));
  }
  wr32(board, rec + effects::FRAME_SCRIPT, SCRIPT);
  wr32(board, rec + effects::FRAME_SET, SET);
  return Kr_03B450(board, ctx);
}
