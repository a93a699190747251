# Shared by scripts/run and scripts/test: Debian packages and locales, installed only when
# missing. Root installs directly; anyone else through sudo.

# What building and running the program needs; qt6-wayland runs it natively on Wayland, and
# Qt's private headers let a Wayland window ask for an activation token (Qt 6.5 and later). The
# translations: Qt's lrelease and lupdate with their CMake support, gettext's msgfmt with the
# metadata's translation rules (appstream), and Qt's own texts in every language.
BUILD_PACKAGES=(g++ cmake make qt6-base-dev qt6-base-private-dev qt6-wayland fonts-liberation2
                qt6-tools-dev qt6-l10n-tools gettext appstream qt6-translations-l10n)
# What the tests need besides: GoogleTest and Google Benchmark, the locales, the package tools
# and Debian's package checker (lintian, man-db for the manual page),
# clang for fuzzing, an X server and a Wayland compositor to run the window on, and the
# accessibility bus with a client, a screen reader (Orca) and a keyboard to drive them; fonts
# for the Japanese and Chinese windows (Liberation has Hebrew); LibreOffice Calc, headless, to
# read a copy of the schedule as a spreadsheet does; a CUPS server and client to print to, and
# poppler's pdftotext and pdftoppm to read what was printed; iproute2's ip, for the loopback of
# a test's own network; ccache, which keeps the test builds' compiled files between runs;
# Chromium and Firefox with Node.js and npm, for the web page's tests (puppeteer-core drives them).
TEST_PACKAGES=(ccache libgtest-dev libbenchmark-dev locales dpkg-dev desktop-file-utils appstream file
               fonts-noto-cjk
               lintian man-db git
               clang libclang-rt-dev xvfb weston xdotool dbus-daemon dbus-bin at-spi2-core
               python3-pyatspi orca libreoffice-calc-nogui cups-daemon cups-client poppler-utils
               iproute2 chromium firefox-esr webkit2gtk-driver)
# Node.js with its npm: Debian's, unless one with an npm of its own is installed already (whose
# package Debian's npm could not stand beside).
command -v npm >/dev/null 2>&1 || TEST_PACKAGES+=(nodejs npm)
# What the library's tests for 64-bit ARM need: the cross compiler, GoogleTest's sources, the
# emulator, and ARM's C library where it looks for its character-set modules (multiarch).
CROSS_PACKAGES=(g++-aarch64-linux-gnu googletest qemu-user libc6:arm64)
# What the Windows build and its tests need: MinGW-w64's compilers (the posix thread model,
# which Qt needs) and its resource compiler, GoogleTest's sources, Wine to run the programs,
# NSIS for the installer (python3 writes the portable zip), an X server for the windows platform,
# osslsigncode and openssl to sign the packages with a certificate made for the test,
# Ghostscript to read back what Wine's printer driver sends (PostScript).
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64 googletest
                  wine64 nsis python3 xvfb xauth xdotool fonts-liberation2 osslsigncode openssl
                  ghostscript)
# What the calculation's suite built for WebAssembly needs (Debian 13 only): emscripten, and
# Node.js to run the tests.
WASM_PACKAGES=(emscripten nodejs)
# What the web page needs besides (Debian 13 only): emscripten for its calculation, CLDR's
# region-to-currency table, and python3, which turns that table and the window's catalogs into
# the files the page loads.
WEB_PACKAGES=(emscripten cmake make python3 unicode-cldr-core)

# What scripts/screenshots needs besides the build's: an X server, xdotool to press the keys,
# ImageMagick to take and compare the pictures, a D-Bus session for the window, the locales and
# the fonts of the languages shown (Noto CJK for Japanese), a CUPS server and client to print the
# page to, poppler's pdftoppm to turn it into a picture, iproute2 for the loopback of a picture's
# own network, and Chromium (with Node.js) for the web page.
SCREENSHOT_PACKAGES=(xvfb xdotool imagemagick dbus-daemon dbus-bin locales fonts-noto-cjk
                     fonts-liberation2 python3 cups-daemon cups-client poppler-utils iproute2
                     chromium)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# A new machine may run its own apt at boot, and another run may be installing: apt waits for
# their locks (up to half an hour) instead of failing the whole run at once.
APT_LOCK_WAIT=(-o DPkg::Lock::Timeout=1800)

# Says so when another apt holds the lock, so that a run that seems to stand still is explained.
apt_waits_for_lock() {
    local lock holder
    for lock in /var/lib/dpkg/lock-frontend /var/lib/apt/lists/lock; do
        holder=$(fuser "$lock" 2>/dev/null | tr -s ' ' || true)
        if [ -n "${holder// /}" ]; then
            echo "Waiting for another apt (process$holder) to release $lock"
        fi
    done
}

ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        apt_waits_for_lock
        as_root apt-get "${APT_LOCK_WAIT[@]}" update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get "${APT_LOCK_WAIT[@]}" install -y -qq \
            --no-install-recommends "${missing[@]}"
    fi
}

# ensure_architecture arm64: lets dpkg install packages built for that machine as well.
ensure_architecture() {
    if ! dpkg --print-foreign-architectures | grep -qx "$1"; then
        echo "Adding the $1 architecture"
        as_root dpkg --add-architecture "$1"
    fi
}

# ensure_locale de_DE@euro ISO-8859-15 de_DE.ISO-8859-15@euro: generates the locale NAME from
# its source and character map unless it is there already.
ensure_locale() {
    local source=$1 charmap=$2 name=$3
    if [ "$(LC_ALL=$name locale charmap 2>/dev/null)" != "$charmap" ]; then
        echo "Generating locale $name"
        as_root localedef -i "$source" -f "$charmap" "$name"
    fi
}

# ensure_locales en_US de_DE ...: the UTF-8 locales the tests switch between.
ensure_locales() {
    local name
    for name in "$@"; do
        ensure_locale "$name" UTF-8 "$name.UTF-8"
    done
}

# check_removable PATH: stops the run unless PATH is a folder that may be removed as root: an
# absolute path, at least two levels deep, with no "." or ".." in it. Every path that a variable
# may name is checked before it is removed.
check_removable() {
    local path=$1
    case "$path" in
        /*/*) ;;
        *) echo "Refusing to remove '$path': not an absolute path two levels deep" >&2; exit 2 ;;
    esac
    case "$path/" in
        */./* | */../* | *//*) echo "Refusing to remove '$path': not a plain path" >&2; exit 2 ;;
    esac
}

# hold_lock FILE WHAT: takes the lock in FILE for the rest of the run, waiting for another run
# that holds it, and saying so.
hold_lock() {
    local file=$1 what=$2
    mkdir -p "$(dirname "$file")"
    exec {lock_fd}>"$file"
    if ! flock -n "$lock_fd"; then
        echo "Waiting for another run to finish with $what (lock $file)"
        flock "$lock_fd"
        echo "Took $what"
    fi
}
