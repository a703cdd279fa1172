#!/bin/sh
# usage: installed-game.sh CMAKE BUILD WORK
# Installs the build to WORK/prefix and lets the installed game play one level headless,
# started from a folder outside the source tree.
set -eu
cmake=$1 build=$2 work=$3
rm -rf "$work" && mkdir -p "$work/elsewhere"
"$cmake" --install "$build" --prefix "$work/prefix" > "$work/install.log"
for f in bin/boxwright share/boxwright/assets/scenes/Main.json \
         share/applications/boxwright.desktop share/icons/hicolor/scalable/apps/boxwright.svg \
         share/doc/Boxwright/LICENSE; do
    [ -e "$work/prefix/$f" ] || { echo "FAIL: $f was not installed"; exit 1; }
done
cd "$work/elsewhere"
env -u BOXWRIGHT_ASSETS "$work/prefix/bin/boxwright" --headless --fast --autoplay 1 --seed 3 \
    --save-dir "$work/save" > "$work/run.log" 2>&1 || { cat "$work/run.log"; echo "FAIL: the run failed"; exit 1; }
grep -q "assets: $work/prefix/share/boxwright/assets (install prefix)" "$work/run.log" ||
    { cat "$work/run.log"; echo "FAIL: the assets were not found under the prefix"; exit 1; }
grep -q '"level": 2,' "$work/save/savegame.json" || { echo "FAIL: the level did not advance"; exit 1; }
echo "installed game played a level"
