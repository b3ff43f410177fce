// Random numbers: the one generator of the game, state at rng_state.
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {
constexpr uint32_t ror7(uint32_t v) { return v >> 7 | v << 25; }
}  // namespace

int Kr_002946(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  uint32_t v = rd32(board, RNG_STATE);
  divu_w(ctx, v, 4951);  // a quotient beyond 16 bits leaves v as it is
  v = ror7(v);
  v = add<32>(ctx, v * 13689u, 1374390569u);
  v = ror7(v);
  ctx->d[0] = v;
  wr32(board, RNG_STATE, v);
  cc_logic<32>(ctx, v);
  return rts(ctx);
}
