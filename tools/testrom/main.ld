/* Main program: the vectors at 0; the 68k twins of game routines at the
   game's own addresses (twins.ld, generated from the twins found in
   tests/game/twins); the program itself, the native-layer test routines and
   the twin dispatcher in ROM that no game code or table uses, all within
   the first MB of region 0 and clear of its last 16 bytes, where the ROM
   images carry the bytes that fix their CRC-32. */
OUTPUT_FORMAT("elf32-m68k")
ENTRY(reset)
SECTIONS
{
  .vectors 0 : { KEEP(*(.vectors)) }
  INCLUDE twins.ld
  .text 0x0E0000 : { main.o(.text* .rodata* .data*) }     /* TR_CODE_BASE */
  .native_test 0x0F0000 : { KEEP(main.o(.tvn_native_test)) }  /* NT_BASE */
  .twin_dispatch 0x0FF000 : { KEEP(main.o(.twin_dispatch)) }  /* TW_DISPATCH */
  .twin_far 0x0E2000 : SUBALIGN(2) { KEEP(kr_0[012AB]*.o(.far)) }  /* TW_FAR */
  .twin_far_states 0x0AF000 : SUBALIGN(2) { KEEP(kr_043*.o(.far)) KEEP(kr_0440*.o(.far)) KEEP(kr_0442*.o(.far)) }  /* TW_FAR_STATES */
  .twin_far_mid 0x0B6000 : SUBALIGN(2) { KEEP(kr_04*.o(.far)) }   /* TW_FAR_MID */
  .twin_far_high 0x0F0800 : SUBALIGN(2) { KEEP(*(.far)) }        /* TW_FAR_HIGH */
  /DISCARD/ : { *(*) }
}
ASSERT(ADDR(.text) + SIZEOF(.text) <= 0x0E2000, "the program reaches the twin bodies")
ASSERT(ADDR(.twin_far) + SIZEOF(.twin_far) <= 0x0F0000, "twin bodies reach the native-layer test routines")
ASSERT(ADDR(.twin_far_states) + SIZEOF(.twin_far_states) <= 0x0B2000, "twin bodies reach the boot colour words")
ASSERT(ADDR(.twin_far_mid) + SIZEOF(.twin_far_mid) <= 0x0C0000, "twin bodies reach the sprite tables")
ASSERT(ADDR(.native_test) + SIZEOF(.native_test) <= 0x0F0800, "the native-layer test routines reach the twin bodies")
ASSERT(ADDR(.twin_far_high) + SIZEOF(.twin_far_high) <= 0x0FF000, "twin bodies reach the twin dispatcher")
ASSERT(ADDR(.twin_dispatch) + SIZEOF(.twin_dispatch) <= 0x0FFFF0, "the twin dispatcher reaches the bytes that fix the CRC-32")
