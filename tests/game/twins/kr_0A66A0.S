| The live particles drawn, zoomed by their age: the first 128 records into
| flat list G, the rest through the emitter of list H. d0-d6 and a0-a2 are
| kept; a3 ends at the first record.
#include "presentation.inc"

#define FLAT_H_ZOOMED_FRAME 0x0002DE84

| The particle at a3 in d0/d1 (position), d4 (age), d5 (frame) and a0
| (definition); on to \skip when it is free.
.macro	PARTICLE skip
	move.w	P_AGE(%a3),%d4
	cmpi.w	#PARTICLE_FREE,%d4
	beq.s	\skip
	move.l	P_X(%a3),%d0
	move.l	P_Y(%a3),%d1
	move.w	P_FRAME(%a3),%d5
	movea.l	P_DEFINITION(%a3),%a0
.endm

	jmp	particles

	.section .far,"ax"
particles:
	movem.l	%d0-%d6/%a0-%a2,-(%sp)
	move.w	#0x122,%d3
	lea	PARTICLES,%a3
1:	PARTICLE 2f
	FLAT_APPEND FLAT_LIST_G, FLAT_LIST_G_END, d4, DRAW_ZOOMED_TABLE_FRAME
2:	lea	PARTICLE_SIZE(%a3),%a3
	cmpa.l	#PARTICLES + PARTICLE_SIZE * PARTICLES_G,%a3
	bne.s	1b
3:	PARTICLE 4f
	jsr	FLAT_H_ZOOMED_FRAME
4:	lea	PARTICLE_SIZE(%a3),%a3
	cmpa.l	#PARTICLES + PARTICLE_SIZE * PARTICLE_COUNT,%a3
	bne.s	3b
	lea	PARTICLES,%a3
	movem.l	(%sp)+,%d0-%d6/%a0-%a2
	rts
