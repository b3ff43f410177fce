// A small 68k assembler for the instructions the helper differential runs:
// each function returns the instruction's words, register numbers 0-7.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace enc {

// One instruction: its opcode word and extension words.
struct Code {
  uint16_t w[6] = {};
  unsigned n = 0;
  Code(std::initializer_list<uint16_t> words) {
    for (uint16_t v : words) w[n++] = v;
  }
  Code &operator+=(std::initializer_list<uint16_t> words) {
    for (uint16_t v : words) w[n++] = v;
    return *this;
  }
  uint32_t bytes() const { return 2 * n; }
};

// The size field of most instructions: .b 0, .w 1, .l 2.
constexpr uint16_t size_field(unsigned bits) { return bits == 8 ? 0 : bits == 16 ? 1 : 2; }

// An immediate operand of the given size: one word (a byte in its low
// half) or two.
inline Code &immediate(Code &c, unsigned bits, uint32_t v) {
  if (bits == 32) return c += {uint16_t(v >> 16), uint16_t(v)};
  return c += {uint16_t(bits == 8 ? v & 0xFF : v & 0xFFFF)};
}

// <op> Dy,Dx with the result in Dx: ADD, SUB, CMP, AND, OR.
enum Line : uint16_t { OR = 0x8000, SUB = 0x9000, CMP = 0xB000, AND = 0xC000, ADD = 0xD000 };
inline Code alu(Line line, unsigned bits, int dy, int dx) {
  return {uint16_t(line | dx << 9 | size_field(bits) << 6 | dy)};
}

// EOR Dy,Dx (the source in the register field).
inline Code eor(unsigned bits, int dy, int dx) {
  return {uint16_t(0xB100 | dy << 9 | size_field(bits) << 6 | dx)};
}

// <op>I #v,Dx.
enum Immediate : uint16_t {
  ORI = 0x0000,
  ANDI = 0x0200,
  SUBI = 0x0400,
  ADDI = 0x0600,
  EORI = 0x0A00,
  CMPI = 0x0C00
};
inline Code imm(Immediate op, unsigned bits, uint32_t v, int dx) {
  Code c{uint16_t(op | size_field(bits) << 6 | dx)};
  return immediate(c, bits, v);
}

// ADDQ and SUBQ #q,Dx, q 1 to 8.
inline Code addq(unsigned bits, unsigned q, int dx) {
  return {uint16_t(0x5000 | (q & 7) << 9 | size_field(bits) << 6 | dx)};
}
inline Code subq(unsigned bits, unsigned q, int dx) {
  return {uint16_t(0x5100 | (q & 7) << 9 | size_field(bits) << 6 | dx)};
}

// ADDX and SUBX Dy,Dx.
inline Code addx(unsigned bits, int dy, int dx) {
  return {uint16_t(0xD100 | dx << 9 | size_field(bits) << 6 | dy)};
}
inline Code subx(unsigned bits, int dy, int dx) {
  return {uint16_t(0x9100 | dx << 9 | size_field(bits) << 6 | dy)};
}

// One-operand instructions on Dx.
enum Unary : uint16_t { NEGX = 0x4000, CLR = 0x4200, NEG = 0x4400, NOT = 0x4600, TST = 0x4A00 };
inline Code unary(Unary op, unsigned bits, int dx) { return {uint16_t(op | size_field(bits) << 6 | dx)}; }

// CMPA.W or CMPA.L Dy,Ax.
inline Code cmpa(unsigned bits, int dy, int ax) {
  return {uint16_t((bits == 16 ? 0xB0C0 : 0xB1C0) | ax << 9 | dy)};
}

// MOVE Dy,Dx: the size field of MOVE is .b 1, .w 3, .l 2.
inline Code move(unsigned bits, int dy, int dx) {
  uint16_t size = bits == 8 ? 1 : bits == 16 ? 3 : 2;
  return {uint16_t(size << 12 | dx << 9 | dy)};
}
inline Code moveq(uint8_t v, int dx) { return {uint16_t(0x7000 | dx << 9 | v)}; }
inline Code swap(int dx) { return {uint16_t(0x4840 | dx)}; }
inline Code ext_w(int dx) { return {uint16_t(0x4880 | dx)}; }
inline Code ext_l(int dx) { return {uint16_t(0x48C0 | dx)}; }
inline Code extb_l(int dx) { return {uint16_t(0x49C0 | dx)}; }  // 68020

// Shifts and rotates: the kind field, then the direction.
enum Shift : uint16_t { AS = 0, LS = 1, ROX = 2, RO = 3 };
// <shift> Dy,Dx (count register) or #q,Dx (q 1 to 8).
inline Code shift_reg(Shift kind, bool left, unsigned bits, int dy, int dx) {
  return {uint16_t(0xE020 | dy << 9 | left << 8 | size_field(bits) << 6 | kind << 3 | dx)};
}
inline Code shift_imm(Shift kind, bool left, unsigned bits, unsigned q, int dx) {
  return {uint16_t(0xE000 | (q & 7) << 9 | left << 8 | size_field(bits) << 6 | kind << 3 | dx)};
}
// <shift> (Ax): a memory word by one.
inline Code shift_mem(Shift kind, bool left, int ax) {
  return {uint16_t(0xE0D0 | kind << 9 | left << 8 | ax)};
}

// BTST Dy,Dx, BTST #n,Dx and BTST Dy,(Ax).
inline Code btst_reg(int dy, int dx) { return {uint16_t(0x0100 | dy << 9 | dx)}; }
inline Code btst_imm(uint8_t n, int dx) { return {uint16_t(0x0800 | dx), n}; }
inline Code btst_mem(int dy, int ax) { return {uint16_t(0x0110 | dy << 9 | ax)}; }

// ABCD and SBCD Dy,Dx; NBCD Dx.
inline Code abcd(int dy, int dx) { return {uint16_t(0xC100 | dx << 9 | dy)}; }
inline Code sbcd(int dy, int dx) { return {uint16_t(0x8100 | dx << 9 | dy)}; }
inline Code nbcd(int dx) { return {uint16_t(0x4800 | dx)}; }

// MULU, MULS, DIVU and DIVS.W Dy,Dx.
inline Code mulu(int dy, int dx) { return {uint16_t(0xC0C0 | dx << 9 | dy)}; }
inline Code muls(int dy, int dx) { return {uint16_t(0xC1C0 | dx << 9 | dy)}; }
inline Code divu(int dy, int dx) { return {uint16_t(0x80C0 | dx << 9 | dy)}; }
inline Code divs(int dy, int dx) { return {uint16_t(0x81C0 | dx << 9 | dy)}; }

// MOVEM with a register list in the order D0 = bit 0 ... A7 = bit 15; the
// predecrement form stores its mask the other way round.
enum Movem { to_predec, from_postinc, to_disp, from_disp };
inline Code movem(Movem form, unsigned bits, int ax, uint16_t list, int16_t disp = 0) {
  bool to_memory = form == to_predec || form == to_disp;
  uint16_t mode = form == to_predec ? 4 : form == from_postinc ? 3 : 5;
  uint16_t mask = list;
  if (form == to_predec) {
    mask = 0;
    for (int n = 0; n < 16; n++) mask = uint16_t(mask | (list >> n & 1) << (15 - n));
  }
  Code c{uint16_t(0x4880 | !to_memory << 10 | (bits == 32) << 6 | mode << 3 | ax), mask};
  if (mode == 5) c += {uint16_t(disp)};
  return c;
}

// LINK Ax,#d16, LINK.L Ax,#d32 (68020) and UNLK Ax.
inline Code link(int ax, int16_t disp) { return {uint16_t(0x4E50 | ax), uint16_t(disp)}; }
inline Code link_l(int ax, int32_t disp) {
  return {uint16_t(0x4808 | ax), uint16_t(uint32_t(disp) >> 16), uint16_t(disp)};
}
inline Code unlk(int ax) { return {uint16_t(0x4E58 | ax)}; }

// MOVE.W/.L Dy,-(A7) and MOVE.W/.L (A7)+,Dx.
inline Code push(unsigned bits, int dy) { return {uint16_t((bits == 16 ? 0x3F00 : 0x2F00) | dy)}; }
inline Code pop(unsigned bits, int dx) { return {uint16_t((bits == 16 ? 0x301F : 0x201F) | dx << 9)}; }

// JSR (Ax), BSR.W and RTS.
inline Code jsr(int ax) { return {uint16_t(0x4E90 | ax)}; }
inline Code bsr(int16_t disp) { return {0x6100, uint16_t(disp)}; }
inline Code rts() { return {0x4E75}; }

}  // namespace enc
