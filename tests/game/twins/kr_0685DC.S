| Every aim entry takes the nearer targetable player as its target and the
| direction to it.
#include "entries.h"

#define NEARER_IN_WORLD 0x03A8EA
#define DIRECTION 0x00AFA4

	jmp	body
	.section .far,"ax"
body:
	lea	ENTRIES(%a4),%a3
	moveq	#AIM_ENTRIES - 1,%d7
1:	clr.w	AIM_CLEARED(%a3)
	move.l	AIM_X(%a3),%d0
	move.l	AIM_Y(%a3),%d1
	jsr	NEARER_IN_WORLD
	move.l	%a1,AIM_TARGET(%a3)
	move.l	AIM_X(%a3),%d0
	move.l	AIM_Y(%a3),%d1
	move.l	OBJ_POS_X(%a1),%d2
	move.l	OBJ_POS_Y(%a1),%d3
	jsr	DIRECTION
	lsl.w	#8,%d0
	move.w	%d0,AIM_DIRECTION(%a3)
	move.w	%d0,AIM_DIRECTION_2(%a3)
	lea	ENTRY_SIZE(%a3),%a3
	dbf	%d7,1b
	rts
