# Boost.Python for i686 Windows from Debian's source package, as a static library built against the
# cached Python 2.7. Layout: include/boost/ (every Boost header, nothing else), lib/libboost_python27.a.
# Users define BOOST_PYTHON_STATIC_LIB.
# shellcheck shell=bash
SOURCE_PACKAGE=boost1.74/bookworm
USES=python27
recipe_build() {
	local out=$1 src=$1/src python
	need_packages g++-mingw-w64-i686 xz-utils
	python=$(cached "$USES")
	mkdir -p "$src" "$out/include" "$out/lib"
	(cd "$src" && fetch_source)
	tar -xJf "$src"/boost1.74_1.74.0+ds1.orig.tar.xz -C "$src" --wildcards \
		'boost/libs/*/include/*' 'boost/libs/python/src/*'
	# The sources keep each library's headers apart; an installed Boost has them in one tree.
	local inc
	find "$src/boost/libs" -type d -path '*/include/boost' | while read -r inc; do
		cp -r "$inc" "$out/include/"
	done
	[ -f "$out/include/boost/python.hpp" ] || die "the Boost.Python headers were not found"

	local dir=$src/boost/libs/python/src obj=$src/obj s
	mkdir -p "$obj"
	local flags=(-O2 -w -DNDEBUG -DBOOST_PYTHON_STATIC_LIB -DBOOST_PYTHON_SOURCE -DBOOST_ALL_NO_LIB
		-std=c++17 -I"$out/include" -I"$python/include")
	for s in "$dir"/*.cpp "$dir"/converter/*.cpp "$dir"/object/*.cpp; do
		printf '%s\0' "i686-w64-mingw32-g++-posix ${flags[*]@Q} -c ${s@Q} -o ${obj@Q}/$(basename "$(dirname "$s")")_$(basename "$s").o"
	done | xargs -0 -P "$JOBS" -n 1 sh -c
	i686-w64-mingw32-ar rcs "$out/lib/libboost_python27.a" "$obj"/*.o
	rm -rf "$src"
}
