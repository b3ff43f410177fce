// The rotation terms of the two view angles: sine and cosine, doubled, of
// the first angle, of its negation and of the second angle.
#include "game/backgrounds/kr_camera.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::camera;

struct trig_pair {
  uint32_t sine, cosine;
  uint32_t returns[4];  // sine, its doubling, cosine, its doubling
};

// One sine/cosine pair of the angle in D7.w.
int compute_trig_pair(q7mem_t *m, tvn_ctx_t *c, const trig_pair &p) {
  const struct {
    tvn_native_fn fn;
    uint32_t to;
  } terms[] = {{Kr_00A3F6, p.sine}, {Kr_00A454, p.cosine}};
  for (int k = 0; k < 2; k++) {
    w(c->d[0]) = uint16_t(c->d[7]);
    KR_TRY(call(m, c, p.returns[2 * k], terms[k].fn));
    KR_TRY(call(m, c, p.returns[2 * k + 1], Kr_02E438));
    wr16(m, terms[k].to, uint16_t(c->d[0]));
  }
  return 0;
}

constexpr trig_pair FIRST = {SIN_A1, COS_A1, {0x02E3D0, 0x02E3D4, 0x02E3E0, 0x02E3E4}};
constexpr trig_pair NEGATED = {S1, C1, {0x02E3FA, 0x02E3FE, 0x02E40A, 0x02E40E}};
constexpr trig_pair SECOND = {S2, C2, {0x02E41E, 0x02E422, 0x02E42E, 0x02E432}};

}  // namespace

int Kr_02E3AC(q7mem_t *board, tvn_ctx_t *ctx) {
  w(ctx->d[2]) = 1023;
  w(ctx->d[0]) = uint16_t(rd16(board, ANGLE1) & 1023);
  wr16(board, ANGLE1, uint16_t(ctx->d[0]));
  w(ctx->d[1]) = uint16_t(rd16(board, ANGLE2) & 1023);
  wr16(board, ANGLE2, uint16_t(ctx->d[1]));
  uint16_t a1 = uint16_t(ctx->d[0]), a2 = uint16_t(ctx->d[1]);
  w(ctx->d[7]) = a1;
  KR_TRY(compute_trig_pair(board, ctx, FIRST));
  w(ctx->d[7]) = uint16_t(-a1 & 1023);
  KR_TRY(compute_trig_pair(board, ctx, NEGATED));
  w(ctx->d[7]) = a2;
  KR_TRY(compute_trig_pair(board, ctx, SECOND));
  return rts(ctx);
}
