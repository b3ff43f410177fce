| Coin switch of slot 2.
#include "coins.inc"

	jmp	coin_switch		| the next routine is at 0x003742

	.section .far,"ax"
coin_switch:
	COIN_SWITCH 0x003A6E,COIN_STATE_2,COUNTER_PULSES + 1
