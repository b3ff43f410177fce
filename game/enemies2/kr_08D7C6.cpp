// The arm-carrying enemy's phase counter and the arm's unfold, which ends
// in the final pose held from then on.
#include "game/enemies2/kr_arm_carrier.h"
#include "native/kr_routines.h"

// Runs two independent counters on each call: the phase, up to 3, and the unfold, up to 90. Each
// sets its own two bits in ARM_READY when finished, so the low four bits read 0x000F once both are
// done.
int Kr_08D7C6(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::arm_carrier;
  const uint32_t rec = ctx->a[4];
  const uint16_t phase = rd16(board, rec + ARM_PHASE);
  if (phase == 3) {
    wr16(board, rec + ARM_READY, rd16(board, rec + ARM_READY) | 0x000C);
  } else {
    uint16_t timer = rd16(board, rec + ARM_PHASE_TIMER);
    // The new duration loses one in the same call, so a duration of n lasts n calls. It must not
    // be 0, which would wrap to 0xFFFF.
    if (timer == 0) {
      const uint16_t next = uint16_t(phase + 1);
      wr16(board, rec + ARM_PHASE, next);
      kr::w(ctx->d[0]) = next;
      timer = rd16(board, PHASE_DURATIONS + 2u * next);
    }
    wr16(board, rec + ARM_PHASE_TIMER, uint16_t(timer - 1));
  }

  const uint16_t unfold = rd16(board, rec + UNFOLD_COUNT);
  if (unfold == 90) {
    // Fixed values replace the running sums, so rounding in the ninety steps does not reach the
    // final pose.
    wr16(board, rec + UPPER_ARM_AZIMUTH, 0x6000);
    wr16(board, rec + FOREARM_AZIMUTH, 0xB800);
    wr16(board, rec + UPPER_ARM_ELEVATION, 0x2800);
    wr16(board, rec + FOREARM_ELEVATION, 0x1000);
    wr32(board, rec + UPPER_ARM_LENGTH, 0x380000);
    wr32(board, rec + FOREARM_LENGTH, 0x380000);
    wr16(board, rec + ARM_READY, rd16(board, rec + ARM_READY) | 0x0003);
    // The word compared is the whole part of a 16.16 value and 0x4000 is a quarter, so going from
    // 0 to 3 takes twelve calls.
    if (rd16(board, rec + ARM_PROGRESS) != 3)
      wr32(board, rec + ARM_PROGRESS, rd32(board, rec + ARM_PROGRESS) + 0x4000);
    return kr::rts(ctx);
  }
  // Angles are 16-bit with a full turn at 65536, so wrapping past zero is harmless.
  wr16(board, rec + UPPER_ARM_AZIMUTH, uint16_t(rd16(board, rec + UPPER_ARM_AZIMUTH) - 273));
  wr16(board, rec + FOREARM_AZIMUTH, uint16_t(rd16(board, rec + FOREARM_AZIMUTH) - 22));
  wr16(board, rec + UPPER_ARM_ELEVATION, uint16_t(rd16(board, rec + UPPER_ARM_ELEVATION) + 113));
  wr16(board, rec + FOREARM_ELEVATION, uint16_t(rd16(board, rec + FOREARM_ELEVATION) + 45));
  wr32(board, rec + UPPER_ARM_LENGTH, rd32(board, rec + UPPER_ARM_LENGTH) + 29127);
  wr32(board, rec + FOREARM_LENGTH, rd32(board, rec + FOREARM_LENGTH) + 23301);
  wr16(board, rec + UNFOLD_COUNT, uint16_t(unfold + 1));
  return kr::rts(ctx);
}
