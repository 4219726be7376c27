// Large generated models for timing the whole program: a tree fed from one tank with a delivery at every leaf,
// and a full square lattice (every node joined to its four neighbours) between two tanks.
#pragma once

#include <string>

namespace LargeModels {

// The file names make_large_models writes: tree_<junctions>.svx and lattice_<side>x<side>.svx.
std::string TreeFileName(int junctions);
std::string LatticeFileName(int side);

// Each replaces the working model (inside an ExampleModels::BuildSession). The tree is binary in heap order:
// junction k's pipe comes from junction k / 2, junction 1 is the supply tank, every leaf an assigned outflow, so
// that the deliveries add up to 20 000 kg/hr. The lattice has side x side junctions and 2 side (side - 1) pipes,
// the two tanks at opposite corners (20 and 19 barG). Every other junction has an initial pressure, which keeps
// the solver's first guesses within the gas laws' range: the supply's in the tree, in the lattice one falling
// evenly along the diagonal from one tank to the other. Throws std::invalid_argument for a size below 3 (tree) or 2 (lattice) or
// one whose pipes would pass the largest pipe number (32767), std::runtime_error when the database lacks
// the 8 inch steel pipe or methane.
void BuildTree(int junctions);
void BuildLattice(int side);

// Builds and writes the models of the sizes the benchmark times into the folder: trees of 1 000, 10 000 and
// 30 000 junctions and lattices of 32 x 32, 50 x 50, 100 x 100 and 128 x 128 (the largest whose pipes keep
// 16-bit numbers). "" when done, else what failed.
std::string WriteBenchModels(const std::string& databaseFile, const std::string& folder);

}  // namespace LargeModels
