#!/usr/bin/env bash
# Installs the build into a scratch prefix and packs it as a .deb, and checks what a user's
# machine would receive: the program, a valid desktop entry, the icon at every size, and a
# package whose dependencies name the Qt 6 runtime.
# Usage: checkInstall.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
expected=(
    bin/veldramo
    share/applications/veldramo.desktop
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
desktop-file-validate "$work/prefix/share/applications/veldramo.desktop"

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
contents=$(dpkg-deb -c "$package")
case "$contents" in
*" ./usr/bin/veldramo"*) ;;
*) echo "the package lacks usr/bin/veldramo" >&2; exit 1 ;;
esac
echo "installed and packed: $(basename "$package"), Depends: $depends"
