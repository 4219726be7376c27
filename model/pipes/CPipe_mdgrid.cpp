/*
 * Turns pipes into rows of text for a table whose columns are picked by numeric codes. A static
 * map gives each known code its headings, and MDCells answers the same code with the matching
 * cells. The two are kept apart, so a column added or reordered on one side must be changed on the
 * other; the final resize evens out the count, not the order. MDRowCells puts the pipe number
 * first and appends the cells of each selected code in the order of mdParams_, so headings line up
 * only if gathered from the same codes in that order.
 */
#include <map>

#include "fluids/FluidCatalogue.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeModelDataTable.h"
#include "units/UnitsConversion.h"

namespace {

bool pipeMdgridDefined(const std::string& text) { return CommonStrings::IsStringDefined(text); }

// Narrows to float first, so digits beyond single precision never reach a cell. InitialFlow in
// MDCells does not pass through here and is rounded to significant digits instead.
std::string pipeMdgridNum(double value) { return CommonNumbers::textOfSingle(static_cast<float>(value)); }

std::string twoLines(const std::string& first, const std::string& second) { return first + "\r\n" + second; }

// Gives two headings, to match addValueAndUnits, which writes two cells whether or not the unit is
// defined.
std::vector<PipeMDHeading> valueAndUnits(const std::string& name) {
    return {{name, 'R'}, {twoLines(name, "Units"), 'L'}};
}

// Makes 10 + 3 × 5 + 3 = 28 headings. MDCells fills them for code 70 with four leading cells and
// then slots 1 to 6, so internal convection, wall, the three insulations and external must keep
// this order here.
std::vector<PipeMDHeading> layerHeadings() {
    std::vector<PipeMDHeading> h{{twoLines("Heat Transfer", "Geometry"), 'C'},
                                 {twoLines("Convection", "Units"), 'L'},
                                 {twoLines("Conductivity", "Units"), 'L'},
                                 {twoLines("Thickness", "Units"), 'L'},
                                 {twoLines("Internal", "Applied"), 'C'},
                                 {twoLines("Internal", "Area Ratio"), 'R'},
                                 {twoLines("Internal", "Convection Coef."), 'R'},
                                 {twoLines("Pipe Wall", "Applied"), 'C'},
                                 {twoLines("Pipe Wall", "Area Ratio"), 'R'},
                                 {twoLines("Pipe Wall", "Conductivity"), 'R'}};
    for (int n = 1; n <= 3; ++n) {
        const std::string first = "Insulation #" + std::to_string(n);
        h.push_back({twoLines(first, "Applied"), 'C'});
        h.push_back({twoLines(first, "Insulation Type"), 'R'});
        h.push_back({twoLines(first, "Area Ratio"), 'R'});
        h.push_back({twoLines(first, "Thickness"), 'R'});
        h.push_back({twoLines(first, "Conductivity"), 'R'});
    }
    h.push_back({twoLines("External", "Applied"), 'C'});
    h.push_back({twoLines("External", "Area Ratio"), 'R'});
    h.push_back({twoLines("External", "Convection"), 'R'});
    return h;
}

// Built on the first call and kept for the life of the program, which lets GetMDHeadings hand out
// references into it. The order of the entries has no effect, because lookup is by code; the
// headings inside an entry must follow the order in which MDCells adds its cells.
const std::map<int16_t, std::vector<PipeMDHeading>>& headingTable() {
    static const std::map<int16_t, std::vector<PipeMDHeading>> table{
        {1, {{"Name", 'L'}}},
        {10, {{twoLines("Pipe", "Defined"), 'C'}}},
        {7, valueAndUnits("Length")},
        {9, {{twoLines("Hydraulic", "Diameter"), 'R'}, {twoLines("Hydraulic", "Diam. Units"), 'L'}}},
        {11, {{twoLines("Friction", "Data Set"), 'C'}, {"Roughness", 'R'}, {twoLines("Roughness", "Units"), 'L'}}},
        {13, {{"Losses (K)", 'R'}}},
        {53, {{twoLines("Design", "Factor"), 'R'}}},
        {54, {{twoLines("Design Factor", "For Losses"), 'R'}}},
        {51, {{twoLines("Design Factor", "Heat Transfer"), 'R'}}},
        {104, {{twoLines("Scaling", "Factor (%)"), 'R'}}},
        {105, {{twoLines("Scaled", "Hyd. Diam."), 'R'}, {twoLines("Scaled Hyd.", "Diam. Units"), 'L'}}},
        {12, {{twoLines("Number", "Parallel Pipes"), 'R'}}},
        {28, valueAndUnits("Initial Flow")},
        {40, {{twoLines("Junctions", "(Up,Down)"), 'R'}}},
        {8, {{"Geometry", 'R'}}},
        {4, {{"Material", 'R'}}},
        {5, {{"Size", 'R'}}},
        {6, {{"Type", 'R'}}},
        {25, {{twoLines("Thermal", "Boundary"), 'R'}}},
        {26, valueAndUnits("Ambient Temp.")},
        {27, valueAndUnits("Heat Flux")},
        {70, layerHeadings()},
        {14, {{"Fluid", 'R'}}},
        {15, valueAndUnits("Pressure")},
        {16, valueAndUnits("Temperature")},
        {17, valueAndUnits("Density")},
        {18, valueAndUnits("Viscosity")},
        {19, valueAndUnits("Vapor Pressure")},
        {55, valueAndUnits("Outer Pipe ID")},
        {56, valueAndUnits("Inner Pipe OD")},
        {66, valueAndUnits("Duct Width")},
        {67, valueAndUnits("Duct Height")},
        {57, valueAndUnits("Flow Area")},
        {58, valueAndUnits("Wetted Perim.")},
        {59, valueAndUnits("Coil Diameter")},
        {60, {{twoLines("Viscosity", "Model"), 'L'}}},
        {62, {{twoLines("Viscosity", "Data"), 'R'}}},
        {3, {{twoLines("Special", "Condition"), 'C'}}},
        {52, {{twoLines("Design", "Alerts"), 'R'}}},
        {2, {{twoLines("Show", "Number/Name/Size/Schedule"), 'C'}}},
        {41, {{twoLines("Show On", "Workspace"), 'C'}}},
        {42, {{twoLines("Show In", "Output"), 'C'}}},
        {43, {{twoLines("Show On", "Visual Report"), 'L'}}},
        {30, {{twoLines("Optimization", "Level"), 'C'}}},
        {33, {{twoLines("Pipe Link", "(d) is dependent"), 'L'}}},
        {31, {{twoLines("Pipe Size", "Range"), 'L'}}},
        {32, {{"Constraints", 'L'}}},
        {110, {{twoLines("Zero Cost", "If Initial"), 'C'}}},
        {34, {{twoLines("Cost Databases", "Used"), 'C'}}},
        {35, {{twoLines("Material", "Cost Multiplier"), 'L'}}},
        {37, {{twoLines("Installation", "Cost Multiplier"), 'L'}}},
        {38, {{twoLines("Maintenance", "Cost Multiplier"), 'L'}}},
        {36, {{twoLines("Fittings & Losses", "Cost Multiplier"), 'L'}}},
        {101, {{twoLines("Service", "Start"), 'L'}}},
        {102, {{twoLines("Service", "End"), 'L'}}},
    };
    return table;
}

// A value and its unit, or two empty cells when the unit names nothing.
void addValueAndUnits(std::vector<std::string>& cells, double value, const std::string& units) {
    if (pipeMdgridDefined(units)) {
        cells.push_back(pipeMdgridNum(value));
        cells.push_back(units);
    } else {
        cells.insert(cells.end(), 2, std::string());
    }
}

std::string yesNo(bool value) { return value ? "Yes" : "No"; }

}  // namespace

// An unknown code yields a static empty list, so the returned reference stays valid and the code
// takes up no columns.
const std::vector<PipeMDHeading>& PIPEMod::GetMDHeadings(int16_t code) {
    static const std::vector<PipeMDHeading> none;
    const auto& table = headingTable();
    const auto found = table.find(code);
    return found == table.end() ? none : found->second;
}

// Adds the cells of one code in heading order, with blanks for values that do not apply. The pipes
// list is read only for code 33, to turn a linked pipe's number into its name. A code without a
// case goes straight to the resize and comes back as blanks, or as nothing if it has no headings
// either.
std::vector<std::string> CPipe::MDCells(const PipeListModuleState& pipes, int16_t code) const {
    std::vector<std::string> cells;
    const auto add = [&](std::string text) { cells.push_back(std::move(text)); };
    const auto emptyCells = [&](int count) { cells.insert(cells.end(), static_cast<size_t>(count), std::string()); };
    switch (code) {
        case 1: add(Name()); break;
        case 10: add(yesNo(Defined)); break;
        case 7: addValueAndUnits(cells, LengthTotal(), LengthUnits()); break;
        case 9: {
            // Geometries 0 and 3 show ID() as it is; the others derive a diameter in feet and
            // convert it to the ID unit. Without a defined unit no conversion factor is requested:
            // ID() then merely fills the argument, since addValueAndUnits leaves both cells empty.
            const bool round = Geometry() == 0 || Geometry() == 3;
            const double diameter = round || !pipeMdgridDefined(IDUnits())
                                        ? ID()
                                        : IDFeet(DiameterBasis::Own) * Units::GetLengthFactorFromFeet(IDUnits());
            addValueAndUnits(cells, diameter, IDUnits());
            break;
        }
        case 11:
            add(RoughnessDB() == "None" ? std::string("Unspecified") : RoughnessDB());
            // Code 11 has three headings, so after the data set name each roughness type adds two
            // cells, even if one is blank. Only type 0 has a real unit; the others put a label or
            // nothing in the unit column.
            switch (RoughnessType()) {
                case 0: addValueAndUnits(cells, Roughness(), RoughnessUnits()); break;
                case 1: add(pipeMdgridNum(Roughness())); add("Eps/D"); break;
                case 2: add("Smooth"); add(""); break;
                // Types 3 and 4 leave the number blank when it is zero or negative but keep the
                // label, so the row still tells which model is chosen.
                case 3: add(Roughness() > 0 ? pipeMdgridNum(Roughness()) : ""); add("C Hazen-Williams"); break;
                case 4: add(Roughness() > 0 ? pipeMdgridNum(Roughness()) : ""); add("Explicit f"); break;
                case 5: add("MIT Crude Oil"); add(""); break;
                case 6: add("Miller Turbulent"); add(""); break;
                case 7: add("Frictionless"); add(""); break;
                case 8: add("Weymouth"); add(""); break;
                case 9: add("Panhandle"); add(""); break;
                default: emptyCells(2); break;
            }
            break;
        case 13: add(pipeMdgridNum(Losses)); break;
        case 53: add(pipeMdgridNum(DesignFactor)); break;
        case 54: add(pipeMdgridNum(DesignFactorLosses)); break;
        case 51: add(pipeMdgridNum(DesignFactorHeatTransfer)); break;
        case 12: add(std::to_string(NumParallelPipes())); break;
        case 104: add(pipeMdgridNum(ScalingFactor)); break;
        case 105:
            // The factor is a percentage taken off the diameter: an ID of 4 with a factor of 10
            // gives 4 × 90 / 100 = 3.6. A zero or negative factor leaves the ID unchanged.
            addValueAndUnits(cells, ScalingFactor > 0 ? ID() * (100 - ScalingFactor) / 100 : ID(), IDUnits());
            break;
        case 28:
            if (pipeMdgridDefined(InitialFlowUnits)) {
                const PipeModelDataDigits* digits = Link<PipeModelDataDigits>::get();
                add(CommonNumbers::FormatSignificantDigits(CommonNumbers::textOfNumber(InitialFlow),
                                                           digits ? digits->OutputDigits() : int16_t{4}, 0));
                add(InitialFlowUnits);
            } else {
                emptyCells(2);
            }
            break;
        case 40: {
            // Labels below 1 mean no junction, so a pipe joined only downstream, to junction 5,
            // reads None, 5.
            const auto label = [](int16_t jct) { return jct < 1 ? std::string("None") : std::to_string(jct); };
            add(label(UpstreamJctLabel) + ", " + label(DownstreamJctLabel));
            break;
        }
        case 8: add(PIPEMod::GetPipeGeometryName(Geometry())); break;
        case 4: add(Material == "None" ? std::string("Unspecified") : Material.str()); break;
        case 5: add(pipeMdgridDefined(Size) ? Size : ""); break;
        case 6: add(pipeMdgridDefined(MaterialType) ? MaterialType : ""); break;
        case 25: {
            static const char* models[] = {"Adiabatic", "Isothermal", "General Heat Transfer", "Heat Flux"};
            // The range test comes before the index, so a model outside 0 to 3 gives a blank cell
            // and not a read past the array.
            add(HeatTransferModel >= 0 && HeatTransferModel <= 3 ? models[HeatTransferModel] : "");
            break;
        }
        case 26: addValueAndUnits(cells, AmbientTemperature, AmbientTemperatureUnits); break;
        case 27:
            // U is shown as a heat flux only under model 3, and the pair is blank under the
            // others. Code 70 puts the same U_Units under the convection heading.
            if (HeatTransferModel == 3) addValueAndUnits(cells, U, U_Units);
            else emptyCells(2);
            break;
        case 70: {
            add(PIPEMod::GetResistanceGeometryName(ResistanceGeometry));
            add(U_Units);
            add(ConductivityUnits);
            add(ThicknessUnits);
            const auto conductivity = [&](const CHTResistance& layer) {
                return layer.ConductivitySourceType != 0 ? std::string(TextBasics::trimmed(layer.ConductivitySourceName()))
                                                         : pipeMdgridNum(layer.Conductivity);
            };
            for (int16_t slot = 1; slot <= 6; ++slot) {
                const CHTResistance& layer = HTResistance(slot);
                add(yesNo(layer.Applied));
                const bool insulation = slot >= HTLayerKind::Insulation1 && slot <= HTLayerKind::Insulation3;
                // A layer that is not applied says No and pads the rest, with four cells for an
                // insulation and two otherwise. Without the padding, later layers would slide
                // under the wrong headings.
                if (!layer.Applied) {
                    emptyCells(insulation ? 4 : 2);
                    continue;
                }
                if (insulation) add(layer.InternalResistanceFlag ? "Internal" : "External");
                add(pipeMdgridNum(layer.HTAreaRatio));
                if (insulation) add(pipeMdgridNum(layer.Thickness()));
                // ConductivitySourceType does double duty here: for internal convection the value
                // 1 shows a correlation name in place of the coefficient. External convection
                // shows the coefficient whatever the source type.
                if (slot == HTLayerKind::InternalConvection)
                    add(layer.ConductivitySourceType == 1 ? FLUID::GetHeatTransferCorrelationName(0)
                                                          : pipeMdgridNum(layer.ConvectionCoeff));
                else if (slot == HTLayerKind::ExternalConvection) add(pipeMdgridNum(layer.ConvectionCoeff));
                else add(conductivity(layer));
            }
            break;
        }
        case 14:
            if (!pipeMdgridDefined(Fluidname)) add("");
            else add(FluidType == 0 ? "Alias: " + Fluidname : Fluidname.str());
            break;
        case 15: addValueAndUnits(cells, FluidPressure, FluidPressureUnits); break;
        case 16: addValueAndUnits(cells, FluidTemperature, FluidTemperatureUnits); break;
        case 17: addValueAndUnits(cells, FluidDensity, FluidDensityUnits); break;
        case 18: addValueAndUnits(cells, FluidViscosity, FluidViscosityUnits); break;
        case 19: addValueAndUnits(cells, FluidVaporPressure, FluidVaporPressureUnits); break;
        case 55:
        case 56:
        case 57:
        case 58:
        case 59:
        case 66:
        case 67: {
            // Seven codes share two stored dimensions, so the geometry must match before either is
            // shown; otherwise an outer pipe's ID could appear as a duct width. Code 56, for
            // example, needs geometry 1 and reads the second dimension.
            const int16_t geometry = code == 55 || code == 56 ? 1 : code == 57 || code == 58 ? 2 : code == 59 ? 3 : 4;
            const bool first = code == 55 || code == 57 || code == 59 || code == 66;
            if (Geometry() == geometry)
                addValueAndUnits(cells, first ? NonCylinderDimension1() : NonCylinderDimension2(),
                                 first ? NonCylinderDimension1Units() : NonCylinderDimension2Units());
            else
                emptyCells(2);
            break;
        }
        case 3: {
            static const char* conditions[] = {"None", "Closed", "Open"};
            add(SpecialCondition() >= 0 && SpecialCondition() <= 2 ? conditions[SpecialCondition()] : "");
            break;
        }
        case 52: add(std::to_string(NumDesignLimits())); break;
        case 2: {
            std::string text;
            const std::pair<int16_t, const char*> items[] = {{1, "Number"}, {2, "Name"}, {4, "Size"}, {8, "Schedule"}};
            // A ShowNameNum of 9 gives Number, Schedule. The separator goes in front of each item
            // but the first, so there is no trailing comma to remove. A nonzero value that matches
            // no item leaves the cell blank, not None.
            for (const auto& [item, name] : items)
                if (IsTextShownOnWksp(item)) text += (text.empty() ? "" : ", ") + std::string(name);
            add(ShowNameNum == 0 ? std::string("None") : text);
            break;
        }
        case 41: add(ShowOnWorkspace == 0 ? "Not Shown" : ShowOnWorkspace == 5 ? "Shown" : ""); break;
        case 42: add(ShowInOutput ? "Shown" : "Not Shown"); break;
        case 43: {
            std::string text;
            const std::pair<int16_t, const char*> bits[] = {{16, "Pipe,"}, {1, "Number,"}, {2, "Name,"}, {8, "Data"}};
            // Here the names other than Data carry their own comma, so a selection without Data
            // ends in one and needs trimming: 16 | 1 first gives "Pipe,Number," and then
            // "Pipe,Number". The default of 25 gives "Pipe,Number,Data".
            for (const auto& [bit, name] : bits)
                if ((ShowOnVR & bit) != 0) text += name;
            if (!text.empty() && text.back() == ',') text.pop_back();
            add(text.empty() ? std::string("None") : text);
            break;
        }
        case 30: {
            std::string level = "None";
            if (OptimizeFlag == 5) level = "Optimized";
            else if (OptimizeFlag == 3) level = "Cost in Objective";
            else if (OptimizeFlag == 2) level = "Cost Report Only";
            else if (OptimizeFlag == 1) level = "Dependent Design Case";
            add(level);
            break;
        }
        case 33: {
            // Index 0 means the pipe was not found, so usable positions start at 1. Only a
            // positive LinkData is looked up, because 0 stands for no link and, at level 5, -1 for
            // the link basis. A link to pipe 12 that is not in the list falls back to P12.
            const int16_t linked = LinkData > 0 ? WORKMOD::PipeIndexByNumberIn(pipes, LinkData) : int16_t{0};
            const std::string byNumber = "P" + std::to_string(LinkData);
            if (OptimizeFlag == 5) {
                if (LinkData == 0) add("None");
                else if (LinkData == -1) add("Link Basis");
                else add(linked > 0 ? pipes.Pipes[linked].NumberAndName(true, 1, false) : byNumber);
            } else if (OptimizeFlag == 1) {
                if (LinkData == 0) add("None");
                else if (PipeIndex >= 1 && linked > 0) add(pipes.Pipes[linked].NumberAndName(true, 1, false) + "  (d)");
                else add(byNumber + "  (d)");
            } else {
                add("N/A");
            }
            break;
        }
        case 31: add(IsPipeDiscreteOrDependent() ? PipeSizeRangeName.str() : std::string("N/A")); break;
        case 32: {
            std::string names;
            for (const std::string& name : ConstraintNames) names += (names.empty() ? "" : ", ") + name;
            add(names.empty() ? std::string("None") : names);
            break;
        }
        case 110: add(yesNo(ZeroCostIfOptIsInitial)); break;
        case 34: add(OptimizeFlag == 2 ? (IsAllCostDBsSelected() ? "All" : "Selected") : "N/A"); break;
        case 35:
        case 37:
        case 38:
        case 36: {
            // Maps column codes to cost types: 35 to 1, 37 to 2, 38 to 3 and 36 to 0, the type
            // that FillPopUp labels as fittings and losses.
            const int32_t type = code == 35 ? 1 : code == 37 ? 2 : code == 38 ? 3 : 0;
            if (OptimizeFlag == 2)
                add(pipeMdgridNum(GetCostMult(type)) + (TextBasics::equalsIgnoringCase(CostMultUnits, "Percent") ? "%" : ""));
            else
                add("None");
            break;
        }
        case 101:
        case 102: {
            const float value = code == 101 ? ServiceStart : ServiceEnd;
            // -9999 marks a service time that is not set; a float holds it exactly, so the direct
            // comparison works. Levels 0 and 1 leave the cell blank even if a time is stored.
            add(OptimizeFlag > 1 && value != -9999.0f ? pipeMdgridNum(value) + " " + ServiceUnits : std::string());
            break;
        }
        default: break;
    }
    // One cell per heading, so that a code without a value never shifts the later columns.
    cells.resize(PIPEMod::GetMDHeadings(code).size());
    return cells;
}

// Not const, because TransferMDSettings runs on the pipe first and the codes are read only
// afterwards. The row starts with the number, and a scenario name is joined to it in the same
// cell: pipe 7 with Base gives 7 - Base.
std::vector<std::string> CPipe::MDRowCells(const PipeListModuleState& pipes, const std::string& ScenarioName) {
    TransferMDSettings();
    std::string number = std::to_string(Number());
    if (!ScenarioName.empty()) number += " - " + ScenarioName;
    std::vector<std::string> cells{number};
    for (const int16_t code : mdParams_) {
        std::vector<std::string> more = MDCells(pipes, code);
        cells.insert(cells.end(), more.begin(), more.end());
    }
    return cells;
}
