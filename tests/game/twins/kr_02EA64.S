| Offset zoom: d0 and d1 (words) scaled by (256 - the zoom byte of d4) / 256.
	move.l	%d4,-(%sp)
	andi.w	#0xFF,%d4
	neg.w	%d4
	addi.w	#256,%d4
	muls.w	%d4,%d0
	asr.l	#8,%d0
	muls.w	%d4,%d1
	asr.l	#8,%d1
	move.l	(%sp)+,%d4
	rts
