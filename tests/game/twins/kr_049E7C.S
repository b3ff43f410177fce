| Muzzle flash of variant 0.
	moveq	#0,%d7
	jmp	0x049E88
