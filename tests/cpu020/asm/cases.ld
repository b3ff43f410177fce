/* Hand-assembled cases from 0x1000, above the vector table the tests fill. */
SECTIONS
{
  . = 0x1000;
  __image_base = .;
  .text : { *(.text) }
  /DISCARD/ : { *(.comment) *(.note*) }
}
