#!/usr/bin/env bash
# Installs, through apt-get, the Debian packages that one step of the work needs and that
# this machine lacks; with nothing missing it changes nothing.
#   scripts/deps.sh run        build and open the window
#   scripts/deps.sh test       build everything and run every test
#   scripts/deps.sh clang      the sanitizer and fuzzing builds with clang
#   scripts/deps.sh windows    the cross build for Windows and its tests under wine
#   scripts/deps.sh web        the web page and its tests in headless Chromium and Firefox
#   scripts/deps.sh release    the Debian package as scripts/release.sh builds it
#   scripts/deps.sh reproducible   two builds compared (tests/reproducible/rebuild.sh)
#   scripts/deps.sh capture    the mail and IRC servers and clients that tests/fixtures/capture.sh
#                              sends cyphertexts through, by hand
set -euo pipefail

packagesFor() {
    case "$1" in
    run) echo cmake make g++ qt6-base-dev libxkbcommon-dev python3-icu libx11-dev libzxcvbn-dev \
        qt6-l10n-tools qt6-translations-l10n ;;
    test) echo "$(packagesFor run) libgtest-dev libbenchmark-dev xvfb xdotool xclip" \
        "imagemagick libx11-dev desktop-file-utils dpkg-dev file" \
        "dbus-x11 at-spi2-core python3-pyatspi gir1.2-atspi-2.0 openbox x11-utils" \
        "orca speech-dispatcher x11-xserver-utils" \
        "qt6-base-private-dev lintian appstream devscripts weston qt6-wayland binutils gzip" \
        "par pandoc w3m html2text" ;;
    clang) echo cmake make clang libclang-rt-14-dev libgtest-dev python3-icu libzxcvbn-dev \
        qt6-l10n-tools qt6-translations-l10n ;;
    windows) echo "cmake make g++ xz-utils qt6-base-dev dpkg-dev g++-mingw-w64-x86-64-posix wine wine64 nsis" \
        "python3-icu qt6-l10n-tools qt6-translations-l10n" \
        "imagemagick libgtest-dev xvfb xdotool xclip unzip osslsigncode openssl python3" \
        "strip-nondeterminism x11-utils" ;;
    web) echo "cmake make g++ emscripten nodejs python3 python3-icu libzxcvbn-dev gzip chromium" \
        "chromium-driver python3-selenium firefox-esr" ;;
    release) echo "$(packagesFor run) dpkg-dev file" ;;
    # diffoscope without the hundred tools it recommends for formats these builds never make.
    reproducible) echo git diffoscope-minimal faketime locales binutils xz-utils unzip ;;
    capture) echo "$(packagesFor run) exim4-daemon-light mutt s-nail ngircd weechat-headless" \
        "python3" ;;
    *) return 2 ;;
    esac
}

# The list is read before anything is installed: an unknown step, or none, is a mistake in
# the caller, not a step that needs nothing.
if [ $# -ne 1 ] || ! packages=$(packagesFor "$1"); then
    echo "usage: $0 run|test|clang|windows|web|release|reproducible|capture" >&2
    exit 2
fi

missing=()
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

asRoot=()
[ "$(id -u)" -eq 0 ] || asRoot=(sudo)
echo "Installing ${missing[*]}" >&2
# Two steps started side by side (a build and its tests in two checkouts) wait for each
# other's apt-get rather than fail on its lock.
wait=(-o DPkg::Lock::Timeout=1200)
"${asRoot[@]}" apt-get "${wait[@]}" update -q
recommends=()
[ "$1" != reproducible ] || recommends=(--no-install-recommends)
"${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${wait[@]}" install -y -q \
    "${recommends[@]}" "${missing[@]}"
