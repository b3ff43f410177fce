| Boot palette: the boot colour words converted into the palette from its
| first entry.
#include "boot.h"

	jmp	palette			| the colour conversion is at 0x000672

	.section .far,"ax"
palette:
	lea	PALETTE_RAM,%a0
	lea	BOOT_COLOURS,%a1
	lea	BOOT_COLOURS_END,%a2
1:	cmpa.l	%a2,%a1
	bcc	2f
	jsr	CONVERT_COLOUR
	bra	1b
2:	rts
