// Where an along-scroll layer parks at the end of its layout: nothing to do.
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_0199B8(q7mem_t *, tvn_ctx_t *ctx) { return kr::rts(ctx); }
