| Steer by the heading byte: each velocity closes 1/64 of the way on the
| heading vector at the speed word, then the position moves.
#include "large_enemy.h"
#include "trig.h"

.macro	FOLLOW table, vel
	move.w	%d6,%d0
	lea	\table,%a0
	add.w	%d0,%d0
	move.w	(%a0,%d0.w),%d0
	ext.l	%d0
	asr.l	#8,%d0
	muls.w	%d2,%d0
	asr.l	#6,%d0
	sub.l	\vel(%a4),%d0
	asr.l	#6,%d0
	add.l	%d0,\vel(%a4)
.endm

	move.l	LE_SPEED(%a4),%d2
	moveq	#0,%d6
	move.b	56(%a4),%d6
	FOLLOW	COSINE_BYTES, 24
	FOLLOW	SINE_BYTES, 28
	move.l	24(%a4),%d0
	add.l	%d0,8(%a4)
	move.l	28(%a4),%d0
	add.l	%d0,12(%a4)
	rts
