| CAS with Dc = D0, Du = D1; CAS2 with Dc1:Dc2 = D0:D2, Du1:Du2 = D1:D3.
	.text
cas_b:	cas.b	%d0,%d1,(%a0)
	jmp	done
cas_w_postinc:	cas.w	%d0,%d1,(%a0)+
	jmp	done
cas_l_predec:	cas.l	%d0,%d1,-(%a0)
	jmp	done
cas_l_disp:	cas.l	%d0,%d1,(4,%a0)
	jmp	done
cas2_w:	cas2.w	%d0:%d2,%d1:%d3,(%a0):(%a1)
	jmp	done
| The second address comes from a data register.
cas2_l:	cas2.l	%d0:%d2,%d1:%d3,(%a0):(%d4)
	jmp	done
| One register for both compare operands.
cas2_l_same_dc:	cas2.l	%d0:%d0,%d1:%d3,(%a0):(%a1)
	jmp	done

| Illegal: CAS on a data register, CAS2.B, CAS on a PC-relative operand.
cas_bad_dn:	.word	0x0CC0, 0x0040
cas2_bad_byte:	.word	0x0AFC, 0x8040, 0x9040
cas_bad_pcrel:	.word	0x0EFA, 0x0040, 0x0000
