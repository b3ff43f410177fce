| Link reset: the ring emptied, both lines idle high, an idle frame and the
| byte 0xFF sent straight away, then message 0xE0 with the ROM's number
| as one packed BCD byte.
#include "serial.inc"

	jmp	reset			| the next routine is at 0x0B545E

	.section .far,"ax"
reset:
	moveq	#0,%d0
	move.w	%d0,SERIAL_WRITE
	move.w	%d0,SERIAL_READ
	bset	#0,SERIAL_SHADOW
	bset	#1,SERIAL_SHADOW
	move.w	#0x3FF,-(%sp)
	jsr	SERIAL_SEND_FRAME
	move.w	#0x3FE,(%sp)
	jsr	SERIAL_SEND_FRAME
	addq.l	#2,%sp
	QUEUE	#0xE0
	move.w	#1,-(%sp)
	move.w	SERIAL_ROM_WORD,%d0
	ext.l	%d0
	move.l	%d0,-(%sp)
	bsr	pair_sender
	addq.l	#6,%sp
	QUEUE	#0xFF
	rts

	QUEUE_PUSH_ROUTINE
	NUMBER_ROUTINES
