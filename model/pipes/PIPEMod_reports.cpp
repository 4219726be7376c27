#include "model/pipes/PIPEMod_reports.h"

#include <algorithm>
#include <cstdio>

#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipesState.h"

namespace PIPEMod {

namespace {

const std::string B5(5, ' ');
const std::string B10(10, ' ');
constexpr int32_t kUserLossId = 800;

bool defined(const std::string& text) { return CommonStrings::IsStringDefined(text); }
std::string num(float value) { return CommonNumbers::textOfSingle(value); }
std::string valueWithUnits(float value, const std::string& units) {
    return defined(units) ? num(value) + " " + units : std::string();
}

// "###0.00": two decimals, no grouping.
std::string kText(double value) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    std::replace(text.begin(), text.end(), '.', CommonNumbers::GetDecimalSeparator());
    return text;
}

}  // namespace

void BuildPipeInputReport(const PipeListModuleState& pipes, int16_t pipeIndex, std::vector<std::string>& lines, int16_t& lineCount) {
    lines.assign(1, std::string());
    lineCount = 0;
    if (pipeIndex < 1 || pipeIndex > std::min<int>(pipes.NumPipes, static_cast<int>(pipes.Pipes.size()) - 1)) return;
    const CPipe& pipe = pipes.Pipes[pipeIndex];
    const std::string number = std::to_string(pipe.Number());
    if (!defined(pipe.IDUnits())) {
        lines.push_back("Pipe " + number + " - Unspecified");
        lineCount = 1;
        return;
    }
    lines.push_back("Pipe " + number + " Detailed Input Data");
    lines.push_back(B5 + "Name: " + TextBasics::trimmed(pipe.Name()));
    lines.push_back(B5 + "Geometry: " + GetPipeGeometryName(pipe.Geometry()));
    lines.push_back(B5 + "Material: " + (defined(pipe.Material)
                                             ? pipe.Material + " " + pipe.Size + " " + pipe.MaterialType
                                             : std::string("Unspecified")));
    const bool round = pipe.Geometry() == 0 || pipe.Geometry() == 3;
    lines.push_back(B5 + (round ? "Inner Diameter= " : "Hydraulic Diameter= ") +
                    valueWithUnits(pipe.ID(), pipe.IDUnits()));
    const std::string first = valueWithUnits(pipe.NonCylinderDimension1(), pipe.NonCylinderDimension1Units());
    switch (pipe.Geometry()) {
        case 3: lines.push_back(B5 + "Coil Diameter= " + first); break;
        case 1:
            lines.push_back(B5 + "Outer Diameter= " + first);
            lines.push_back(B5 + "Inner Diameter= " +
                            (defined(pipe.NonCylinderDimension1Units())
                                 ? num(pipe.NonCylinderDimension2()) + " " + pipe.NonCylinderDimension1Units()
                                 : std::string()));
            break;
        case 2:
            lines.push_back(B5 + "Flow Area= " + first);
            lines.push_back(B5 + "Wetted Perimeter= " +
                            valueWithUnits(pipe.NonCylinderDimension2(), pipe.NonCylinderDimension2Units()));
            break;
        default: break;
    }
    lines.push_back(B5 + "Length= " + valueWithUnits(pipe.LengthTotal(), pipe.LengthUnits()));
    const int16_t model = pipe.RoughnessType();
    std::string friction = B5 + GetFrictionModelName(model);
    if (model == 0 || model == 10) {
        if (defined(pipe.RoughnessUnits())) friction += "= " + num(pipe.Roughness()) + " " + pipe.RoughnessUnits();
    } else if (model == 1 || model == 3 || model == 4) {
        friction += "= " + num(pipe.Roughness());
    }
    lines.push_back(friction);
    const size_t fittingsLine = lines.size();
    lines.push_back(B5 + "Fittings & Losses= ");
    lines.emplace_back();

    const CPipeAddLoss& losses = pipe.AddLossObj();
    const int32_t n = losses.NumAddLosses();
    double total = 0;
    bool variable = false;
    for (int32_t category = 1; category <= 7; ++category) {
        bool headed = false;
        for (int32_t e = 1; e <= n; ++e) {
            if (losses.LossCategory(e) != category) continue;
            const CAddLoss* item = PipesState().AddLossMgr ? PipesState().AddLossMgr->AddLossItem(losses.LossIndex(e)) : nullptr;
            if (!headed) {
                lines.push_back(B5 + CAddLossMgr::GetAddLossCatText(category, losses.LossID(e)) + ":");
                headed = true;
            }
            std::string k;
            if (losses.IsDynamic(e)) {
                k = "Variable";
                variable = true;
            } else {
                const float value = item ? item->CalcLossForItem(pipeIndex, 0, 0, &pipes) : 0.0f;
                k = kText(value);
                total += static_cast<double>(value) * losses.Quantity(e);
            }
            lines.push_back(B10 + (item ? item->GetDisplayName(2, false) : std::string()) + ", K= " + k +
                            ", Quantity= " + std::to_string(losses.Quantity(e)));
        }
    }
    bool headed = false;
    for (int32_t e = 1; e <= n; ++e) {
        if (losses.LossCategory(e) != 0 || losses.LossID(e) == kUserLossId) continue;
        if (!headed) {
            lines.push_back(B5 + "Area Change:");
            headed = true;
        }
        // The special loss already counts the quantity; the total adds exactly what the line shows.
        const float k = losses.CalcSpecialAddLoss(e);
        lines.push_back(B10 + CAddLossMgr::GetSpecialTypeTextFrom(losses.LossID(e)) + ", K= " + kText(k) +
                        ", Quantity= " + std::to_string(losses.Quantity(e)));
        total += k;
    }
    for (int32_t e = 1; e <= n; ++e) {
        if (losses.LossCategory(e) != 0 || losses.LossID(e) != kUserLossId) continue;
        const float k = losses.CalcSpecialAddLoss(e);
        lines.push_back(B5 + CAddLossMgr::GetSpecialTypeTextFrom(kUserLossId) + ":");
        lines.push_back(B10 + "K= " + kText(k));
        total += k;
    }
    lines[fittingsLine] += variable ? std::string("Variable") : CommonNumbers::textOfSingle(static_cast<float>(total));
    lineCount = static_cast<int16_t>(lines.size() - 1);
}

}  // namespace PIPEMod
