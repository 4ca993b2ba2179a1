# A private copy of Debian's Wine whose 32-bit loader runs under user-mode emulation.
# Used only where this kernel cannot start 32-bit programs itself.
# shellcheck shell=bash
USES=qemu
recipe_build() {
	local out=$1 qemu d
	need_packages wine wine64 wine32:i386
	qemu=$(cached "$USES")/bin/qemu-i386
	for d in usr/lib/wine usr/lib/x86_64-linux-gnu/wine usr/lib/i386-linux-gnu/wine usr/share/wine; do
		mkdir -p "$out/$(dirname "$d")"
		cp -a "/$d" "$out/$d"
	done
	cd "$out/usr/lib/wine"
	rm -f wineserver
	cp wineserver64 wineserver
	mv wine wine-i386
	# The emulated loader must see this script's path as its own, so that it finds the tree.
	# Qt's AVX2 drawing code needs a CPU model without AVX2.
	cat >wine <<-SCRIPT
		#!/bin/sh
		exec "$qemu" -cpu Nehalem -0 "\$0" "\$(dirname "\$0")/wine-i386" "\$@"
	SCRIPT
	chmod +x wine
}
