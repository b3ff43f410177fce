#!/bin/sh
# check_emits.sh OBJDUMP ELF MNEMONIC...: fails unless the disassembly of ELF
# contains every MNEMONIC, so the compiled kernels keep exercising them.
objdump=$1 elf=$2
shift 2
listing=$("$objdump" -d "$elf") || exit 1
for m in "$@"; do
  printf '%s\n' "$listing" | grep -qw "$m" || { echo "$elf: the compiler no longer emits $m" >&2; exit 1; }
done
