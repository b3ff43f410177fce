// The stack, calls, MOVEM, LINK and UNLK: memory bytes and address
// registers. Every address register points into the random data area.
#include <gtest/gtest.h>

#include <vector>

#include "tests/cpu/flat_memory.h"
#include "tests/cpu/test_machine.h"
#include "tests/native/helper_diff.h"

namespace diff {
namespace {

using namespace kr;

// MOVE sets N, Z, V and C; the stack helpers leave the flags alone.
constexpr uint16_t kNotNZVC = 0xFFF0;

int callee(q7mem_t *, tvn_ctx_t *) { return 0; }

// A call lands on code that is never run.
constexpr int16_t bsr_disp(uint32_t k) { return int16_t(k & 0x0FFE); }

// An even return address on top of the stack.
void return_address(Rng &rng, tvn_ctx_t &in, uint32_t) {
  flat_memory::poke32(in.a[7], uint32_t(rng.next()) & 0x00FFFFFE);
}

const HelperCase kStack[] = {
    {"move.w d0,-(a7)", 0, [](const tvn_ctx_t &, uint32_t) { return enc::push(16, 0); },
     [](q7mem_t *m, tvn_ctx_t *c, uint32_t) { push16(m, c, uint16_t(c->d[0])); }, nullptr, kNotNZVC},
    {"move.l d0,-(a7)", 0, [](const tvn_ctx_t &, uint32_t) { return enc::push(32, 0); },
     [](q7mem_t *m, tvn_ctx_t *c, uint32_t) { push32(m, c, c->d[0]); }, nullptr, kNotNZVC},
    {"move.w (a7)+,d0", 0, [](const tvn_ctx_t &, uint32_t) { return enc::pop(16, 0); },
     [](q7mem_t *m, tvn_ctx_t *c, uint32_t) { w(c->d[0]) = pop16(m, c); }, nullptr, kNotNZVC},
    {"move.l (a7)+,d0", 0, [](const tvn_ctx_t &, uint32_t) { return enc::pop(32, 0); },
     [](q7mem_t *m, tvn_ctx_t *c, uint32_t) { c->d[0] = pop32(m, c); }, nullptr, kNotNZVC},
    {.name = "jsr (a0)",
     .bits = 0,
     .code = [](const tvn_ctx_t &, uint32_t) { return enc::jsr(0); },
     .helper = [](q7mem_t *m, tvn_ctx_t *c, uint32_t) { call(m, c, TestMachine::kCode + 2, callee); },
     .next_pc = [](const tvn_ctx_t &in, uint32_t) { return in.a[0]; }},
    {.name = "bsr.w k",
     .bits = 0,
     .code = [](const tvn_ctx_t &, uint32_t k) { return enc::bsr(bsr_disp(k)); },
     .helper = [](q7mem_t *m, tvn_ctx_t *c, uint32_t) { call(m, c, TestMachine::kCode + 4, callee); },
     .next_pc = [](const tvn_ctx_t &, uint32_t k) { return TestMachine::kCode + 2 + bsr_disp(k); }},
    {.name = "rts",
     .bits = 0,
     .code = [](const tvn_ctx_t &, uint32_t) { return enc::rts(); },
     .helper = [](q7mem_t *, tvn_ctx_t *c, uint32_t) { rts(c); },
     .operands = return_address,
     .next_pc = [](const tvn_ctx_t &in, uint32_t) { return flat_memory::peek32(in.a[7]); }},
};

// From k: the register list (bits 0-15), the address register (16-18) and
// an even displacement of -64 to 62 (bits 20-25).
constexpr uint16_t list_of(uint32_t k) { return uint16_t(k); }
constexpr int an_of(uint32_t k) { return k >> 16 & 7; }
constexpr int16_t disp_of(uint32_t k) { return int16_t((k >> 20 & 0x3F) * 2 - 64); }
// With An in the list, the 68000 stores An as it was before the
// instruction, the 68020 less one operand size. The helper follows the
// 68020, so the 68000 gets lists without An.
constexpr uint16_t without_an(uint32_t k) { return uint16_t(list_of(k) & ~A(an_of(k))); }
constexpr uint16_t with_an(uint32_t k) { return uint16_t(list_of(k) | A(an_of(k))); }

// MOVEM of the list that List takes from k (disp_of(k) for the d16 forms).
template <enc::Movem Form, unsigned Bits, uint16_t (*List)(uint32_t)>
enc::Code movem_code(const tvn_ctx_t &, uint32_t k) {
  return enc::movem(Form, Bits, an_of(k), List(k), disp_of(k));
}

template <unsigned Bits>
void movem(std::vector<HelperCase> &rows) {
  constexpr unsigned Size = Bits / 8;
  const HelperCase sized[] = {
      {"movem regs,-(an)", Bits, movem_code<enc::to_predec, Bits, without_an>,
       [](q7mem_t *m, tvn_ctx_t *c, uint32_t k) { movem_push<Size>(m, c, an_of(k), without_an(k)); }},
      {.name = "movem regs,-(an) with an in the list",
       .bits = Bits,
       .code = movem_code<enc::to_predec, Bits, with_an>,
       .helper = [](q7mem_t *m, tvn_ctx_t *c, uint32_t k) { movem_push<Size>(m, c, an_of(k), with_an(k)); },
       .only_68020 = true},
      {"movem (an)+,regs", Bits, movem_code<enc::from_postinc, Bits, list_of>,
       [](q7mem_t *m, tvn_ctx_t *c, uint32_t k) { movem_pop<Size>(m, c, an_of(k), list_of(k)); }},
      {"movem regs,d16(an)", Bits, movem_code<enc::to_disp, Bits, list_of>,
       [](q7mem_t *m, tvn_ctx_t *c, uint32_t k) {
         movem_store<Size>(m, c, c->a[an_of(k)] + uint32_t(disp_of(k)), list_of(k));
       }},
      {"movem d16(an),regs", Bits, movem_code<enc::from_disp, Bits, list_of>,
       [](q7mem_t *m, tvn_ctx_t *c, uint32_t k) {
         movem_load<Size>(m, c, c->a[an_of(k)] + uint32_t(disp_of(k)), list_of(k));
       }},
  };
  rows.insert(rows.end(), std::begin(sized), std::end(sized));
}

const HelperCase kFrames[] = {
    {"link an,#k", 0, [](const tvn_ctx_t &, uint32_t k) { return enc::link(an_of(k), int16_t(k)); },
     [](q7mem_t *m, tvn_ctx_t *c, uint32_t k) { link(m, c, an_of(k), int16_t(k)); }},
    {.name = "link.l an,#k",
     .bits = 0,
     .code = [](const tvn_ctx_t &, uint32_t k) { return enc::link_l(an_of(k), int32_t(k)); },
     .helper = [](q7mem_t *m, tvn_ctx_t *c, uint32_t k) { link(m, c, an_of(k), int32_t(k)); },
     .only_68020 = true},
    {"unlk an", 0, [](const tvn_ctx_t &, uint32_t k) { return enc::unlk(an_of(k)); },
     [](q7mem_t *m, tvn_ctx_t *c, uint32_t k) { unlk(m, c, an_of(k)); }},
};

std::vector<HelperCase> rows() {
  std::vector<HelperCase> r(std::begin(kStack), std::end(kStack));
  movem<16>(r);
  movem<32>(r);
  r.insert(r.end(), std::begin(kFrames), std::end(kFrames));
  return r;
}

TEST_P(HelperDiff, StackCallsMovemAndFrames) { expect_agreement(GetParam(), rows(), 2000); }

}  // namespace
}  // namespace diff
