// Large generated models for timing the whole program: a tree fed from one tank with a delivery at every leaf,
// and a full square lattice (every node joined to its four neighbours) fed from tanks on its edge.
#pragma once

#include <string>

namespace LargeModels {

// The file names make_large_models writes: tree_<junctions>.svx, lattice_<side>x<side>.svx and, for a lattice
// with starting pressures, lattice_<side>x<side>_started.svx.
std::string TreeFileName(int junctions);
std::string LatticeFileName(int side, bool startingPressures = false);

// Each replaces the working model (inside an ExampleModels::BuildSession). The tree is binary in heap order:
// junction k's pipe comes from junction k / 2, junction 1 is the supply tank, every leaf an assigned outflow, so
// that the deliveries add up to 20 000 kg/hr; every other junction starts from the supply pressure.
// The lattice is a model as a user draws it: side x side junctions and 2 side (side - 1) isothermal pipes, tanks
// at the four corners and the middles of the edges (20 barG at the first corner, falling to 19 barG at the
// opposite one), and every third inner junction a branch that delivers its share of 20 000 kg/hr. Without
// starting pressures (the default) the solver makes its own starting state; with them the inner junctions start
// on an even fall along the diagonal from the 20 barG corner to the 19 barG one.
// Throws std::invalid_argument for a size below 3 (tree) or 3 (lattice) or one whose pipes would pass the
// largest pipe number (32767), std::runtime_error when the database lacks the 8 inch steel pipe or methane.
void BuildTree(int junctions);
void BuildLattice(int side, bool startingPressures = false);

// Builds and writes the models of the sizes the benchmark times into the folder: trees of 1 000, 2 000, 10 000
// and 30 000 junctions, lattices of 20 x 20, 32 x 32, 40 x 40, 50 x 50, 70 x 70, 100 x 100 and 128 x 128 (the
// largest whose pipes keep 16-bit numbers) without starting pressures, and the 40 x 40 and 50 x 50 with them.
// "" when done, else what failed.
std::string WriteBenchModels(const std::string& databaseFile, const std::string& folder);

}  // namespace LargeModels
