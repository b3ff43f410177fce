| The first n live particles moved (n the live count): x accelerates by 1
| more each frame, y by 3 less, and each ages by 3.
#include "presentation.inc"

move:	lea	PARTICLES,%a3
	move.w	LIVE_PARTICLES(%a2),%d7
	beq.s	3f
	subq.w	#1,%d7
1:	cmpi.w	#PARTICLE_FREE,P_AGE(%a3)
	beq.s	2f
	addq.l	#1,P_AX(%a3)
	move.l	P_AX(%a3),%d0
	add.l	%d0,P_VX(%a3)
	move.l	P_VX(%a3),%d0
	add.l	%d0,P_X(%a3)
	subq.l	#3,P_AY(%a3)
	move.l	P_AY(%a3),%d0
	add.l	%d0,P_VY(%a3)
	move.l	P_VY(%a3),%d0
	add.l	%d0,P_Y(%a3)
	addq.w	#3,P_AGE(%a3)
2:	lea	PARTICLE_SIZE(%a3),%a3
	dbf	%d7,1b
3:	rts
