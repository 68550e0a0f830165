#!/usr/bin/env bash
# scripts/sourceDate.sh exports SOURCE_DATE_EPOCH: the time of the commit a checkout is at, the
# date of the changelog's entry in a tree without git, and a caller's own value unchanged.
# Usage: sourceDate.sh SOURCE_TREE
set -euo pipefail
tree=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

epochIn() { # DIR [SOURCE_DATE_EPOCH]: what the script exports, sourced from DIR's copy
    (cd / && env -u SOURCE_DATE_EPOCH ${2:+SOURCE_DATE_EPOCH=$2} bash -c \
        'source "$1/scripts/sourceDate.sh" && env | sed -n "s/^SOURCE_DATE_EPOCH=//p"' _ "$1")
}
fail() { echo "$1" >&2; exit 1; }

# A checkout of two commits, the second an hour after the first.
mkdir -p "$work/checkout/scripts" "$work/checkout/share/linux"
cp "$tree/scripts/sourceDate.sh" "$work/checkout/scripts/"
cp "$tree/share/linux/changelog.in" "$work/checkout/share/linux/"
git -C "$work/checkout" init -q
for time in 1700000000 1700003600; do
    echo "$time" >"$work/checkout/stamp"
    git -C "$work/checkout" add -A
    GIT_COMMITTER_DATE="@$time +0000" GIT_AUTHOR_DATE="@$time +0000" \
        git -C "$work/checkout" -c user.name=test -c user.email=test@example.org \
        commit -q -m "at $time"
done
[ "$(epochIn "$work/checkout")" = 1700003600 ] ||
    fail "in a checkout: $(epochIn "$work/checkout"), not the last commit's time 1700003600"
[ "$(epochIn "$work/checkout" 1234567890)" = 1234567890 ] ||
    fail "a caller's SOURCE_DATE_EPOCH was not kept"

# The same files without git: the changelog's date.
cp -r "$work/checkout" "$work/tarball"
rm -rf "$work/tarball/.git"
changelogDate=$(sed -n 's/^ -- .*  \(.*[0-9]\)$/\1/p' "$tree/share/linux/changelog.in" | head -n1)
expected=$(date -d "$changelogDate" +%s)
[ "$(epochIn "$work/tarball")" = "$expected" ] ||
    fail "without git: $(epochIn "$work/tarball"), not the changelog's $changelogDate ($expected)"

# Unpacked inside another checkout, the tree still takes its changelog's date.
cp -r "$work/tarball" "$work/checkout/unpacked"
[ "$(epochIn "$work/checkout/unpacked")" = "$expected" ] ||
    fail "inside another checkout: $(epochIn "$work/checkout/unpacked"), not $expected"

# A changelog with no date is an error, not today's date.
sed -i '/^ -- /d' "$work/tarball/share/linux/changelog.in"
if epochIn "$work/tarball" >/dev/null 2>&1; then
    fail "without git or a changelog date, sourceDate.sh still gave a time"
fi
echo "SOURCE_DATE_EPOCH: the commit's time, the changelog's date without git, a caller's own kept"
