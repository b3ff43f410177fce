| The per-frame send: the byte at the read index, if any is waiting, goes
| out as a frame with its start and stop bits, and the read index moves on.
#include "serial.h"

	jmp	send_queued		| the next routine is at 0x0B55C2

	.section .far,"ax"
send_queued:
	move.w	SERIAL_READ,%d0
	cmp.w	SERIAL_WRITE,%d0
	bne	1f
	moveq	#0,%d0
	rts
1:	lea	SERIAL_QUEUE,%a0
	moveq	#0,%d1
	move.b	(%a0,%d0.w),%d1
	add.w	%d1,%d1
	ori.w	#0x200,%d1
	move.w	%d1,-(%sp)
	jsr	SERIAL_SEND_FRAME
	addq.l	#2,%sp
	move.w	SERIAL_READ,%d0
	addq.w	#1,%d0
	cmpi.w	#SERIAL_QUEUE_SIZE,%d0
	bne	2f
	moveq	#0,%d0
2:	move.w	%d0,SERIAL_READ
	moveq	#1,%d0
	rts
