// The arm-carrying enemy's outer pods (type 105), one for each side that is
// not gone.
#include "game/enemies2/kr_arm_carrier_pods.h"
#include "native/kr_routines.h"

int Kr_09046C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::arm_carrier;
  static constexpr pod_row rows[] = {
      {POD_LINKS + 4, LEFT_LEVEL, -13440, -13440, 0xE02003, 0x0904A2},
      {POD_LINKS + 12, RIGHT_LEVEL, 13440, -13440, 0xA02001, 0x0904D6},
  };
  spawn_pods(board, ctx, rows);
  return kr::rts(ctx);
}
