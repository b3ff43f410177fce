| Pulse of coin counter 2 on output bit 5.
#include "coins.inc"

	jmp	counter_pulse		| the next routine is at 0x0039D4

	.section .far,"ax"
counter_pulse:
	COUNTER_PULSE COUNTER_PULSES + 1,COUNTER_PHASE + 1,COUNTER_TIMER + 1,5
