# Configuring and building the two CMake trees.
# shellcheck shell=bash

# What the build and the tests use on this machine: the cross compilers and widl, Wine with a
# virtual display and fonts, the host tools that tests check the programs' output with, GNU time for
# the peak memory of a program, those that make a signed package archive for the test of the
# dependency scripts, and the network namespaces of the tests that serve ports.
BUILD_PACKAGES=(g++-mingw-w64-i686 g++-mingw-w64-x86-64 mingw-w64-tools cmake ninja-build googletest
	python3 openssl wine wine64 wine32:i386 xvfb xauth fonts-liberation fonts-wqy-microhei libwine-dev libwine:i386
	dosfstools 7zip udftools libudfread-dev gcc qttools5-dev-tools apt-utils dpkg-dev gnupg util-linux iproute2 time)

# Prints the -D options that name the cached dependencies which the present folders need.
dependency_options() {
	local arch=$1
	[ "$arch" = i686 ] || return 0
	if [ -d "$ROOT/setup" ] || [ -d "$ROOT/uninstall" ]; then
		printf '%s\n' "-DTARNWELL_QT_DIR=$(cached qt)/qt" "-DTARNWELL_UNPACKER_DIR=$(cached unpacker)"
	fi
	if [ -d "$ROOT/pyproc" ]; then
		printf '%s\n' "-DTARNWELL_PYTHON_DIR=$(cached python27)" "-DTARNWELL_BOOST_DIR=$(cached boostpython)"
	fi
}

# build_tree ARCH [FOLDER [TARGETS [CMAKE_OPTION...]]]: configures and builds the ARCH tree in
# FOLDER/ARCH (by default in the build folder), the targets named in the words of TARGETS or else all,
# with the options given added.
build_tree() {
	local arch=$1 dir=${2:-$BUILD_DIR}/$1 targets=() options text
	read -ra targets <<<"${3:-}"
	shift $(($# < 3 ? $# : 3))
	text=$(dependency_options "$arch") || exit 1
	mapfile -t options <<<"$text"
	[ -n "$text" ] || options=()
	mkdir -p "$(dirname "$dir")"
	# scripts/test measures it; a plain build keeps the figure that the last test run measured.
	[ -z "${TARNWELL_TIME_SCALE:-}" ] || options+=("-DTARNWELL_TIME_SCALE=$TARNWELL_TIME_SCALE")
	# Configured every time: the 32-bit tree packs files of the 64-bit one, which it can only see once
	# they exist.
	cmake -G Ninja -S "$ROOT" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-$arch.cmake" \
		-DCMAKE_BUILD_TYPE=Release "${options[@]}" "$@" >"$dir.configure.log" 2>&1 ||
		{ tail -n 30 "$dir.configure.log" >&2; die "configuring the $arch tree failed; see $dir.configure.log"; }
	ninja -C "$dir" -j "$JOBS" "${targets[@]}" || die "building the $arch tree failed"
}

build_all() {
	need_packages "${BUILD_PACKAGES[@]}"
	mkdir -p "$BUILD_DIR"
	# The 64-bit tree first: the 32-bit setup program packs what it makes.
	build_tree x86_64
	build_tree i686
}
