#!/usr/bin/env bash
# Checks that every include between the folders of src/ is an edge tools/include-layers.txt
# allows, and names each one that is not: the including file, its line and the edge.
#
#     tools/check-includes.sh [root]     # root: the checkout to check (default: this one)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"
edges_file=tools/include-layers.txt

# Sets `folder` to the folder a path under src/ belongs to (no subshell: it runs per include).
folder_of() {
    case $1 in
    engine/sdl/*) folder=engine/sdl ;;
    *) folder=${1%%/*} ;;
    esac
}

declare -A allowed=()
while IFS= read -r line; do
    line=${line%%#*}
    [[ $line =~ ^[[:space:]]*([^[:space:]]+)[[:space:]]*-\>(.*)$ ]] || continue
    from=${BASH_REMATCH[1]}
    for to in ${BASH_REMATCH[2]}; do
        allowed["$from -> $to"]=1
    done
done <"$edges_file"

declare -A used=()
# Quotes or angle brackets: a header of src/ is layered however it is written.
include_pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"]'
failures=0
while IFS=: read -r file number text; do
    [[ $text =~ $include_pattern ]] || continue
    header=${BASH_REMATCH[1]}
    # Only headers of src/ itself; the libraries' own are not layered here.
    [[ -f src/$header ]] || continue
    path=${file#src/}
    folder_of "$path"
    from=$folder
    folder_of "$header"
    to=$folder
    [[ $from == "$to" ]] && continue
    edge=
    for candidate in "$path -> $header" "$path -> $to" "$from -> $header" "$from -> $to"; do
        if [[ -n ${allowed["$candidate"]:-} ]]; then
            edge=$candidate
            break
        fi
    done
    if [[ -n $edge ]]; then
        used["$edge"]=1
        continue
    fi
    echo "$file:$number: includes \"$header\": $from -> $to is not an allowed edge ($edges_file)"
    failures=$((failures + 1))
done < <(grep -rn --include='*.h' --include='*.cpp' -E '^[[:space:]]*#[[:space:]]*include' src | sort)

# An exception (an edge naming a file) that nothing uses any more can go: said, not failed, so a
# move elsewhere breaks nothing. The edges down the layers stay, used or not.
for edge in "${!allowed[@]}"; do
    [[ $edge == *.h* || $edge == *.cpp* ]] || continue
    [[ -n ${used["$edge"]:-} ]] || echo "note: $edge is allowed but no include uses it any more"
done | sort >&2

if ((failures > 0)); then
    echo "$failures include(s) against the layers" >&2
    exit 1
fi
echo "includes follow the layers"
