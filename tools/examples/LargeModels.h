// Large generated models for timing the whole program: a tree fed from one tank with a delivery at every leaf,
// a full square lattice (every node joined to its four neighbours) fed from tanks on its edge, and for the
// window's redraw a long chain of labelled junctions.
#pragma once

#include "files/Model.h"

#include <string>

namespace LargeModels {

// The file names make_large_models writes: tree_<junctions>.svx, lattice_<side>x<side>.svx and, for a lattice
// with starting pressures, lattice_<side>x<side>_started.svx.
std::string TreeFileName(int junctions);
std::string LatticeFileName(int side, bool startingPressures = false);
std::string ChainFileName(int junctions);
// drawn_<side>x<side>.svx: the lattice as BuildDrawnLattice draws it; drawn_<side>x<side>_flat.svx with the flat
// start.
std::string DrawnLatticeFileName(int side, bool flatStart = false);

// Each replaces the model handed, the session's (inside an ExampleModels::BuildSession). The tree is binary in heap order:
// junction k's pipe comes from junction k / 2, junction 1 is the supply tank, every leaf an assigned outflow, so
// that the deliveries add up to 20 000 kg/hr; every other junction starts from the supply pressure. Labelled, junction
// k is named Jk.
// The lattice is a model as a user draws it: side x side junctions and 2 side (side - 1) isothermal pipes, tanks
// at the four corners and the middles of the edges (20 barG at the first corner, falling to 19 barG at the
// opposite one), and every third inner junction a branch that delivers its share of 20 000 kg/hr. Without
// starting pressures (the default) the solver makes its own starting state; with them the inner junctions start
// on an even fall along the diagonal from the 20 barG corner to the 19 barG one.
// Throws std::invalid_argument for a size below 3 (tree) or 3 (lattice) or one whose pipes would pass the
// largest pipe number (32767), std::runtime_error when the database lacks the 8 inch steel pipe or methane.
void BuildTree(const Model& model, int junctions, bool labelled = false);
// The chain: junctions J1 to Jn in rows of 100 on a grid of half cells, each row running back the way the one
// before came, joined in order by pipes 1 to n - 1 and closed by pipe n from the last junction to the one a row
// before it (to junction 1 when there is none), so that it has as many pipes as junctions and one loop. Junction 1
// is the 20 barG supply tank; every tenth junction is a branch that delivers its share of 2 000 kg/hr; the pipes
// keep the ground's temperature. The branches start from the supply pressure: from the solver's own starting
// state the 9 999-junction chain takes minutes. Sizes from 3 to 9 999 junctions, the most the workspace window
// holds; std::invalid_argument otherwise.
void BuildChain(const Model& model, int junctions);
void BuildLattice(const Model& model, int side, bool startingPressures = false);
// A full lattice as engineers draw one: side x side junctions, three supplies inside the mesh (at a quarter and
// three quarters along its first quarter row, 4 barG, and half way along its third quarter row, 3.9 barG; each an
// assigned pressure per pipe of its junction, as such a boundary takes one pipe), nine junctions in ten a branch
// delivering a flow of its own (together 13.5 kg/s whatever the size), pipes of 100 to 1,000 m and 0.1 to 0.3 m
// bore chosen at random from the seed, 0.1 mm absolute roughness (the program's own friction law), kept at the
// ground's 10 deg. C; the gas a density table (natural gas of molecular weight 17.92); no starting pressure
// anywhere, or with flatStart every junction but the supplies starting at 4 barG. Sides from 8 to 127;
// std::invalid_argument otherwise.
inline constexpr unsigned kDrawnLatticeSeed = 20261217;
void BuildDrawnLattice(const Model& model, int side, unsigned seed = kDrawnLatticeSeed, bool flatStart = false);

// Builds and writes the models of the sizes the benchmark times into the folder: trees of 1 000, 2 000, 10 000,
// 15 000 (about 30 000 pipes and junctions, the size the memory an object takes is measured at) and 30 000
// junctions, the labelled tree of 9 999 (the most the workspace window holds), lattices of 20 x 20, 32 x 32, 40 x 40, 50 x 50, 70 x 70, 100 x 100 and 128 x 128 (the
// largest whose pipes keep 16-bit numbers) without starting pressures, the 40 x 40 and 50 x 50 with them, and
// the chain of 9 999 junctions, and the drawn lattices of 20 x 20, 30 x 30, 50 x 50 and 100 x 100, the 30 x 30,
// 50 x 50 and 100 x 100 also with the flat start.
// Only the models whose file names hold `only` when it is given. "" when done, else what failed.
std::string WriteBenchModels(const std::string& databaseFile, const std::string& folder, const std::string& only = "");

}  // namespace LargeModels
