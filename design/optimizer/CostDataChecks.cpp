// Cost data checks: what the objective cannot price, and the junctions' cost items.
#include "design/optimizer/CostDataChecks.h"

#include <memory>
#include <string>

#include "design/cost/CCostItem.h"
#include "design/cost/CCostManager.h"
#include "design/cost/CostVocabulary.h"
#include "design/cost/ModelCosts.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "design/optimizer/RangeSetCosts.h"
#include "files/FilesState.h"
#include "files/SettingsRecords.h"
#include "foundation/CommonStrings.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CUniquePipe.h"
#include "model/pipes/PIPEMod_lists.h"
#include "units/UnitsConversion.h"
#include "design/optimizer/OptimizationState.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"

namespace Optimization {

namespace {

// Junctions of this type are the only ones that receive energy costs and the only ones asked for
// the kOperation cost type.
constexpr int16_t kCompressorFan = 17;
constexpr int32_t kOperation = 9;
// The fixed energy item gets its cost type and unit kind by looking up this identifier. The lookup
// has to give kOperation, or the item would not count as a price for a compressor's operation.
constexpr int32_t kFixedEnergyCostId = 10090710;
constexpr int16_t kPipeCostsCancelled = -30;
constexpr int16_t kJunctionCostsCancelled = -31;
constexpr const char* kContinueQuestion = "Do you want to continue without costs for these items?";

std::string materialSizeType(const CUniquePipe& unique) {
    return unique.MaterialName + ", " + unique.MaterialSize + ", " + unique.MaterialType;
}

// Gives an empty name when there is no loss manager or the entry's loss is not found, so a missing
// cost is still listed, only without its fitting's name.
std::string fittingName(const CPipeAddLoss& fittings, int32_t entry) {
    const CAddLoss* loss = PipesState().AddLossMgr ? PipesState().AddLossMgr->AddLossItem(fittings.LossIndex(entry)) : nullptr;
    return loss != nullptr ? loss->GetDisplayName(2, false) : std::string();
}

// The fitting and loss lines of one pipe priced through the unique pipe (or, for a sized pipe, through each size
// of its set).
void fittingLines(const Model& model, const CPipe& pipe, std::vector<std::string>& lines) {
    const CPipeAddLoss& fittings = pipe.AddLossObj();
    const double diameter = pipe.IDFeet(3);
    bool pipeNamed = false;
    // A result other than 0 means a cost is missing, and names then holds the cost types for the
    // message. The loss ID is passed as text because fitting cost items carry it as text in their
    // RefersToName.
    const auto missingFor = [&](int16_t unique, int32_t entry, std::string& names) {
        return HasUniquePipeCostData(model, unique, names, RefersTo::Fitting, std::to_string(fittings.LossID(entry)),
                                     static_cast<float>(diameter));
    };
    // A sized pipe has no single size yet, so its fittings are checked against every size of its
    // range set. Other pipes are checked only against their own unique pipe.
    if (pipe.IsPipeDiscreteOrDependent()) {
        const int16_t s = FindPipeSizeRangeIndex(model, pipe.PipeSizeRangeName);
        // Range set indexes count from 1 and 0 means no set of that name, so set 1 is element 0 of
        // the vector. A pipe whose set is not found adds no lines.
        if (s == 0) return;
        const PipeSizeRangeSet& set = OptimizationOf(model).PipeSizeRanges[static_cast<size_t>(s - 1)];
        for (const PipeSizeRangeEntry& size : set.Sizes) {
            const CUniquePipe* unique = model.UniquePipes().UniquePipe(size.UniquePipeIndex);
            if (unique == nullptr) continue;
            // pipeNamed lives for the whole call and sizeNamed for one size. The pipe heading
            // therefore appears once, and each size heading once above its own fittings, both only
            // when a missing cost turns up.
            bool sizeNamed = false;
            for (int32_t entry = 1; entry <= fittings.NumAddLosses(); ++entry) {
                std::string names;
                // The category is tested first, so entries of category 0 are passed over without a
                // cost lookup.
                if (fittings.LossCategory(entry) == 0 || missingFor(size.UniquePipeIndex, entry, names) == 0) continue;
                if (!pipeNamed) lines.push_back(pipe.NumberAndName(true, 3, false) + " - Range Set: " + set.RangeName);
                if (!sizeNamed) lines.push_back("     " + materialSizeType(*unique));
                pipeNamed = sizeNamed = true;
                lines.push_back("          Fitting Loss: " + fittingName(fittings, entry) + " - " + names);
            }
        }
    } else if (pipe.OptimizeFlag == 2 || pipe.OptimizeFlag == 3) {
        // Flags 2 and 3 are the pipes that are costed at a given size. A pipe with another flag
        // that is not sized from a set adds no fitting lines.
        for (int32_t entry = 1; entry <= fittings.NumAddLosses(); ++entry) {
            std::string names;
            if (fittings.LossCategory(entry) == 0 || missingFor(pipe.UniquePipeIndex, entry, names) == 0) continue;
            if (!pipeNamed) lines.push_back(pipe.NumberAndName(true, 3, false));
            pipeNamed = true;
            lines.push_back("      Fitting Loss: " + fittingName(fittings, entry) + " - " + names);
        }
    }
}

// The configuration texts a compressor's cost item may name after its speed: the full text, and for a named
// configuration also its speed part, which is all an item written for that speed carries.
bool speedNamesConfiguration(const std::string& speed, const CCompressorConfiguration& config) {
    // Both callers accept an item without a speed before they come here, so speed is not empty.
    // SplitRpmText changes name in place, which is why the full text is compared first.
    std::string name = CommonStrings::GetCompressorConfigText(config), ownSpeed;
    if (speed == name) return true;
    if (config.ConfigName.empty()) return false;
    CommonStrings::SplitRpmText(name, ownSpeed);
    return speed == ownSpeed;
}

// Decides whether a junction carries an item at all; itemPricesType later decides whether a
// carried item counts for the current configuration. A knowledge base item is tied to one junction
// by type and number and skips the database test. Any other item must come from a database the
// junction uses and name its type and component.
bool itemGoesToJunction(const CCostItem& item, const CJctCommon& jct) {
    if (item.IsKBaseCost) return item.JctType == jct.JctType && item.ObjTag == jct.Number();
    if (!jct.IsCostDBUsed(item.CostDBDesc, false)) return false;
    // RefersToName is a list of two parts, the junction type's name and then the component, which
    // is compared exactly with the junction's custom name.
    const std::string typeName = CommonStrings::GetListPart(1, item.RefersToName, 0);
    const std::string component = CommonStrings::GetListPart(2, item.RefersToName, 0);
    const int16_t itemType = COMPDATA::GetJunctionTypeByName(typeName);
    if (jct.JctType == kCompressorFan && itemType == kCompressorFan) {
        const auto* compressor = dynamic_cast<const CJctCompressor*>(jct.SpecificJunctionType());
        // Only a curve compressor with several configurations reads a speed out of the component
        // text. With a single configuration the text is compared whole, so an item written for a
        // speed does not match the plain name.
        if (compressor != nullptr && compressor->CompressorType() == CompressorModel::Curve &&
            compressor->NumConfigs() > 1) {
            std::string name = component, speed;
            CommonStrings::SplitRpmText(name, speed);
            if (name != jct.CustomName) return false;
            // An item without a speed covers every configuration. One with a speed is taken if it
            // names any configuration, not just the current one: with speeds 3600 and 1800 both
            // items are taken, while one for 900 is refused.
            if (speed.empty()) return true;
            for (int16_t c = 1; c <= compressor->NumConfigs(); ++c)
                if (const CCompressorConfiguration* config = compressor->CompConfig(c);
                    config != nullptr && speedNamesConfiguration(speed, *config))
                    return true;
            return false;
        }
        return component == jct.CustomName;
    }
    return component == jct.CustomName && itemType == jct.JctType;
}

// Expects an item the junction already carries, so type, name and database are not compared again
// for ordinary items. What remains is to tie knowledge base items to the junction's index and
// speed items to the current configuration.
bool itemPricesType(const CCostItem& item, const CJctCommon& jct, int16_t jctIndex) {
    if (jct.JctType != kCompressorFan || item.IsKBaseCost) {
        if (!item.IsKBaseCost) return true;
        return item.KBaseObjIndex == jctIndex && item.RefersToType == RefersTo::Junction && item.JctType == jct.JctType;
    }
    const auto* compressor = dynamic_cast<const CJctCompressor*>(jct.SpecificJunctionType());
    // Without curve configurations, or with none chosen as current, there is no speed to hold the
    // item to, so it counts.
    if (compressor == nullptr || compressor->CompressorType() != CompressorModel::Curve || compressor->CurrentConfig == 0)
        return true;
    std::string name = CommonStrings::GetListPart(2, item.RefersToName, 0), speed;
    CommonStrings::SplitRpmText(name, speed);
    if (speed.empty()) return true;
    // With 3600 as the current speed, an installation item for 1800 stays on the junction but does
    // not count. It starts to count once the 1800 configuration becomes current.
    const CCompressorConfiguration* current = compressor->CompConfig(compressor->CurrentConfig);
    return current != nullptr && speedNamesConfiguration(speed, *current);
}

// Builds an item that can stand beside those from an energy database, so missingCostTypes needs no
// special case for a fixed cost. The value is stored in dollars: 0.05 in a currency worth two
// dollars becomes 0.1. Fields with no meaning for a fixed cost hold "None", 0 or the unset time.
std::shared_ptr<CCostItem> fixedEnergyCostItem(const Units::UnitsModelModuleState& units, const CostSettingsRecord& costs) {
    auto item = std::make_shared<CCostItem>();
    item->DataVersion = 1;
    item->FormatType = 1;
    item->Index = 0;
    item->CostFileName = "None";
    item->CostDBDesc = "Fixed Energy Cost";
    item->CostDBIndex = 0;
    item->RefersToType = RefersTo::Energy;
    item->RefersToName = "None";
    item->Name = "None";
    item->CostIDValue = kFixedEnergyCostId;
    // Type and unit kind come from the identifier, not from constants here, so the three cannot
    // disagree.
    item->CostType = GetCostIdCostType(kFixedEnergyCostId);
    item->CostPer = GetCostIdUnitKind(kFixedEnergyCostId);
    item->UsedByJct = true;
    item->UsedByPipe = false;
    item->DependentUnits = costs.EnergyCostPerUnits;
    item->Dependent2Units = "None";
    // A fixed energy cost typed without choosing its currency is in the base currency, U.S. dollars.
    item->CostValue = CommonStrings::IsStringDefined(costs.EnergyCostUnits)
                          ? costs.EnergyCost * Units::GetMonetaryFactorToDollars(units, costs.EnergyCostUnits)
                          : costs.EnergyCost;
    item->MaterialName = item->MaterialSize = item->MaterialType = "None";
    item->TableUsage = 0;
    item->SizeScaleTable = item->TimeScaleTable = "None";
    item->StartTime = item->StopTime = kUnsetTime;
    return item;
}

// Replaces the junction's items, so repeated checks do not pile up duplicates. CostDataAvailable
// becomes true with the first item given, which is only provisional: for junctions of level 2 or
// more the monetary check sets it again from the missing cost types.
void giveCostItems(CJctCommon& jct, const std::shared_ptr<CCostItem>& fixedEnergy) {
    jct.RemoveAllCostItems();
    for (int16_t i = 1; i <= CostState().JctCostMgr.NumberOfCostItems(); ++i) {
        const std::shared_ptr<CCostItem> item = CostState().JctCostMgr.CostItem(i);
        if (item == nullptr || !itemGoesToJunction(*item, jct)) continue;
        jct.AddCost(item, false);
        jct.CostDataAvailable = true;
    }
    if (jct.JctType != kCompressorFan) return;
    // A fixed energy cost takes the place of the energy databases, so the early return keeps both
    // from being charged to the same compressor.
    if (fixedEnergy != nullptr) {
        jct.AddCost(fixedEnergy, false);
        jct.CostDataAvailable = true;
        return;
    }
    for (int16_t i = 1; i <= CostState().EnergyCostMgr.NumberOfCostItems(); ++i) {
        const std::shared_ptr<CCostItem> item = CostState().EnergyCostMgr.CostItem(i);
        // Energy items are matched by RefersToName against the junction's energy databases (flag
        // true), whereas junction items are matched by CostDBDesc against its other databases
        // (flag false).
        if (item == nullptr || !jct.IsCostDBUsed(item->RefersToName, true)) continue;
        jct.AddCost(item, false);
        jct.CostDataAvailable = true;
    }
}

// The names of the objective's cost types the junction cannot price, joined by ", ".
std::string missingCostTypes(const CostSettingsRecord& costs, const CJctCommon& jct, int16_t jctIndex) {
    std::string names;
    // CostTypes is used from slot 1, and the limit of 10 holds even if the count in the settings
    // is larger.
    for (int16_t k = 1; k <= costs.NumCostTypes && k <= 10; ++k) {
        const int32_t costType = costs.CostTypes[static_cast<size_t>(k)];
        if (costType == kOperation && jct.JctType != kCompressorFan) continue;
        bool present = false;
        for (int16_t i = 1; i <= jct.NumCostItems() && !present; ++i) {
            // The cast gives null for an empty entry or another kind of item, and neither counts
            // as a price.
            const auto* item = dynamic_cast<const CCostItem*>(jct.CostItem(i).get());
            present = item != nullptr && item->CostType == costType && itemPricesType(*item, jct, jctIndex);
        }
        if (present) continue;
        if (!names.empty()) names += ", ";
        names += GetCostTypeName(costType, 0);
    }
    return names;
}

}  // namespace

int16_t CheckPipeCostData(const Model& model, const std::vector<int16_t>& pipeOrder, bool messageMode,
                          SOLVMOD::InfoListing& listing) {
    // An engineering objective has no prices, so neither parts nor fittings are looked at.
    if (model.Files().OptimizationControl.ObjectiveCategory == kEngineeringParameter) return 0;
    std::vector<std::string> lines;
    for (int16_t s = 1; s <= NumPipeSizeRanges(model); ++s) {
        // Sets that no pipe uses are skipped, since their missing costs cannot affect the run.
        if (!IsPipeSizeRangeUsed(model, s)) continue;
        const PipeSizeRangeSet& set = OptimizationOf(model).PipeSizeRanges[static_cast<size_t>(s - 1)];
        bool setNamed = false;
        for (const PipeSizeRangeEntry& size : set.Sizes) {
            const CUniquePipe* unique = model.UniquePipes().UniquePipe(size.UniquePipeIndex);
            std::string names;
            if (unique == nullptr || HasUniquePipeCostData(model, size.UniquePipeIndex, names, RefersTo::Pipe, "", 0.0f) == 0)
                continue;
            if (!setNamed) lines.push_back("Range Set: " + set.RangeName);
            setNamed = true;
            lines.push_back("     " + materialSizeType(*unique) + " - " + names);
        }
    }
    // Only flags 2 and 3 are listed by pipe. Pipes sized from a range set are covered by the set's
    // lines above and would otherwise be reported twice.
    for (int16_t index : pipeOrder) {
        const CPipe* pipe = model.PipeAt(index);
        std::string names;
        if (pipe == nullptr || (pipe->OptimizeFlag != 2 && pipe->OptimizeFlag != 3) ||
            HasUniquePipeCostData(model, pipe->UniquePipeIndex, names, RefersTo::Pipe, "", 0.0f) == 0)
            continue;
        lines.push_back(pipe->NumberAndName(true, 3, false) + " - " + names);
    }
    // The explanation goes in front only once there is something to explain, so an empty lines
    // vector still means that nothing is missing.
    if (!lines.empty())
        lines.insert(lines.begin(), {"These pipes do not have a cost defined for one or more of the parts",
                                     "of the objective (e.g. Material, Installation, etc.). Costs are",
                                     "defined in one or more Cost Databases which are then connected to",
                                     "the model using the Database Manager.", " "});
    if (model.Files().CostSettings.WarnPipeSubCosts != 0) {
        std::vector<std::string> fittings;
        for (int16_t index : pipeOrder) {
            const CPipe* pipe = model.PipeAt(index);
            // Pipes priced from a knowledge base are left out of the fitting check.
            if (pipe != nullptr && PIPEMod::PipeHasLosses(model.PipeList(), index) && !pipe->IsKBasePipe) fittingLines(model, *pipe, fittings);
        }
        if (!fittings.empty()) {
            // The two empty lines separate the fitting block from the part block; when fittings
            // are the only findings the block starts at once.
            if (!lines.empty()) lines.insert(lines.end(), 2, "");
            lines.insert(lines.end(), {"These pipes do not have a cost defined for one or more of the fittings/losses.",
                                       "Costs are defined in one or more Cost Databases which are then connected",
                                       "to the model using the Database Manager. This may also be due to the pipe",
                                       "size being beyond the size scale table used for the fittings/loss.", " "});
            lines.insert(lines.end(), fittings.begin(), fittings.end());
        }
    }
    if (lines.empty()) return 0;
    if (!messageMode) {
        listing.Lines.insert(listing.Lines.end(), lines.begin(), lines.end());
        return 0;
    }
    constexpr int32_t kPipeCostHelpTopic = 2517;
    SOLVMOD::InfoListing question;
    question.Caption = "Insufficient Pipe Cost Data";
    question.Header = "The following pipes/range sets do not have the required cost data:";
    question.Question = kContinueQuestion;
    question.HelpTopic = kPipeCostHelpTopic;
    question.OkCancel = true;
    question.Lines = std::move(lines);
    return SOLVMOD::Info::Show(question) ? int16_t{0} : kPipeCostsCancelled;
}

int16_t CheckJunctionCostData(const Model& model, const std::vector<int16_t>& jctOrder, bool messageMode,
                              SOLVMOD::InfoListing& listing) {
    const CostSettingsRecord& costs = model.Files().CostSettings;
    if (model.Files().OptimizationControl.ObjectiveCategory == kEngineeringParameter) return 0;
    // Runs before any energy item is handed out, and for every objective that is not an
    // engineering one, even when no junction turns out to need costs.
    for (int16_t g = 1; g <= CostState().EnergyCostMgr.NumberOfCostGroups(); ++g) CostState().EnergyCostMgr.CostGroup(g)->SetCostDurationHrs();
    // Covers all junctions, not just those in jctOrder, so no flag is left over from an earlier
    // check. Level 1 is enough to need costs.
    for (int16_t i = 1; i <= model.JunctionList().NumJcts; ++i) {
        if (CJctCommon* jct = model.JunctionAt(i)) {
            jct->CostDataAvailable = false;
            jct->CostNeeded = jct->JctOptimizationLevel() >= 1;
        }
    }
    // One item for the call, shared by every compressor and fan; they keep it after the call.
    const std::shared_ptr<CCostItem> fixedEnergy = costs.EnergyCostSource == 1 ? fixedEnergyCostItem(model.ModelUnits(), costs) : nullptr;
    // All items are handed out before the first junction is checked, because missingCostTypes
    // reads only what a junction carries.
    for (int16_t i = 1; i <= model.JunctionList().NumJcts; ++i)
        if (CJctCommon* jct = model.JunctionAt(i); jct != nullptr && jct->CostNeeded) giveCostItems(*jct, fixedEnergy);

    std::vector<std::string> lines;
    if (costs.CostDataType == kMonetaryCost) {
        for (int16_t index : jctOrder) {
            CJctCommon* jct = model.JunctionAt(index);
            // Level 1 junctions have received their items but are not asked for missing costs, so
            // their CostDataAvailable keeps the value giveCostItems gave it.
            if (jct == nullptr || jct->JctOptimizationLevel() < 2) continue;
            const std::string names = missingCostTypes(costs, *jct, index);
            // From here the flag means that every cost type asked of the junction is priced, which
            // is stricter than having some item.
            jct->CostDataAvailable = names.empty();
            if (!names.empty()) lines.push_back(jct->NumberAndName(true, 3, false) + " - " + names);
        }
    }
    if (lines.empty()) return 0;
    lines.insert(lines.begin(),
                 {"These junctions do not have a cost defined for one or more of the parts of the objective",
                  "(e.g. Material, Installation, etc.). Costs are defined in one or more Cost Databases ",
                  "which are then connected to the model using the Database Manager.", "",
                  "Energy Costs are defined in one of two ways:",
                  "     1) Created using the Energy Cost Database and then connected to the model using the",
                  "              Database Manager.",
                  "     2) Specified as a fixed cost in the Cost Settings Window.", "",
                  "If a database name is listed for a junction, that database is not connected or may have been",
                  "renamed. Please select a new cost database on the Cost tab in the junction's Specifications Window.",
                  std::string(160, '-'), " "});
    if (!messageMode) {
        if (!listing.Lines.empty()) listing.Lines.insert(listing.Lines.end(), 3, "");
        listing.Lines.insert(listing.Lines.end(), lines.begin(), lines.end());
        return 0;
    }
    constexpr int32_t kJunctionCostHelpTopic = 511;
    SOLVMOD::InfoListing question;
    question.Caption = "Insufficient Junction Cost Data";
    question.Header = "The following junction names do not have the required cost data:";
    question.Question = kContinueQuestion;
    question.HelpTopic = kJunctionCostHelpTopic;
    question.OkCancel = true;
    question.Lines = std::move(lines);
    return SOLVMOD::Info::Show(question) ? int16_t{0} : kJunctionCostsCancelled;
}

}  // namespace Optimization
