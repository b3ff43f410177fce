| A group of definitions: the count less one at a1, then each definition
| drawn at the same position.
start:	move.w	(%a1)+,-(%sp)
1:	bsr.w	start + 0x032652 - 0x0323F6		| returns to 0x0323FC
	subq.w	#1,(%sp)
	bpl.s	1b
	addq.l	#2,%sp
	rts
