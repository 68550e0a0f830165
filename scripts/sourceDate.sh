# shellcheck shell=bash
# Sourced by the build scripts: exports SOURCE_DATE_EPOCH, the one time that every time stamp
# in what they build takes (rcc's resources, CPack's archives, the zip, NSIS, the signatures),
# so that the same commit builds the same bytes on any day. It is the time of the commit the
# checkout is at; in a tree without git, the date of the changelog's entry; a caller's own
# SOURCE_DATE_EPOCH is kept.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    sourceTree=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    if ! SOURCE_DATE_EPOCH=$(git -C "$sourceTree" log -1 --format=%ct 2>/dev/null) ||
        [ -z "$SOURCE_DATE_EPOCH" ]; then
        changelogDate=$(sed -n 's/^ -- .*  \(.*[0-9]\)$/\1/p' \
            "$sourceTree/share/linux/changelog.in" | head -n1)
        SOURCE_DATE_EPOCH=$(date -d "${changelogDate:?no date in the changelog}" +%s)
        unset changelogDate
    fi
    unset sourceTree
fi
export SOURCE_DATE_EPOCH
