| The right arm let go in the second phase: its lasers let go, no more
| hit points, the body's velocity and a drift outward, the explode step's
| routine and timer, and that step at once.
#include "arms.inc"

	jmp	release

	.section .far,"ax"
release:
	lea	ARM_RIGHT+ARM_LOCKS(%a4),%a0
	jsr	LIMB_RELEASE_LOCKS
	move.w	#-1,ARM_RIGHT+PART_HP(%a4)
	move.l	OBJ_VEL_X(%a4),%d0
	addi.l	#ARM_DRIFT_VX,%d0
	move.l	%d0,ARM_RIGHT+ARM_VEL(%a4)
	move.l	OBJ_VEL_Y(%a4),ARM_RIGHT+ARM_VEL+4(%a4)
	move.l	OBJ_VEL_Z(%a4),ARM_RIGHT+ARM_VEL+8(%a4)
	ARM_NEXT ARM_RIGHT, ARM_BLAST_RIGHT, ARM_DRIFT_TIME
	jmp	ARM_BLAST_RIGHT
