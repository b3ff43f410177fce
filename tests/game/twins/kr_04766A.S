| The left arm's end when its shoulder is lost: its lasers let go, the
| explode step's routine and timer, and that step at once (the timer is
| then 3: the arm body runs, a let-go arm moving by its velocity as it is).
#include "arms.inc"

	jmp	end

	.section .far,"ax"
end:	lea	ARM_LEFT+ARM_LOCKS(%a4),%a0
	jsr	LIMB_RELEASE_LOCKS
	ARM_NEXT ARM_LEFT, ARM_BLAST_LEFT, ARM_FALL_TIME
	subq.w	#1,ARM_LEFT+ARM_TIMER(%a4)
	ARM_LEFT_BODY
