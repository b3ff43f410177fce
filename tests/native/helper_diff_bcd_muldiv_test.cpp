// Packed decimal (also on bytes that are not decimal), multiplication and
// division with overflow: D1 the source, D0 the destination.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/native/helper_diff.h"

namespace diff {
namespace {

using namespace kr;

void valid_decimal_bytes(Rng &rng, tvn_ctx_t &in, uint32_t) {
  for (int n : {0, 1}) b(in.d[n]) = uint8_t(rng.below(10) << 4 | rng.below(10));
}

// Half the cases on valid decimal bytes, the others on any bytes.
void decimal_bytes(Rng &rng, tvn_ctx_t &in, uint32_t k) {
  if (rng.below(2)) valid_decimal_bytes(rng, in, k);
}

// A non-zero divisor in D1.w; a third of the dividends random (mostly
// overflowing), a third of 16 bits, a third built from a fitting quotient.
template <bool Signed>
void divide(Rng &rng, tvn_ctx_t &in, uint32_t) {
  while (uint16_t(in.d[1]) == 0) in.d[1] = rng.operand();
  switch (rng.below(3)) {
    case 0: return;
    case 1: in.d[0] = Signed ? sx16(in.d[0]) : in.d[0] & 0xFFFF; return;
  }
  if constexpr (Signed) {
    int32_t d = int16_t(in.d[1]), q = int16_t(rng.next()), r = int32_t(rng.below(uint32_t(std::abs(d))));
    int64_t product = int64_t(q) * d;
    if (product < 0 || (product == 0 && rng.below(2))) r = -r;
    in.d[0] = uint32_t(int32_t(product + r));
  } else {
    uint32_t d = uint16_t(in.d[1]);
    in.d[0] = rng.below(0x10000) * d + rng.below(d);
  }
}

const HelperCase kRows[] = {
    {"abcd d1,d0", 0, [](const tvn_ctx_t &, uint32_t) { return enc::abcd(1, 0); },
     [](q7mem_t *, tvn_ctx_t *c, uint32_t) { b(c->d[0]) = abcd(c, uint8_t(c->d[0]), uint8_t(c->d[1])); },
     decimal_bytes},
    {"sbcd d1,d0", 0, [](const tvn_ctx_t &, uint32_t) { return enc::sbcd(1, 0); },
     [](q7mem_t *, tvn_ctx_t *c, uint32_t) { b(c->d[0]) = sbcd(c, uint8_t(c->d[0]), uint8_t(c->d[1])); },
     decimal_bytes},
    {"nbcd d0", 0, [](const tvn_ctx_t &, uint32_t) { return enc::nbcd(0); },
     [](q7mem_t *, tvn_ctx_t *c, uint32_t) { b(c->d[0]) = sbcd(c, 0, uint8_t(c->d[0])); }, decimal_bytes},
    {"mulu.w d1,d0", 0, [](const tvn_ctx_t &, uint32_t) { return enc::mulu(1, 0); },
     [](q7mem_t *, tvn_ctx_t *c, uint32_t) { mulu_w(c, c->d[0], uint16_t(c->d[1])); }},
    {"muls.w d1,d0", 0, [](const tvn_ctx_t &, uint32_t) { return enc::muls(1, 0); },
     [](q7mem_t *, tvn_ctx_t *c, uint32_t) { muls_w(c, c->d[0], uint16_t(c->d[1])); }},
    {"divu.w d1,d0", 0, [](const tvn_ctx_t &, uint32_t) { return enc::divu(1, 0); },
     [](q7mem_t *, tvn_ctx_t *c, uint32_t) { divu_w(c, c->d[0], uint16_t(c->d[1])); }, divide<false>},
    {"divs.w d1,d0", 0, [](const tvn_ctx_t &, uint32_t) { return enc::divs(1, 0); },
     [](q7mem_t *, tvn_ctx_t *c, uint32_t) { divs_w(c, c->d[0], uint16_t(c->d[1])); }, divide<true>},
};

TEST_P(HelperDiff, DecimalMultiplyAndDivide) { expect_agreement(GetParam(), kRows, 4000); }

}  // namespace
}  // namespace diff
