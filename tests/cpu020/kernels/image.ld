/* Flat image from address 0: vectors, code, constants, data; the stack
 * grows down from near the top of the 16 MB address space. */
ENTRY(_start)
SECTIONS
{
  . = 0;
  __image_base = .;
  .vectors : { KEEP(*(.vectors)) }
  .text : { *(.text .text.*) }
  .rodata : { *(.rodata .rodata.*) }
  .data : { *(.data .data.*) }
  . = ALIGN(4);
  __bss_start = .;
  .bss : { *(.bss .bss.*) *(COMMON) }
  . = ALIGN(4);
  __bss_end = .;
  __stack_top = 0x00FF0000;
  /DISCARD/ : { *(.comment) *(.note*) *(.eh_frame*) }
}
