// The end of a lock-on laser: back to the idle pool.
#include "game/objects/kr_laser_flight.h"

int Kr_0309AA(q7mem_t *board, tvn_ctx_t *ctx) { return kr::laser::end_laser(board, ctx); }
