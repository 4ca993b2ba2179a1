# Shared by the project's scripts: locations, messages, package installs and the dependency cache.
# shellcheck shell=bash

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BUILD_DIR=${TARNWELL_BUILD:-$ROOT/build}
CACHE_DIR=${TARNWELL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarnwell}
JOBS=${JOBS:-$(nproc)}

say() { printf '%s\n' "$*" >&2; }
die() { say "error: $*"; exit 1; }

# Runs a command with its streams led nowhere and prints the microseconds it took; fails when it does.
microseconds() {
	local start=${EPOCHREALTIME/./}
	"$@" </dev/null >/dev/null 2>&1 || die "$* failed"
	echo $((${EPOCHREALTIME/./} - start))
}

# The median of the numbers on standard input, one a line.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

as_root() {
	if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the Debian packages that are not installed yet; names may carry an architecture. A package
# found installed is not asked about again until dpkg's status changes: scripts/wine needs six, and a
# test run calls it many times.
need_packages() {
	local missing=() p seen=$CACHE_DIR/installed
	for p in "$@"; do
		[ "$seen/$p" -nt /var/lib/dpkg/status ] && continue
		if dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
			mkdir -p "$seen" && touch "$seen/$p"
		else
			missing+=("$p")
		fi
	done
	[ ${#missing[@]} -eq 0 ] && return 0
	if [[ " ${missing[*]}" == *:i386* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
		as_root dpkg --add-architecture i386
		as_root apt-get update -q >/dev/null
	fi
	say "installing ${missing[*]}"
	local log
	log=$(mktemp)
	if ! as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" >"$log" 2>&1; then
		as_root apt-get update -q >>"$log" 2>&1
		as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" >>"$log" 2>&1 ||
			die "could not install ${missing[*]}; see $log"
	fi
	rm -f "$log"
}

# The private list of Debian suites: binary packages from bookworm-backports, sources from bookworm
# and bullseye. The mirror is the one the machine already uses for bookworm, unless
# TARNWELL_DEBIAN_MIRROR names another; every index must be signed by a key of TARNWELL_DEBIAN_KEYRING
# (by default Debian's archive keyring).
DEBIAN_KEYRING=${TARNWELL_DEBIAN_KEYRING:-/usr/share/keyrings/debian-archive-keyring.gpg}
APT_DIR=$CACHE_DIR/apt
APT_OPTS=(-o "Dir::Etc::sourcelist=$APT_DIR/sources.list" -o "Dir::Etc::sourceparts=-"
	-o "Dir::State::lists=$APT_DIR/lists" -o "Dir::Cache=$APT_DIR/cache" -o "APT::Sandbox::User=root")
# Minutes after which the indexes are fetched again, so that a new upload is seen.
APT_REFRESH_MINUTES=1440

# The mirror that the machine's own sources name for bookworm. Asking apt takes about a second, and
# every dependency's key needs the list, so the answer is kept until the machine's sources change.
machine_mirror() {
	local kept=$APT_DIR/machine-mirror mirror
	if [ -s "$kept" ] && [ -z "$(find /etc/apt/sources.list /etc/apt/sources.list.d -newer "$kept" 2>/dev/null)" ]; then
		cat "$kept"
		return
	fi
	mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Origin: Debian' 'Codename: bookworm' 'Created-By: Packages' | sort -u | head -n 1)
	[ -n "$mirror" ] || die "no Debian bookworm mirror is configured on this machine"
	mkdir -p "$APT_DIR"
	printf '%s\n' "$mirror" >"$kept.$$" && mv "$kept.$$" "$kept"
	printf '%s\n' "$mirror"
}

private_list() {
	local mirror=${TARNWELL_DEBIAN_MIRROR:-}
	[ -n "$mirror" ] || mirror=$(machine_mirror) || exit 1
	printf 'deb [signed-by=%s] %s bookworm-backports main\n' "$DEBIAN_KEYRING" "$mirror"
	printf 'deb-src [signed-by=%s] %s %s main\n' "$DEBIAN_KEYRING" "$mirror" bookworm "$DEBIAN_KEYRING" "$mirror" bullseye
}

# True when every problem that the update log reports is a server that could not be reached, so that
# the indexes fetched and checked before are still the latest ones known.
only_unreachable() {
	! grep -E '^(E|W): ' "$1" | grep -qvE 'Could not resolve|Temporary failure resolving|Could not connect|Unable to connect|Connection failed|Connection timed out|Network is unreachable|No route to host|Some index files failed to download'
}

# Makes sure the private list is the present one and its indexes are checked and recent. Indexes
# fetched under another list (another mirror or keyring, or without a signature check) are dropped.
private_indexes() {
	if [ "$DEBIAN_KEYRING" = /usr/share/keyrings/debian-archive-keyring.gpg ]; then
		need_packages debian-archive-keyring
	fi
	[ -r "$DEBIAN_KEYRING" ] || die "the keyring $DEBIAN_KEYRING cannot be read"
	local list log=$APT_DIR/update.log fd
	list=$(private_list) || exit 1
	mkdir -p "$APT_DIR/lists/partial" "$APT_DIR/cache/archives/partial"
	exec {fd}>"$CACHE_DIR/apt.lock"
	flock "$fd"
	if [ "$(cat "$APT_DIR/sources.list" 2>/dev/null)" != "$list" ]; then
		rm -rf "$APT_DIR/lists" "$APT_DIR/cache"
		mkdir -p "$APT_DIR/lists/partial" "$APT_DIR/cache/archives/partial"
		printf '%s\n' "$list" >"$APT_DIR/sources.list"
	fi
	# A mirror that could not be reached is not asked again for an hour.
	if [ -z "$(find "$APT_DIR/lists/.updated" -mmin -"$APT_REFRESH_MINUTES" 2>/dev/null)" ] &&
		[ -z "$(find "$APT_DIR/lists/.unreachable" -mmin -60 2>/dev/null)" ]; then
		# Without --error-on=any, apt only warns about an index it could not fetch or check, and goes
		# on with the old one.
		if apt-get "${APT_OPTS[@]}" update -q --error-on=any >"$log" 2>&1; then
			touch "$APT_DIR/lists/.updated"
			rm -f "$APT_DIR/lists/.unreachable"
		elif [ -e "$APT_DIR/lists/.updated" ] && only_unreachable "$log"; then
			touch "$APT_DIR/lists/.unreachable"
			say "warning: the Debian mirror could not be reached; using the package indexes of $(date -r "$APT_DIR/lists/.updated" '+%F %R') (see $log)"
		else
			grep -E '^(E|W): ' "$log" | head -n 5 >&2
			die "the Debian package indexes could not be fetched and checked against $DEBIAN_KEYRING; see $log"
		fi
	fi
	flock -u "$fd"
	exec {fd}>&-
}

# Runs apt-get against the private list, leaving the machine's own sources alone.
private_apt() {
	private_indexes
	apt-get "${APT_OPTS[@]}" "$@"
}

# A recipe declares what it fetches, once: SOURCE_PACKAGE=NAME/SUITE for a source package, or
# BINARY_PACKAGE=NAME/SUITE for a binary one; and the other dependency it builds on as USES=NAME.
# recipe_declared FILE VARIABLE prints what the recipe file gives that variable.
recipe_declared() {
	(
		# A recipe that asks for another must not lend it its own declarations.
		unset SOURCE_PACKAGE BINARY_PACKAGE USES
		# shellcheck disable=SC1090
		source "$1"
		printf '%s\n' "${!2:-}"
	)
}

# recipe_fetch FILE: "NAME SUITE KIND" of what the recipe fetches from Debian, or nothing.
recipe_fetch() {
	local package
	package=$(recipe_declared "$1" SOURCE_PACKAGE)
	if [ -n "$package" ]; then
		printf '%s %s source\n' "${package%/*}" "${package#*/}"
		return
	fi
	package=$(recipe_declared "$1" BINARY_PACKAGE)
	[ -z "$package" ] || printf '%s %s binary\n' "${package%/*}" "${package#*/}"
}

# fetched_version NAME SUITE KIND: the version that the checked indexes hold of that package.
fetched_version() {
	local name=$1 suite=$2 kind=$3 index version
	private_indexes
	if [ "$kind" = source ]; then index=Sources; else index="$(dpkg --print-architecture) Packages"; fi
	version=$(apt-cache "${APT_OPTS[@]}" madison "$name" 2>/dev/null |
		awk -F' *[|] *' -v want=" $suite/[^ ]+ $index\$" '$3 ~ want { print $2; exit }')
	[ -n "$version" ] || die "the $kind package $name is not in Debian's $suite indexes"
	printf '%s\n' "$version"
}

# In a recipe: downloads the declared package, at the version that the cache key holds, into the
# current folder. apt checks its files against the signed indexes.
fetch_source() { private_apt source -q --download-only "${SOURCE_PACKAGE%/*}=$FETCH_VERSION"; }
fetch_binary() { private_apt download -q "${BINARY_PACKAGE%/*}=$FETCH_VERSION"; }

# Waits for a background build, saying every half minute how far its log has got.
wait_showing_progress() {
	local pid=$1 name=$2 log=$3 seconds=0
	while kill -0 "$pid" 2>/dev/null; do
		sleep 1
		seconds=$((seconds + 1))
		if [ $((seconds % 30)) = 0 ]; then
			say "  still building $name after ${seconds}s: $(tail -n 1 "$log" | cut -c1-100)"
		fi
	done
	wait "$pid"
}

# cached NAME: makes sure the dependency built by scripts/deps.d/NAME.sh is in the cache and prints its folder.
# The folder's name carries a hash of the recipe, of the version of the package it fetches and of the
# folder of the dependency it uses, so a changed recipe or a new upload builds afresh. Builds are
# locked against each other and made in a scratch folder that is renamed only when complete.
cached() {
	local name=$1 recipe=$ROOT/scripts/deps.d/$1.sh fetch version='' what='' uses used='' key out log
	[ -f "$recipe" ] || die "no recipe for $name"
	fetch=$(recipe_fetch "$recipe")
	if [ -n "$fetch" ]; then
		# shellcheck disable=SC2086
		version=$(fetched_version $fetch) || exit 1
		what=" from ${fetch%% *} $version"
	fi
	uses=$(recipe_declared "$recipe" USES)
	if [ -n "$uses" ]; then used=$(cached "$uses") || exit 1; fi
	key=$({
		cat "$recipe"
		[ -z "$fetch" ] || printf '%s %s\n' "$fetch" "$version"
		[ -z "$uses" ] || printf '%s\n' "$used"
	} | sha256sum | cut -c1-12)
	out=$CACHE_DIR/$name-$key
	if [ ! -e "$out/.complete" ]; then
		mkdir -p "$CACHE_DIR/logs"
		exec {lockfd}>"$CACHE_DIR/$name.lock"
		flock "$lockfd"
		if [ ! -e "$out/.complete" ]; then
			log=$CACHE_DIR/logs/$name-$key.log
			say "building $name$what (log: $log)"
			rm -rf "$out.partial"
			mkdir -p "$out.partial"
			# A process of its own, so that a failing step stops the recipe: bash ignores set -e in a
			# command whose status is tested.
			FETCH_VERSION=$version bash -euo pipefail -c 'source "$1"; source "$2"; recipe_build "$3" "$4"' recipe \
				"$ROOT/scripts/lib/common.sh" "$recipe" "$out.partial" "$out" >"$log" 2>&1 &
			if ! wait_showing_progress $! "$name" "$log"; then
				flock -u "$lockfd"
				say "building $name failed; the last lines of $log:"
				tail -n 15 "$log" >&2
				die "building $name failed; see $log"
			fi
			rm -rf "$out"
			mv "$out.partial" "$out"
			touch "$out/.complete"
		fi
		flock -u "$lockfd"
		exec {lockfd}>&-
	fi
	printf '%s\n' "$out"
}
