| The flash plays its frames from the count down to the first, one a call.
#include "entries.h"

	jmp	body
	.section .far,"ax"
body:
	tst.w	FLASH_COUNT(%a4)
	bmi.s	1f
	move.l	FLASH_X(%a4),%d0
	move.l	FLASH_Y(%a4),%d1
	moveq	#0,%d2
	move.w	#12,%d3
	move.w	FLASH_COUNT(%a4),%d5
	move.w	(FLASH_FRAMES,%d5.w*2),%d5
	lea	FLASH_SPRITE,%a0
	jsr	0x02D184
	subq.w	#1,FLASH_COUNT(%a4)
1:	rts
