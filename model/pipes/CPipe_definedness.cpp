// Whether a pipe holds everything the solver needs, its error messages, and the scenarios its data came from.
#include <algorithm>

#include "foundation/NumberText.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipeModelLinks.h"
#include "model/pipes/PipesState.h"

namespace {
bool defined(const std::string& text) { return CommonStrings::IsStringDefined(text); }
}  // namespace

bool CPipe::IsPipeDefined(bool UpdateTheCheckList) {
    definedItems_.clear();
    bool all = true;
    auto item = [&](const char* text, bool state) {
        definedItems_.push_back(DefinedItem{text, static_cast<int16_t>(state ? 1 : 0)});
        all = all && state;
    };
    item("Pipe Length", LengthUnits() != "None");
    item("Pipe Inner Diameter", IDUnits() != "None");
    item("Upstream Junction", UpstreamJctLabel != 0);
    item("Downstream Junction", DownstreamJctLabel != 0);
    const int16_t model = RoughnessType();
    const bool frictionMissing =
        (model == static_cast<int16_t>(FrictionModel::AbsoluteRoughness) && !defined(RoughnessUnits())) ||
        ((model == static_cast<int16_t>(FrictionModel::HazenWilliams) ||
          model == static_cast<int16_t>(FrictionModel::ExplicitFrictionFactor)) &&
         Roughness() == 0);
    item("Roughness/Friction", !frictionMissing);
    if (Geometry() == static_cast<int16_t>(PipeGeometry::HelicalTube))
        item("Coil Diameter", defined(NonCylinderDimension1Units()));
    if (HeatTransferModel == 3) {
        item("Heat Flux", defined(U_Units) && U != 0);
    } else if (HeatTransferModel == 2) {
        item("Convection Coefficient", defined(U_Units));
        item("Ambient Temperature", defined(AmbientTemperatureUnits));
        const bool layers = std::all_of(htLayers_.view().begin(), htLayers_.view().end(),
                                        [](const CHTResistance& layer) { return layer.IsHTResistanceDefined(); });
        item("Heat Transfer Resistance Information", layers);
    } else if (HeatTransferModel == 1) {
        item("Ambient Temperature", defined(AmbientTemperatureUnits));
    }
    const CHTResistance& firstInsulation = htLayers_.view()[HTLayerKind::Insulation1 - 1];
    if (HeatTransferModel != 2 && firstInsulation.Applied)
        item("Insulation Thickness", firstInsulation.Thickness() > 0);
    if (defined(IDUnits()) && InternalLayersApplied()) {
        bool layerError = false;
        LinedIDFeet(DiameterBasis::Own, layerError);
        item("Internal Insulation Thicker than Pipe Dimensions", !layerError);
    }
    if (OptimizeFlag == 1 || OptimizeFlag == 5) item("Pipe Size Range", PipeSizeRangeName != "None");

    if (all != Defined && UpdateTheCheckList) {
        if (auto* checklist = ModelChecklistLink::get()) checklist->UpdateChecklistStatus(1, all);
        PipesState().WorkspaceRedrawNeeded = true;
    }
    Defined = all;
    if (WSLabelIndex > 0)
        if (auto* status = PipeObjectStatusLink::get(); status && status->IsShowObjectStatusChecked())
            status->SetLabelStatusColour(*this);
    return all;
}

void CPipe::GetPropertyDefinedString(int16_t& PrevLineNumber, int16_t ReturnStatus, bool DefinitionOnly,
                                     std::string& DefinedString) const {
    const int32_t count = static_cast<int32_t>(definedItems_.size());
    for (int32_t line = std::max<int32_t>(PrevLineNumber, 0) + 1; line <= count; ++line) {
        const DefinedItem& entry = definedItems_[static_cast<size_t>(line - 1)];
        if (ReturnStatus != 2 && entry.state != ReturnStatus) continue;
        DefinedString = entry.text;
        if (!DefinitionOnly) DefinedString += entry.state == 1 ? " = Defined" : " = Undefined";
        PrevLineNumber = static_cast<int16_t>(line);
        return;
    }
    PrevLineNumber = 0;
}

std::string CPipe::GetErrorArray(int16_t index) const {
    if (index < 1 || index > GetNumErrorArray()) return {};
    return ErrorList[static_cast<size_t>(index - 1)];
}

std::string CPipe::GetErrorString() {
    std::string message = std::move(errorString_);
    errorString_.clear();
    return message;
}

void CPipe::SetDataOrigin(int16_t SlotNumber, const std::string& ScenarioName) {
    for (auto& origin : dataOrigins_)
        if (origin.first == SlotNumber) {
            origin.second = ScenarioName;
            return;
        }
    dataOrigins_.emplace_back(SlotNumber, ScenarioName);
}

std::string CPipe::GetDataOrigin(int16_t SlotNumber) const {
    for (const auto& origin : dataOrigins_)
        if (origin.first == SlotNumber) return origin.second;
    return {};
}

#include "model/pipes/PipeDefinedness.h"

void PipeDefinedness::CheckPipeDefined(CPipe& pipe, bool updateCheckList) { pipe.IsPipeDefined(updateCheckList); }
