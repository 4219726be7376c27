#include "model/pipes/views/PipeModelDataSelection.h"

#include <utility>

namespace PIPEMod {

void FillMDSelection(const CPipe& pipe, platform::ui::ListBox& LocalList) {
    static const std::pair<const char*, int16_t> entries[] = {
        {"Name", 1},
        {"Pipe Defined", 10},
        {"Length", 7},
        {"Hydraulic Diameter", 9},
        {"Roughness", 11},
        {"Losses (K)", 13},
        {"Design Factor", 53},
        {"Design Factor For Losses", 54},
        {"Design Factor Heat Transfer", 51},
        {"Scaling Factor", 104},
        {"Scaled Hydraulic Diameter", 105},
        {"Number Parallel Pipes", 12},
        {"Initial Flow", 28},
        {"Connected Junctions", 40},
        {"Geometry", 8},
        {"Material", 4},
        {"Size", 5},
        {"Type", 6},
        {"HT Model/Thermal Boundary", 25},
        {"Ambient Temperature", 26},
        {"Heat Flux", 27},
        {"Heat Transfer Resistance Data", 70},
        {"Outer Pipe ID", 55},
        {"Inner Pipe OD", 56},
        {"Duct Width", 66},
        {"Duct Height", 67},
        {"Flow Area", 57},
        {"Wetted Perimiter", 58},
        {"Coil Diameter", 59},
        {"Special Condition", 3},
        {"Number of Design Alerts", 52},
        {"Show Number/Name/Size/Schedule", 2},
        {"Show On Workspace", 41},
        {"Show In Output", 42},
        {"Show On Visual Report", 43},
        {"Optimization Level", 30},
        {"Pipe Linking", 33},
        {"Pipe Size Range", 31},
        {"Constraint List", 32},
        {"Zero Cost If Intitial", 110},
        {"Cost Databases Used", 34},
        {"Material Multipliers", 35},
        {"Installation Multipliers", 37},
        {"Maintenance Multipliers", 38},
        {"Fittings & Losses Multipliers", 36},
        {"Service Start", 101},
        {"Service End", 102},
    };
    LocalList.Clear();
    for (const auto& [text, code] : entries) {
        LocalList.AddItem(text);
        const int at = LocalList.newIndex();
        LocalList.setItemData(at, code);
        if (pipe.MDParamIndex(code) > 0) LocalList.setSelected(at, true);
    }
}

}  // namespace PIPEMod
