#!/bin/bash
# check-display-scales.sh WIN_BUILD_DIR: the display-scale end-to-end tests at
# all four common scales (100, 125, 150 and 200 %) and changes between them;
# `make test` runs two scales and one change.
here=$(cd "$(dirname "$0")" && pwd)
ORVASK_TEST_DPIS=96,120,144,192 ORVASK_TEST_DPI_CHANGES='96>144>96,120>192,144>96' \
  exec "$here/run-wine-tests.sh" "${1:?usage: check-display-scales.sh WIN_BUILD_DIR}" -R display-scale
