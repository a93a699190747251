# Sourced by the installer's checks: Wine's programs (Debian's wine64 package keeps them out of
# PATH), and a prefix of the check's own. Needs a fail function.

find_program() {
    local candidate
    for candidate in "$@"; do
        [ -x "$candidate" ] && { echo "$candidate"; return; }
        command -v "$candidate" && return
    done
    return 1
}
wine=$(find_program /usr/lib/wine/wine64 wine64 wine) || fail "Wine is not installed"
wineserver=$(find_program /usr/lib/wine/wineserver64 /usr/lib/wine/wineserver wineserver) ||
    fail "Wine's wineserver is not installed"

# use_prefix DIR: Wine's prefix in DIR, with no Mono or Gecko questions and no menu entries of
# its shortcuts on this machine's desktop. Wine makes no prefix with TMPDIR set (Debian 13's
# wineboot aborts, "free(): invalid pointer"): the checks' own folders name their place.
use_prefix() {
    unset TMPDIR
    export WINEPREFIX=$1 WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}
