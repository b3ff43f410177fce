| The top score in its place under the top score label.

	move.l	0x004022FA,%d0
	lea	0x0061C54C,%a0
	move.w	#0x4400,%d1
	move.w	#0x4800,%d2
	jmp	0x001ED0
