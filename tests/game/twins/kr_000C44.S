| Second frame service: the line RAM refreshed, the frame flag cleared, on
| into the sound start-up step.

	jmp	frame_service		| the next routine is at 0x000C50

	.section .far,"ax"
frame_service:
	jsr	0x000ED4
	clr.l	0x00400004
	jmp	0x00142C
