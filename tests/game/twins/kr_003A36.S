| State of switch bit D3 from the current word D0 and the previous D1
| (active low) into the word at A0: 0 just released, 1 up, 2 held, 3 just
| pressed.

	movem.l	%d0-%d2,-(%sp)
	moveq	#0,%d2
	btst	%d3,%d1
	beq.s	1f
	addq.w	#1,%d2
1:	btst	%d3,%d0
	bne.s	2f
	addq.w	#2,%d2
2:	move.w	%d2,(%a0)
	movem.l	(%sp)+,%d0-%d2
	rts
