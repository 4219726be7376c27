// A pipe wall with insulation for the heat transfer tables' tests.
#pragma once

#include "solver/results/PipeHeatTransferValues.h"

namespace SOLVMOD::testsupport {

// Fluid, wall inner, wall outer, insulation 1 outer, outside; two sections; insulation 2 and 3 absent.
inline PipeWallTemperatures InsulatedWall() {
    PipeWallTemperatures wall;
    wall.HeatTransferModel = 2;
    wall.NumSections = 2;
    wall.Profile = {{700, 690, 680, 600, 530}, {650, 640, 635, 580, 530}, {600, 595, 590, 560, 530}};
    wall.ResistanceOrder[2] = 2;
    wall.ResistanceOrder[3] = 3;
    wall.ResistanceOrder[4] = -1;
    wall.ResistanceOrder[5] = -1;
    wall.ResistanceOrder[6] = 4;
    return wall;
}

}  // namespace SOLVMOD::testsupport
