// The 68000-family interpreter: one instance runs either CPU of the board, a
// 68EC020 or a 68000, on whichever context is loaded at the moment.
//
// The host defines the six memory callbacks at the bottom; the interpreter
// calls them with 24-bit addresses for every access of the running CPU.
#pragma once

#include <cstdint>

enum : unsigned {
  M68K_CPU_TYPE_68000 = 1,
  M68K_CPU_TYPE_68EC020 = 3,
};

// Register numbers of m68k_get_reg / m68k_set_reg.
enum : int {
  M68K_REG_D0 = 0,
  M68K_REG_A0 = 8,
  M68K_REG_A7 = 15,
  M68K_REG_PC = 16,
  M68K_REG_SR = 17,
};

// Returned by an interrupt-acknowledge callback to ask for the autovector.
inline constexpr uint32_t M68K_INT_ACK_AUTOVECTOR = 0xFFFFFFFFu;
// Returned when no device answers the acknowledge: the CPU takes the
// spurious interrupt vector (24). So does any other value above 255.
inline constexpr uint32_t M68K_INT_ACK_SPURIOUS = 0xFFFFFFFEu;

using m68k_int_ack_fn = uint32_t (*)(int level);
using m68k_instr_hook_fn = void (*)(uint32_t pc);

// Prepares the current context: registers cleared, CPU type 68000, no
// acknowledge callback, no pending interrupt.
void m68k_init();
// 1 = 68000, 3 = 68EC020 (other values are ignored).
void m68k_set_cpu_type(unsigned type);
// Per context: fn(level) returns a vector number (0-255),
// M68K_INT_ACK_AUTOVECTOR or M68K_INT_ACK_SPURIOUS. It may call
// m68k_set_irq (to clear the level it acknowledges, for instance).
void m68k_set_int_ack_callback(m68k_int_ack_fn fn);
// Resets the current CPU: supervisor mode, mask 7, SP and PC from longs 0 and 4.
void m68k_pulse_reset();

// Runs instructions until at least `cycles` are used or the slice is cut.
// Returns the cycles used; a stopped or halted CPU uses up the whole slice,
// so asking for cycles never returns 0.
int m68k_execute(int cycles);
// Cycles used so far inside the current m68k_execute call (0 outside one).
int m68k_cycles_run();
// Adds n to the cycles left and to the cycles the current call started with:
// a negative n ends the slice sooner without counting as cycles run.
void m68k_modify_timeslice(int n);

// Sets the pending interrupt level (0 none, 7 non-maskable). Level-sensitive:
// it stays until set again. Safe to call from memory and acknowledge callbacks.
void m68k_set_irq(unsigned level);

// True when the CPU of context (a buffer from m68k_get_context, or null for
// the current CPU) would run nothing in m68k_execute with interrupt level
// `level` pending: it waits in STOP or is halted, and that level would not
// be taken. Such a CPU only uses up whole slices, so a host may skip them.
bool m68k_idle(const void *context, unsigned level);

// context is a buffer from m68k_get_context, or null for the current CPU.
uint32_t m68k_get_reg(const void *context, int reg);
void m68k_set_reg(int reg, uint32_t value);

// The whole CPU state as a plain, trivially copyable block.
unsigned m68k_context_size();
unsigned m68k_get_context(void *dst);
void m68k_set_context(const void *src);

// Called before every instruction of either CPU with the PC about to be
// fetched. If the hook changes the PC, the instruction there runs next
// without a further hook call. Null removes the hook.
void m68k_set_instr_hook_callback(m68k_instr_hook_fn fn);

// Spares the call where hook fn is known to do nothing: while fn is the
// installed hook and bits is non-null, fn is called only for a pc below
// limit whose bit (pc >> 1) & 7 of byte bits[pc >> 4] is set (an odd pc
// shares the bit of the even one below it). bits must hold the byte of
// every pc below limit and stay valid until the filter is replaced. Null bits means every
// pc. One filter at a time, process-wide like the hook (m68k_init keeps
// it); any other hook installed meanwhile sees every pc, and installing fn
// again brings the filter back.
void m68k_set_instr_hook_filter(m68k_instr_hook_fn fn, const uint8_t *bits, uint32_t limit);

// Direct memory, per context: read[a >> M68K_PAGE_SHIFT] is null or the
// host bytes of the page holding address a, in the CPU's byte order (byte
// a & M68K_PAGE_MASK of the page is the one at a); write[] the same for
// stores. The interpreter accesses a mapped page without the callbacks, so
// map only memory whose accesses nobody needs to see; an access that runs
// past the end of its page goes to the callbacks.
inline constexpr unsigned M68K_PAGE_SHIFT = 12;
inline constexpr uint32_t M68K_PAGE_MASK = (1u << M68K_PAGE_SHIFT) - 1;
struct m68k_memory_map {
  const uint8_t *read[1u << (24 - M68K_PAGE_SHIFT)];
  uint8_t *write[1u << (24 - M68K_PAGE_SHIFT)];
};
// Gives the current context map (null: every access through the callbacks,
// as after m68k_init). The map must stay valid while a context uses it; it
// may be changed in place between m68k_execute calls.
void m68k_set_memory_map(const m68k_memory_map *map);

// Memory callbacks, defined by the host. Addresses are 24-bit; reads return
// the value zero-extended; word and long accesses may be unaligned on the
// 68EC020.
uint32_t m68k_read_memory_8(uint32_t address);
uint32_t m68k_read_memory_16(uint32_t address);
uint32_t m68k_read_memory_32(uint32_t address);
void m68k_write_memory_8(uint32_t address, uint32_t value);
void m68k_write_memory_16(uint32_t address, uint32_t value);
void m68k_write_memory_32(uint32_t address, uint32_t value);
