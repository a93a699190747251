# Sourced by check_install.sh and check_package.sh: check_documents ROOT VERSION checks the
# licence, the changelog and the manual page under ROOT (an installed prefix or an unpacked
# package).
check_documents() {
    local root=$1 version=$2 doc=$1/share/doc/corvantis
    [ -d "$doc" ] || doc=$1/usr/share/doc/corvantis
    local man=${doc%/doc/corvantis}/man/man1/corvantis.1.gz
    for file in "$doc/copyright" "$doc/changelog.gz" "$man"; do
        [ -f "$file" ] || fail "${file#"$root"/} is not there"
    done
    # The machine-readable copyright format, naming the licence with its full text.
    head -n 1 "$doc/copyright" |
        grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
        fail "copyright is not in the machine-readable format"
    grep -qx "License: MIT" "$doc/copyright" || fail "copyright does not name the MIT licence"
    grep -q "^ Permission is hereby granted, free of charge" "$doc/copyright" ||
        fail "copyright lacks the licence's text"
    # Compressed with -9n: no file name and no time in the gzip header.
    local gz
    for gz in "$doc"/*.gz "$man"; do
        [ "$(od -An -tx1 -j3 -N5 "$gz" | tr -d ' \n')" = "0000000000" ] ||
            fail "${gz##*/} holds a name or a time (gzip -9n)"
    done
    zcat "$doc/changelog.gz" | head -n 1 | grep -q "^corvantis ($version) " ||
        fail "the changelog's first entry is not $version"
    # The manual page renders without a warning.
    local warnings
    warnings=$(MANWIDTH=80 man --warnings -l "$man" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "the manual page renders with warnings: $warnings"
    MANWIDTH=80 man -l "$man" 2>/dev/null | grep -q "takes no options" ||
        fail "the manual page does not say the program takes no options"
    MANWIDTH=80 man -l "$man" 2>/dev/null | grep -q "LC_MONETARY" ||
        fail "the manual page does not name LC_MONETARY"
}
