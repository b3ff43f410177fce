// Floor program: the line effect selectors of the three playfields.
#include <initializer_list>

#include "game/backgrounds/kr_floor.h"

int Kr_01423E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  for (uint32_t at : {lines::FLAGS_4, lines::FLAGS_6, lines::FLAGS_8}) wr8(board, at, 11);
  floor::next(board, ctx, 0x014258);
  return rts(ctx);
}
