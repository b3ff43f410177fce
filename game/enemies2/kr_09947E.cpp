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

// A piece and its two requests.
struct piece {
  uint32_t offset, angle, sprite;
  tvn_native_fn first;
  uint32_t ret1;
  tvn_native_fn second;
  uint32_t ret2;
};

// The pivot, tip and head of a forming part: shown from a timer value down,
// blinking from another up.
struct forming_piece {
  uint16_t shown;
  int16_t blink;
  piece what;
};
const forming_piece FORMING_PIECES[] = {
    {41, 23, {PIVOT, ARM, PIVOT_SPRITE, Kr_02B28C, 0x0999F4, Kr_02DA84, 0x099A14}},
    {38, 20, {TIP, ARM, TIP_SPRITE, Kr_02B310, 0x099A52, Kr_02DE44, 0x099A74}},
    {35, 17, {HEAD_OFFSET, HEAD, HEAD_SPRITE, Kr_02B310, 0x099AB4, Kr_02DB44, 0x099AD4}},
};

// A piece with a hit flash: its position kept on the stack over both
// requests, colour 2 for the second while the flash lasts.
int flashing_piece(q7mem_t *m, tvn_ctx_t *c, const piece &pc, uint32_t flash_field) {
  piece_position(m, c, pc.offset);
  movem_push<4>(m, c, 7, D(0) | D(1));
  c->d[2] = 0;
  piece_frame(m, c, pc.angle);
  c->a[0] = pc.sprite;
  const uint16_t colour = rd16(m, c->a[4] + PART_COLOUR);
  w(c->d[3]) = colour;
  movem_push<4>(m, c, 7, D(0) | D(1) | D(2));
  KR_TRY(call(m, c, pc.ret1, pc.first));
  movem_pop<4>(m, c, 7, D(0) | D(1) | D(2));
  w(c->d[3]) = colour;
  flash_colour(m, c, flash_field);
  KR_TRY(call(m, c, pc.ret2, pc.second));
  c->a[7] += 8;
  return 0;
}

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
    KR_TRY(flashing_piece(m, c, {HEAD_OFFSET, HEAD, HEAD_SPRITE, Kr_02B310, 0x0996FA, Kr_02DB44, 0x099716}, HEAD_FLASH));
  }
  if (!inert) return -1;  // the pivot's hit box

  KR_TRY(flashing_piece(m, c, {PIVOT, ARM, PIVOT_SPRITE, Kr_02B28C, 0x099812, Kr_02DA84, 0x09982E}, PIVOT_FLASH));
  place_piece(m, c, TIP, ARM, TIP_SPRITE);
  KR_TRY(two_requests(m, c, Kr_02B310, 0x099864, Kr_02DB44, 0x099872, rd16(m, rec + PART_COLOUR), -1));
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
  for (const forming_piece &f : FORMING_PIECES) {
    if (t > f.shown) break;
    place_piece(m, c, f.what.offset, f.what.angle, f.what.sprite);
    KR_TRY(two_requests(m, c, f.what.first, f.what.ret1, f.what.second, f.what.ret2, colour, blink(f.blink)));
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
