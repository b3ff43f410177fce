| Opens the shot hit-box table: empty, written from its start.
#include "hitbox.h"

	jmp	open			| the close follows at 0x02561E

	.section .far,"ax"
open:	move.w	#-1,SHOT_BOX_COUNT
	move.l	#SHOT_BOXES,SHOT_BOX_PTR
	rts
