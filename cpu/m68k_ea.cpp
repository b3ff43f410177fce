// Effective addresses decoded at run time, for handlers that take the mode
// from the opcode (the 68020-only instructions among them).
#include "cpu/m68k_core.h"
#include "cpu/m68k_ops.h"

namespace m68k {

// Decodes the mode and register fields at run time, then classifies, resolves, reads or writes the
// operand. ea_read and ea_write each resolve memory operands through ea_address, which consumes
// extension words and steps An, so a read-modify-write must call ea_address once and reuse the
// result. ea_valid changes no state, so it can run first.
bool ea_valid(int mode, int reg, unsigned classes) {
  unsigned c;
  switch (ea_mode(unsigned(mode), unsigned(reg))) {
    case M_D: c = EA_DATA | EA_ALTERABLE; break;
    case M_A: c = EA_ALTERABLE; break;
    case M_PI: case M_PD: c = EA_DATA | EA_MEMORY | EA_ALTERABLE; break;
    case M_AI: case M_DI: case M_IX: case M_AW: case M_AL:
      c = EA_DATA | EA_MEMORY | EA_CONTROL | EA_ALTERABLE;
      break;
    case M_PCDI: case M_PCIX: c = EA_DATA | EA_MEMORY | EA_CONTROL; break;
    case M_IMM: c = EA_DATA | EA_MEMORY; break;
    default: return false;
  }
  // Every requested class must be present: data plus alterable rejects An, which lacks EA_DATA.
  return (c & classes) == classes;
}

uint32_t ea_address(int mode, int reg, int size) {
  uint32_t step = size == 1 && reg == 7 ? 2 : uint32_t(size);
  switch (ea_mode(unsigned(mode), unsigned(reg))) {
    case M_AI: return areg(reg);
    case M_PI: {
      uint32_t a = areg(reg);
      areg(reg) = a + step;
      return a;
    }
    case M_PD: return areg(reg) -= step;
    // The fixed size 2 has no effect from here down, since only (An)+ and -(An) depend on it.
    case M_DI: return ea_addr<M_DI, 2>(reg);
    case M_IX: return ea_addr<M_IX, 2>(reg);
    case M_AW: return ea_addr<M_AW, 2>(reg);
    case M_AL: return ea_addr<M_AL, 2>(reg);
    case M_PCDI: return ea_addr<M_PCDI, 2>(reg);
    case M_PCIX: return ea_addr<M_PCIX, 2>(reg);
    default: return 0;
  }
}

uint32_t ea_read(int mode, int reg, int size) {
  switch (ea_mode(unsigned(mode), unsigned(reg))) {
    case M_D: return dreg(reg) & size_mask(size);
    case M_A: return areg(reg) & size_mask(size);
    // A byte immediate still consumes a whole word: 0x1234 yields 0x34.
    case M_IMM: return size == 4 ? fetch32() : fetch16() & size_mask(size);
    default: return read_sized(ea_address(mode, reg, size), size);
  }
}

void ea_write(int mode, int reg, int size, uint32_t v) {
  switch (ea_mode(unsigned(mode), unsigned(reg))) {
    case M_D: dreg(reg) = (dreg(reg) & ~size_mask(size)) | (v & size_mask(size)); break;
    // Replaces the whole register, unlike Dn: word 0x8000 is stored as 0xFFFF8000.
    case M_A: areg(reg) = sext(v, size); break;
    default: write_sized(ea_address(mode, reg, size), v, size); break;
  }
}

}  // namespace m68k
