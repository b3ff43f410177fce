| The path flyer's climb out of the ground layer: its course turns toward
| the course target until the players' plane is reached, where the
| trailing point starts at the flyer and the plane state takes over.
#include "flyer.inc"

	jmp	climb

	.section .far,"ax"
climb:	tst.l	FL_POS_Z(%a4)
	beq.s	2f
	move.b	FL_COURSE_TARGET(%a4),%d2
	cmp.b	FL_COURSE(%a4),%d2
	beq.s	1f
	TURN_TO	FL_COURSE, 0x200, %d2
1:	jsr	FL_ANIMATE
	move.w	#256,%d1
	jmp	PF_CLIMB_STEP
2:	move.l	FL_POS_X(%a4),FL_TRAIL_X(%a4)
	move.l	FL_POS_Y(%a4),FL_TRAIL_Y(%a4)
	move.l	FL_POS_Z(%a4),FL_TRAIL_Z(%a4)
	TO_STATE PF_PLANE
