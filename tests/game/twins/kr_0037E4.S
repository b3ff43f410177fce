| Pulse of coin counter 1 on output bit 4.
#include "coins.inc"

	jmp	counter_pulse		| the next routine is at 0x003830

	.section .far,"ax"
counter_pulse:
	COUNTER_PULSE COUNTER_PULSES + 0,COUNTER_PHASE + 0,COUNTER_TIMER + 0,4
