// The arm-carrying enemy's inner pods (type 105), one for each side that is
// not gone.
#include "game/enemies2/kr_arm_carrier_pods.h"
#include "native/kr_routines.h"

int Kr_0903F8(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::arm_carrier;
  static constexpr pod_row rows[] = {
      {POD_LINKS, LEFT_LEVEL, -10240, -10240, 0xE02000, 0x09042E},
      {POD_LINKS + 8, RIGHT_LEVEL, 10240, -10240, 0xA02002, 0x090462},
  };
  spawn_pods(board, ctx, rows);
  return kr::rts(ctx);
}
