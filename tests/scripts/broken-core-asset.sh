#!/bin/sh
# usage: broken-core-asset.sh GAME ASSETS WORK
# Copies the assets, breaks the tuning file, and expects start-up to stop with a
# non-zero status and one error that names the file.
set -u
game=$1 assets=$2 work=$3
rm -rf "$work" && mkdir -p "$work" && cp -r "$assets" "$work/assets"
echo 'not json{' > "$work/assets/data/config/Variables.json"
"$game" --headless --fast --frames 100 --assets "$work/assets" --save-dir "$work/save" > "$work/log" 2>&1
status=$?
cat "$work/log"
[ "$status" -ne 0 ] || { echo "FAIL: exit status 0"; exit 1; }
[ "$(grep -c 'start-up stopped: .*data/config/Variables.json' "$work/log")" -eq 1 ] ||
    { echo "FAIL: no single error naming the file"; exit 1; }
! grep -q 'level mode entered' "$work/log" || { echo "FAIL: the level mode was entered"; exit 1; }
