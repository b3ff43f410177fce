| Fills 224 words from a0 with d0.w, two at a time; d0, d1 and a0 kept.

	movem.l	%d0-%d1/%a0,-(%sp)
	move.w	%d0,%d1
	swap	%d0
	move.w	%d1,%d0
	moveq	#224 / 2 - 1,%d1
1:	move.l	%d0,(%a0)+
	dbf	%d1,1b
	movem.l	(%sp)+,%d0-%d1/%a0
	rts
