| Right gun release: the boss's momentum plus a push to the right, then
| the glide.
#include "guns.inc"

	jmp	release

	.section .far,"ax"
release:
	st	GN_RIGHT+GN_RELEASED(%a4)
	move.l	GN_BOSS_VEL(%a4),%d0
	addi.l	#GN_FLY_OFF_PUSH,%d0
	move.l	%d0,GN_RIGHT+GN_VX(%a4)
	move.l	GN_BOSS_VEL+4(%a4),GN_RIGHT+GN_VY(%a4)
	move.l	GN_BOSS_VEL+8(%a4),GN_RIGHT+GN_VZ(%a4)
	move.l	#GN_RIGHT_GLIDE,GN_RIGHT+GN_ROUTINE(%a4)
	move.w	#GN_GLIDE_FRAMES,GN_RIGHT+GN_TIMER(%a4)
	jmp	GN_RIGHT_GLIDE
