/* Main program: vectors at 0, code after them, all within the first MB of
   region 0 and clear of its last 16 bytes, where the ROM images carry the
   bytes that fix their CRC-32. */
OUTPUT_FORMAT("elf32-m68k")
ENTRY(reset)
SECTIONS
{
  . = 0;
  .text : {
    KEEP(*(.vectors)) *(.text*) *(.rodata*) *(.data*)
    . = 0x1F24;  /* GT_SCORE: twins of game routines at their addresses (game_twins.h) */
    KEEP(*(.gt_score))
    . = 0x2946;  /* GT_RANDOM */
    KEEP(*(.gt_random))
    . = 0x8000;  /* NT_BASE: the native-layer test routines (native_test.h) */
    KEEP(*(.tvn_native_test))
  }
  /DISCARD/ : { *(*) }
}
ASSERT(SIZEOF(.text) <= 0xFFFF0, "main program reaches the CRC patch area")
