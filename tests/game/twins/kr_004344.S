| Restart the task set: each type is killed and created again, the first
| five from the bottom, the last three from the top. The creates take this
| routine's return address as their parameter.

#include "tasks.inc"

#define KILL 0x00152C
#define CREATE 0x001638
#define CREATE_FROM_TOP 0x0016AA

	.irp	type, TASK_SET_BOTTOM
	move.w	#\type,-(%sp)
	jsr	kill_and_create:l
	addq.l	#2,%sp
	.endr
	.irp	type, TASK_SET_TOP
	move.w	#\type,-(%sp)
	jsr	kill_and_create_from_top:l
	addq.l	#2,%sp
	.endr
	rts

| The type word above the return address: the kill takes a copy, the
| create the type and the long above it.
.macro KILL_AND_CREATE create
	move.w	4(%sp),-(%sp)
	jsr	KILL
	addq.l	#2,%sp
	jmp	\create
.endm

	.section .far,"ax"
kill_and_create:
	KILL_AND_CREATE CREATE
kill_and_create_from_top:
	KILL_AND_CREATE CREATE_FROM_TOP
