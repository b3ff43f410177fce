| Coin switch of slot 1.
#include "coins.inc"

	jmp	coin_switch		| the next routine is at 0x00369A

	.section .far,"ax"
coin_switch:
	COIN_SWITCH 0x003A50,COIN_STATE_1,COUNTER_PULSES
