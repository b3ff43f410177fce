| The right shoulder's burst: a bullet each time the timer runs out, until
| the count does or the shoulder is wrecked; then the body.
#define SHOULDER_RIGHT 1
#include "shoulder.inc"

	jmp	entry

	.section .far,"ax"
entry:
	BURST_STEP
	BODY_ENTRIES
