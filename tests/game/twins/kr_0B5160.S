| One frame on the serial line: its low ten bits, least significant first,
| each put on the data line and clocked by one low pulse, the port copy
| written whole after every change.
#include "serial.h"

	jmp	send_frame		| the next routine is at 0x0B5194

	.section .far,"ax"
send_frame:
	moveq	#0,%d0
	move.w	4(%sp),%d0
	lea	SERIAL_SHADOW,%a0
	lea	SERIAL_PORT,%a1
	moveq	#9,%d1
1:	lsr.l	#1,%d0
	bcc	2f
	bset	#0,(%a0)
	bra	3f
2:	bclr	#0,(%a0)
3:	move.b	(%a0),(%a1)
	bclr	#1,(%a0)
	move.b	(%a0),(%a1)
	bset	#1,(%a0)
	move.b	(%a0),(%a1)
	dbf	%d1,1b
	rts
