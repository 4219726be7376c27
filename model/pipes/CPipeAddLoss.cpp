// CPipeAddLoss: the fittings on one pipe, their fittings text and their total loss factor.
#include "model/pipes/CPipeAddLoss.h"

#include "foundation/NumberText.h"
#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/PIPEMod_fittingloss.h"
#include "model/pipes/PipesState.h"

#include <cmath>
#include <limits>

namespace {

constexpr int32_t kPipeAddLossAdditionalKId = 800;

// An entry that passes this test keeps its K in the angle field and its quantity at 1.
bool isAdditionalK(int32_t category, int32_t id) { return category == 0 && id == kPipeAddLossAdditionalKId; }

// Quantities are 16-bit; a sum beyond that range stays at its limit instead of turning negative.
int16_t addQuantities(int16_t a, int16_t b) {
    const int32_t sum = int32_t{a} + b;
    if (sum > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    if (sum < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(sum);
}

// NaN, infinities and magnitudes above the float range become 0 before the cast, because
// converting an out-of-range double to float is undefined behaviour.
float finiteOrZero(double k) {
    if (!std::isfinite(k) || std::fabs(k) > std::numeric_limits<float>::max()) return 0.0f;
    return static_cast<float>(k);
}

}  // namespace

// Index 1 is entries_[0]. The pointer refers into the vector, so don't hold it across an added or
// removed entry.
const CPipeAddLoss::Entry* CPipeAddLoss::entry(int32_t index) const {
    if (index < 1 || index > NumAddLosses()) return nullptr;
    return &entries_[static_cast<size_t>(index - 1)];
}

// A result of 0 is ambiguous, since area changes and the extra loss also have category 0. Check
// the index first where that matters.
int32_t CPipeAddLoss::LossCategory(int32_t index) const { return entry(index) ? entry(index)->category : 0; }
int32_t CPipeAddLoss::LossID(int32_t index) const { return entry(index) ? entry(index)->id : 0; }
int16_t CPipeAddLoss::Quantity(int32_t index) const { return entry(index) ? entry(index)->quantity : 0; }
float CPipeAddLoss::Angle(int32_t index) const { return entry(index) ? entry(index)->angle : 0.0f; }
float CPipeAddLoss::AreaRatio(int32_t index) const { return entry(index) ? entry(index)->areaRatio : 0.0f; }
int32_t CPipeAddLoss::LossIndex(int32_t index) const { return entry(index) ? entry(index)->lossIndex : 0; }
bool CPipeAddLoss::IsDynamic(int32_t index) const { return entry(index) ? entry(index)->dynamic : false; }

void CPipeAddLoss::ParseLossString(const std::string& text, bool AddToExisting) {
    // Clearing comes before the check, so an undefined text still empties the list when it is
    // meant to replace it.
    if (!AddToExisting) entries_.clear();
    if (!CommonStrings::IsStringDefined(text)) return;
    // Before any catalog is loaded the entries are still read, so that writing the text back loses nothing.
    static const CAddLossMgr noCatalog;
    const CAddLossMgr& catalog = PipesState().AddLossMgr ? *PipesState().AddLossMgr : noCatalog;
    int32_t position = 1;
    for (;;) {
        int32_t category = 0;
        // -1 is the end mark tested after the call, so id starts there on each pass. The reading
        // position lives outside the loop to carry over from item to item.
        int32_t id = -1;
        int16_t quantity = 0;
        float angle = 0.0f;
        float areaRatio = 0.0f;
        int32_t listIndex = 0;
        catalog.ParseLossString(position, text, category, id, quantity, angle, areaRatio, listIndex);
        if (id == -1) return;
        AddNewLoss(category, id, quantity, angle, areaRatio, listIndex);
    }
}

std::string CPipeAddLoss::BuildLossString() const {
    std::string text;
    for (const Entry& e : entries_) {
        if (!text.empty()) text += ' ';
        text += std::to_string(e.id) + ":" + std::to_string(e.quantity);
        // Entries of other categories end after the quantity, so their angle and area ratio are
        // not kept in the text.
        if (e.category == 0)
            text += ":" + CommonNumbers::fileTextOfSingle(e.angle) + ":" + CommonNumbers::fileTextOfSingle(e.areaRatio);
    }
    return text;
}

void CPipeAddLoss::AddNewLoss(int32_t LocalCat, int32_t LocalID, int16_t quantity, float angle, float areaRatio,
                              int32_t LocalLossIndex) {
    Entry* target = nullptr;
    for (Entry& e : entries_)
        if (e.id == LocalID) {
            target = &e;
            break;
        }
    // A match is discarded for area changes, because two of the same ID may differ in angle and
    // ratio and one entry holds a single pair.
    if (!target || (LocalCat == 0 && LocalID != kPipeAddLossAdditionalKId)) target = &entries_.emplace_back();
    target->category = LocalCat;
    target->id = LocalID;
    if (isAdditionalK(LocalCat, LocalID)) {
        target->quantity = 1;
        // The K values add up here: 1.5 on a new entry gives 0 + 1.5, and a further 0.5 gives 2.0.
        target->angle = finiteOrZero(static_cast<double>(target->angle) + angle);
    } else {
        target->quantity = addQuantities(target->quantity, quantity);
        target->angle = angle;
    }
    target->areaRatio = areaRatio;
    target->lossIndex = LocalLossIndex;
    // The flag is settled when the entry is added. One added with no catalog loaded stays static
    // until the text is read again.
    target->dynamic = false;
    if (LocalCat != 0 && LocalLossIndex > 0 && PipesState().AddLossMgr)
        if (const CAddLoss* item = PipesState().AddLossMgr->AddLossItem(LocalLossIndex)) target->dynamic = item->IsDynamicK;
}

// Later entries move down by one, so remove several from the highest index to the lowest.
void CPipeAddLoss::RemoveLoss(int32_t index) {
    if (!entry(index)) return;
    entries_.erase(entries_.begin() + (index - 1));
}

float CPipeAddLoss::CalcSpecialAddLoss(int32_t PipeSpecificLossIndex) const {
    const Entry* e = entry(PipeSpecificLossIndex);
    if (!e || e->category != 0) return 0.0f;
    if (e->id == kPipeAddLossAdditionalKId) return e->angle;
    if (e->id < 1 || e->id > 4) return 0.0f;
    // Whole degrees, halves to even; an angle beyond any fitting's is not a fitting.
    if (!std::isfinite(e->angle) || std::fabs(e->angle) > 1.0e6f) return 0.0f;
    // The limit above keeps the value within int32_t, outside which this cast is undefined.
    // nearbyint follows the current rounding mode, by default to nearest even.
    const int32_t a = static_cast<int32_t>(std::nearbyint(e->angle));
    const double r = e->areaRatio;
    const double k = PIPEMod::GetFittingLossByAngle(e->id, a, e->areaRatio);
    switch (static_cast<PIPEMod::AreaChangeKind>(e->id)) {
        case PIPEMod::AreaChangeKind::ContractionToSmallerArea:
        case PIPEMod::AreaChangeKind::ExpansionToPipeArea:
            return finiteOrZero(k * e->quantity);
        case PIPEMod::AreaChangeKind::ContractionToPipeArea:
        case PIPEMod::AreaChangeKind::ExpansionToLargerArea:
            // K of the other area referred to the pipe's; no other area, no loss.
            if (r == 0.0) return 0.0f;
            // With ratio 4 the divisor is 16. A tiny ratio can push the quotient past the float
            // range, which then counts as 0.
            return finiteOrZero(k / (r * r) * e->quantity);
    }
    return 0.0f;
}

// Adding or removing entries leaves AllKsAreSet and StaticTotalK as they were, so run a full
// evaluation after a change before calling with -1.
float CPipeAddLoss::CalcTotalK(int16_t dynamicFlag, int16_t pipeIndex, float InputPipeDia, double InputPipeFlow,
                              const PipeListModuleState* pipes) {
    const bool dynamicOnly = dynamicFlag == -1;
    if (dynamicOnly && AllKsAreSet) return StaticTotalK;
    if (!dynamicOnly) StaticTotalK = 0.0f;
    const float D = pipeIndex == -1 ? InputPipeDia : AddLossPipeDiameterFeet(pipes, pipeIndex, true);

    double sum = 0.0;
    bool dynamicSeen = false;
    for (int32_t i = 1; i <= NumAddLosses(); ++i) {
        const Entry& e = entries_[static_cast<size_t>(i - 1)];
        // Static entries are skipped because their K is already in StaticTotalK, which is added at
        // the end.
        if (dynamicOnly && !e.dynamic) continue;
        float k = 0.0f;
        if (e.category != 0) {
            const CAddLoss* item = e.lossIndex > 0 && PipesState().AddLossMgr ? PipesState().AddLossMgr->AddLossItem(e.lossIndex) : nullptr;
            if (item) k = finiteOrZero(static_cast<double>(item->CalcLossForItem(-1, D, InputPipeFlow)) * e.quantity);
            // Only catalog items are cut off at 0; a negative extra loss keeps its sign and lowers
            // the total.
            if (k < 0.0f) k = 0.0f;
        } else {
            k = CalcSpecialAddLoss(i);
        }
        if (e.dynamic) dynamicSeen = true;
        else StaticTotalK = finiteOrZero(static_cast<double>(StaticTotalK) + k);
        sum += k;
    }
    if (dynamicFlag != 0) return finiteOrZero(sum + StaticTotalK);
    // Only a full evaluation gets here, having looked at every entry. An empty list also sets the
    // flag, with a total of 0.
    AllKsAreSet = !dynamicSeen;
    return finiteOrZero(sum);
}
