| The animated part behind the owner: 12 units from it opposite its
| heading (in 16 steps), one step of the animation record at +176 drawn
| there.
#include "turret.h"

	move.w	#128,%d0
	moveq	#12,%d1
	move.b	TU_OWNER_HEADING(%a4),%d5
	addq.b	#8,%d5
	andi.b	#0xF0,%d5
	add.b	%d5,%d0
	lea	TU_OWNER_PART(%a4),%a3
	jsr	TU_POLAR
	add.l	8(%a4),%d0
	add.l	12(%a4),%d1
	move.l	16(%a4),%d2
	move.w	TU_OWNER_ATTR(%a4),%d3
	jmp	TU_ANIMATION_STEP
