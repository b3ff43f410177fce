// Shifts, rotates and bit tests: by a count in D1 (every count 0 to 63), by
// an immediate 1 to 8 and on the memory word at A0; D0 the operand.
#include <gtest/gtest.h>

#include <vector>

#include "tests/native/helper_diff.h"

namespace diff {
namespace {

using namespace kr;

// Picks the helper at compile time. Only the branch for K is instantiated, and there is no return
// after the last one, so a new kind needs a branch of its own here. The count is handed on
// unreduced: with any_count the bits of D1 above the low six are random, and the helper has to
// ignore them as the instruction does.
template <enc::Shift K, bool Left, unsigned Bits>
uint32_t shift(tvn_ctx_t *c, uint32_t v, uint32_t n) {
  if constexpr (K == enc::AS) return Left ? asl<Bits>(c, v, n) : asr<Bits>(c, v, n);
  if constexpr (K == enc::LS) return Left ? lsl<Bits>(c, v, n) : lsr<Bits>(c, v, n);
  if constexpr (K == enc::ROX) return Left ? roxl<Bits>(c, v, n) : roxr<Bits>(c, v, n);
  if constexpr (K == enc::RO) return Left ? rol<Bits>(c, v, n) : ror<Bits>(c, v, n);
}

// Any count 0 to 63 in the low bits of D1, whatever lies above them.
void any_count(Rng &rng, tvn_ctx_t &in, uint32_t) { in.d[1] = (rng.operand() & ~63u) | rng.below(64); }

// The lambdas capture nothing; kind, direction and size reach them as template arguments. Both
// rows take the same name for all three sizes, so Bits is what tells them apart.
template <enc::Shift K, bool Left, unsigned Bits>
void by_count(std::vector<HelperCase> &rows, const char *reg_name, const char *imm_name) {
  rows.push_back({reg_name, Bits,
                  [](const tvn_ctx_t &, uint32_t) { return enc::shift_reg(K, Left, Bits, 1, 0); },
                  [](q7mem_t *, tvn_ctx_t *c, uint32_t) {
                    // D0 goes in whole for bytes and words too, so the result may depend on its
                    // low Bits only.
                    put<Bits>(c->d[0], shift<K, Left, Bits>(c, c->d[0], c->d[1]));
                  },
                  any_count});
  // The encoder and the helper both take the count from quick(k), which keeps the two sides on the
  // same shift.
  rows.push_back({imm_name, Bits,
                  [](const tvn_ctx_t &, uint32_t k) { return enc::shift_imm(K, Left, Bits, quick(k), 0); },
                  [](q7mem_t *, tvn_ctx_t *c, uint32_t k) {
                    put<Bits>(c->d[0], shift<K, Left, Bits>(c, c->d[0], quick(k)));
                  }});
}

// A kind and direction: by a register and an immediate in all three sizes,
// and the memory word by one.
template <enc::Shift K, bool Left>
void kind(std::vector<HelperCase> &rows, const char *reg_name, const char *imm_name, const char *mem_name) {
  by_count<K, Left, 8>(rows, reg_name, imm_name);
  by_count<K, Left, 16>(rows, reg_name, imm_name);
  by_count<K, Left, 32>(rows, reg_name, imm_name);
  // The 68000 family shifts memory only as a word and by one place, hence the fixed 16 and 1.
  rows.push_back({mem_name, 0, [](const tvn_ctx_t &, uint32_t) { return enc::shift_mem(K, Left, 0); },
                  [](q7mem_t *m, tvn_ctx_t *c, uint32_t) {
                    wr16(m, c->a[0], uint16_t(shift<K, Left, 16>(c, rd16(m, c->a[0]), 1)));
                  }});
}

// A bit number counts modulo 32 in a data register but modulo 8 in memory, where the operand is a
// byte. The helper is not told which it has, so the memory row reduces the number itself: 13 in D1
// tests bit 5.
const HelperCase kBitTests[] = {
    {"btst d1,d0", 0, [](const tvn_ctx_t &, uint32_t) { return enc::btst_reg(1, 0); },
     [](q7mem_t *, tvn_ctx_t *c, uint32_t) { btst(c, c->d[0], c->d[1]); }, any_count},
    {"btst #k,d0", 0, [](const tvn_ctx_t &, uint32_t k) { return enc::btst_imm(uint8_t(k), 0); },
     [](q7mem_t *, tvn_ctx_t *c, uint32_t k) { btst(c, c->d[0], uint8_t(k)); }},
    {"btst d1,(a0)", 0, [](const tvn_ctx_t &, uint32_t) { return enc::btst_mem(1, 0); },
     [](q7mem_t *m, tvn_ctx_t *c, uint32_t) { btst(c, rd8(m, c->a[0]), c->d[1] & 7); }, any_count},
};

// Eight calls of kind add seven rows each, two for each of three sizes and one for memory; with
// the three bit tests that makes 59.
std::vector<HelperCase> rows() {
  std::vector<HelperCase> r;
  kind<enc::AS, true>(r, "asl d1,d0", "asl #k,d0", "asl (a0)");
  kind<enc::AS, false>(r, "asr d1,d0", "asr #k,d0", "asr (a0)");
  kind<enc::LS, true>(r, "lsl d1,d0", "lsl #k,d0", "lsl (a0)");
  kind<enc::LS, false>(r, "lsr d1,d0", "lsr #k,d0", "lsr (a0)");
  kind<enc::ROX, true>(r, "roxl d1,d0", "roxl #k,d0", "roxl (a0)");
  kind<enc::ROX, false>(r, "roxr d1,d0", "roxr #k,d0", "roxr (a0)");
  kind<enc::RO, true>(r, "rol d1,d0", "rol #k,d0", "rol (a0)");
  kind<enc::RO, false>(r, "ror d1,d0", "ror #k,d0", "ror (a0)");
  r.insert(r.end(), std::begin(kBitTests), std::end(kBitTests));
  return r;
}

TEST_P(HelperDiff, ShiftsRotatesAndBitTests) { expect_agreement(GetParam(), rows(), 1000); }

}  // namespace
}  // namespace diff
