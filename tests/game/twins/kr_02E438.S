| Doubles d0, a sine-table word: the two doubled values that would read as
| -1.0 in a signed word come back one step inside.
	add.l	%d0,%d0
	cmpi.l	#0x00008000,%d0
	bne.s	1f
	subq.l	#1,%d0
	rts
1:	cmpi.l	#0xFFFF8000,%d0
	bne.s	2f
	addq.l	#1,%d0
2:	rts
