// Internal interface of the interpreter: the context, the bus, effective
// addresses, exceptions and the opcode tables. The instruction handlers of
// every source file of cpu/ are written against this header.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "cpu/m68k.h"

namespace m68k {

// For the few small helpers every handler uses: the compiler's size
// heuristics would otherwise leave some of them as calls.
#define M68K_HOT inline __attribute__((always_inline))

// The handler files are built once for each CPU type, with
// M68K_HANDLERS_FOR_020 set to 0 or 1: is_020() is a constant there, and
// every helper that asks it lives in a namespace of that build, so the
// builds never share a copy. The rest of the interpreter asks the context.
#if !defined(M68K_HANDLERS_FOR_020)
#define M68K_VARIANT any_cpu
#elif M68K_HANDLERS_FOR_020
#define M68K_VARIANT for_020
#else
#define M68K_VARIANT for_000
#endif

// The whole state of one CPU. Plain data, so contexts can be swapped with
// a byte copy.
struct Cpu {
  uint32_t r[16];  // D0-D7, A0-A7; r[15] is the active stack pointer
  uint32_t pc;     // address of the next word to fetch
  uint32_t ppc;    // address of the current instruction's first word
  uint16_t ir;     // current opcode

  // Condition codes. N is bit 31 of n_top, and Z is set while nonzero is
  // 0, so that a result shifted to the top of a word gives N and Z with no
  // tests (see flag_n() and put_n()). X, V and C are bytes of 0 or 1, so
  // that the host's own carry and overflow are stored as they are set.
  // The two bytes after V and C are unused, so that clearing both, as every
  // logic result does, is a single store (see clear_vc()).
  uint32_t n_top, nonzero;
  uint8_t flag_v, flag_c, vc_spare[2];
  uint8_t flag_x;
  // The rest of SR: S and M (0 or 1), trace bits T1 and T0 (0 or 1),
  // interrupt mask (0-7).
  uint32_t flag_s, flag_m, flag_t1, flag_t0, int_mask;

  // Control registers. The inactive stack pointers are kept here; the active
  // one lives in r[15]. The 68000 has only usp and isp (its SSP).
  uint32_t vbr, sfc, dfc, cacr, caar, usp, isp, msp;

  unsigned cpu_type;    // M68K_CPU_TYPE_68000 or M68K_CPU_TYPE_68EC020
  unsigned irq_level;   // pending interrupt level, 0-7
  unsigned nmi_pending; // 1 after a new rise of the level to 7, until taken
  unsigned stopped;     // 1 while STOP waits for an interrupt
  unsigned halted;      // 1 after a double fault, until reset
  m68k_int_ack_fn int_ack;
  const m68k_memory_map *map;  // never null: an empty map when none is given
};

extern Cpu cpu;

inline namespace M68K_VARIANT {
#if defined(M68K_HANDLERS_FOR_020)
constexpr bool is_020() { return M68K_HANDLERS_FOR_020; }
#else
M68K_HOT bool is_020() { return cpu.cpu_type == M68K_CPU_TYPE_68EC020; }
#endif
}  // inline namespace M68K_VARIANT

// Cycles left in the running m68k_execute call. Handlers charge what their
// table entry does not already cover with use_cycles.
extern int cycles_left;
M68K_HOT void use_cycles(int n) { cycles_left -= n; }

// ---------------------------------------------------------------------------
// Status register

M68K_HOT uint32_t flag_n() { return cpu.n_top >> 31; }
M68K_HOT uint32_t flag_z() { return cpu.nonzero == 0; }
M68K_HOT uint32_t flag_v() { return cpu.flag_v; }
M68K_HOT void put_n(bool n) { cpu.n_top = uint32_t(n) << 31; }
M68K_HOT void put_z(bool z) { cpu.nonzero = !z; }
M68K_HOT void put_v(bool v) { cpu.flag_v = v; }

// The condition code byte of context c.
M68K_HOT uint8_t ccr_of(const Cpu &c) {
  return uint8_t(c.flag_x << 4 | (c.n_top >> 31) << 3 | (c.nonzero == 0) << 2 | c.flag_v << 1 | c.flag_c);
}

uint16_t get_sr();
// Handles S and M changes (swapping r[15] with usp/isp/msp), drops the bits
// the CPU type does not have.
void set_sr(uint16_t sr);
M68K_HOT uint8_t get_ccr() { return ccr_of(cpu); }
M68K_HOT void set_ccr(uint8_t ccr) {
  cpu.flag_x = ccr >> 4 & 1;
  put_n(ccr & 8);
  put_z(ccr & 4);
  put_v(ccr & 2);
  cpu.flag_c = ccr & 1;
}

// Condition cc (0-15) of Bcc, Scc, DBcc and TRAPcc on the current flags.
M68K_HOT bool test_cond(unsigned cc) {
  const bool n_eq_v = cpu.n_top >> 31 == cpu.flag_v;
  switch (cc & 15) {
    case 0: return true;
    case 1: return false;
    case 2: return !cpu.flag_c && cpu.nonzero;   // HI
    case 3: return cpu.flag_c || !cpu.nonzero;   // LS
    case 4: return !cpu.flag_c;                  // CC
    case 5: return cpu.flag_c;                   // CS
    case 6: return cpu.nonzero;                  // NE
    case 7: return !cpu.nonzero;                 // EQ
    case 8: return !cpu.flag_v;                  // VC
    case 9: return cpu.flag_v;                   // VS
    case 10: return int32_t(cpu.n_top) >= 0;     // PL
    case 11: return int32_t(cpu.n_top) < 0;      // MI
    case 12: return n_eq_v;                      // GE
    case 13: return !n_eq_v;                     // LT
    case 14: return cpu.nonzero && n_eq_v;       // GT
    default: return !cpu.nonzero || !n_eq_v;     // LE
  }
}

// ---------------------------------------------------------------------------
// Operand sizes (1, 2 or 4 bytes)

constexpr uint32_t size_mask(int size) { return size == 1 ? 0xFFu : size == 2 ? 0xFFFFu : 0xFFFFFFFFu; }
constexpr uint32_t sext(uint32_t v, int size) {
  return size == 1 ? uint32_t(int32_t(int8_t(v))) : size == 2 ? uint32_t(int32_t(int16_t(v))) : v;
}

// The set bits of a 16-bit word (a MOVEM mask, a multiplier), by a table of
// bytes: the builtin is a library call where the host's base instruction
// set has no population count.
inline constexpr auto kByteBitCounts = [] {
  std::array<uint8_t, 256> counts{};
  for (unsigned i = 1; i < 256; i++) counts[i] = uint8_t((i & 1) + counts[i >> 1]);
  return counts;
}();
constexpr int bit_count16(uint32_t v) { return kByteBitCounts[v & 0xFF] + kByteBitCounts[v >> 8 & 0xFF]; }
static_assert(bit_count16(0) == 0 && bit_count16(0xFFFF) == 16 && bit_count16(0x8001) == 2 && bit_count16(0x1FFFF) == 16);

// ---------------------------------------------------------------------------
// Bus. Addresses reach the memory callbacks masked to 24 bits. On the 68000
// an odd word or long address raises the address error (the instruction is
// abandoned); the 68EC020 accepts unaligned data.

// Function codes of the access kinds that can fault.
enum Access : unsigned { ACC_DATA = 1, ACC_PROGRAM = 2 };

// Raises the address error for an access at address a (write or read,
// data or program space) and abandons the current instruction.
[[noreturn]] void address_error(uint32_t a, bool write, Access space);

constexpr uint32_t bus_mask = 0xFFFFFF;

// The big-endian word at p, zero-extended to the width of an index. On
// x86-64 the 16-bit rotate keeps the load's zeros above it, which the
// compiler cannot see: it would extend the word twice more before each
// table lookup.
M68K_HOT uintptr_t load_word(const uint8_t *p) {
#if defined(__x86_64__) && defined(__GNUC__)
  uintptr_t w;
  asm("movzwl %1, %k0\n\trolw $8, %w0" : "=r"(w) : "m"(*reinterpret_cast<const uint16_t *>(p)));
  return w;
#else
  return uintptr_t(p[0]) << 8 | p[1];
#endif
}

// Big-endian bytes in host memory, whatever the host's own order. Words
// and longs are stored whole, swapped: the compiler would leave some as
// separate byte stores, from which a later load of the whole operand cannot
// take its value without a stall.
template <int S>
M68K_HOT uint32_t load_be(const uint8_t *p) {
  if constexpr (S == 1) return p[0];
  else if constexpr (S == 2) return uint32_t(load_word(p));
  else return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
template <int S>
M68K_HOT void store_be(uint8_t *p, uint32_t v) {
  if constexpr (S == 1) {
    p[0] = uint8_t(v);
  } else if constexpr (std::endian::native != std::endian::little) {
    for (int i = 0; i < S; i++) p[i] = uint8_t(v >> (8 * (S - 1 - i)));
  } else if constexpr (S == 2) {
    const uint16_t swapped = __builtin_bswap16(uint16_t(v));
    std::memcpy(p, &swapped, 2);
  } else {
    const uint32_t swapped = __builtin_bswap32(v);
    std::memcpy(p, &swapped, 4);
  }
}

// Raw bus access of S bytes without the alignment check: through the
// context's memory map where it maps the bytes, else the callbacks.
template <int S>
M68K_HOT uint32_t bus_read(uint32_t a) {
  a &= bus_mask;
  const uint8_t *page = cpu.map->read[a >> M68K_PAGE_SHIFT];
  if (page && (S == 1 || (a & M68K_PAGE_MASK) <= M68K_PAGE_MASK + 1 - S)) return load_be<S>(page + (a & M68K_PAGE_MASK));
  if constexpr (S == 1) return m68k_read_memory_8(a);
  else if constexpr (S == 2) return m68k_read_memory_16(a);
  else return m68k_read_memory_32(a);
}
template <int S>
M68K_HOT void bus_write(uint32_t a, uint32_t v) {
  a &= bus_mask;
  uint8_t *page = cpu.map->write[a >> M68K_PAGE_SHIFT];
  if (page && (S == 1 || (a & M68K_PAGE_MASK) <= M68K_PAGE_MASK + 1 - S)) return store_be<S>(page + (a & M68K_PAGE_MASK), v);
  if constexpr (S == 1) m68k_write_memory_8(a, v & 0xFF);
  else if constexpr (S == 2) m68k_write_memory_16(a, v & 0xFFFF);
  else m68k_write_memory_32(a, v);
}

M68K_HOT uint32_t read8(uint32_t a) { return bus_read<1>(a); }
inline namespace M68K_VARIANT {
M68K_HOT uint32_t read16(uint32_t a) {
  if ((a & 1) && !is_020()) address_error(a, false, ACC_DATA);
  return bus_read<2>(a);
}
M68K_HOT uint32_t read32(uint32_t a) {
  if ((a & 1) && !is_020()) address_error(a, false, ACC_DATA);
  return bus_read<4>(a);
}
M68K_HOT void write8(uint32_t a, uint32_t v) { bus_write<1>(a, v); }
M68K_HOT void write16(uint32_t a, uint32_t v) {
  if ((a & 1) && !is_020()) address_error(a, true, ACC_DATA);
  bus_write<2>(a, v);
}
M68K_HOT void write32(uint32_t a, uint32_t v) {
  if ((a & 1) && !is_020()) address_error(a, true, ACC_DATA);
  bus_write<4>(a, v);
}
inline uint32_t read_sized(uint32_t a, int size) {
  return size == 1 ? read8(a) : size == 2 ? read16(a) : read32(a);
}
inline void write_sized(uint32_t a, uint32_t v, int size) {
  if (size == 1) write8(a, v);
  else if (size == 2) write16(a, v);
  else write32(a, v);
}
}  // inline namespace M68K_VARIANT
// MOVES: an access in address space fc. The board decodes one address space
// for all function codes, so fc selects nothing here.
uint32_t read_fc(unsigned fc, uint32_t a, int size);
void write_fc(unsigned fc, uint32_t a, uint32_t v, int size);

// Instruction stream. An odd pc raises the address error on either CPU
// when the opcode is fetched there. Only a pc from outside the handlers
// (the hook, m68k_set_reg, a loaded context) can be odd, since jump faults
// on an odd target, so the execute loop checks it (check_fetch_pc) and the
// fetches themselves need not.
// Words come straight from the mapped page of the pc as long as it stays
// in that page: fetch_host holds the bytes of the page at pc fetch_base.
// A word can be fetched from it at the offsets below fetch_ends[0], a long
// at those below fetch_ends[1]; with no page both are 0. One compare of
// the offset, in the 32 bits the handlers compute it in, tests both ends.
extern const uint8_t *fetch_host;
extern uint32_t fetch_base, fetch_ends[2];
// The same page as the chain (see ChainState) tests it, by the pc itself
// rather than its offset: the pc's bytes are at fetch_code + pc, a word
// can be fetched at a pc below fetch_limits[0] and a long below
// fetch_limits[1] (both 0 with no page). The chain's own fetches only move
// the pc up, and whatever else moves it drops the page when the new pc
// lies below it (keep_fetch_floor), so one compare tests both ends.
extern uintptr_t fetch_code;
extern uint32_t fetch_limits[2];
// Forgets the page, after the map or the context changed.
M68K_HOT void drop_fetch_page() { fetch_ends[0] = fetch_ends[1] = fetch_limits[0] = fetch_limits[1] = 0; }
// Whether S bytes (2 or 4) at offset from fetch_base lie in the page.
template <int S>
M68K_HOT bool in_fetch_page(uint32_t offset) {
  return offset < fetch_ends[S / 4];
}
// The same for the chain, which tests the pc.
template <int S>
M68K_HOT bool in_chain_page(uint32_t pc) {
  return pc < fetch_limits[S / 4];
}
M68K_HOT const uint8_t *chain_bytes(uintptr_t code, uintptr_t pc) {
  return reinterpret_cast<const uint8_t *>(code + pc);
}
// After the pc moved other than by a fetch on the chain's state.
M68K_HOT void keep_fetch_floor(uint32_t pc) {
  if (pc < fetch_base) drop_fetch_page();
}
// A word outside the page: takes the pc's page when it is mapped.
uint16_t fetch_other_page(uint32_t pc);

M68K_HOT void check_fetch_pc() {
  if (cpu.pc & 1) address_error(cpu.pc, false, ACC_PROGRAM);
}
M68K_HOT uint16_t fetch16() {
  uint32_t pc = cpu.pc;
  cpu.pc = pc + 2;  // stored first: the callback cannot change it
  const uint32_t offset = pc - fetch_base;
  if (in_fetch_page<2>(offset)) return uint16_t(load_be<2>(fetch_host + offset));
  return fetch_other_page(pc);
}
// Both words from the page with one test when they lie in it.
M68K_HOT uint32_t fetch32() {
  const uint32_t pc = cpu.pc;
  const uint32_t offset = pc - fetch_base;
  if (in_fetch_page<4>(offset)) {
    cpu.pc = pc + 4;
    return load_be<4>(fetch_host + offset);
  }
  uint32_t hi = fetch16();
  return hi << 16 | fetch16();
}

// fetch16 and fetch32 out of line, for the chain's fetches that leave its
// page: they keep the calls within out of the handlers, which would
// otherwise save registers around them on every path.
[[gnu::noinline]] uint16_t fetch16_off_chain();
[[gnu::noinline]] uint32_t fetch32_off_chain();

// Trace state of the current instruction: trace_t0 is 1 while tracing on
// change of flow (T0 without T1), flow_changed is set by every change of
// flow, and the trace exception follows the instruction when trace_pending
// is set or both of the others are. Only a traced instruction clears
// flow_changed, so jumps pay a single store.
extern unsigned trace_t0;
extern unsigned trace_pending;
extern bool flow_changed;

[[noreturn]] void jump_fault(uint32_t target);
// Every change of flow goes through jump: an odd target faults on the fetch
// there, and T0 tracing sees the change.
M68K_HOT void jump(uint32_t target) {
  if (target & 1) jump_fault(target);
  cpu.pc = target;
  flow_changed = true;
}

// Stack of the active mode.
inline namespace M68K_VARIANT {
inline void push16(uint32_t v) { cpu.r[15] -= 2; write16(cpu.r[15], v); }
inline void push32(uint32_t v) { cpu.r[15] -= 4; write32(cpu.r[15], v); }
inline uint32_t pop16() { uint32_t v = read16(cpu.r[15]); cpu.r[15] += 2; return v; }
inline uint32_t pop32() { uint32_t v = read32(cpu.r[15]); cpu.r[15] += 4; return v; }
}  // inline namespace M68K_VARIANT

// ---------------------------------------------------------------------------
// Effective addresses. mode (0-7) and reg (0-7) are the fields of the opcode;
// size is 1, 2 or 4.

// Categories of the manuals; ea_valid(mode, reg, classes) is true when the
// mode belongs to every category in classes (EA_DATA | EA_ALTERABLE is
// "data alterable").
enum EaClass : unsigned { EA_DATA = 1, EA_MEMORY = 2, EA_CONTROL = 4, EA_ALTERABLE = 8 };
bool ea_valid(int mode, int reg, unsigned classes);

// Address of a memory operand (modes 2-7 except immediate). Applies the
// (An)+ and -(An) updates (by 2 for a byte on A7) and reads the extension
// words. For read-modify-write, compute the address once and use
// read_sized / write_sized on it.
uint32_t ea_address(int mode, int reg, int size);
// Operand value, register modes and immediate included.
uint32_t ea_read(int mode, int reg, int size);
// Stores v; a data register keeps its bits above size, an address register
// takes v sign-extended.
void ea_write(int mode, int reg, int size, uint32_t v);
// 68020 full-format extension word (bit 8 set): base and outer displacement,
// memory indirection. base is An or the pc of the extension word; with
// base_is_pc a suppressed base gives 0 as for An.
uint32_t ea_full_index(uint32_t base, uint16_t ext, bool base_is_pc);
// base plus the index of extension word ext: the brief format (with the
// 68020's scale), or on the 68020 the full format through ea_full_index.
// base_is_pc: base is the address of the extension word.
inline namespace M68K_VARIANT {
M68K_HOT uint32_t ea_index(uint32_t base, uint16_t ext, bool base_is_pc) {
  uint32_t x = cpu.r[ext >> 12];
  if (!(ext & 0x800)) x = uint32_t(int32_t(int16_t(x)));
  if (is_020()) {
    if (ext & 0x100) return ea_full_index(base, ext, base_is_pc);
    x <<= ext >> 9 & 3;
  }
  return base + uint32_t(int32_t(int8_t(ext))) + x;
}
}  // inline namespace M68K_VARIANT

// ---------------------------------------------------------------------------
// Exceptions. Vectors are taken through VBR on the 68020.

// Frame with the return address cpu.pc (68020: format 0).
void exception_0(int vector);
// 68020 format 2 frame with the faulting instruction's address; on the 68000
// the same as exception_0.
void exception_2(int vector, uint32_t instr_addr);
// These stack the pc each CPU type stacks for them (the instruction's own
// address, or the next one) in the right frame format.
void privilege_violation();
void illegal_instruction();
void line_a();
void line_f();
// A reserved encoding met while decoding (such as a bad full-format
// extension word): takes the illegal instruction exception and abandons the
// instruction.
[[noreturn]] void illegal_encoding();
// TRAP #n (vector 32-47): next pc, format 0. Other vectors (CHK, CHK2,
// TRAPV, TRAPcc, divide by zero): next pc, on the 68020 in a format 2 frame
// with the instruction's address.
void trap(int vector);

enum Vector : int {
  VEC_ADDRESS_ERROR = 3,
  VEC_ILLEGAL = 4,
  VEC_ZERO_DIVIDE = 5,
  VEC_CHK = 6,
  VEC_TRAPV = 7,
  VEC_PRIVILEGE = 8,
  VEC_TRACE = 9,
  VEC_LINE_A = 10,
  VEC_LINE_F = 11,
  VEC_FORMAT_ERROR = 14,
  VEC_SPURIOUS = 24,
  VEC_AUTOVECTOR = 24,  // + level
  VEC_TRAP = 32,        // + n
};

// ---------------------------------------------------------------------------
// Opcode tables: one handler per opcode word and CPU type, built once.
// Every handler is charged a base cost of 4 cycles unless its builder gives
// another; handlers add the rest with use_cycles.

using OpHandler = void (*)(uint16_t op);
struct OpTable;

// Test support: runs exactly one instruction (or takes a pending
// interrupt) with no hook and no trace processing after it; returns the
// cycles it used.
int step_one_untraced();

}  // namespace m68k
