#!/bin/bash
# demo.sh RELEASE_DIR WIN_DIR: shows the system at work.
release=$1
calc="$release/calc/orvask-calc"
image=calc/examples/battle.image
if [ -x "$calc" ] && [ -f "$image" ]; then
  echo "== orvask-calc decode $image"
  "$calc" decode "$image"
  echo
  echo "== orvask-calc decode $image --json"
  "$calc" decode "$image" --json
else
  echo "The calculator is not built yet."
fi

# A worked fight: genma ｸｸﾘﾂﾂﾞﾐ (level 1) attacks genma-user ﾓﾓｽｹ (rank 1).
if [ -x "$calc" ]; then
  echo
  echo "== orvask-calc show --attack genma:0:1:pinned=1 --guard red:0:pinned=1"
  "$calc" show --attack genma:0:1:pinned=1 --guard red:0:pinned=1
fi
