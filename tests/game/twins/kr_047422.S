| The right shoulder's release in the second phase: let go with the body's
| velocity and a push outward, then the glide's first frame.
#define SHOULDER_RIGHT 1
#include "shoulder.inc"

	jmp	entry

	.section .far,"ax"
entry:
	st	RELEASED(%a4)
	movem.l	BOSS_VEL_X(%a4),%d0-%d2
	addi.l	#SH_RELEASE_VX,%d0
	movem.l	%d0-%d2,VEL(%a4)
	move.l	#SH_RIGHT_GLIDE,ROUTINE(%a4)
	move.w	#SH_GLIDE_FRAMES,TIMER(%a4)
	GLIDE
	FLY_OFF
	BODY_ENTRIES
