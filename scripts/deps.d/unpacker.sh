# The setup program's unpacker: 7-Zip's console for the 7z format (7zr), from Debian's 7zip source
# package, which writes each file as it decodes it.
# shellcheck shell=bash
SOURCE_PACKAGE=7zip/bookworm
recipe_build() {
	local out=$1 src=$1/src
	need_packages g++-mingw-w64-i686 dpkg-dev make
	mkdir -p "$src"
	(cd "$src" && fetch_source)
	(cd "$src" && dpkg-source -x ./7zip_*.dsc 7zip)
	cd "$src/7zip/CPP/7zip"
	# The engine runs "wsc.exe x NAME.wsc" and gives no -y, while a rerun after a stopped one unpacks
	# over the files that the stopped one left: the console answers every question as -y would
	# (replace the existing file) instead of asking on standard input.
	local yes='options.YesToAll = parser[NKey::kYes].ThereIs;' file=UI/Common/ArchiveCommandLine.cpp
	[ "$(grep -cF "$yes" "$file")" = 1 ] || die "$file no longer sets YesToAll from -y alone"
	sed -i "s/options\.YesToAll = parser\[NKey::kYes\]\.ThereIs;/options.YesToAll = true;/" "$file"
	[ "$(grep -cF 'options.YesToAll = true;' "$file")" = 1 ] || die "YesToAll was not made the default in $file"
	# Before it writes a file, the console looks for one of that name to replace, and then creates it:
	# under Wine each call on a name that is not there lists the whole folder, twice for every file
	# unpacked. A file that is not there is now created empty first, by one call that fails where a
	# file or folder of that name is; only then is the name looked for, and replaced as before. The
	# console then opens the new file by its name, which is found without a listing.
	local find='  if (fileInfo.Find(fullProcessedPath))' extract=UI/Common/ArchiveExtractCallback.cpp
	local check='HRESULT CArchiveExtractCallback::CheckExistFile(FString &fullProcessedPath, bool &needExit)'
	[ "$(grep -cxF "$find" "$extract")" = 1 ] || die "$extract no longer looks for an existing file as expected"
	[ "$(grep -cxF "$check" "$extract")" = 1 ] || die "$extract no longer has CheckExistFile as expected"
	sed -i 's/^  if (fileInfo.Find(fullProcessedPath))$/  if (!CreatedNew(fullProcessedPath) \&\& fileInfo.Find(fullProcessedPath))/' "$extract"
	sed -i '/^HRESULT CArchiveExtractCallback::CheckExistFile(/i\
// A file that is not there, not an alternate stream, made empty by one call.\
static bool CreatedNew(const FString &path)\
{\
  if (NName::FindAltStreamColon(path) >= 0)\
    return false;\
  NIO::COutFile file;\
  return file.Create_NEW(path);\
}\
' "$extract"
	[ "$(grep -c 'CreatedNew(' "$extract")" = 2 ] || die "the creation of a new file first was not added to $extract"
	# Single-threaded (ST_MODE), so that the memory it needs is the archive's dictionary and a few
	# buffers, on any number of processors; and without encryption, so that no archive can make it
	# ask for a password. Without the long-path forms (Z7_NO_LONG_PATH), by which every call on a name
	# that is not there is tried once more as "\\?\" and the full path, which under Wine lists the
	# folder again: the payload's paths are short and plain, so that form finds nothing the first missed.
	cd Bundles/Alone7z
	make -f makefile.gcc -j "$JOBS" IS_MINGW=1 MSYSTEM=1 ST_MODE=1 CRYPTO_OBJS= DEB_7Z_CPPFLAGS="-DZ7_NO_CRYPTO -DZ7_NO_LONG_PATH" \
		LFLAGS_STRIP=-s CC=i686-w64-mingw32-gcc-posix CXX=i686-w64-mingw32-g++-posix RC=i686-w64-mingw32-windres
	cp _o/7zr.exe "$out/7zr.exe"
	cd "$out"
	rm -rf "$src"
}
