| Turn: the course turns by 1024 a frame until it points back along the
| spawn course; then the closing-in starts in the same frame.
#include "pitch_flyer.inc"

	jmp	state

	.section .far,"ax"
state:	move.w	PF_COURSE(%a4),56(%a4)
	move.b	PF_SPAWN_COURSE(%a4),%d0
	subi.b	#128,%d0
	cmp.b	PF_COURSE(%a4),%d0
	bne.s	1f
	move.b	%d0,56(%a4)
	clr.b	57(%a4)
	move.l	#PF_CLOSING,4(%a4)
	jmp	PF_CLOSING
1:	MOTION	4, 4
	addi.w	#1024,PF_COURSE(%a4)
	jmp	PF_BODY
