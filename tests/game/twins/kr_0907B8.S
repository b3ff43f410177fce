| A type-11 projectile just in front of the arm-carrying enemy.
#include "arm_parts.inc"
#include "pools.inc"

	jmp	body

	.section .far,"ax"
body:

	SPAWN_AT projectile, 11, 0, 0, 0, -256
	rts

projectile:
	ALLOCATE PROJECTILE_FIRST, PROJECTILE_RECORDS, PROJECTILE_SIZE, PROJECTILE_TOGGLE, PROJECTILE_HANDLERS, 11
