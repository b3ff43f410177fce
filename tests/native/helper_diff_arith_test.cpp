// Add, subtract, compare, the logic operations and sign extension: the
// helpers of kr_helpers.h against the instructions, D1 or the immediate k
// the source and D0 the destination.
#include <gtest/gtest.h>

#include <vector>

#include "tests/native/helper_diff.h"

namespace diff {
namespace {

using namespace kr;

// Adds the rows of one operand size. HelperCase holds plain function pointers, so the lambdas may
// capture nothing; Bits reaches them as a template argument instead. They hand whole registers and
// the whole k to the helpers, and put writes back only the low Bits, so the rest of D0 has to
// survive as it does on the CPU.
template <unsigned Bits>
void arithmetic(std::vector<HelperCase> &rows) {
  // NEG and NEGX are tested as a subtraction from 0, and the compares drop their result and keep
  // just the flags. ADDX, SUBX and NEGX also depend on the incoming X and Z flags, which the
  // random status register supplies: Z is cleared by a non-zero result and otherwise left as it
  // was.
  const HelperCase sized[] = {
      {"add d1,d0", Bits, [](const tvn_ctx_t &, uint32_t) { return enc::alu(enc::ADD, Bits, 1, 0); },
       [](q7mem_t *, tvn_ctx_t *c, uint32_t) { put<Bits>(c->d[0], add<Bits>(c, c->d[0], c->d[1])); }},
      {"addi #k,d0", Bits, [](const tvn_ctx_t &, uint32_t k) { return enc::imm(enc::ADDI, Bits, k, 0); },
       [](q7mem_t *, tvn_ctx_t *c, uint32_t k) { put<Bits>(c->d[0], add<Bits>(c, c->d[0], k)); }},
      {"addq #k,d0", Bits, [](const tvn_ctx_t &, uint32_t k) { return enc::addq(Bits, quick(k), 0); },
       [](q7mem_t *, tvn_ctx_t *c, uint32_t k) { put<Bits>(c->d[0], add<Bits>(c, c->d[0], quick(k))); }},
      {"sub d1,d0", Bits, [](const tvn_ctx_t &, uint32_t) { return enc::alu(enc::SUB, Bits, 1, 0); },
       [](q7mem_t *, tvn_ctx_t *c, uint32_t) { put<Bits>(c->d[0], sub<Bits>(c, c->d[0], c->d[1])); }},
      {"subi #k,d0", Bits, [](const tvn_ctx_t &, uint32_t k) { return enc::imm(enc::SUBI, Bits, k, 0); },
       [](q7mem_t *, tvn_ctx_t *c, uint32_t k) { put<Bits>(c->d[0], sub<Bits>(c, c->d[0], k)); }},
      {"subq #k,d0", Bits, [](const tvn_ctx_t &, uint32_t k) { return enc::subq(Bits, quick(k), 0); },
       [](q7mem_t *, tvn_ctx_t *c, uint32_t k) { put<Bits>(c->d[0], sub<Bits>(c, c->d[0], quick(k))); }},
      {"neg d0", Bits, [](const tvn_ctx_t &, uint32_t) { return enc::unary(enc::NEG, Bits, 0); },
       [](q7mem_t *, tvn_ctx_t *c, uint32_t) { put<Bits>(c->d[0], sub<Bits>(c, 0, c->d[0])); }},
      {"cmp d1,d0", Bits, [](const tvn_ctx_t &, uint32_t) { return enc::alu(enc::CMP, Bits, 1, 0); },
       [](q7mem_t *, tvn_ctx_t *c, uint32_t) { cmp<Bits>(c, c->d[0], c->d[1]); }},
      {"cmpi #k,d0", Bits, [](const tvn_ctx_t &, uint32_t k) { return enc::imm(enc::CMPI, Bits, k, 0); },
       [](q7mem_t *, tvn_ctx_t *c, uint32_t k) { cmp<Bits>(c, c->d[0], k); }},
      {"addx d1,d0", Bits, [](const tvn_ctx_t &, uint32_t) { return enc::addx(Bits, 1, 0); },
       [](q7mem_t *, tvn_ctx_t *c, uint32_t) { put<Bits>(c->d[0], addx<Bits>(c, c->d[0], c->d[1])); }},
      {"subx d1,d0", Bits, [](const tvn_ctx_t &, uint32_t) { return enc::subx(Bits, 1, 0); },
       [](q7mem_t *, tvn_ctx_t *c, uint32_t) { put<Bits>(c->d[0], subx<Bits>(c, c->d[0], c->d[1])); }},
      {"negx d0", Bits, [](const tvn_ctx_t &, uint32_t) { return enc::unary(enc::NEGX, Bits, 0); },
       [](q7mem_t *, tvn_ctx_t *c, uint32_t) { put<Bits>(c->d[0], subx<Bits>(c, 0, c->d[0])); }},
  };
  // The rows are copied out of the local array; their names are string literals, so those pointers
  // stay valid.
  rows.insert(rows.end(), std::begin(sized), std::end(sized));
}

// The logic operations compute in C and set the flags with cc_logic.
template <unsigned Bits>
void logic(std::vector<HelperCase> &rows) {
  const HelperCase sized[] = {
      {"and d1,d0", Bits, [](const tvn_ctx_t &, uint32_t) { return enc::alu(enc::AND, Bits, 1, 0); },
       [](q7mem_t *, tvn_ctx_t *c, uint32_t) {
         // The result is stored before the flags are set. D0 still has its old upper bits then, so
         // cc_logic must judge by the low Bits alone.
         put<Bits>(c->d[0], c->d[0] & c->d[1]);
         cc_logic<Bits>(c, c->d[0]);
       }},
      {"andi #k,d0", Bits, [](const tvn_ctx_t &, uint32_t k) { return enc::imm(enc::ANDI, Bits, k, 0); },
       [](q7mem_t *, tvn_ctx_t *c, uint32_t k) {
         // k is a full random long here; for .b and .w its upper part is cut off by put.
         put<Bits>(c->d[0], c->d[0] & k);
         cc_logic<Bits>(c, c->d[0]);
       }},
      {"or d1,d0", Bits, [](const tvn_ctx_t &, uint32_t) { return enc::alu(enc::OR, Bits, 1, 0); },
       [](q7mem_t *, tvn_ctx_t *c, uint32_t) {
         put<Bits>(c->d[0], c->d[0] | c->d[1]);
         cc_logic<Bits>(c, c->d[0]);
       }},
      {"ori #k,d0", Bits, [](const tvn_ctx_t &, uint32_t k) { return enc::imm(enc::ORI, Bits, k, 0); },
       [](q7mem_t *, tvn_ctx_t *c, uint32_t k) {
         put<Bits>(c->d[0], c->d[0] | k);
         cc_logic<Bits>(c, c->d[0]);
       }},
      {"eor d1,d0", Bits, [](const tvn_ctx_t &, uint32_t) { return enc::eor(Bits, 1, 0); },
       [](q7mem_t *, tvn_ctx_t *c, uint32_t) {
         put<Bits>(c->d[0], c->d[0] ^ c->d[1]);
         cc_logic<Bits>(c, c->d[0]);
       }},
      {"eori #k,d0", Bits, [](const tvn_ctx_t &, uint32_t k) { return enc::imm(enc::EORI, Bits, k, 0); },
       [](q7mem_t *, tvn_ctx_t *c, uint32_t k) {
         put<Bits>(c->d[0], c->d[0] ^ k);
         cc_logic<Bits>(c, c->d[0]);
       }},
      {"not d0", Bits, [](const tvn_ctx_t &, uint32_t) { return enc::unary(enc::NOT, Bits, 0); },
       [](q7mem_t *, tvn_ctx_t *c, uint32_t) {
         // The complement is taken of all 32 bits and cut by put: for .b, 0x12345600 becomes
         // 0x123456FF, with N set and Z clear.
         put<Bits>(c->d[0], ~c->d[0]);
         cc_logic<Bits>(c, c->d[0]);
       }},
      {"move d1,d0", Bits, [](const tvn_ctx_t &, uint32_t) { return enc::move(Bits, 1, 0); },
       [](q7mem_t *, tvn_ctx_t *c, uint32_t) {
         put<Bits>(c->d[0], c->d[1]);
         // The flags may come from D1, as its low Bits are exactly what was just written to D0.
         cc_logic<Bits>(c, c->d[1]);
       }},
      {"clr d0", Bits, [](const tvn_ctx_t &, uint32_t) { return enc::unary(enc::CLR, Bits, 0); },
       [](q7mem_t *, tvn_ctx_t *c, uint32_t) {
         // For .b, 0x12345678 becomes 0x12345600. Z is set even though the register as a whole is
         // not zero.
         put<Bits>(c->d[0], 0);
         cc_logic<Bits>(c, 0);
       }},
      {"tst d0", Bits, [](const tvn_ctx_t &, uint32_t) { return enc::unary(enc::TST, Bits, 0); },
       [](q7mem_t *, tvn_ctx_t *c, uint32_t) { cc_logic<Bits>(c, c->d[0]); }},
  };
  rows.insert(rows.end(), std::begin(sized), std::end(sized));
}

// CMPA compares whole address registers, not pointers.
void any_a0(Rng &rng, tvn_ctx_t &in, uint32_t) { in.a[0] = rng.operand(); }

// Instructions whose size is fixed or part of the name; bits is 0, so the label is used as
// written. CMPA compares all 32 bits in both forms, and the .w form first extends the source, so a
// D1 word of 0x8000 counts as 0xFFFF8000.
const HelperCase kUnsized[] = {
    {"cmpa.w d1,a0", 0, [](const tvn_ctx_t &, uint32_t) { return enc::cmpa(16, 1, 0); },
     [](q7mem_t *, tvn_ctx_t *c, uint32_t) { cmp<32>(c, c->a[0], sx16(c->d[1])); }, any_a0},
    {"cmpa.l d1,a0", 0, [](const tvn_ctx_t &, uint32_t) { return enc::cmpa(32, 1, 0); },
     [](q7mem_t *, tvn_ctx_t *c, uint32_t) { cmp<32>(c, c->a[0], c->d[1]); }, any_a0},
    {"moveq #k,d0", 0, [](const tvn_ctx_t &, uint32_t k) { return enc::moveq(uint8_t(k), 0); },
     [](q7mem_t *, tvn_ctx_t *c, uint32_t k) {
       // Only the low byte of k counts, in the code as in the helper: k = 0x1280 loads 0xFFFFFF80
       // and sets N.
       c->d[0] = sx8(k);
       cc_logic<32>(c, c->d[0]);
     }},
    {"swap d0", 0, [](const tvn_ctx_t &, uint32_t) { return enc::swap(0); },
     [](q7mem_t *, tvn_ctx_t *c, uint32_t) {
       // 0x12345678 becomes 0x56781234, and the flags describe the whole long, not one half.
       c->d[0] = c->d[0] << 16 | c->d[0] >> 16;
       cc_logic<32>(c, c->d[0]);
     }},
    {"ext.w d0", 0, [](const tvn_ctx_t &, uint32_t) { return enc::ext_w(0); },
     [](q7mem_t *, tvn_ctx_t *c, uint32_t) {
       // Only the low word is written: 0x12340080 becomes 0x1234FF80, and the flags are those of
       // the word.
       w(c->d[0]) = uint16_t(sx8(c->d[0]));
       cc_logic<16>(c, c->d[0]);
     }},
    {"ext.l d0", 0, [](const tvn_ctx_t &, uint32_t) { return enc::ext_l(0); },
     [](q7mem_t *, tvn_ctx_t *c, uint32_t) {
       // The old upper word is lost: 0x12348000 becomes 0xFFFF8000.
       c->d[0] = sx16(c->d[0]);
       cc_logic<32>(c, c->d[0]);
     }},
    {.name = "extb.l d0",
     .bits = 0,
     .code = [](const tvn_ctx_t &, uint32_t) { return enc::extb_l(0); },
     .helper =
         [](q7mem_t *, tvn_ctx_t *c, uint32_t) {
           // Goes from byte to long in one step, 0x12345680 to 0xFFFFFF80. The 68000 lacks this
           // instruction, so the row is skipped there.
           c->d[0] = sx8(c->d[0]);
           cc_logic<32>(c, c->d[0]);
         },
     .only_68020 = true},
};

// The order of the rows does not matter to the cases, because each seed comes from the row's label
// and not from its place.
std::vector<HelperCase> rows() {
  std::vector<HelperCase> r;
  arithmetic<8>(r);
  arithmetic<16>(r);
  arithmetic<32>(r);
  logic<8>(r);
  logic<16>(r);
  logic<32>(r);
  r.insert(r.end(), std::begin(kUnsized), std::end(kUnsized));
  return r;
}

// The vector from rows() lives until the call returns, so the span over it stays valid. That is 36
// arithmetic, 30 logic and 7 unsized rows of 1000 cases each, one row fewer on the 68000.
TEST_P(HelperDiff, ArithmeticLogicAndSignExtension) { expect_agreement(GetParam(), rows(), 1000); }

}  // namespace
}  // namespace diff
