| An idle laser: its sparks drawn until they end; a lock or a free shot
| arms it at once.
#include "lasers.inc"

	jmp	idle			| the armed routine follows close behind

	.section .far,"ax"
idle:	tst.w	LASER_STATE(%a4)
	bne.s	armed
	QUEUE_SPARKS
	rts
armed:	move.w	#-42,LASER_HEAD_ANIM(%a4)
	move.l	#LASER_ARMED,(%a4)
	jmp	LASER_ARMED
