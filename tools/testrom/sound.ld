/* Sound program at the sound CPU's 0xC00000 (region 5 from 0x100000),
   clear of its last 8 bytes, where the ROM images carry their CRC patch. */
OUTPUT_FORMAT("elf32-m68k")
ENTRY(start)
SECTIONS
{
  . = 0xC00000;
  .text : { *(.text*) *(.rodata*) *(.data*) }
  /DISCARD/ : { *(*) }
}
ASSERT(SIZEOF(.text) <= 0x7FFF8, "sound program reaches the CRC patch area")
