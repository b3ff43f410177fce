// The boss's parts drawn: each as four links out from its base point, then
// pivot, tip and head; forming parts appear piece by piece, each new piece
// blinking. Parts with hit boxes and shards in flight are the interpreter's.
#include "game/enemies2/kr_rotor_drawing.h"

namespace {

using namespace kr;
using namespace kr::rotor_boss;

constexpr uint32_t LINK_RETURNS[4][2] = {{0x09959A, 0x0995A8}, {0x0995C4, 0x0995D2}, {0x0995EE, 0x0995FC}, {0x099618, 0x099626}};
constexpr uint32_t FORMING_LINK_RETURNS[4][2] = {{0x0998B0, 0x0998D2}, {0x0998FC, 0x09991E}, {0x099948, 0x09996A}, {0x099992, 0x0999B4}};
constexpr uint16_t FORMING_LINK_SHOWN[4] = {53, 50, 47, 44}, FORMING_LINK_BLINK[4] = {35, 32, 29, 26};

// An intact part.
int sub_099568(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4], p = c->a[3];
  const uint16_t attr = rd16(m, rec + object::SPRITE_ATTR);
  for (unsigned n = 1; n <= 4; n++) {
    link_position(m, c, n);
    KR_TRY(two_requests(m, c, Kr_02B28C, LINK_RETURNS[n - 1][0], Kr_029B76, LINK_RETURNS[n - 1][1], attr, -1));
  }
  const bool inert = rd16(m, rec + BODY_INERT) != 0;
  if (rd8(m, p + HEADLESS) == 0) {
    if (!inert) return -1;  // the head's hit box
    piece_position(m, c, HEAD_OFFSET);
    movem_push<4>(m, c, 7, D(0) | D(1));
    c->d[2] = 0;
    piece_frame(m, c, HEAD);
    c->a[0] = HEAD_SPRITE;
    const uint16_t colour = rd16(m, rec + PART_COLOUR);
    w(c->d[3]) = colour;
    movem_push<4>(m, c, 7, D(0) | D(1) | D(2));
    KR_TRY(call(m, c, 0x0996FA, Kr_02B310));
    movem_pop<4>(m, c, 7, D(0) | D(1) | D(2));
    w(c->d[3]) = colour;
    flash_colour(m, c, HEAD_FLASH);
    KR_TRY(call(m, c, 0x099716, Kr_02DB44));
    c->a[7] += 8;
  }
  if (!inert) return -1;  // the pivot's hit box

  const uint16_t colour = rd16(m, rec + PART_COLOUR);
  piece_position(m, c, PIVOT);
  movem_push<4>(m, c, 7, D(0) | D(1));
  c->d[2] = 0;
  piece_frame(m, c, ARM);
  c->a[0] = PIVOT_SPRITE;
  w(c->d[3]) = colour;
  movem_push<4>(m, c, 7, D(0) | D(1) | D(2));
  KR_TRY(call(m, c, 0x099812, Kr_02B28C));
  movem_pop<4>(m, c, 7, D(0) | D(1) | D(2));
  w(c->d[3]) = colour;
  flash_colour(m, c, PIVOT_FLASH);
  KR_TRY(call(m, c, 0x09982E, Kr_02DA84));
  c->a[7] += 8;

  piece_position(m, c, TIP);
  c->d[2] = 0;
  piece_frame(m, c, ARM);
  c->a[0] = TIP_SPRITE;
  KR_TRY(two_requests(m, c, Kr_02B310, 0x099864, Kr_02DB44, 0x099872, colour, -1));
  return rts(c);
}

// A forming part: the pieces its timer has reached, the newest blinking.
int forming_part(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4], p = c->a[3];
  const uint16_t t = rd16(m, p + FORM_TIMER);
  const bool odd = t & 1;
  auto blink = [&](int16_t from) { return int16_t(t) >= from && odd ? int32_t(FLASH_COLOUR) : -1; };
  const uint16_t attr = rd16(m, rec + object::SPRITE_ATTR), colour = rd16(m, rec + PART_COLOUR);
  for (unsigned n = 1; n <= 4; n++) {
    if (t > FORMING_LINK_SHOWN[n - 1]) break;
    link_position(m, c, n);
    KR_TRY(two_requests(m, c, Kr_02B28C, FORMING_LINK_RETURNS[n - 1][0], Kr_029B76, FORMING_LINK_RETURNS[n - 1][1], attr,
                        blink(int16_t(FORMING_LINK_BLINK[n - 1]))));
  }
  if (t <= 41) {
    piece_position(m, c, PIVOT);
    c->d[2] = 0;
    piece_frame(m, c, ARM);
    c->a[0] = PIVOT_SPRITE;
    KR_TRY(two_requests(m, c, Kr_02B28C, 0x0999F4, Kr_02DA84, 0x099A14, colour, blink(23)));
  }
  if (t <= 38) {
    piece_position(m, c, TIP);
    c->d[2] = 0;
    piece_frame(m, c, ARM);
    c->a[0] = TIP_SPRITE;
    KR_TRY(two_requests(m, c, Kr_02B310, 0x099A52, Kr_02DE44, 0x099A74, colour, blink(20)));
  }
  if (t <= 35) {
    piece_position(m, c, HEAD_OFFSET);
    c->d[2] = 0;
    piece_frame(m, c, HEAD);
    c->a[0] = HEAD_SPRITE;
    KR_TRY(two_requests(m, c, Kr_02B310, 0x099AB4, Kr_02DB44, 0x099AD4, colour, blink(17)));
  }
  return rts(c);
}

}  // namespace

int Kr_09947E(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  if (rd16(board, rec + PARTS_SHOWN) == 0) return rts(ctx);
  for (unsigned k = 0; k < COUNT; k++) {
    ctx->d[7] = k;
    ctx->a[3] = part_at(rec, k);
    set_part_base(board, rec, k);
    const uint16_t status = rd16(board, ctx->a[3] + PART_STATUS);
    if (status == 1)
      KR_TRY(call(board, ctx, 0x0994B2, forming_part));
    else if (status == 0)
      KR_TRY(call(board, ctx, 0x0994BC, sub_099568));
  }
  for (unsigned k = 0; k < COUNT; k++) {
    ctx->d[7] = k;
    ctx->a[3] = shard_at(rec, k);
    set_part_base(board, rec, k);
    const uint8_t state = rd8(board, ctx->a[3] + SHARD_STATE);
    if (state >= THROWN && state <= SPENT) return -1;  // shard handling is the interpreter's
  }
  return rts(ctx);
}
