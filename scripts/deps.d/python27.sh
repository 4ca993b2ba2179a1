# Python 2.7 for i686 Windows from Debian's source package: python27.dll with its import library,
# python.exe with the standard library in Lib/ beside it, and the headers for extension modules.
# Layout: bin/{python27.dll,python.exe,Lib/}, include/ (with pyconfig.h), lib/libpython27.dll.a.
# shellcheck shell=bash
SOURCE_PACKAGE=python2.7/bullseye
recipe_build() {
	local out=$1 src=$1/src
	need_packages g++-mingw-w64-i686
	mkdir -p "$src"
	(cd "$src" && fetch_source)
	tar -xzf "$src"/python2.7_2.7.18.orig.tar.gz -C "$src"
	local py=$src/Python-2.7.18 shim=$src/shim obj=$src/obj
	mkdir -p "$shim" "$obj" "$out/bin" "$out/include" "$out/lib"

	# The Windows sources were written for a case-blind file system and for one compiler's macros.
	printf '#include <windows.h>\n' >"$shim/Windows.h"
	cat >"$shim/posix_first.h" <<-'EOF'
		#define PY_SSIZE_T_CLEAN
		#include "Python.h"
		#include <windows.h>
		#include <direct.h>
		#include <io.h>
		#include <process.h>
		#include <malloc.h>
		#include <sys/stat.h>
		#include <sys/utime.h>
		#define _MSC_VER 1300
	EOF
	cat >"$shim/dynload_first.h" <<-'EOF'
		#include "Python.h"
		#include <string.h>
		#define strcasecmp dynload_strcasecmp
	EOF

	local cc=i686-w64-mingw32-gcc-posix
	local common=(-DNDEBUG -O2 -fwrapv -fno-strict-aliasing -msse2 -mfpmath=sse -w -I"$py/Include" -I"$py/PC")
	local flags=("${common[@]}" -DPy_BUILD_CORE '-DMS_DLL_ID="2.7"' -I"$shim" -I"$py/Python" -I"$py/Modules/zlib")
	local sources
	mapfile -t sources < <(grep -o 'ClCompile Include="[^"]*"' "$py/PCbuild/pythoncore.vcxproj" |
		sed -e 's/ClCompile Include="//' -e 's/"$//' -e 's|\\|/|g' -e 's|^\.\./||')
	[ ${#sources[@]} -gt 100 ] || die "the core's source list was not found"
	local s extra
	for s in "${sources[@]}"; do
		extra=()
		case $s in
		Modules/posixmodule.c) extra=(-include posix_first.h) ;;
		Python/dynload_win.c) extra=(-include dynload_first.h) ;;
		esac
		printf '%s\0' "$cc ${flags[*]@Q} ${extra[*]} -c ${py@Q}/$s -o ${obj@Q}/${s//\//_}.o"
	done | xargs -0 -P "$JOBS" -n 1 sh -c
	$cc -shared -static -o "$out/bin/python27.dll" "$obj"/*.o -Wl,--out-implib,"$out/lib/libpython27.dll.a" \
		-ladvapi32 -lshell32 -luser32 -lws2_32 -lversion
	$cc "${common[@]}" -static -o "$out/bin/python.exe" "$py/Modules/python.c" "$out/lib/libpython27.dll.a"
	i686-w64-mingw32-strip "$out/bin/python27.dll" "$out/bin/python.exe"

	cp -r "$py/Include/." "$out/include/"
	cp "$py/PC/pyconfig.h" "$out/include/"
	# The test suites of the standard library are not needed to run programs.
	(cd "$py" && tar -cf - --exclude='test' --exclude='tests' --exclude='*.pyc' Lib) | tar -xf - --no-same-owner -C "$out/bin"
	rm -rf "$src"
}
