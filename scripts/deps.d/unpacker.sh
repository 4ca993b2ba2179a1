# The console 7z unpacker that the setup program carries, from Debian's 7zip source package.
# shellcheck shell=bash
SOURCE_PACKAGE=7zip/bookworm
recipe_build() {
	local out=$1 src=$1/src
	need_packages gcc-mingw-w64-i686 dpkg-dev 7zip
	mkdir -p "$src"
	(cd "$src" && fetch_source)
	(cd "$src" && dpkg-source -x ./7zip_*.dsc 7zip)
	# The object list of C/Util/7z/makefile.gcc: extraction only, with PPMd.
	cd "$src/7zip/C"
	i686-w64-mingw32-gcc-posix -O2 -s -static -DNDEBUG -DZ7_PPMD_SUPPORT -DZ7_EXTRACT_ONLY \
		-o "$out/7zdec.exe" Bcj2.c Bra.c Bra86.c BraIA64.c CpuArch.c Delta.c Lzma2Dec.c LzmaDec.c \
		Ppmd7.c Ppmd7Dec.c 7zCrc.c 7zCrcOpt.c 7zAlloc.c 7zArcIn.c 7zBuf.c 7zBuf2.c 7zDec.c \
		Util/7z/7zMain.c 7zFile.c 7zStream.c
	cd "$out"
	rm -rf "$src"
}
