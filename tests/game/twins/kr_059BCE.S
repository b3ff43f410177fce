| Rise to depth 0x10000: speed up to 1024 by 64 a frame, then brake from
| 0xDE00 and stop exactly on it.
	cmpi.l	#0x10000,16(%a4)
	bge.s	9f
	cmpi.l	#0xDE00,16(%a4)
	bge.s	2f
	cmpi.l	#1024,32(%a4)
	bge.s	3f
	addi.l	#64,32(%a4)
	bra.s	3f
2:	subi.l	#64,32(%a4)
	bpl.s	3f
	move.l	#0x10000,16(%a4)
	clr.l	32(%a4)
	rts
3:	move.l	32(%a4),%d0
	add.l	%d0,16(%a4)
9:	rts
