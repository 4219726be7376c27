// Whether a pipe holds everything the solver needs, its error messages, and the scenarios its data came from.
#include <algorithm>
#include <cstdint>

#include "foundation/NumberText.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipeModelLinks.h"
#include "model/pipes/PipesState.h"

namespace {
bool pipeDefinednessDefined(const std::string& text) { return CommonStrings::IsStringDefined(text); }

// Every item the check can list, in the order it lists them: whichever items a pipe's models call for, they come
// in this order, so a bit for each says which were listed.
enum CheckedItem : int {
    // An enumerator's value is its bit number in checkedItems_ and definedItems_ and also its
    // index into the texts below, so an insertion must be made in both places.
    kLengthItem,
    kInnerDiameterItem,
    kUpstreamJunctionItem,
    kDownstreamJunctionItem,
    kFrictionItem,
    kCoilDiameterItem,
    kHeatFluxItem,
    kConvectionItem,
    kAmbientTemperatureItem,
    kResistanceItem,
    kInsulationThicknessItem,
    kInternalInsulationItem,
    kSizeRangeItem,
    // Has to stay last, since it sizes the text table and bounds the loop over the items.
    kCheckedItemCount
};
constexpr const char* kCheckedItemTexts[kCheckedItemCount] = {
    "Pipe Length",
    "Pipe Inner Diameter",
    "Upstream Junction",
    "Downstream Junction",
    "Roughness/Friction",
    "Coil Diameter",
    "Heat Flux",
    "Convection Coefficient",
    "Ambient Temperature",
    "Heat Transfer Resistance Information",
    "Insulation Thickness",
    "Internal Insulation Thicker than Pipe Dimensions",
    "Pipe Size Range",
};
static_assert(kCheckedItemCount <= 16, "one bit of a 16-bit set for each item");
}  // namespace

// Rebuilds both bit sets from nothing on each call; GetPropertyDefinedString later reads what the
// latest call left there. Items that the pipe's models do not need are not listed and cannot make
// it undefined.
bool CPipe::IsPipeDefined(bool UpdateTheCheckList) {
    checkedItems_ = 0;
    definedItems_ = 0;
    bool all = true;
    // Marks an item as listed and, if its state is good, as defined. A listed friction item that
    // is missing sets bit 4 in the first set only and turns the overall result false.
    auto item = [&](CheckedItem which, bool state) {
        checkedItems_ = static_cast<uint16_t>(checkedItems_ | (1u << which));
        if (state) definedItems_ = static_cast<uint16_t>(definedItems_ | (1u << which));
        all = all && state;
    };
    item(kLengthItem, LengthUnits() != "None");
    item(kInnerDiameterItem, IDUnits() != "None");
    item(kUpstreamJunctionItem, UpstreamJctLabel != 0);
    item(kDownstreamJunctionItem, DownstreamJctLabel != 0);
    const int16_t model = RoughnessType();
    // Absolute roughness needs only its units, so a value of 0 passes, while the Hazen-Williams
    // and explicit factor models need a nonzero value. Other models are not held back here.
    const bool frictionMissing =
        (model == static_cast<int16_t>(FrictionModel::AbsoluteRoughness) && !pipeDefinednessDefined(RoughnessUnits())) ||
        ((model == static_cast<int16_t>(FrictionModel::HazenWilliams) ||
          model == static_cast<int16_t>(FrictionModel::ExplicitFrictionFactor)) &&
         Roughness() == 0);
    item(kFrictionItem, !frictionMissing);
    if (Geometry() == static_cast<int16_t>(PipeGeometry::HelicalTube))
        item(kCoilDiameterItem, pipeDefinednessDefined(NonCylinderDimension1Units()));
    if (HeatTransferModel == 3) {
        item(kHeatFluxItem, pipeDefinednessDefined(U_Units) && U != 0);
    } else if (HeatTransferModel == 2) {
        item(kConvectionItem, pipeDefinednessDefined(U_Units));
        item(kAmbientTemperatureItem, pipeDefinednessDefined(AmbientTemperatureUnits));
        // One undefined layer is enough to fail the single resistance item.
        const bool layers = std::all_of(htLayers_.view().begin(), htLayers_.view().end(),
                                        [](const CHTResistance& layer) { return layer.IsHTResistanceDefined(); });
        item(kResistanceItem, layers);
    } else if (HeatTransferModel == 1) {
        item(kAmbientTemperatureItem, pipeDefinednessDefined(AmbientTemperatureUnits));
    }
    // Layer kinds count from 1, hence the subtraction.
    const CHTResistance& firstInsulation = htLayers_.view()[HTLayerKind::Insulation1 - 1];
    // Heat transfer model 2 is left out because its layers were already checked as resistance
    // information.
    if (HeatTransferModel != 2 && firstInsulation.Applied)
        item(kInsulationThicknessItem, firstInsulation.Thickness() > 0);
    // The lined diameter is computed only for its error flag, and only when the pipe has an inner
    // diameter to work from.
    if (pipeDefinednessDefined(IDUnits()) && InternalLayersApplied()) {
        bool layerError = false;
        LinedIDFeet(DiameterBasis::Own, layerError);
        item(kInternalInsulationItem, !layerError);
    }
    if (OptimizeFlag == 1 || OptimizeFlag == 5) item(kSizeRangeItem, PipeSizeRangeName != "None");

    // Compares with the previous result, so it must come before Defined is overwritten. A call
    // without the update flag still stores the new state, and a later call then sees no change to
    // report.
    if (all != Defined && UpdateTheCheckList) {
        if (auto* checklist = ModelChecklistLink::get()) checklist->UpdateChecklistStatus(1, all);
        PipesState().WorkspaceRedrawNeeded = true;
    }
    Defined = all;
    // The label colour is refreshed on every call for a pipe with a label, not just when the
    // result changes.
    if (WSLabelIndex > 0)
        if (auto* status = PipeObjectStatusLink::get(); status && status->IsShowObjectStatusChecked())
            status->SetLabelStatusColour(*this);
    return all;
}

void CPipe::GetPropertyDefinedString(int16_t& PrevLineNumber, int16_t ReturnStatus, bool DefinitionOnly,
                                     std::string& DefinedString) const {
    // Lines are numbered from 1 over the listed items only.
    int32_t line = 0;
    for (int index = 0; index < kCheckedItemCount; ++index) {
        if ((checkedItems_ & (1u << index)) == 0) continue;
        // Counted before the status filter, so a line number means the same item whichever status
        // is asked for.
        ++line;
        if (line <= std::max<int32_t>(PrevLineNumber, 0)) continue;
        const int16_t state = (definedItems_ & (1u << index)) != 0 ? 1 : 0;
        // Status 2 accepts both states; 1 picks defined items and 0 undefined ones.
        if (ReturnStatus != 2 && state != ReturnStatus) continue;
        DefinedString = kCheckedItemTexts[index];
        if (!DefinitionOnly) DefinedString += state == 1 ? " = Defined" : " = Undefined";
        PrevLineNumber = static_cast<int16_t>(line);
        return;
    }
    PrevLineNumber = 0;
}

std::string CPipe::GetErrorArray(int16_t index) const {
    if (index < 1 || index > GetNumErrorArray()) return {};
    return ErrorList[static_cast<size_t>(index - 1)];
}

// Reading takes the message away, so a second call gets an empty string until a new one is set.
// The clear is needed because a moved-from string has no guaranteed content.
std::string CPipe::GetErrorString() {
    std::string message = std::move(errorString_);
    errorString_.clear();
    return message;
}

// Overwrites the name if the slot is known and appends otherwise, so a slot has one entry at most
// through this method.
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

// The result is dropped here; it remains readable in the pipe's Defined field.
void PipeDefinedness::CheckPipeDefined(CPipe& pipe, bool updateCheckList) { pipe.IsPipeDefined(updateCheckList); }
