#!/bin/bash
# demo.sh RELEASE_DIR WIN_BUILD_DIR: shows the system at work: the calculator
# on the example battle, then the two programs next to the game simulator
# under Wine, played with real input.
set -e
calc="$1/calc/orvask-calc"
image=calc/examples/battle.image

echo "== orvask-calc decode $image"
"$calc" decode "$image"
echo
echo "== orvask-calc decode $image --json"
"$calc" decode "$image" --json

# A worked fight: genma ｸｸﾘﾂﾂﾞﾐ (level 1) attacks genma-user ﾓﾓｽｹ (rank 1).
echo
echo "== orvask-calc show --attack genma:0:1:pinned=1 --guard red:0:pinned=1"
"$calc" show --attack genma:0:1:pinned=1 --guard red:0:pinned=1

echo
"$(dirname "$0")/demo-live.sh" "$2"
