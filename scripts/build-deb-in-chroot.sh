#!/bin/bash
# Builds the Debian package on a clean Debian 12 with its Build-Depends
# alone: a minimal system made by debootstrap (buildd variant) in
# CHROOT_DIR, the build dependencies installed there from debian/control by
# apt-get build-dep, then dpkg-buildpackage -us -uc -b. The package is then
# installed there, started (--version, and with no display: status 1) and
# purged. The .debs land in OUT_DIR. Needs root and debootstrap; a folder
# already made by an earlier run is used again as it is.
#   build-deb-in-chroot.sh CHROOT_DIR OUT_DIR [MIRROR]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
fail() { echo "build-deb-in-chroot: $*" >&2; exit 1; }
[ $# -ge 2 ] || fail "usage: build-deb-in-chroot.sh CHROOT_DIR OUT_DIR [MIRROR]"
root=$1
out=$2
mirror=${3:-http://deb.debian.org/debian}
[ "$(id -u)" -eq 0 ] || fail "run it as root (debootstrap and chroot need it)"
command -v debootstrap >/dev/null || fail "debootstrap is missing (apt-get install debootstrap)"
if [ ! -x "$root/usr/bin/apt-get" ]; then
    echo "build-deb-in-chroot: debootstrap bookworm into $root"
    debootstrap --variant=buildd bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
        fail "debootstrap failed (see $root.debootstrap.log)"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
trap 'umount "$root/proc"' EXIT
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }

rm -rf "$root/build" && mkdir -p "$root/build/gridpages"
(cd "$top" && git ls-files -z -c -o --exclude-standard | grep -z -v -e '^build' |
    xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' copy) |
    tar -C "$top" --null -T - -cf - | tar -C "$root/build/gridpages" -xf -

in_root apt-get update -q
in_root apt-get build-dep -y -q --no-install-recommends /build/gridpages
in_root sh -c 'cd /build/gridpages && DEB_BUILD_OPTIONS=parallel=4 dpkg-buildpackage -us -uc -b'
mkdir -p "$out"
cp "$root"/build/*.deb "$root"/build/*.changes "$root"/build/*.buildinfo "$out/"

# Installed as a user would, started, and purged.
deb=$(cd "$root/build" && ls gridpages_*.deb)
in_root apt-get install -y -q "/build/$deb"
in_root gridpages --version
rc=0
in_root gridpages || rc=$?
[ "$rc" -eq 1 ] || fail "gridpages with no display ended with $rc, not 1"
in_root apt-get purge -y -q gridpages
in_root dpkg -L gridpages >/dev/null 2>&1 && fail "gridpages is still installed after the purge"
echo "build-deb-in-chroot: built, installed, started and purged; the packages are in $out"
