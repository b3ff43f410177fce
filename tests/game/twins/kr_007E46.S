| Service switch held: its message, service mode on, and the message loop
| set up to go on after one frame's wait.

#include "tasks.h"
#include "text.inc"

#define SYSTEM_PORT 0x004A0002
#define SERVICE_SWITCH 1
#define SERVICE_MODE 0x00402320
#define MESSAGE_LOOP 0x00007E9A

	jmp	service			| the message follows at 0x007E62

	.section .far,"ax"
service:
	btst	#SERVICE_SWITCH,SYSTEM_PORT
	bne.s	9f
	move.w	#0x0200,%d1
	SMALL_TEXT 0x007E62, 0x0061C228
	st	SERVICE_MODE
	lea	0x007ECA,%a4
	move.w	#179,%d7
	move.b	SYSTEM_PORT,%d6
	not.b	%d6
	andi.w	#0x12,%d6
	move.w	#1,-(%sp)
	pea	MESSAGE_LOOP
	jmp	TASK_YIELD
9:	rts
