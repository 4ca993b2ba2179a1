# Qt 5.15 for i686 Windows, static, from Debian's source package.
# shellcheck shell=bash
SOURCE_PACKAGE=qtbase-opensource-src/bookworm
recipe_build() {
	local out=$1 src=$1/src
	need_packages g++-mingw-w64-i686 dpkg-dev perl python3 make
	mkdir -p "$src"
	(cd "$src" && fetch_source)
	(cd "$src" && dpkg-source -x ./qtbase-opensource-src_*.dsc qtbase)
	# Qt's configure finds the cross compilers under their plain names.
	local bin=$out/toolbin t
	mkdir -p "$bin"
	for t in gcc g++ cpp; do ln -sf "/usr/bin/i686-w64-mingw32-$t-posix" "$bin/i686-w64-mingw32-$t"; done
	for t in ar ranlib windres strip nm objcopy dlltool ld; do ln -sf "/usr/bin/i686-w64-mingw32-$t" "$bin/i686-w64-mingw32-$t"; done
	mkdir -p "$out/build"
	cd "$out/build"
	PATH=$bin:$PATH "$src/qtbase/configure" -opensource -confirm-license -release -optimize-size -static -static-runtime \
		-xplatform win32-g++ -device-option CROSS_COMPILE=i686-w64-mingw32- -prefix "$out/qt" \
		-nomake examples -nomake tests -no-opengl -no-dbus -no-icu -no-openssl -no-pkg-config \
		-no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-xml -no-libjpeg -no-gif \
		-no-feature-vulkan -no-feature-tabletevent -no-direct2d -silent \
		-qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-freetype
	PATH=$bin:$PATH make -j"$JOBS"
	PATH=$bin:$PATH make install
	cd "$out"
	rm -rf "$out/build" "$src"
}
