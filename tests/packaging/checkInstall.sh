#!/usr/bin/env bash
# Installs the build into a scratch prefix and packs it as a .deb, and checks what a user's
# machine and a distributor would receive: the program and every file beside it, a desktop
# entry, AppStream metainfo and a package that Debian's own checkers accept, a hardened
# binary, and --version and --help answered with no display at all.
# Usage: checkInstall.sh BUILD_DIR hardened|unhardened
# (The sanitizer build brings its own checks in place of the hardening flags, and says
# "unhardened".)
set -euo pipefail
build=$(cd "$1" && pwd)
hardened=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in desktop-file-validate appstreamcli lintian hardening-check dpkg-deb objdump; do
    command -v "$tool" >/dev/null ||
        { echo "missing $tool (scripts/deps.sh test installs it)" >&2; exit 1; }
done

cmake --install "$build" --prefix "$work/prefix" >/dev/null
expected=(
    bin/veldramo
    share/applications/org.veldramo.Veldramo.desktop
    share/metainfo/org.veldramo.Veldramo.metainfo.xml
    share/man/man1/veldramo.1.gz
    share/doc/veldramo/copyright
    share/doc/veldramo/changelog.gz
    share/icons/hicolor/16x16/apps/veldramo.png
    share/icons/hicolor/32x32/apps/veldramo.png
    share/icons/hicolor/48x48/apps/veldramo.png
    share/icons/hicolor/256x256/apps/veldramo.png
    share/icons/hicolor/scalable/apps/veldramo.svg
)
for file in "${expected[@]}"; do
    [ -f "$work/prefix/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done
[ -x "$work/prefix/bin/veldramo" ] || { echo "bin/veldramo is not executable" >&2; exit 1; }
desktop-file-validate "$work/prefix/share/applications/org.veldramo.Veldramo.desktop"
appstreamcli validate --no-net --explain "$work/prefix/share/metainfo/org.veldramo.Veldramo.metainfo.xml"

# Asked over SSH, with no display of any kind.
app="$work/prefix/bin/veldramo"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$app" --version)
[ "$version" = "veldramo $(sed -n 's/^veldramo (\(.*\)).*/\1/p' "$build/share/changelog")" ] ||
    { echo "--version printed '$version'" >&2; exit 1; }
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$app" --help)
case "$help" in
*"Usage: veldramo"*"--version"*) ;;
*) echo "--help printed: $help" >&2; exit 1 ;;
esac

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >cpack.log 2>&1) ||
    { cat "$work/cpack.log" >&2; exit 1; }
package=$(ls "$work"/veldramo_*.deb)
depends=$(dpkg-deb -f "$package" Depends)
for runtime in libqt6core6 libqt6gui6 libqt6widgets6; do
    case "$depends" in
    *"$runtime"*) ;;
    *) echo "the package does not depend on $runtime: $depends" >&2; exit 1 ;;
    esac
done
[ "$(dpkg-deb -f "$package" Recommends)" = "qt6-wayland, fonts-noto-cjk" ] ||
    { echo "the package does not recommend qt6-wayland and fonts-noto-cjk" >&2; exit 1; }

# Any error or warning of lintian fails the package.
lintian --pedantic -I "$package" >"$work/lintian.log" 2>&1 || true
if grep -E '^[EW]: ' "$work/lintian.log" >&2; then
    echo "lintian does not accept the package" >&2
    exit 1
fi

# The binary as the package ships it.
dpkg-deb -x "$package" "$work/unpacked"
shipped="$work/unpacked/usr/bin/veldramo"
if [ "$hardened" = hardened ]; then
    hardening=$(hardening-check "$shipped" || true)
    for feature in "Position Independent Executable: yes" "Stack protected: yes" \
        "Read-only relocations: yes" "Immediate binding: yes"; do
        case "$hardening" in
        *"$feature"*) ;;
        *) echo "hardening-check: no '$feature'" >&2; echo "$hardening" >&2; exit 1 ;;
        esac
    done
    # Fortify checks the calls whose buffer sizes the compiler knows; the program has none left
    # to check, which hardening-check reports as found unprotected. The C runtime that Debian 12
    # links into every program carries no control-flow note, so the linker drops the program's
    # own; the instructions that -fcf-protection adds are there all the same.
    case "$hardening" in
    *"Fortify Source functions: yes"* | *"Fortify Source functions: no, only unprotected"* | \
        *"Fortify Source functions: unknown"*) ;;
    *) echo "hardening-check: fortify" >&2; echo "$hardening" >&2; exit 1 ;;
    esac
    [ "$(objdump -d "$shipped" | grep -c endbr64)" -gt 0 ] ||
        { echo "no control-flow protection instructions in the binary" >&2; exit 1; }
else
    echo "not a hardened build: hardening-check left out"
fi
if [ "$(readelf -S "$shipped" | grep -c '\.comment')" -gt 0 ]; then
    echo "the shipped binary keeps a .comment section" >&2
    exit 1
fi
[[ "$(file "$shipped")" == *", stripped"* ]] || { echo "the shipped binary is not stripped" >&2; exit 1; }
[[ "$(gzip -dc "$work/unpacked/usr/share/doc/veldramo/changelog.gz")" == "veldramo ("*") unstable; urgency="* ]] ||
    { echo "the changelog is not a Debian changelog" >&2; exit 1; }

echo "installed and packed: $(basename "$package"), Depends: $depends; lintian and appstreamcli accept it"
