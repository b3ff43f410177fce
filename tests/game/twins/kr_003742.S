| Service coin: just released, one credit more while there are fewer than
| nine, with its coin sound and its message on the serial link.
#include "coins.inc"

	jmp	service_coin		| the next routine is at 0x0037E4

	.section .far,"ax"
service_coin:
	tst.w	SERVICE_STATE
	bne	1f
	cmpi.w	#8,CREDITS
	bhi	1f
	addq.w	#1,CREDITS
	addq.b	#1,COIN_SOUND_COUNT
	bsr	service_message
1:	rts
service_message:
	COIN_MESSAGE 0xE5
	rts
	QUEUE_PUSH_ROUTINE
