| Part object: a type-11 enemy record at the position entry a0, linked to
| that entry and to the part's ROM description.
#include "scripted.h"

	jmp	spawn			| the part table lies at 0x073300

	.section .far,"ax"
spawn:	move.l	%d0,%d7
	move.l	(%a0),%d0
	move.l	4(%a0),%d1
	move.l	8(%a0),%d2
	moveq	#SC_PART_TYPE,%d3
	jsr	ALLOC_ENEMY_TAIL
	cmpa.w	#0,%a1
	beq.s	1f
	move.l	%a0,96(%a1)
	movea.l	(SC_PART_OBJECTS,%d7.w*4),%a0
	move.l	%a0,100(%a1)
1:	rts
