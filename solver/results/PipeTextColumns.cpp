// Pipe text columns of the pipe output, composition and extended-time tables.
#include "solver/results/PipeTextColumns.h"

#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "model/pipes/PIPEMod.h"
#include "platform/Format.h"
#include "solver/results/ValveWords.h"

namespace SOLVMOD {

namespace {

constexpr int16_t kModelWordGroup = 9;
constexpr int16_t kWordGroup = 2;
constexpr int16_t kStatusGroup = 5;
constexpr double kSeeOptimizationMarker = -0.6e30;

std::string pipeTextColumnsWord(int16_t group, const char* english) { return OutputLanguage::text(group, english); }
std::string pipeTextColumnsSingle(float value) { return CommonNumbers::textOfSingle(value); }

bool roughnessText(const PipeTextRow& row, std::string& text) {
    const std::string v = pipeTextColumnsSingle(row.Roughness);
    switch (row.RoughnessType) {
    case 0:
    case 10: text = v + " " + TextBasics::trimmed(row.RoughnessUnits); return true;
    case 1: text = "(Eps/D)= " + v; return true;
    case 2: text = pipeTextColumnsWord(kModelWordGroup, "Smooth"); return true;
    case 3: text = "CHW= " + v; return true;
    case 4: text = pipeTextColumnsWord(kModelWordGroup, "User f=") + " " + v; return true;
    case 5:
    case 6: text = PIPEMod::GetFrictionModelName(row.RoughnessType); return true;
    case 7: text = pipeTextColumnsWord(kModelWordGroup, "Frictionless"); return true;
    case 8: text = "(Weymouth)= " + v; return true;
    case 9: text = "(Panhandle)= " + v; return true;
    default: return false;
    }
}

bool heatTransferText(int16_t model, std::string& text) {
    const char* const words[] = {"Adiabatic", "Isothermal", "Gen'l Heat Tran.", "Constant Q'"};
    if (model < 0 || model > 3) return false;
    text = pipeTextColumnsWord(kModelWordGroup, words[model]);
    return true;
}

// Continuous and discrete optimization size some pipes; their own size is then not the one solved.
std::string sizeText(const PipeTextRow& row, const PipeTextSettings& s, const std::string& own,
                     const std::string& solver) {
    if (s.SizeSource == 1 || s.OptimizationMode < 3) return own;
    if (s.SizeSource == 0 && (row.OptimizeFlag == 5 || row.OptimizeFlag == 1))
        return COMMON::GetOutputCellText(kSeeOptimizationMarker);
    if (s.SizeSource == 2) return solver;
    return own;
}

std::string statusText(const PipeTextRow& row) {
    switch (row.ModelStatus) {
    case 0: return pipeTextColumnsWord(kStatusGroup, "Normal");
    case 1: return pipeTextColumnsWord(kStatusGroup, "Closed By User");
    case 3:
    case 4:
        return pipeTextColumnsWord(kStatusGroup, "Closed By") + " " +
               (row.Live ? GetClosedByText(row.PipeClosedBy) : pipeTextColumnsWord(kStatusGroup, "Another Object"));
    case 5: return pipeTextColumnsWord(kStatusGroup, "Failed Closed");
    case 6: return pipeTextColumnsWord(kStatusGroup, "Failed Open");
    case 8: return pipeTextColumnsWord(kStatusGroup, "Indeterminent");
    default: return pipeTextColumnsWord(kStatusGroup, "Unavilable");
    }
}

}  // namespace

void GetPipeTextColumns(const std::vector<PipeTextRow>& rows, std::vector<std::string>& cells, int16_t paramId,
                        const PipeTextSettings& settings) {
    if (cells.size() < rows.size()) cells.resize(rows.size());
    const auto id = static_cast<PipeTextParam>(paramId);
    for (size_t i = 0; i < rows.size(); ++i) {
        const PipeTextRow& row = rows[i];
        std::string& cell = cells[i];
        if (id == PipeTextParam::Status) {
            cell = statusText(row);
            continue;
        }
        if (!row.Live) {
            switch (id) {
            case PipeTextParam::ReynoldsAverage:
            case PipeTextParam::Roughness:
            case PipeTextParam::HeatTransferModel:
            case PipeTextParam::FluidName:
            case PipeTextParam::ConnectingJunctions:
            case PipeTextParam::Material:
            case PipeTextParam::NominalSize:
            case PipeTextParam::TypeSchedule:
            case PipeTextParam::Name: cell = COMMON::GetNotApplicableText(); break;
            default: break;
            }
            continue;
        }
        switch (id) {
        case PipeTextParam::ReynoldsAverage:
            cell = platform::formatWithMask(row.ReynoldsAverage,
                                            "0." + std::string(static_cast<size_t>(std::max<int16_t>(
                                                                   settings.Digits - 1, 0)), '0') + "E+00");
            break;
        case PipeTextParam::Roughness: roughnessText(row, cell); break;
        case PipeTextParam::HeatTransferModel: heatTransferText(row.HeatTransferModel, cell); break;
        case PipeTextParam::FluidName:
            cell = row.SeveralComponentsPresent || row.FluidName.empty() ? pipeTextColumnsWord(kWordGroup, "See Composition")
                                                                         : row.FluidName;
            break;
        case PipeTextParam::ConnectingJunctions:
            cell = std::to_string(row.UpstreamJctLabel) + ", " + std::to_string(row.DownstreamJctLabel);
            break;
        case PipeTextParam::Material:
            cell = CommonStrings::IsStringDefined(row.Material) ? row.Material
                                                                : PIPEMod::GetPipeGeometryName(row.Geometry);
            break;
        case PipeTextParam::NominalSize: cell = sizeText(row, settings, row.Size, row.SolverSize); break;
        case PipeTextParam::TypeSchedule:
            cell = sizeText(row, settings, row.MaterialType, row.SolverMaterialType);
            break;
        case PipeTextParam::Name: cell = row.Name; break;
        default: break;
        }
    }
}

}  // namespace SOLVMOD
