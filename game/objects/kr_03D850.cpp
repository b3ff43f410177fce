// A closing text banner's step: queues its closing drawing.
#include "game/objects/kr_banner.h"

int Kr_03D850(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::banner;
  return queue(board, ctx, CLOSING_DRAW, CLOSING_QUEUE_RETURN);
}
