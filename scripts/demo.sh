#!/bin/bash
# demo.sh RELEASE_DIR WIN_DIR: shows the system at work.
release=$1
calc="$release/calc/orvask-calc"
if [ -x "$calc" ] && [ -f calc/examples/battle.image ]; then
  echo "== orvask-calc decode calc/examples/battle.image"
  "$calc" decode calc/examples/battle.image
else
  echo "The calculator is not built yet."
fi
