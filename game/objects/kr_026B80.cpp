// Player 2's laser power-up.
#include "game/objects/kr_laser_power_up.h"
#include "native/kr_routines.h"

// Hands the shared power-up the second record, whatever A4 holds.
int Kr_026B80(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::levels::laser_power_up(board, ctx, kr::player::RECORD[1]);
}
