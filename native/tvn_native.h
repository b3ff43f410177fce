// The contract between a native routine and the layer around it: the 68k
// register context, the board handle, the routine type and the table of
// hookable routines.
#pragma once

#include <cstdint>

// The 68k registers of a native call. a[7] is the active stack pointer.
struct tvn_ctx_t {
  uint32_t d[8];
  uint32_t a[8];
  uint32_t pc;
  uint16_t sr;  // C bit 0, V 1, Z 2, N 3, X 4; interrupt mask bits 8-10
};

// The board handle every routine passes on unchanged. Only slot 2 (a dummy
// shared RAM) and slot 6 (a dummy EEPROM, whose presence tells EEPROM code to
// advance the busy time) are set.
struct q7mem_t {
  void *slot[8];
};

// Result 0: completed. Result -1: gave up; the interpreter runs the routine.
using tvn_native_fn = int (*)(q7mem_t *board, tvn_ctx_t *ctx);

// Register numbers of verify_mask: D0-D7, A0-A7, PC, SR.
inline constexpr int TVN_VERIFY_REGS = 18;

struct tvn_native_entry_t {
  uint32_t addr;        // 68k entry address
  uint8_t no_sp_check;  // verification finishes at the finish address whatever A7 is
  tvn_native_fn fn;     // the wrapper rts_Kr_XXXXXX
  const char *name;     // "Kr 0x" and the six digits of addr
  uint32_t verify_mask[TVN_VERIFY_REGS];
};

// Sorted by addr, unique, even, below 0x200000. Every loop over the table
// runs to tvn_native_count.
extern const tvn_native_entry_t tvn_native_table[];
extern const uint32_t tvn_native_count;

// The wrapper of a hookable routine: a completed routine that returned (pc
// as it found it) with A7 where it found it had its return address popped by
// the caller's RTS, so do it here. One that left for other code (pc changed)
// keeps A7 as it left it: a jump out leaves the return address on the stack,
// where the interpreted code it went to finds it.
inline int tvn_native_wrap(tvn_native_fn routine, q7mem_t *board, tvn_ctx_t *ctx) {
  uint32_t s = ctx->a[7], entry = ctx->pc;
  int rc = routine(board, ctx);
  if (rc >= 0 && ctx->a[7] == s && ctx->pc == entry) ctx->a[7] = s + 4;
  return rc;
}
