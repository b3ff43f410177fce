start:
| (The twin of 0x044228 itself goes here, before the state tail.)

| The state tail that every body state ends in: the movement mode named at
| +124, returning to 0x0444DA, which goes on into the body.
	.org	0x0444D4 - 0x044228
	movea.l	124(%a4),%a0
	jsr	(%a0)
	bra.w	start + 0x0445EA - 0x044228	| the body
