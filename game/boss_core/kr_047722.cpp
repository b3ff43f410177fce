// The right arm set up: present, full hit points, following the body.
#include "game/boss_core/kr_boss_arms.h"

int Kr_047722(q7mem_t *board, tvn_ctx_t *ctx) { return kr::arms::set_up<kr::arms::RIGHT>(board, ctx); }
