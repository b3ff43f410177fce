| The puff at a2 placed behind the spinner (a4): its place plus an eighth
| of the reversed heading's table words, half as much again for sprite
| variant 1, a quarter for variant 2. Keeps d0, d1, d6, d7 and a0.
#include "spinner.h"

.macro	BEHIND table, pos, puff
	move.w	(\table,%d6.w),%d7
	asr.w	#2,%d7
	cmpi.b	#2,SP_SPRITE_VARIANT(%a4)
	beq.s	.Lwide\@
	asr.w	#1,%d7
	cmpi.b	#1,SP_SPRITE_VARIANT(%a4)
	bne.s	.Lwide\@
	move.w	%d7,%d0
	asr.w	#1,%d0
	add.w	%d0,%d7
.Lwide\@:
	ext.l	%d7
	add.l	\pos(%a4),%d7
	move.l	%d7,\puff(%a2)
.endm

	movem.l	%d0-%d1/%d6-%d7/%a0,-(%sp)
	moveq	#0,%d6
	move.b	OBJ_HEADING(%a4),%d6
	subi.b	#128,%d6
	add.w	%d6,%d6
	BEHIND	COSINE_BYTES, OBJ_POS_X, PUFF_X
	BEHIND	SINE_BYTES, OBJ_POS_Y, PUFF_Y
	movem.l	(%sp)+,%d0-%d1/%d6-%d7/%a0
	rts
