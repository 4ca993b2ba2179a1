# A static user-mode i386 emulator, for kernels that run no 32-bit code. Bookworm's own one
# spins for over a minute at each start, so it comes from bookworm-backports.
# shellcheck shell=bash
BINARY_PACKAGE=qemu-user/bookworm-backports
recipe_build() {
	local out=$1
	cd "$out"
	fetch_binary
	dpkg-deb -x qemu-user_*.deb tree
	mkdir -p bin
	cp tree/usr/bin/qemu-i386 bin/qemu-i386
	rm -rf tree ./*.deb
	bin/qemu-i386 --version
}
