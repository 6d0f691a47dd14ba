#!/bin/sh
# with_profile.sh FOLDER PLAYTEST ARGUMENT...: plays in a fresh copy of a data folder, which the game may write to.
set -eu
folder=$1 playtest=$2
shift 2
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -R "$folder/." "$copy"
"$playtest" --data-dir "$copy" "$@"
