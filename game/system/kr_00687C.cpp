// The operator settings screen: title lines, then one line per option with
// its label and current value, the selected line highlighted, and the coin
// settings. Labels are stored after their print calls; values are strings
// picked from offset tables or single digits.
#include <cstddef>
#include <iterator>

#include "game/system/kr_text.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::text;

constexpr uint32_t FIRST_LINE = 0x61C1BA;  // held in A3; line i two bytes left
constexpr uint32_t REGION_WORD = 0x0FFFFE;
constexpr uint16_t SELECTED_ATTR = 0x0200, LINE_ATTR = 0x0400, DIGIT_ATTR = 0x0600;

// The title lines: attribute, first cell and the return address of their
// print call, which is where their text is stored.
struct title {
  uint16_t attr;
  uint32_t cell, text;
};
constexpr title TITLES[] = {{LINE_ATTR, 0x61C3C2, 0x00688C}, {SELECTED_ATTR, 0x61C182, 0x0068AA},
                            {SELECTED_ATTR, 0x61C180, 0x0068CE}};

// D1.w for line D0: highlighted when it is the selected line of the
// caller's frame.
int line_attribute(q7mem_t *m, tvn_ctx_t *c) {
  cmp<16>(c, rd16(m, c->a[6] - SELECTED_LINE), c->d[0]);
  w(c->d[1]) = c->sr & CC_Z ? SELECTED_ATTR : LINE_ATTR;
  return rts(c);
}

// Line i's attribute and label, from the return addresses of their calls.
void label(q7mem_t *m, tvn_ctx_t *c, uint32_t i, uint32_t attr_ret, uint32_t label_ret) {
  c->d[0] = i;
  call(m, c, attr_ret, line_attribute);
  c->a[0] = c->a[3] - 2 * i;
  call(m, c, label_ret, sKr_001D58);
}

// An option line: the value byte, and the offset table of its strings
// (0: printed as one digit).
struct option {
  uint32_t attr_ret, label_ret, value_ret;
  uint32_t value, strings;
};

void option_line(q7mem_t *m, tvn_ctx_t *c, uint32_t i, const option &o) {
  label(m, c, i, o.attr_ret, o.label_ret);
  if (o.strings == 0) {
    b(c->d[0]) = rd8(m, o.value);
    call(m, c, o.value_ret, draw_hex_nibble);
    return;
  }
  b(c->d[7]) = rd8(m, o.value);
  c->a[1] = o.strings;
  call(m, c, o.value_ret, draw_option_str);
}

constexpr option OPTIONS[] = {
    {0x0068F8, 0x0068FE, 0x00691C, 0x4022AE, 0x006DCC}, {0x006922, 0x00692C, 0x00694A, 0x402321, 0x006DDE},
    {0x006950, 0x00695A, 0x006978, 0x4022B0, 0x006E04}, {0x00697E, 0x006988, 0x0069A4, 0x4022B2, 0},
    {0x0069AA, 0x0069B4, 0x0069D2, 0x4022B3, 0x006E7C}, {0x0069D8, 0x0069E2, 0x006A00, 0x4022B4, 0x006DF0},
    {0x006A06, 0x006A10, 0x006A2E, 0x4022B5, 0x006E10},
};

// Lines 7-13 share one string table: their values lie below A5, their
// label calls' return addresses in a table of their own.
constexpr uint32_t LEVEL_STRINGS = 0x006E1C;
constexpr uint16_t diff_offs[] = {0x5D4F, 0x5D44, 0x5D43, 0x5D42, 0x5D41, 0x5D40, 0x5D3F};
constexpr uint32_t diff_str_pcs[] = {0x006A3E, 0x006A6C, 0x006A9A, 0x006AC8, 0x006AF6, 0x006B24, 0x006B52};

// A coin line: the digit in its own attribute, a fixed text, then the
// singular text for a value below 2, else the plural.
struct coin {
  uint32_t attr_ret, label_ret, digit_ret, text_ret, singular_ret, plural_ret;
  uint32_t value;
};
constexpr coin COINS[] = {
    {0x006B76, 0x006B8A, 0x006BC6, 0x006BCE, 0x006BE2, 0x006BEC, 0x4022B6},
    {0x006BF4, 0x006BFE, 0x006C20, 0x006C28, 0x006C3E, 0x006C48, 0x4022B7},
    {0x006C50, 0x006C66, 0x006C88, 0x006C90, 0x006CA4, 0x006CAE, 0x4022B8},
    {0x006D3C, 0x006D46, 0x006D68, 0x006D70, 0x006D86, 0x006D90, 0x4022B9},
};

void coin_line(q7mem_t *m, tvn_ctx_t *c, uint32_t i, const coin &k) {
  label(m, c, i, k.attr_ret, k.label_ret);
  push16(m, c, uint16_t(c->d[1]));
  w(c->d[1]) = DIGIT_ATTR;
  uint8_t v = rd8(m, k.value);
  b(c->d[0]) = v;
  call(m, c, k.digit_ret, draw_hex_nibble);
  w(c->d[1]) = pop16(m, c);
  call(m, c, k.text_ret, sKr_001D58);
  call(m, c, v < 2 ? k.singular_ret : k.plural_ret, sKr_001D58);
}

}  // namespace

int Kr_00687C(q7mem_t *board, tvn_ctx_t *ctx) {
  ctx->a[3] = FIRST_LINE;
  for (const title &t : TITLES) {
    w(ctx->d[1]) = t.attr;
    ctx->a[0] = t.cell;
    call(board, ctx, t.text, sKr_001D58);
  }
  uint32_t i = 0;
  for (const option &o : OPTIONS) option_line(board, ctx, i++, o);
  for (size_t k = 0; k < std::size(diff_str_pcs); k++) {
    uint32_t at = diff_str_pcs[k];
    option_line(board, ctx, i++, {at - 8, at, at + 32, ctx->a[5] - diff_offs[k], LEVEL_STRINGS});
  }
  // Region 2's coin lines are laid out by code of their own.
  if (rd16(board, REGION_WORD) == 2) return -1;
  for (const coin &k : COINS) coin_line(board, ctx, i++, k);
  label(board, ctx, i, 0x006DA2, 0x006DAC);
  return rts(ctx);
}
