# Shared by the project's scripts: locations, messages, package installs and the dependency cache.
# shellcheck shell=bash

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BUILD_DIR=${TARNWELL_BUILD:-$ROOT/build}
CACHE_DIR=${TARNWELL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarnwell}
JOBS=${JOBS:-$(nproc)}

say() { printf '%s\n' "$*" >&2; }
die() { say "error: $*"; exit 1; }

as_root() {
	if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the Debian packages that are not installed yet; names may carry an architecture.
need_packages() {
	local missing=() p
	for p in "$@"; do
		dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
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

# Runs apt-get against a private list of Debian suites, leaving the machine's own sources alone.
# The mirror is the one the machine already uses for bookworm.
private_apt() {
	local dir=$CACHE_DIR/apt mirror
	mkdir -p "$dir/lists/partial" "$dir/cache/archives/partial"
	if [ ! -s "$dir/sources.list" ]; then
		mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Origin: Debian' 'Codename: bookworm' 'Created-By: Packages' | sort -u | head -n 1)
		[ -n "$mirror" ] || die "no Debian bookworm mirror is configured on this machine"
		cat >"$dir/sources.list.tmp" <<-LIST
			deb [trusted=yes] $mirror bookworm-backports main
			deb-src [trusted=yes] $mirror bookworm main
			deb-src [trusted=yes] $mirror bullseye main
		LIST
		mv "$dir/sources.list.tmp" "$dir/sources.list"
	fi
	local opts=(-o "Dir::Etc::sourcelist=$dir/sources.list" -o "Dir::Etc::sourceparts=-"
		-o "Dir::State::lists=$dir/lists" -o "Dir::Cache=$dir/cache" -o "APT::Sandbox::User=root")
	if [ ! -e "$dir/lists/.updated" ]; then
		apt-get "${opts[@]}" update -q >"$dir/update.log" 2>&1 || die "apt update of the private list failed; see $dir/update.log"
		touch "$dir/lists/.updated"
	fi
	apt-get "${opts[@]}" "$@"
}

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
# The folder's name carries a hash of the recipe, so a changed recipe builds afresh. Builds are locked
# against each other and made in a scratch folder that is renamed only when complete.
cached() {
	local name=$1 recipe=$ROOT/scripts/deps.d/$1.sh key out log
	[ -f "$recipe" ] || die "no recipe for $name"
	key=$(sha256sum <"$recipe" | cut -c1-12)
	out=$CACHE_DIR/$name-$key
	if [ ! -e "$out/.complete" ]; then
		mkdir -p "$CACHE_DIR/logs"
		exec {lockfd}>"$CACHE_DIR/$name.lock"
		flock "$lockfd"
		if [ ! -e "$out/.complete" ]; then
			log=$CACHE_DIR/logs/$name-$key.log
			say "building $name (log: $log)"
			rm -rf "$out.partial"
			mkdir -p "$out.partial"
			# A process of its own, so that a failing step stops the recipe: bash ignores set -e in a
			# command whose status is tested.
			bash -euo pipefail -c 'source "$1"; source "$2"; recipe_build "$3" "$4"' recipe \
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
