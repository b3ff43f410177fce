// Flat list F: a group entry, the record A4 drawn by its group routine A0
// (enemy bullets, trail puffs).
#include "game/backgrounds/kr_flat_list.h"
#include "native/kr_routines.h"

int Kr_02947A(q7mem_t *board, tvn_ctx_t *ctx) { return kr::flat::emit_group<kr::flat::F>(board, ctx); }
