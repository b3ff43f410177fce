| The left arm's fall: gone once the timer runs out; else its velocity
| decays, it moves by it and the arm body runs from its lasers on. The
| arm's loss to the lasers is carried here: it starts the fall anew.
#include "arms.inc"

	jmp	fall

	.section .far,"ax"
fall:	ARM_TICK ARM_LEFT, gone
	ARM_DECAY ARM_LEFT
	ARM_MOVE ARM_LEFT
	ARM_REST ARM_LEFT, -1, ARM_LINKS_LEFT, ARM_SPRITE_LEFT, lost
lost:	ARM_LEFT_LOST
gone:	clr.w	ARM_LEFT+PART_STATUS(%a4)
	rts
