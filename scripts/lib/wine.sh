# Wine set-up shared by scripts/wine and the tests: loader, prefix, adapters and display.
# shellcheck shell=bash

# Sets WINE and WINESERVER: Debian's own loaders where this kernel runs 32-bit code, otherwise the
# private tree whose 32-bit loader is emulated. TARNWELL_EMULATE_I386=1 asks for emulation anyway.
wine_select_loader() {
	need_packages wine wine64 wine32:i386
	if [ "${TARNWELL_EMULATE_I386:-0}" != 1 ] && /usr/lib/wine/wine --version >/dev/null 2>&1; then
		WINE=/usr/lib/wine/wine64
		WINESERVER=/usr/lib/wine/wineserver64
	else
		# Looked up once a run (it asks the package indexes): the scripts and tests that the run
		# starts inherit the tree.
		if [ -z "${TARNWELL_WINETREE:-}" ]; then
			TARNWELL_WINETREE=$(cached winetree)
			export TARNWELL_WINETREE
		fi
		WINE=$TARNWELL_WINETREE/usr/lib/wine/wine64
		WINESERVER=$TARNWELL_WINETREE/usr/lib/wine/wineserver
	fi
	# A prefix of 32-bit Windows is run by the 32-bit loader beside the 64-bit one.
	if [ "${WINEARCH:-}" = win32 ]; then
		WINE=$(dirname "$WINE")/wine
	fi
	export WINE WINESERVER
}

# Starts a virtual display for this build folder unless there is a display already.
wine_display() {
	[ -n "${DISPLAY:-}" ] && return 0
	need_packages xvfb xauth
	local state=$BUILD_DIR/xvfb n pid
	mkdir -p "$BUILD_DIR"
	exec {xfd}>"$state.lock"
	flock "$xfd"
	if [ -s "$state" ]; then
		read -r n pid <"$state"
		if kill -0 "$pid" 2>/dev/null; then
			export DISPLAY=:$n
			flock -u "$xfd"
			return 0
		fi
	fi
	for n in $(seq 90 190); do
		[ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
		setsid Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp </dev/null >/dev/null 2>&1 &
		pid=$!
		for _ in $(seq 50); do
			[ -e "/tmp/.X11-unix/X$n" ] && break
			sleep 0.1
		done
		if kill -0 "$pid" 2>/dev/null; then
			echo "$n $pid" >"$state"
			WINE_DISPLAY_STARTED=$pid
			export DISPLAY=:$n
			flock -u "$xfd"
			return 0
		fi
	done
	flock -u "$xfd"
	die "could not start a virtual display"
}

# Builds the small Windows programs that stand in for the tools Wine lacks or does differently.
wine_adapters() {
	local out=$1 src
	need_packages gcc-mingw-w64-i686
	[ -d "$out" ] || mkdir -p "$out"
	for src in "$ROOT"/testing/adapters/*.c; do
		local name=${src##*/}
		local exe=$out/${name%.c}.exe
		[ "$exe" -nt "$src" ] && continue
		i686-w64-mingw32-gcc-win32 -O2 -s -static -municode -Wall -Werror -o "$exe" "$src" -lshlwapi ||
			die "building the adapter $src failed"
	done
}

# Makes the prefix on first use, puts the adapters in place and starts its server.
wine_prefix() {
	export WINEPREFIX=${WINEPREFIX:-$BUILD_DIR/wineprefix}
	[ -d "${WINEPREFIX%/*}" ] || mkdir -p "$(dirname "$WINEPREFIX")"
	exec {pfd}>"$WINEPREFIX.lock"
	flock "$pfd"
	if [ ! -e "$WINEPREFIX/.tarnwell-ready" ]; then
		say "making the Wine prefix $WINEPREFIX"
		rm -rf "$WINEPREFIX"
		"$WINE" wineboot -i >/dev/null 2>&1 || die "wineboot could not make $WINEPREFIX"
		mkdir -p "$WINEPREFIX/drive_c/windows/syswow64/drivers"
		local reg=$WINEPREFIX/tarnwell-setup.reg
		cat >"$reg" <<-REG
			REGEDIT4

			[HKEY_CURRENT_USER\\Software\\Wine\\DllOverrides]
			"regedit.exe"="native"
			"taskkill.exe"="native"
			"cscript.exe"="native"
			"mscoree"=""
			"mshtml"=""
			"winedbg.exe"="disabled"

			[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]
			"Tahoma"="Liberation Sans"
			"MS Shell Dlg"="Liberation Sans"
			"MS Shell Dlg 2"="Liberation Sans"
		REG
		"$WINE" reg import "$(wine_path "$reg")" >/dev/null 2>&1 || die "could not configure $WINEPREFIX"
		touch "$WINEPREFIX/.tarnwell-ready"
		# The session that made the prefix cannot start the RPC service that cross-process COM
		# needs; the tests get a server of their own.
		"$WINESERVER" -k 2>/dev/null || true
	fi
	# A mark newer than every adapter says that the prefix has them all.
	local adapters=$BUILD_DIR/adapters d exe placed=$WINEPREFIX/.tarnwell-adapters
	wine_adapters "$adapters"
	for exe in "$adapters"/*.exe; do
		[ "$placed" -nt "$exe" ] && continue
		for d in windows windows/system32 windows/syswow64; do
			cmp -s "$exe" "$WINEPREFIX/drive_c/$d/$(basename "$exe")" || cp "$exe" "$WINEPREFIX/drive_c/$d/"
		done
		rm -f "$placed"
	done
	[ -e "$placed" ] || touch "$placed"
	wine_start_server
	flock -u "$pfd"
}

# Prints the Windows name of a Unix path inside the prefix's Z: drive.
wine_path() {
	local p
	p=$(realpath -m "$1")
	printf 'Z:%s\n' "${p//\//\\}"
}

# wine_peak_memory FILE PROGRAM [ARG...]: runs a 32-bit Windows program and writes the peak memory of
# its process in KB into FILE, as the kernel accounts it (GNU time's %M; on a failure GNU time writes
# a line of its own before it). The program runs through the 32-bit loader, which becomes its process:
# the 64-bit loader would start it through start.exe as a process that GNU time does not see.
wine_peak_memory() {
	local file=$1
	shift
	need_packages time
	/usr/bin/time -f %M -o "$file" "$(dirname "$WINE")/wine" "$@"
}

wine_setup() {
	wine_select_loader
	export WINEDEBUG=${WINEDEBUG:--all}
	export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winedbg.exe=d}
	wine_display
	wine_prefix
}

# Debian's Wine keeps a prefix's server socket in a folder that the first server made in $TMPDIR (or
# /tmp) and named in the prefix's "wineserver" file; inside it, in a folder named after the prefix's
# device and inode. A server that ends removes its socket. (One that is killed leaves it behind; the
# next Wine program then starts a server itself.)
wine_server_running() {
	local record=$WINEPREFIX/wineserver name dev inode socket
	[ -f "$record" ] || return 1
	read -r name <"$record" || [ -n "$name" ] || return 1
	read -r dev inode < <(stat -L -c '%d %i' "$WINEPREFIX") || return 1
	printf -v socket '%s/%s/server-%x-%x/socket' "${TMPDIR:-/tmp}" "$name" "$dev" "$inode"
	[ -S "$socket" ]
}

# A prefix's first program starts Wine's own background processes, which inherit its standard
# streams and outlive it: whoever reads those streams would wait until the server ends. So they are
# started by a program of our own whose streams lead nowhere. Called with the prefix locked, so that
# a second caller finds them running.
wine_start_server() {
	wine_server_running && return 0
	"$WINESERVER" -p30 </dev/null >/dev/null 2>&1 {pfd}>&- || true
	"$WINE" cmd /c exit </dev/null >/dev/null 2>&1 {pfd}>&- || true
}

# How many times slower this machine runs a 32-bit Windows program than a 64-bit one, which Wine
# always runs natively: the medians of five starts of each kind of cmd, to one decimal, at least 1.
# Where the 32-bit loader is emulated, the tests' limits grow by this figure.
wine_time_scale() {
	local wide=() narrow=() _
	for _ in 1 2 3 4 5; do
		wide+=("$(microseconds "$WINE" cmd /c exit)")
		narrow+=("$(microseconds "$WINE" 'C:\windows\syswow64\cmd.exe' /c exit)")
	done
	awk -v w="$(printf '%s\n' "${wide[@]}" | median)" -v n="$(printf '%s\n' "${narrow[@]}" | median)" \
		'BEGIN { s = n / w; printf "%.1f\n", s < 1 ? 1 : s }'
}

# Ends the Wine servers of the build's prefixes and the virtual display, and removes the prefixes
# that single tests made.
wine_cleanup() {
	local ready n pid
	[ -n "${WINESERVER:-}" ] || return 0
	for ready in "$BUILD_DIR"/wineprefix/.tarnwell-ready "$BUILD_DIR"/prefixes/*/.tarnwell-ready; do
		if [ -e "$ready" ]; then
			WINEPREFIX=$(dirname "$ready") "$WINESERVER" -k 2>/dev/null || true
		fi
	done
	rm -rf "$BUILD_DIR/prefixes"
	if [ -s "$BUILD_DIR/xvfb" ]; then
		read -r n pid <"$BUILD_DIR/xvfb"
		kill "$pid" 2>/dev/null || true
		rm -f "$BUILD_DIR/xvfb"
	fi
}

# Ends the Wine server of $WINEPREFIX, and the virtual display if this process started it.
wine_stop() {
	[ -n "${WINESERVER:-}" ] && "$WINESERVER" -k 2>/dev/null
	if [ -n "${WINE_DISPLAY_STARTED:-}" ]; then
		kill "$WINE_DISPLAY_STARTED" 2>/dev/null
		rm -f "$BUILD_DIR/xvfb"
	fi
	return 0
}
