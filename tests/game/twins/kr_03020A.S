| The fire button's release: with d6.b set, the player free to lock and
| bit 5 of d7.b clear, the locked lasers are fired (a free shot when none
| locked) and the lock count starts again.
#include "lasers.h"

#define FREE_SHOT 0x03024E

	jmp	release			| the code does not fit before 0x03024E

	.section .far,"ax"
release:
	clr.b	FIRE_FLAG(%a4)
	tst.b	%d6
	beq.s	9f
	tst.b	NO_LOCK(%a4)
	bne.s	9f
	btst	#5,%d7
	bne.s	9f
	st	FIRE_FLAG(%a4)
	tst.w	LOCK_COUNT(%a4)
	bne.s	1f
	jsr	FREE_SHOT
1:	move.w	LOCK_COUNT(%a4),LAST_LOCK_COUNT(%a4)
	clr.w	LOCK_COUNT(%a4)
	move.w	RANDOM_WORD,RELEASE_RANDOM(%a4)
9:	rts
