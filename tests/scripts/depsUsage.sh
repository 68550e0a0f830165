#!/usr/bin/env bash
# scripts/deps.sh refuses a step it does not know, and no step at all, with status 2 and its
# usage on stderr, before it looks at a single package.
# Usage: depsUsage.sh DEPS_SH
set -uo pipefail
deps=$1
for arguments in typo "" "test extra"; do
    # shellcheck disable=SC2086 # the empty case is no argument at all
    usage=$(bash "$deps" $arguments 2>&1 >/dev/null)
    status=$?
    [ "$status" -eq 2 ] || { echo "deps.sh $arguments: status $status, not 2" >&2; exit 1; }
    [[ "$usage" == usage:* ]] || { echo "deps.sh $arguments: no usage on stderr" >&2; exit 1; }
done
echo "deps.sh refuses unknown steps and none with status 2 and its usage"
