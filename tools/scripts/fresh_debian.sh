#!/usr/bin/env bash
# usage: tools/scripts/fresh_debian.sh FOLDER [COMMAND]
# Proves that a new Debian 12 machine with nothing but git builds, checks and starts the game. As root, it makes a bare
# bookworm system in FOLDER, clones this checkout's commit into it and runs there, as the first command after git,
# COMMAND (./check by default; `bash .ci/run` is what CI runs). Then ./play starts the game on a virtual display until
# the main screen shows. The times, the logs and a picture of the main screen are left in FOLDER/root/proof/.
# FOLDER is unmounted at the end but kept; remove it with `rm -rf FOLDER`.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/../..
[ $# -ge 1 ] || { sed -n '2,7s/^# //p' "$0" >&2; exit 2; }
[ "$(id -u)" = 0 ] || { echo "debootstrap and chroot need root" >&2; exit 2; }
folder=$(readlink -f "$1")
command=${2:-./check}

[ -x "$folder/usr/bin/git" ] || debootstrap --variant=minbase --include=git bookworm "$folder"
# The installer writes these, and debootstrap leaves them out: without a hosts file "localhost" is not a name.
[ -f "$folder/etc/hosts" ] || printf '127.0.0.1\tlocalhost\n::1\t\tlocalhost ip6-localhost ip6-loopback\n' \
    >"$folder/etc/hosts"

mounts=()
unmount() { for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[i]}" || true; done; }
trap unmount EXIT
# mount_in WHERE MOUNT-FLAG...
mount_in() {
    mkdir -p "$folder/$1"
    mount "${@:2}" "$folder/$1"
    mounts+=("$folder/$1")
}
mount_in proc -t proc proc
mount_in sys --bind /sys
mount_in dev --bind /dev
mount_in dev/pts -t devpts -o newinstance,ptmxmode=0666 devpts

rm -rf "$folder/srv/vorna.git" "$folder/root/vorna" "$folder/root/proof"
git init --quiet --bare --initial-branch=main "$folder/srv/vorna.git"
git -C "$root" push --quiet "$folder/srv/vorna.git" HEAD:refs/heads/main
mkdir -p "$folder/root/proof"

# A login shell of a user who has just installed the system: no locale, no display, an empty home.
inside() {
    chroot "$folder" /usr/bin/env -i HOME=/root TERM=xterm VORNA_JOBS="${VORNA_JOBS:-}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin bash -lc "$1"
}
inside "git clone --quiet /srv/vorna.git /root/vorna"
started=$(date +%s)
inside "cd /root/vorna && $command" </dev/null 2>&1 | tee "$folder/root/proof/check.log"
echo "$command: $(($(date +%s) - started)) s" | tee -a "$folder/root/proof/times"

# The pictures are taken with tools that the game does not need.
inside "DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends xvfb x11-apps netpbm >/dev/null"
# shellcheck disable=SC2016 # it expands inside the root
inside '
    cd /root/proof
    Xvfb -displayfd 3 -screen 0 1280x1400x24 -nolisten tcp 3>display >xvfb.log 2>&1 &
    trap "kill $! \$game 2>/dev/null" EXIT
    until [ -s display ]; do sleep 0.1; done
    export DISPLAY=:$(cat display)
    # The first start builds the game, which takes a while on a new machine.
    started=$(date +%s)
    /root/vorna/play >play.out 2>play.log &
    game=$!
    until grep -q "显示:UIMainLogic" play.log; do
        kill -0 $game 2>/dev/null || { echo "./play ended before the main screen" >&2; exit 1; }
        [ $(($(date +%s) - started)) -lt 3600 ] || { echo "no main screen within an hour" >&2; exit 1; }
        sleep 0.5
    done
    echo "./play to the main screen: $(($(date +%s) - started)) s" | tee -a times
    sleep 5
    xwd -root | xwdtopnm 2>/dev/null | pnmtopng >main.png
    kill -TERM $game
    wait $game
'
echo "The main screen: $folder/root/proof/main.png"
