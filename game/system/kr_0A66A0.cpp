// The presentation screen's particles: every live record drawn zoomed by
// its age, the first 128 into one flat list and the rest into another.
#include "game/system/kr_presentation.h"
#include "native/kr_routines.h"

int Kr_0A66A0(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::presentation;
  constexpr uint16_t PARTICLE_COLOUR = 0x122;
  constexpr tvn_native_fn FIRST_LIST =
      flat::emit_flat<flat::G, draw::TABLE_ZOOMED_FRAME, flat::zoom::caller, flat::refused::keep_a1>;
  movem_push<4>(board, ctx, 7, DRAW_SAVES);
  ctx->a[3] = PARTICLES;
  for (uint32_t n = 0; n < ALL_PARTICLES; n++) {
    const uint32_t r = particle(n);
    const uint16_t age = rd16(board, r + P_AGE);
    if (age == FREE_PARTICLE) continue;
    ctx->d[0] = rd32(board, r + P_X);
    ctx->d[1] = rd32(board, r + P_Y);
    w(ctx->d[4]) = age;
    w(ctx->d[5]) = rd16(board, r + P_FRAME);
    ctx->a[0] = rd32(board, r + P_DEFINITION);
    w(ctx->d[3]) = PARTICLE_COLOUR;
    KR_TRY(call(board, ctx, RETURN_UNREAD, n < FIRST_LIST_PARTICLES ? FIRST_LIST : Kr_02DE84));
  }
  movem_pop<4>(board, ctx, 7, DRAW_SAVES);
  return rts(ctx);
}
