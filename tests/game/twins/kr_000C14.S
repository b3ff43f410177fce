| First frame service: the switches read, the coin logic and, while coins
| are enabled, the coin outputs, one serial byte, the service check, the
| video registers, palette cycling and the palette queue, and the watchdog
| kicked. The service path is left to the game's code.
#include "coins.h"
#include "frame_service.h"

	jmp	frame_service		| the next routine is at 0x000C44

	.section .far,"ax"
frame_service:
	move.w	SWITCH_WORD,SWITCH_PREVIOUS
	moveq	#0,%d0
	move.b	INPUT_SYSTEM + 1,%d0
	lsr.b	#4,%d0
	move.b	INPUT_BUTTONS,%d1
	lsl.b	#3,%d1
	andi.b	#0x70,%d1
	or.b	%d1,%d0
	btst	#0,INPUT_BUTTONS
	beq	1f
	bset	#7,%d0
1:	move.w	%d0,SWITCH_WORD
	jsr	0x003450
	tst.b	GAME_FLAGS
	beq	2f
	bsr	coin_outputs
2:	jsr	0x0B545E
	btst	#0,INPUT_BUTTONS
	bne	3f
	tst.b	SERVICE_MODE
	bpl	service
3:	jsr	0x000D9E
	jsr	0x002E0A
	jsr	0x002B32
	clr.b	WATCHDOG
	rts
service:
	illegal				| no case goes into the service path

| The output word onto the low nibble of each coin port, the high nibble
| kept: bits 0-1 and 4-5 to port 1, bits 2-3 and 6-7 to port 2. Leaves
| d1 and d2 the port's two bit pairs as they were put in place.
.macro	COIN_PORT port, low, high
	move.w	COIN_OUTPUT_WORD,%d1
	move.w	%d1,%d2
	.if \low
	lsr.w	#\low,%d1
	.endif
	andi.w	#3,%d1
	lsr.w	#\high - 2,%d2
	andi.w	#0xC,%d2
	move.b	\port,%d0
	andi.b	#0xF0,%d0
	or.b	%d1,%d0
	or.b	%d2,%d0
	move.b	%d0,\port
.endm

coin_outputs:
	COIN_PORT COIN_PORT_1,0,4
	COIN_PORT COIN_PORT_2,2,6
	rts
