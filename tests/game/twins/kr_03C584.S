| Clears the enemy bullet pool: every entry free, the search toggle reset.
#include "bullets.h"

	jmp	clear			| the speed table follows at 0x03C59C

	.section .far,"ax"
clear:
	lea	BULLETS,%a0
	moveq	#-1,%d0
	moveq	#BULLET_COUNT-1,%d7
1:	move.l	%d0,BULLET_STRING(%a0)
	lea	BULLET_BYTES(%a0),%a0
	dbra	%d7,1b
	clr.b	BULLET_TOGGLE
	rts
