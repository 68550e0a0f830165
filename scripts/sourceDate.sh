# shellcheck shell=bash
# Sourced by the build scripts: exports SOURCE_DATE_EPOCH, the one time that every time stamp
# in what they build takes (rcc's resources, CPack's archives, the zip, NSIS, the signatures),
# so that the same commit builds the same bytes on any day. It is the time of the commit the
# checkout is at; in a tree without git, the date of the changelog's entry; a caller's own
# SOURCE_DATE_EPOCH is kept. With none of them it fails (status 1).
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    sourceTree=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)
    SOURCE_DATE_EPOCH=
    # Only this tree's own history: a tree unpacked inside another checkout is not at its commits.
    if [ "$(git -C "$sourceTree" rev-parse --show-toplevel 2>/dev/null)" = "$sourceTree" ]; then
        SOURCE_DATE_EPOCH=$(git -C "$sourceTree" log -1 --format=%ct 2>/dev/null || true)
    fi
    if [ -z "$SOURCE_DATE_EPOCH" ]; then
        changelogDate=$(sed -n 's/^ -- .*  \(.*[0-9]\)$/\1/p' \
            "$sourceTree/share/linux/changelog.in" 2>/dev/null | head -n1)
        [ -z "$changelogDate" ] || SOURCE_DATE_EPOCH=$(date -d "$changelogDate" +%s)
        unset changelogDate
    fi
    unset sourceTree
    if [ -z "$SOURCE_DATE_EPOCH" ]; then
        echo "no SOURCE_DATE_EPOCH: neither a git checkout nor a dated changelog" >&2
        unset SOURCE_DATE_EPOCH
        return 1
    fi
fi
export SOURCE_DATE_EPOCH
