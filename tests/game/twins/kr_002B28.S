| Empties the palette queue.

#include "palette.h"

	jmp	reset

	.section .far,"ax"
reset:	move.l	#PALETTE_QUEUE,PALETTE_QUEUE_PTR
	rts
