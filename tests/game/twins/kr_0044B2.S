| Stops the sound codes 79, 80 and 78, in that order.
	move.w	#79,-(%sp)
	jsr	0x0B57D2
	move.w	#80,(%sp)
	jsr	0x0B57D2
	move.w	#78,(%sp)
	jsr	0x0B57D2
	addq.l	#2,%sp
	rts
