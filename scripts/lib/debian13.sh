# Shared by scripts/debian13 and scripts/windows: a Debian 13 "trixie" root of the project's own,
# made once with mmdebstrap from the archive that this machine's apt reads, and commands run in
# it. Needs root; sourced after setup.sh.
debian13_root=${CORVANTIS_DEBIAN13_ROOT:-/var/tmp/corvantis/debian13}
check_removable "$debian13_root"

# debian13_take: the root, its working tree and what is built in it (Qt for Windows) belong to
# one run at a time; a second run waits for the first.
debian13_take() {
    hold_lock "$debian13_root.lock" "the Debian 13 root $debian13_root"
}

# The archive this machine's apt reads (deb822 sources or the one-line lists): its main archive
# (kind main) or its security archive (kind security). Nothing is assumed where it names none.
debian13_archive() {
    local kind=$1 found
    found=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
        awk -v kind="$kind" '/^Types:/ { deb = / deb( |$)/ } /^URIs:/ { uri = $2 }
            /^Suites:/ && deb { for (i = 2; i <= NF; i++)
                if ($i ~ /^(bookworm|trixie)(-|$)/ && ($i ~ /-security$/) == (kind == "security")) {
                    print uri; exit } }')
    [ -n "$found" ] || found=$(grep -hs '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list |
        awk -v kind="$kind" '$3 ~ /^(bookworm|trixie)(-|$)/ && ($3 ~ /-security/) == (kind == "security") {
            print $2; exit }')
    echo "$found"
}

debian13_make_root() {
    [ -e "$debian13_root/.corvantis-made" ] && return 0
    ensure_packages mmdebstrap util-linux iproute2
    local main security
    main=$(debian13_archive main)
    security=$(debian13_archive security)
    if [ -z "$main" ] || [ -z "$security" ]; then
        echo "This machine's apt configuration names no Debian archive${main:+ for security updates}." >&2
        echo "The Debian 13 root is made from the same archive as the machine's own packages: add it" >&2
        echo "to /etc/apt/sources.list.d/ (Suites: bookworm or trixie, and its -security suite)." >&2
        return 2
    fi
    echo "Making the Debian 13 root in $debian13_root"
    local started=$SECONDS
    rm -rf "$debian13_root"
    mkdir -p "$(dirname "$debian13_root")"
    mmdebstrap --variant=apt --quiet trixie "$debian13_root" \
        "deb $main trixie main" "deb $main trixie-updates main" \
        "deb $security trixie-security main"
    touch "$debian13_root/.corvantis-made"
    echo "Made the Debian 13 root in $((SECONDS - started)) s"
}

# The working tree as it stands, committed or not, without what was built from it, in
# /corvantis; with CORVANTIS_KEEP_BUILD=1 the last run's build folders stay, for a quicker build
# while working.
debian13_copy_tree() {
    local tree=$debian13_root/corvantis
    if [ "${CORVANTIS_KEEP_BUILD:-}" = 1 ] && [ -d "$tree" ]; then
        find "$tree" -mindepth 1 -maxdepth 1 ! -name 'build*' -exec rm -rf {} +
    else
        rm -rf "$tree"
        mkdir "$tree"
    fi
    git ls-files -z --cached --others --exclude-standard |
        tar --null -T - -c | tar -x -C "$tree"
    # The package's reproducible check clones the repository: it goes with the tree. A linked
    # worktree's .git is a file naming the repository's own folder: the repository is copied
    # from there, at the worktree's commit, with the worktree's index.
    if [ -d .git ]; then
        cp -a .git "$tree/.git"
    elif [ -f .git ]; then
        cp -a "$(git rev-parse --path-format=absolute --git-common-dir)" "$tree/.git"
        rm -rf "$tree/.git/worktrees"
        git rev-parse HEAD > "$tree/.git/HEAD"
        cp "$(git rev-parse --path-format=absolute --git-dir)/index" "$tree/.git/index"
    else
        echo "The working tree has no .git: scripts/debian13 runs in a git checkout" >&2
        return 2
    fi
}

# debian13_inside shared|isolated COMMAND...: runs COMMAND in the root, in a mount namespace of
# its own so that nothing stays mounted after it: the root's /proc, the machine's devices, a /tmp
# of its own. Isolated: in new process, network and IPC namespaces too, with only a loopback:
# its X servers, compositors, D-Bus sessions, CUPS and Orca cannot meet this machine's or another
# run's (Orca will not start while another Orca of the same user runs). Shared: the machine's
# network, for the archive.
debian13_inside() {
    local network=$1
    shift
    local isolation=(--mount --fork --kill-child)
    [ "$network" = isolated ] && isolation+=(--pid --net --ipc --mount-proc="$debian13_root/proc")
    unshare "${isolation[@]}" /bin/bash -s -- "$debian13_root" "$network" "$@" <<'INSIDE'
set -euo pipefail
root=$1 network=$2
shift 2
mount --make-rprivate /
[ "$network" = isolated ] || mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
mount --rbind /sys "$root/sys"
mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
if [ "$network" = isolated ]; then
    ip link set lo up  # the namespace's loopback: its servers talk over it
else
    cp -L /etc/resolv.conf "$root/etc/resolv.conf"
fi
exec chroot "$root" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/sbin:/usr/sbin:/sbin \
    HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" ${CI:+CI="$CI"} "$@"
INSIDE
}
