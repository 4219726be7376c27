#!/usr/bin/env bash
# Sets up, builds the Release program and runs its main job: a batch run of the bundled example models, each
# writing its output text (".dat") and results file beside the model in examples/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSTRAVO_BUILD_TESTS=OFF >/dev/null
cmake --build build/release --target stravo
./build/release/app/stravo --version
./build/release/app/stravo --batch examples/examples.lst
echo
echo "Output of the first example (examples/gas_network_1.dat), its General section:"
sed -n '/\*\*\* General/,/\*\*\* Pipe Output Table/p' examples/gas_network_1.dat | head -n 70
