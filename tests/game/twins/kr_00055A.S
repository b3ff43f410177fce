| Fills the 32 words at A1 and their copy 0x800 higher with D1.w; A1 goes
| on past them.
	move.w	#31,%d2
1:	move.w	%d1,0x800(%a1)
	move.w	%d1,(%a1)+
	dbra	%d2,1b
	rts
