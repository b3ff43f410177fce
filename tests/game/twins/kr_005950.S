| One step of the screen flash: the display offset back to 0, then, while
| the flash count asks for it, one colour queued at palette entry 79 with
| the display offset at 0x0100. A count with bit 15 set flashes once; 1 to
| 3 count down; above that the count is dropped.

#include "palette.h"

#define DISPLAY_OFFSET 0x004000C8
#define FLASH_COUNT 0x0040230E
#define FLASH_COLOURS 0x0000598E

	jmp	flash			| the flash colours follow the routine

	.section .far,"ax"
flash:	clr.w	DISPLAY_OFFSET
	move.w	FLASH_COUNT,%d0
	beq.s	.Lnone
	bpl.s	.Lcounted
	clr.w	FLASH_COUNT
	lea	FLASH_COLOURS + 4,%a0
	bra.s	.Lqueue
.Lcounted:
	subq.w	#1,FLASH_COUNT
	cmpi.w	#3,%d0
	bls.s	1f
	clr.w	FLASH_COUNT
.Lnone:	rts
1:	lea	FLASH_COLOURS,%a0
	adda.w	%d0,%a0
	adda.w	%d0,%a0
.Lqueue:
	move.w	#0x0100,DISPLAY_OFFSET
	move.w	#0x013C,%d0
	moveq	#0,%d1
	jmp	PALETTE_QUEUE_COPY
