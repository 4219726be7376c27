/*
 * Prices a model: it works out an amount per cost type for pipes, junctions and pipe fittings,
 * stores the amounts in those objects and returns the sum. CalcModelCosts drives this in a fixed
 * order: pipes, junctions, maximum cost groups, fittings. Each pipe is first mapped to one to four
 * unique pipes with weights, and costs and masses are interpolated over that bracket. Sizes come
 * from the design being priced or, without one, from the pipes' solver copies. The static listing
 * index and CostState() are shared between calls. The smaller functions at the end check cost
 * data, give wall thicknesses and load an energy price.
 */
#include "design/cost/ModelCosts.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include "design/cost/CCostItem.h"
#include "design/cost/CCostManager.h"
#include "design/cost/CostVocabulary.h"
#include "files/FilesState.h"
#include "files/SettingsRecords.h"
#include "files/databases/Databases.h"
#include "foundation/AppGlobals.h"
#include "foundation/CommonStrings.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CUniquePipe.h"
#include "model/pipes/OptimizationObjectiveLink.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PIPEMod_lists.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "model/pipes/PipeSizingLinks.h"
#include "foundation/TextBasics.h"
#include "platform/LineReading.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "model/pipes/CUniquePipe.h"
#include "files/databases/DatabasesState.h"
#include "files/Model.h"
#include "model/junctions/JunctionsState.h"

namespace Optimization {

namespace {

constexpr int16_t kCompressor = code(JctTypeCode::CompressorFan);
constexpr int16_t kControlValve = code(JctTypeCode::ControlValve);
// These two select which set of amounts a pipe's ResetCostTypeAmounts clears: those of the pipe
// itself or those of its fittings.
constexpr int16_t kPipeAmounts = 2;
constexpr int16_t kFittingsAmounts = 5;

// NaN fails the comparison and infinity the finite test, so both count as undefined, as do the
// large negative unset amounts.
bool isDefined(double value) { return value > kDefinedAbove && std::isfinite(value); }

// Relative equality within about one part in 100000: 1.000005 matches 1, 1.0001 does not. Zero
// matches only zero, and values of opposite sign do not match.
bool withinRatio(double a, double b) {
    constexpr double ratio = 0.99999;
    if ((a < 0) != (b < 0)) return false;
    return std::fabs(a) >= ratio * std::fabs(b) && std::fabs(a) <= std::fabs(b) / ratio;
}

// Gives null for an empty pointer or an item of another class; the callers skip such items.
const CCostItem* costItemOf(const std::shared_ptr<const ::CCostItem>& item) {
    return dynamic_cast<const CCostItem*>(item.get());
}
const CCostItem* costItemOf(const std::shared_ptr<JctCostItem>& item) {
    return dynamic_cast<const CCostItem*>(item.get());
}

double percentFactor(const std::string& units) {
    // Without units the multiplier is taken as a plain factor.
    if (!CommonStrings::IsStringDefined(units)) return 1.0;
    return Units::GetPercentFactorToDecimal(units);
}

// Which unique pipes list which pipe numbers: built once per evaluation, so that finding a pipe's unique pipe
// does not scan every member list once per pipe.
class UniquePipeListings {
public:
    // Must run before lists or first is asked, and again after the unique pipes or their members
    // change. The manager is only pointed to, so it has to outlive the queries.
    void rebuild(const CUniquePipeManager& uniques) {
        uniques_ = &uniques;
        keys_.clear();
        for (int16_t u = 1; u <= uniques.NumUniquePipes(); ++u) {
            const CUniquePipe& unique = *uniques.UniquePipe(u);
            for (int16_t i = 1; i <= unique.NumPipes(); ++i) keys_.push_back(key(u, unique.PipeNumber(i)));
        }
        // lists uses a binary search, which needs the keys in ascending order.
        std::sort(keys_.begin(), keys_.end());
    }
    bool lists(int16_t unique, int16_t number) const {
        return std::binary_search(keys_.begin(), keys_.end(), key(unique, number));
    }
    // The first unique pipe that lists the number, 0 when none.
    int16_t first(int16_t number) const {
        // Tries the unique pipes in ascending order, so the lowest index wins when several list
        // the number. Before any rebuild the answer is 0.
        for (int16_t u = 1; uniques_ && u <= uniques_->NumUniquePipes(); ++u)
            if (lists(u, number)) return u;
        return 0;
    }

private:
    static uint32_t key(int16_t unique, int16_t number) {
        // The unique pipe fills the high 16 bits and the pipe number the low 16: unique 2 with
        // pipe 5 gives 131077. Going through uint16_t keeps a negative number from spreading its
        // sign bits into the other half.
        return (static_cast<uint32_t>(static_cast<uint16_t>(unique)) << 16) | static_cast<uint16_t>(number);
    }
    // The model's unique pipes the keys were built from.
    const CUniquePipeManager* uniques_ = nullptr;
    std::vector<uint32_t> keys_;
};

UniquePipeListings& listings() {
    // One index serves every caller, so it describes the model of the last rebuild. Whoever passes
    // it to bracketOf rebuilds it first.
    static UniquePipeListings index;
    return index;
}

// One unique pipe of the bracket: linear weights between two neighbouring values, extrapolated beyond the ends.
struct Axis {
    size_t lower = 0, upper = 0;  // positions in the value list; upper == lower when exact
    float scaleLower = 1, scaleUpper = 0;
    bool exact = true;
};

// Expects ascending values. With 1, 2, 4 and v = 3 it gives positions 1 and 2 with weights 0.5 and
// 0.5. Beyond the ends the weights still sum to 1 but one turns negative: v = 5 gives -0.5 and
// 1.5, and v = 0.5 gives 1.5 and -0.5 on the first two values.
Axis bracketAlong(const std::vector<double>& values, double v) {
    Axis axis;
    // With one value or none there is no neighbour, so position 0 gets the full weight.
    if (values.size() <= 1) return axis;
    size_t g = values.size();
    for (size_t i = 0; i < values.size(); ++i) {
        // Tested before the comparison below, so that a size a rounding error under a listed value
        // takes that value alone and is not interpolated.
        if (withinRatio(v, values[i])) {
            axis.lower = axis.upper = i;
            return axis;
        }
        // g is the one-based position of the first larger value. When none is larger it stays at
        // the list's size, which selects the last two values.
        if (values[i] > v) {
            g = i + 1;
            break;
        }
    }
    // A size below the first value has no lower neighbour; the first two values are used and
    // extrapolated.
    if (g == 1) g = 2;
    axis.exact = false;
    axis.lower = g - 2;
    axis.upper = g - 1;
    const double span = values[axis.upper] - values[axis.lower];
    // Two equal neighbours would divide by zero, so the lower one then takes the full weight.
    const double s1 = span != 0.0 ? 1.0 - (v - values[axis.lower]) / span : 1.0;
    axis.scaleLower = static_cast<float>(s1);
    axis.scaleUpper = static_cast<float>(1.0 - s1);
    return axis;
}

}  // namespace

int32_t ObjectiveCategory() {
    // Without a linked objective the evaluation counts money.
    if (const OptimizationObjective* objective = Link<OptimizationObjective>::get()) return objective->ObjectiveCategory();
    return kMonetaryCost;
}

std::vector<int32_t> CostTypeList(int16_t count, const int32_t* oneBased) {
    std::vector<int32_t> list;
    // Element 0 of the array is not read, so the array needs count + 1 elements. At most ten types
    // are taken, the same limit CalcModelCosts applies.
    for (int16_t i = 1; i <= count && i <= 10; ++i) list.push_back(oneBased[i]);
    return list;
}

const std::vector<MaxCostGroupSetting>& MaxCostGroupSettings() { return CostState().MaxCostGroups; }

// The amounts arrive in cubic feet, square feet and lbm, the units in which pipeAmount computes
// types 11, 12 and 13 to 14. Other types pass through unchanged.
double ConvertEngineeringObjectiveToDisplay(int32_t costType, double value, const std::string& unit) {
    switch (costType) {
    case 11: return value * Units::GetVolumeFactorFromCubicFeet(unit);
    case 12: return value * Units::GetAreaFactorFromSquareFeet(unit);
    case 13:
    case 14: return value * Units::GetMassFactorFromLbm(unit);
    default: return value;
    }
}

namespace {

// The sizes a cost evaluation reads a pipe at: the section of the design it prices, else the pipe's solver copy
// (its own: a run's sections live in the run).
struct DesignSizes {
    const std::vector<PipeSection>* sections = nullptr;
    const PipeSection* of(int16_t p) const {
        // Sections are indexed by the one-based pipe index, like the pipe list. A missing list or
        // an index outside it gives null, and the size methods then read the solver copy.
        return sections && p >= 1 && static_cast<size_t>(p) < sections->size() ? &(*sections)[static_cast<size_t>(p)] : nullptr;
    }
    double idFeet(int16_t p, const CPipe& pipe) const {
        const PipeSection* s = of(p);
        return s ? s->IDFeet : pipe.IDFeet(DiameterBasis::Solver);
    }
    double area(int16_t p, const CPipe& pipe) const {
        const PipeSection* s = of(p);
        return s ? pipe.Area(*s, false) : pipe.Area(DiameterBasis::Solver);
    }
    double width(int16_t p, const CPipe& pipe) const {
        const PipeSection* s = of(p);
        return s ? s->WidthFeet : pipe.DuctWidthFeet(DiameterBasis::Solver);
    }
    double height(int16_t p, const CPipe& pipe) const {
        const PipeSection* s = of(p);
        return s ? s->HeightFeet : pipe.DuctHeightFeet(DiameterBasis::Solver);
    }
};

// Finds the unique pipes whose data price this pipe, and their weights. A pipe without a discrete
// size set takes one unique pipe with weight 1. A pipe with a set is placed between the
// neighbouring member sizes: along the diameter for Index1 and Index2, or along width and height
// for up to four members. An invalid pipe index returns the bracket as constructed.
UniquePipeBracket bracketOf(const Model& model, int16_t pipeIndex, const UniquePipeListings& listed,
                            const DesignSizes& designSizes) {
    UniquePipeBracket b;
    const std::vector<CPipe>& pipes = model.PipeList().Pipes;
    if (pipeIndex < 1 || static_cast<size_t>(pipeIndex) >= pipes.size()) return b;
    const CPipe& pipe = pipes[static_cast<size_t>(pipeIndex)];
    const PipeSizeRangeSets* sets = model.PipeList().RangeSets;
    const int16_t set = sets ? sets->FindPipeSizeRangeIndex(pipe.PipeSizeRangeName) : int16_t{0};

    if (!pipe.IsPipeDiscreteOrDependent() || set == 0) {
        b.Scale1 = 1;
        const int16_t own = pipe.UniquePipeIndex;
        // The stored index is used only while the listing still shows this pipe under it; an
        // outdated index falls through to the search.
        if (own >= 1 && own <= model.UniquePipes().NumUniquePipes() && listed.lists(own, pipe.Number())) {
            b.Index1 = own;
            return b;
        }
        // Several unique pipes may list the pipe. The one whose material key matches its current
        // material, size and type is preferred, else the first one is taken. No lower index can
        // list it, so the search starts there.
        const int16_t firstListing = listed.first(pipe.Number());
        if (firstListing != 0) {
            const std::string key = PIPEMod::GetPipeMaterialKey(pipe.Material, pipe.Size, pipe.MaterialType);
            for (int16_t u = firstListing; u <= model.UniquePipes().NumUniquePipes(); ++u)
                if (model.UniquePipes().UniquePipe(u)->MSTString == key && listed.lists(u, pipe.Number())) {
                    b.Index1 = u;
                    return b;
                }
            b.Index1 = firstListing;
            return b;
        }
        // A pipe that no unique pipe lists has no costs of its own to take.
        b.Scale1 = 0;
        return b;
    }

    // sets cannot be null here: without it set is 0 and the branch above has returned.
    const std::string material = sets->Material(set);
    const int16_t members = sets->NumMembers(set);
    // Turns a one-based set member into a unique pipe through the key of the set's material with
    // the member's size and type.
    const auto uniqueOf = [&](int16_t member) {
        const PipeSizeRangeMember m = sets->Member(set, member);
        return model.UniquePipes().GetUniquePipeIndex(PIPEMod::GetPipeMaterialKey(material, m.Size, m.Type), 1);
    };
    if (sets->Geometry(set) != 4) {
        b.Scale1 = 1;
        if (members == 1) {
            b.Index1 = uniqueOf(1);
            return b;
        }
        // bracketAlong needs ascending values and nothing sorts them here, so the set's members
        // have to be ordered by inside diameter.
        std::vector<double> sizes;
        for (int16_t m = 1; m <= members; ++m) sizes.push_back(sets->Member(set, m).IDFeet);
        const Axis axis = bracketAlong(sizes, designSizes.idFeet(pipeIndex, pipe));
        // Axis positions count from 0, set members from 1.
        b.Index1 = uniqueOf(static_cast<int16_t>(axis.lower + 1));
        if (!axis.exact) {
            b.Index2 = uniqueOf(static_cast<int16_t>(axis.upper + 1));
            b.Scale1 = axis.scaleLower;
            b.Scale2 = axis.scaleUpper;
        }
        return b;
    }

    // Rectangular ducts: the width is the larger side.
    double W = designSizes.width(pipeIndex, pipe), H = designSizes.height(pipeIndex, pipe);
    if (H > W) std::swap(W, H);
    std::vector<double> widths, heights;
    // Collects the distinct widths and heights of the set. Sizes that differ only by rounding are
    // merged, or the bracket could fall between two copies of the same size.
    for (int16_t m = 1; m <= members; ++m) {
        const PipeSizeRangeMember member = sets->Member(set, m);
        if (std::none_of(widths.begin(), widths.end(), [&](double w) { return withinRatio(w, member.WidthFeet); }))
            widths.push_back(member.WidthFeet);
        if (std::none_of(heights.begin(), heights.end(), [&](double h) { return withinRatio(h, member.HeightFeet); }))
            heights.push_back(member.HeightFeet);
    }
    std::sort(widths.begin(), widths.end());
    std::sort(heights.begin(), heights.end());
    const Axis w = bracketAlong(widths, W), h = bracketAlong(heights, H);
    // Returns the first member with both sizes, or 0 when the set lacks the combination: a set of
    // 10x5 and 20x10 has no member for width 20 with height 5.
    const auto memberAt = [&](size_t wi, size_t hi) -> int16_t {
        for (int16_t m = 1; m <= members; ++m) {
            const PipeSizeRangeMember member = sets->Member(set, m);
            if (withinRatio(member.WidthFeet, widths[wi]) && withinRatio(member.HeightFeet, heights[hi])) return uniqueOf(m);
        }
        return 0;
    };
    // A set without members leaves the bracket as constructed.
    if (widths.empty() || heights.empty()) return b;
    b.Scale1 = w.scaleLower;
    b.Scale2 = w.scaleUpper;
    b.Scale3 = h.scaleLower;
    b.Scale4 = h.scaleUpper;
    b.Index1 = memberAt(w.lower, h.lower);
    // An upper index is filled only for an axis that needs interpolation. overBracket reads a zero
    // index as "no neighbour" and then uses the lower value in full.
    if (!w.exact) b.Index2 = memberAt(w.upper, h.lower);
    if (!h.exact) b.Index3 = memberAt(w.lower, h.upper);
    if (!w.exact && !h.exact) b.Index4 = memberAt(w.upper, h.upper);
    if (h.exact) {
        b.Scale3 = 1;
        b.Scale4 = 0;
    }
    return b;
}

}  // namespace

UniquePipeBracket GetUniquePipeBracket(const Model& model, int16_t pipeIndex) {
    // Rebuilds the listing on every call, so the answer follows the model's present unique pipes.
    // The empty DesignSizes makes it read the solver sizes.
    listings().rebuild(model.UniquePipes());
    return bracketOf(model, pipeIndex, listings(), DesignSizes{});
}

namespace {

// Combines a value per unique pipe over the bracket: the width pair, then (for ducts) the height pair.
template <class Value>
double overBracket(const UniquePipeBracket& b, Value value) {
    const auto pair = [&](int16_t first, int16_t second) {
        // A first index of 0 adds nothing, but the second keeps its weight. Without a second index
        // the first value counts in full, whatever Scale1 holds.
        if (second != 0) return (first > 0 ? b.Scale1 * value(first, b.Scale1) : 0.0) + b.Scale2 * value(second, b.Scale2);
        return first > 0 ? value(first, 1.0) : 0.0;
    };
    const double low = pair(b.Index1, b.Index2);
    if (b.Index3 == 0 && b.Index4 == 0) return low;
    // When the set has no member at the lower width and upper height, the member at the lower
    // height stands in for it.
    const int16_t highFirst = b.Index3 != 0 ? b.Index3 : b.Index1;
    return b.Scale3 * low + b.Scale4 * pair(highFirst, b.Index4);
}

double pipeFluidMass(int16_t pipeIndex, const CPipe& pipe, const DesignSizes& sizes) {
    const double in = pipe.OutputRhoStatic(1), out = pipe.OutputRhoStatic(2);
    // Written as negated comparisons so that NaN fails too. A pipe without two usable densities
    // contributes no fluid mass.
    if (!(in > 0.0) || !(out > 0.0) || !std::isfinite(in) || !std::isfinite(out)) return 0.0;
    // Volume times the mean of the two static densities.
    return sizes.area(pipeIndex, pipe) * pipe.LengthTotalFeet() * (in + out) / 2.0;
}

// The amount of one cost type for one pipe. Engineering types come from the geometry and the
// interpolated mass, monetary types from the cost items of the bracketed unique pipes; any other
// category gives 0. j is the one-based position of the type in the evaluated list and is used only
// to store the database description.
double pipeAmount(const Model& model, int16_t pipeIndex, CPipe& pipe, const UniquePipeBracket& b, int32_t costType,
                  int16_t j, int32_t category, bool storeResults, const DesignSizes& sizes) {
    const double L = SystemLifeHours(model);
    const double length = pipe.LengthTotalFeet();
    double A = 0.0;
    if (category == kEngineeringParameter) {
        switch (costType) {
        case 11: A = sizes.area(pipeIndex, pipe) * length; break;
        case 12:
            // Perimeter times length: 2(W + H) for geometry 4, otherwise pi times the inside
            // diameter.
            A = pipe.Geometry() == 4 ? 2.0 * (sizes.width(pipeIndex, pipe) + sizes.height(pipeIndex, pipe)) * length
                                      : 3.1415927 * sizes.idFeet(pipeIndex, pipe) * length;
            break;
        case 13:
        case 14: {
            // The mass per foot is interpolated between the neighbouring sizes and then multiplied
            // by the pipe's own length.
            const double m = overBracket(b, [&model](int16_t u, double) {
                const CUniquePipe* unique = model.UniquePipes().UniquePipe(u);
                return unique ? static_cast<double>(unique->LbmMassPerFt) : 0.0;
            });
            A = m * length;
            if (costType == 14) A += pipeFluidMass(pipeIndex, pipe, sizes);
            break;
        }
        default: A = 0.0;
        }
    } else if (category == kMonetaryCost) {
        // The pipe's multiplier lies outside the interpolation, so it applies equally to each
        // bracketed unique pipe.
        const double M = pipe.GetCostMult(costType) * percentFactor(pipe.CostMultUnits);
        A = M * overBracket(b, [&](int16_t u, double) {
            const CUniquePipe* unique = model.UniquePipes().UniquePipe(u);
            if (!unique) return 0.0;
            double C = 0.0;
            for (int16_t i = 1; i <= unique->NumCostItems(); ++i) {
                const CCostItem* item = costItemOf(unique->CostItem(i));
                if (!item || item->CostType != costType || item->RefersToType != RefersTo::Pipe) continue;
                // A unique pipe may serve several pipes. A base cost item counts only for the pipe
                // whose number it carries, a database item only for pipes that use its database.
                if (item->IsKBaseCost ? item->ObjTag != pipe.Number() : !pipe.IsCostDBUsed(item->CostDBDesc)) continue;
                if (item->IsKBaseCost) {
                    // Priced at the pipe's actual inside diameter, not at the size of the unique
                    // pipe.
                    C += item->CalcKBaseCost(pipeIndex, 2, static_cast<float>(sizes.idFeet(pipeIndex, pipe)));
                } else {
                    // Q is the number of units the price is multiplied by: hours of system life,
                    // feet, lbm or a product of these. 100 ft at 10 lbm per ft gives a Q of 1000
                    // for a price per mass. Unit kinds not listed give 0.
                    double Q = 0.0;
                    switch (item->CostPer) {
                    case CostPer::Item: Q = 1; break;
                    case CostPer::Time:
                    case CostPer::TimePerItem: Q = L; break;
                    case CostPer::Length: Q = length; break;
                    case CostPer::Mass: Q = length * unique->LbmMassPerFt; break;
                    case CostPer::TimePerLength: Q = L * length; break;
                    case CostPer::TimePerMass: Q = L * unique->LbmMassPerFt * length; break;
                    default: Q = 0;
                    }
                    C += item->CalcCostItemValue(model, Units::singleInRange(Q), 1, pipe.ServiceStart,
                                                 pipe.ServiceEnd, pipe.ServiceUnits, false, -1);
                }
                if (storeResults) pipe.CostTypeDBDesc(j, item->CostDBDesc);
            }
            // An existing pipe left at its size pays no material or installation.
            if (pipe.ZeroCostIfOptIsInitial && pipe.OptimizeFlag > 2 && (costType == 1 || costType == 2) &&
                unique->MaterialSize == pipe.Size && unique->MaterialType == pipe.MaterialType)
                C = 0.0;
            // The zeroing above happens per unique pipe, before the weighting. With weight 0.75 on
            // the existing size and 0.25 on a size costing 200, the pipe pays 50, so the cost
            // grows gradually as the size moves away.
            return C;
        });
    }
    // Parallel pipes multiply engineering amounts as well as money.
    if (pipe.NumParallelPipes() > 1) A *= pipe.NumParallelPipes();
    // One non-finite amount would spoil the total of the whole model, so it counts as 0.
    return std::isfinite(A) ? A : 0.0;
}

// An item priced for one speed of a curve compressor names that configuration's description after the compressor's
// name; it applies only while that configuration is the current one. Every other item applies.
bool itemAppliesToConfiguration(const CJctCommon& jct, const CCostItem& item) {
    if (jct.JctType != kCompressor || item.IsKBaseCost) return true;
    const auto* compressor = dynamic_cast<const CJctCompressor*>(jct.SpecificJunctionType());
    if (!compressor || compressor->CompressorType() != CompressorModel::Curve || compressor->CurrentConfig == 0)
        return true;
    std::string name = CommonStrings::GetListPart(2, item.RefersToName, 0), speed;
    CommonStrings::SplitRpmText(name, speed);
    // An item that names no speed applies to every configuration.
    if (speed.empty()) return true;
    const CCompressorConfiguration* config = compressor->CompConfig(compressor->CurrentConfig);
    // The item names a speed, but no current configuration exists to compare it with.
    if (!config) return false;
    const std::string description = CommonStrings::GetCompressorConfigText(*config);
    if (speed == description) return true;
    // A named configuration's description begins with its name, which the item's speed part never holds: the
    // speed parts are compared instead, else such a configuration's items would never be priced.
    std::string ownName = description, ownSpeed;
    CommonStrings::SplitRpmText(ownName, ownSpeed);
    return speed == ownSpeed;
}

double compressorPower(const CostSolvedValues* solved, int16_t jctIndex, const CJctCommon& jct) {
    // When solved values are supplied they decide alone, even if they hold no defined power. The
    // compressor's own result is used only without them, and only if it is positive and the
    // junction has a solution status. Callers must test the result with isDefined.
    if (solved) return solved->CompressorPower(jctIndex);
    const auto* compressor = dynamic_cast<const CJctCompressor*>(jct.SpecificJunctionType());
    if (compressor && compressor->PowerBtups > 0.0f && jct.SolutionStatus != 0) return compressor->PowerBtups;
    return kUnsetAmount;
}

double valveCv(const CostSolvedValues* solved, int16_t jctIndex) {
    if (solved) return solved->ValveCv(jctIndex);
    // The junction is not consulted for a Cv, so without solved values the size scale of a valve
    // stays at 1.
    return kUnsetAmount;
}

// The connected pipe diameter of a junction; found false when its (first) pipe is not in the model.
double connectedDiameter(const Model& model, const CJctCommon& jct, bool& found, const DesignSizes& sizes) {
    found = false;
    const std::vector<CPipe>& pipes = model.PipeList().Pipes;
    if (jct.MaxNumPipes() <= 2) {
        const int16_t p = WORKMOD::PipeIndexByNumberIn(model.PipeList(), jct.PipeNumber(1));
        if (p < 1 || static_cast<size_t>(p) >= pipes.size()) return 0.0;
        found = true;
        return sizes.idFeet(p, pipes[static_cast<size_t>(p)]);
    }
    double largest = 0.0;
    for (int16_t k = 1; k <= jct.NumberOfPipes(); ++k) {
        const int16_t p = WORKMOD::PipeIndexByNumberIn(model.PipeList(), jct.PipeNumber(k));
        if (p < 1 || static_cast<size_t>(p) >= pipes.size()) continue;
        found = true;
        largest = std::max(largest, sizes.idFeet(p, pipes[static_cast<size_t>(p)]));
    }
    return largest;
}

// Decides whether the scale table is read at its next higher entry instead of between entries.
// Cost type 9, the continuous phase and optimization level 4 rule it out; otherwise the item's
// database must exist and carry the flag for this table type. Compressors ask for type 3, control
// valves for type 4.
bool forcedToNextHighest(const Model& model, const CCostItem& item, int32_t tableType, bool continuousPhase) {
    if (item.CostType == 9) return false;
    if (continuousPhase) return false;
    if (model.Files().OptimizationControl.Level == 4) return false;
    if (!DatabasesState().Databases.IsPosition(item.CostDBIndex)) return false;
    return DatabasesState().Databases(item.CostDBIndex).ScaleTableFlag(static_cast<int16_t>(tableType)) == 1;
}

// The amount of one cost type for one junction, summed over its matching cost items. Each item
// gives a quantity Q and a size S for its scale table. Items priced by energy are summed over the
// saved time steps when AnalysisType is 0; the others are evaluated once.
double junctionAmount(const Model& model, int16_t jctIndex, CJctCommon& jct, int32_t costType, int16_t j,
                      bool storeResults, const CostedDesign& design) {
    const bool continuousPhase = design.ContinuousPhase;
    const DesignSizes sizes{design.Sections};
    const FilesModelModuleState& files = model.Files();
    const double L = SystemLifeHours(model);
    const bool extendedTime = files.AnalysisType == 0;
    const bool compressor = jct.JctType == kCompressor, valve = jct.JctType == kControlValve;
    const auto* compressorData = compressor ? dynamic_cast<const CJctCompressor*>(jct.SpecificJunctionType()) : nullptr;
    // NumPumps may be negative or 0: its absolute value counts, and 0 means one unit.
    const int16_t units = compressorData && compressorData->NumPumps != 0 ? static_cast<int16_t>(std::abs(compressorData->NumPumps)) : int16_t{1};
    const std::string group = jct.GetMaxCostGroup(costType);
    const bool inGroup = CommonStrings::IsStringDefined(group);
    // Compressors and valves in a maximum cost group are stored without their multiplier, because
    // applyMaxCostGroups compares the bare amounts and multiplies afterwards. Applying it here too
    // would count it twice.
    const double M = (compressor || valve) && inGroup ? 1.0
                                                      : jct.GetCostMult(costType) * percentFactor(jct.CostMultUnits());
    double A = 0.0;
    for (int16_t i = 1; i <= jct.NumCostItems(); ++i) {
        const CCostItem* item = costItemOf(jct.CostItem(i));
        if (!item || item->CostType != costType || !itemAppliesToConfiguration(jct, *item)) continue;
        const bool hasTable = CommonStrings::IsStringDefined(item->SizeScaleTable);
        // F and D are declared outside the loop because the discrete cost record after it needs
        // them.
        bool F = false;
        double D = 0.0;
        // A t of -1 ends the loop after one pass; 0 starts the walk over the saved steps.
        int32_t t = extendedTime ? 0 : -1;
        do {
            double Q = 0.0, S = 1.0;
            int32_t step = -1;
            switch (item->CostPer) {
            case CostPer::Item:
            case CostPer::TimePerItem:
                Q = item->CostPer == CostPer::Item ? 1.0 : L;
                // The size matters only to a scale table or a base cost; other items keep S at 1
                // and skip the lookup.
                if (hasTable || item->IsKBaseCost) {
                    if (compressor) {
                        const double P = compressorPower(design.Solved, jctIndex, jct);
                        // Base costs take the power in hp, scale tables in Btu/s. An undefined
                        // power leaves the scale at 1, so the item still has a cost.
                        S = isDefined(P) ? (item->IsKBaseCost ? P * Units::GetPowerFactorFromBtuPerSec("hp") : P) : 1.0;
                        F = forcedToNextHighest(model, *item, 3, continuousPhase);
                    } else if (valve) {
                        const double cv = valveCv(design.Solved, jctIndex);
                        S = isDefined(cv) ? cv : 1.0;
                        F = forcedToNextHighest(model, *item, 4, continuousPhase);
                    } else {
                        bool found = false;
                        const double d = connectedDiameter(model, jct, found, sizes);
                        S = found ? d : 1.0;
                    }
                }
                break;
            case CostPer::Time: Q = L; break;
            case CostPer::Diameter: {
                bool found = false;
                Q = connectedDiameter(model, jct, found, sizes);
                break;
            }
            case CostPer::Power:
                if (compressor) {
                    const double P = compressorPower(design.Solved, jctIndex, jct);
                    Q = isDefined(P) ? P : 0.0;
                    // The power enters through the size table when the item has one.
                    if (hasTable) S = Q;
                    F = forcedToNextHighest(model, *item, 3, continuousPhase);
                }
                break;
            case CostPer::Energy:
                if (compressor) {
                    if (!extendedTime) {
                        const double P = compressorPower(design.Solved, jctIndex, jct);
                        // Power in kW times life hours gives kWh. Without units for the system
                        // life there are no usable hours, and the energy costs nothing.
                        Q = isDefined(P) && CommonStrings::IsStringDefined(files.CostSettings.SystemLifeUnits)
                                ? P * Units::GetPowerFactorFromBtuPerSec("kW") * L
                                : 0.0;
                    } else if (const CostSolvedValues* solved = design.Solved) {
                        const double P = solved->CompressorPowerAtStep(jctIndex, t);
                        // The energy of one saved interval in kWh. With 10 kW, a time step of 60 s
                        // and every fifth step saved, it is 10 * 60 * 5 / 3600, about 0.83.
                        Q = isDefined(P) ? P * Units::GetPowerFactorFromBtuPerSec("kW") * files.TransientControl.TimeStepSeconds *
                                               files.TransientControl.SavedStepFrequency() / 3600.0
                                         : 0.0;
                        step = t;
                    }
                }
                break;
            default: Q = 0.0;
            }
            // Only energy varies over the time steps. Without this reset the other items would be
            // added once per saved step.
            if (item->CostPer != CostPer::Energy) t = -1;
            double H = item->IsKBaseCost ? item->CalcKBaseCost(jctIndex, 1, static_cast<float>(S))
                                         : item->CalcCostItemValue(model, Units::singleInRange(Q), Units::singleInRange(S),
                                                                   jct.ServiceStart, jct.ServiceEnd, jct.ServiceUnits,
                                                                   compressor || valve ? F : false, step);
            if (compressor) {
                // The price is for one unit. D adds up the compressor's cost over the steps
                // without the multiplier M, while A below includes it.
                H *= units;
                D += H;
            } else {
                D = H;
            }
            if (t >= 0) {
                t += files.TransientControl.SavedStepFrequency();
                // The walk ends once the next saved step lies beyond the last one.
                if (t > files.TransientControl.LastStep()) t = -1;
            }
            A += H * M;
        } while (t >= 0);
        if (storeResults) {
            jct.CostTypeDBDesc(j, item->CostDBDesc);
            // Recorded only when the table was read at its next higher entry, together with the X
            // value the item used there.
            if (F) jct.AddDiscreteCostInfo(static_cast<int16_t>(costType), D, item->ScaleXValueUsed, item->CostDBDesc,
                                           item->SizeScaleTable);
        }
    }
    // A transient run covers only R hours, so the amount of cost type 9 is scaled up to the system
    // life: 2 simulated hours and a life of 8760 hours multiply it by 4380. A life no longer than
    // the run leaves it unchanged, and a run without duration gives 0.
    if (extendedTime && costType == 9) {
        const double R = files.TransientControl.StopTimeSeconds / 3600.0;
        if (!(R > 0.0)) A = 0.0;
        else if (L > R) A *= L / R;
    }
    return std::isfinite(A) ? A : 0.0;
}

// Levels above 2 take part in every evaluation, level 2 only when report-only objects are asked
// for, lower levels not at all.
bool included(int32_t level, bool includeReportOnly) { return level > 2 || (level == 2 && includeReportOnly); }

// Gives the compressors and control valves of a group the highest unit cost found in it, per cost
// type, and returns the change in the total. It reads the amounts CalcModelCosts has just stored
// in the junctions, so it must run after the junction loop. One pass finds the maxima, a second
// reprices the members; a single pass would miss a maximum set by a later junction.
double applyMaxCostGroups(const Model& model, const std::vector<int32_t>& costTypes, bool includeReportOnly) {
    // Cleared before the early return, so that settings of an earlier evaluation do not remain.
    CostState().MaxCostGroups.clear();
    const JctGroupManager* groups = Link<JctGroupManager>::get();
    if (!groups || costTypes.empty()) return 0.0;
    struct Max {
        double amount = 0.0;
        int16_t setter = 0;
    };
    std::vector<std::pair<std::string, std::vector<Max>>> byGroup;
    // Finds or adds a group's maxima, one per cost type. Adding a group can move the others in
    // memory, so the returned reference is used before the next call.
    const auto slot = [&](const std::string& name) -> std::vector<Max>& {
        for (auto& entry : byGroup)
            if (entry.first == name) return entry.second;
        byGroup.emplace_back(name, std::vector<Max>(costTypes.size()));
        return byGroup.back().second;
    };
    const auto unitsOf = [](const CJctCommon& jct) {
        const auto* c = dynamic_cast<const CJctCompressor*>(jct.SpecificJunctionType());
        return c && c->NumPumps != 0 ? std::abs(static_cast<int>(c->NumPumps)) : 1;
    };
    const auto takesPart = [&](const CJctCommon* jct) {
        return jct && (jct->JctType == kCompressor || jct->JctType == kControlValve) &&
               included(jct->JctOptimizationLevel(), includeReportOnly);
    };
    const JunctionsModelModuleState& junctions = model.JunctionList();
    for (int16_t k = 1; k <= junctions.NumJcts && static_cast<size_t>(k) < junctions.Junctions.size(); ++k) {
        const CJctCommon* jct = junctions.Junctions[static_cast<size_t>(k)].get();
        if (!takesPart(jct)) continue;
        for (size_t i = 0; i < costTypes.size(); ++i) {
            const std::string name = jct->GetMaxCostGroup(costTypes[i]);
            if (!CommonStrings::IsStringDefined(name) || groups->GetGroupNameIndex(name) <= 0) continue;
            // Compared per unit, so that a junction with several units does not set the maximum
            // merely by their number.
            const double a = jct->CostTypeAmount(static_cast<int16_t>(i + 1)) / unitsOf(*jct);
            Max& max = slot(name)[i];
            // The strict comparison keeps the first junction on a tie. A group without a positive
            // amount keeps maximum 0 and setter 0.
            if (a > max.amount) max = {a, k};
        }
    }
    double change = 0.0;
    for (int16_t k = 1; k <= junctions.NumJcts && static_cast<size_t>(k) < junctions.Junctions.size(); ++k) {
        CJctCommon* jct = junctions.Junctions[static_cast<size_t>(k)].get();
        if (!takesPart(jct)) continue;
        for (size_t i = 0; i < costTypes.size(); ++i) {
            const std::string name = jct->GetMaxCostGroup(costTypes[i]);
            if (!CommonStrings::IsStringDefined(name) || groups->GetGroupNameIndex(name) <= 0) continue;
            const int16_t position = static_cast<int16_t>(i + 1);
            const double old = jct->CostTypeAmount(position);
            // Skips amounts that were left unset, which are large negative numbers, and NaN.
            if (!(old > -0.1e30)) continue;
            // Example with multipliers of 1: one junction costs 1000 for one unit, another 3000
            // for two. The maximum per unit is 1500, so they become 1500 and 3000 and the total
            // rises by 500.
            const double updated =
                jct->GetCostMult(costTypes[i]) * percentFactor(jct->CostMultUnits()) * slot(name)[i].amount * unitsOf(*jct);
            jct->CostTypeAmount(position, updated);
            // The junction's sum and the returned change move by the same difference, which keeps
            // the total equal to the sum of its parts.
            jct->SolverCost += updated - old;
            change += updated - old;
        }
    }
    for (const auto& [name, maxima] : byGroup) {
        MaxCostGroupSetting setting{name, costTypes, {}};
        // The setters stand in the order of costTypes; 0 marks a type for which no junction set a
        // maximum.
        for (const Max& max : maxima) setting.SetterJctIndex.push_back(max.setter);
        CostState().MaxCostGroups.push_back(std::move(setting));
    }
    return change;
}

}  // namespace

// One section per pipe, in the pipe list's one-based indexing; element 0 stays unused. Pipes
// without a recorded design keep their own section.
std::vector<PipeSection> DesignSections(const Model& model, const std::vector<PipeOptimizedSize>& designs) {
    const std::vector<CPipe>& pipes = model.PipeList().Pipes;
    std::vector<PipeSection> sections(pipes.size());
    for (size_t p = 1; p < pipes.size(); ++p)
        sections[p] = p < designs.size() && designs[p].Recorded ? designs[p].Section : pipes[p].OwnSection();
    return sections;
}

// Although the model is const, this writes amounts, bracket indices and solver costs into its
// pipes and junctions. The order matters: the group step reads the stored junction amounts, and
// the fittings use the bracket from the pipe loop and add to the SolverCost set there.
double CalcModelCosts(const Model& model, const std::vector<int32_t>& costTypes, bool includeReportOnly,
                      bool storeResults, const CostedDesign& design) {
    const DesignSizes sizes{design.Sections};
    const int16_t n = static_cast<int16_t>(std::min<size_t>(costTypes.size(), 10));
    const int32_t category = ObjectiveCategory();
    double total = 0.0;
    listings().rebuild(model.UniquePipes());
    PipeListModuleState& pipes = model.PipeList();
    JunctionsModelModuleState& junctions = model.JunctionList();

    for (int16_t p = 1; p <= pipes.NumPipes && static_cast<size_t>(p) < pipes.Pipes.size(); ++p) {
        CPipe& pipe = pipes.Pipes[static_cast<size_t>(p)];
        // Reset before the level test, so that a pipe no longer included does not keep amounts
        // from an earlier evaluation.
        pipe.ResetCostTypeAmounts(n, kPipeAmounts);
        if (!included(pipe.OptimizeFlag, includeReportOnly)) continue;
        const UniquePipeBracket b = bracketOf(model, p, listings(), sizes);
        // The fittings loop below reads these four fields in place of computing the bracket again.
        pipe.UPipeIndex1 = b.Index1;
        pipe.UPipeIndex2 = b.Index2;
        pipe.UPipeScale1 = b.Scale1;
        pipe.UPipeScale2 = b.Scale2;
        double sum = 0.0;
        for (int16_t j = 1; j <= n; ++j) {
            const double A =
                pipeAmount(model, p, pipe, b, costTypes[static_cast<size_t>(j - 1)], j, category, storeResults, sizes);
            if (storeResults) {
                pipe.CostType(j, static_cast<int16_t>(costTypes[static_cast<size_t>(j - 1)]));
                pipe.CostTypeAmount(j, A);
            }
            sum += A;
        }
        pipe.SolverCost = sum;
        total += sum;
    }

    for (int16_t k = 1; k <= junctions.NumJcts && static_cast<size_t>(k) < junctions.Junctions.size(); ++k) {
        CJctCommon* jct = junctions.Junctions[static_cast<size_t>(k)].get();
        if (!jct) continue;
        jct->ResetCostTypeAmounts(n);
        // Junctions contribute only to a monetary objective; their amounts have been reset either
        // way.
        if (category != kMonetaryCost || !included(jct->JctOptimizationLevel(), includeReportOnly)) continue;
        double sum = 0.0;
        for (int16_t j = 1; j <= n; ++j) {
            const int32_t costType = costTypes[static_cast<size_t>(j - 1)];
            const double A = junctionAmount(model, k, *jct, costType, j, storeResults, design);
            // Stored even without storeResults, unlike the pipe amounts, because
            // applyMaxCostGroups reads them back.
            jct->CostType(j, static_cast<int16_t>(costType));
            jct->CostTypeAmount(j, A);
            sum += A;
        }
        jct->SolverCost = sum;
        total += sum;
    }

    if (n > 0 && category == kMonetaryCost) total += applyMaxCostGroups(model, costTypes, includeReportOnly);
    else CostState().MaxCostGroups.clear();

    if (category == kMonetaryCost) {
        const double L = SystemLifeHours(model);
        for (int16_t p = 1; p <= pipes.NumPipes && static_cast<size_t>(p) < pipes.Pipes.size(); ++p) {
            CPipe& pipe = pipes.Pipes[static_cast<size_t>(p)];
            if (!included(pipe.OptimizeFlag, includeReportOnly)) continue;
            if (!PIPEMod::PipeHasLosses(pipes, p)) {
                // A pipe without losses has no fitting amounts, so the set is cleared down to zero
                // types.
                pipe.ResetCostTypeAmounts(0, kFittingsAmounts);
                continue;
            }
            pipe.ResetCostTypeAmounts(n, kFittingsAmounts);
            // Fittings use only the first pair of the bracket.
            const int16_t bracket[2] = {pipe.UPipeIndex1, pipe.UPipeIndex2};
            const float scale[2] = {pipe.UPipeScale1, pipe.UPipeScale2};
            const CPipeAddLoss& losses = pipe.AddLossObj();
            const double D = sizes.idFeet(p, pipe);
            double sum = 0.0;
            for (int16_t j = 1; j <= n; ++j) {
                const int32_t costType = costTypes[static_cast<size_t>(j - 1)];
                double B = 0.0;
                for (int16_t f = 1; f <= losses.NumAddLosses(); ++f) {
                    // Cost items name their fitting by the loss ID as text, so the number is
                    // converted for the comparison.
                    const std::string id = std::to_string(losses.LossID(f));
                    const int16_t quantity = losses.Quantity(f);
                    // Index 0 ends the loop: a pipe at an exact size has only one unique pipe to
                    // search.
                    for (int k = 0; k < 2 && bracket[k] != 0; ++k) {
                        const CUniquePipe* unique = model.UniquePipes().UniquePipe(bracket[k]);
                        if (!unique) continue;
                        for (int16_t i = 1; i <= unique->NumCostItems(); ++i) {
                            const CCostItem* item = costItemOf(unique->CostItem(i));
                            if (!item || item->CostType != costType || item->RefersToType != RefersTo::Fitting ||
                                item->RefersToName != id)
                                continue;
                            double Q = 0.0, S = 1.0;
                            switch (item->CostPer) {
                            case CostPer::Item:
                                Q = 1.0;
                                // With a scale table the diameter enters as the size; without one
                                // the price per item stands as it is.
                                if (CommonStrings::IsStringDefined(item->SizeScaleTable)) S = D;
                                break;
                            case CostPer::Time: Q = L; break;
                            case CostPer::Diameter: Q = D; break;
                            default: Q = 0.0;
                            }
                            double c = quantity * static_cast<double>(item->CalcCostItemValue(
                                                      model, Units::singleInRange(Q), Units::singleInRange(S), pipe.ServiceStart,
                                                      pipe.ServiceEnd, pipe.ServiceUnits, false, -1));
                            if (pipe.NumParallelPipes() > 1) c *= pipe.NumParallelPipes();
                            // Weights apply only when a second unique pipe exists. With weights
                            // 0.25 and 0.75, costs of 80 and 120 give 20 + 90 = 110.
                            B += bracket[1] != 0 ? scale[k] * c : c;
                            if (storeResults) pipe.AddLossCostTypeDBDesc(j, item->CostDBDesc);
                        }
                    }
                }
                if (!std::isfinite(B)) B = 0.0;
                if (storeResults) {
                    pipe.AddLossCostType(j, static_cast<int16_t>(costType));
                    pipe.AddLossCostTypeAmount(j, B);
                }
                sum += B;
            }
            // Added to the pipe's own cost, so SolverCost covers the pipe and its fittings.
            pipe.SolverCost += sum;
            total += sum;
        }
    }
    return total;
}

// Returns how many of the chosen cost types lack data for this unique pipe and lists their names,
// separated by commas; 0 means the data are complete. An index that is not positive counts as a
// unique pipe without items, so each checked type is reported.
int16_t HasUniquePipeCostData(const Model& model, int16_t uniquePipe, std::string& names, int32_t refersToType,
                              const std::string& lossId, float diameterFeet) {
    int16_t missing = 0;
    names.clear();
    const CUniquePipe* unique = uniquePipe > 0 ? model.UniquePipes().UniquePipe(uniquePipe) : nullptr;
    const CostSettingsRecord& settings = model.Files().CostSettings;
    for (int16_t k = 1; k <= settings.NumCostTypes && k <= 10; ++k) {
        const int32_t costType = settings.CostTypes[static_cast<size_t>(k)];
        // Cost type 9 is not expected from a unique pipe, so its absence is not reported.
        if (costType == 9) continue;
        bool present = false;
        for (int16_t i = 1; unique && i <= unique->NumCostItems() && !present; ++i) {
            const CCostItem* item = costItemOf(unique->CostItem(i));
            if (!item || item->CostType != costType || item->RefersToType != refersToType) continue;
            if (refersToType == RefersTo::Pipe) {
                present = true;
            } else if (refersToType == RefersTo::Fitting && item->RefersToName == lossId) {
                // A diameter of 0 asks only whether an item exists. Otherwise an item with a scale
                // table counts only if the table covers the diameter.
                if (diameterFeet == 0.0f || !CommonStrings::IsStringDefined(item->SizeScaleTable)) {
                    present = true;
                } else {
                    const int16_t t = CostState().ScaleTableCostMgr.GetScaleTableIndex(item->CostFileName, item->SizeScaleTable);
                    if (const CRawDataSet* table = t > 0 ? CostState().ScaleTableCostMgr.ScaleTableData(t) : nullptr) {
                        // The table has its own X units, so the diameter is converted first. Both
                        // ends of the range count as covered, and a table that cannot be found
                        // leaves the type missing.
                        const double x = diameterFeet * Units::GetLengthFactorFromFeet(table->XUnits);
                        present = x >= table->GetMinXValue() && x <= table->GetMaxXValue();
                    }
                }
            }
        }
        if (present) continue;
        if (!names.empty()) names += ", ";
        names += GetCostTypeName(costType, 0);
        ++missing;
    }
    return missing;
}

float GetPipeWallThicknessForCost(const Model& model, int16_t pipeIndex) {
    const std::vector<CPipe>& pipes = model.PipeList().Pipes;
    if (pipeIndex < 1 || static_cast<size_t>(pipeIndex) >= pipes.size()) return 0.0f;
    const CPipe& pipe = pipes[static_cast<size_t>(pipeIndex)];
    // Only geometry 0 has a wall thickness here; other shapes give 0.
    if (pipe.Geometry() != 0) return 0.0f;
    // Below level 3 the size is not being optimized, so the solver's size is looked up directly
    // without a bracket.
    if (pipe.OptimizeFlag < 3)
        return CUSTOM::GetPipeWallThicknessInches(pipe.Material, pipe.SolverSize, pipe.SolverMaterialType);
    const UniquePipeBracket b = GetUniquePipeBracket(model, pipeIndex);
    const auto thickness = [&model](int16_t u) {
        const CUniquePipe* unique = u > 0 ? model.UniquePipes().UniquePipe(u) : nullptr;
        return unique ? CUSTOM::GetPipeWallThicknessInches(unique->MaterialName, unique->MaterialSize, unique->MaterialType)
                      : 0.0f;
    };
    const float t1 = thickness(b.Index1);
    // Also taken for a negative Scale2, which a size below the smallest member produces: the
    // thickness is then that of the smallest member and is not extrapolated.
    if (!(b.Scale2 > 0.0f)) return t1;
    const float t2 = thickness(b.Index2);
    // If either thickness is unknown the result is 0, because weighting with 0 would give a wall
    // that is too thin.
    return t1 > 0.0f && t2 > 0.0f ? b.Scale1 * t1 + b.Scale2 * t2 : 0.0f;
}

// Takes the energy price from the first database that supplies one, skipping the default
// databases. Only databases of category 2 whose energy field is 1 are looked at.
void ReadEnergyCostFromDatabases(const Model& model) {
    constexpr int16_t kEnergySection = 15;
    CostSettingsRecord& settings = model.Files().CostSettings;
    for (int16_t d = static_cast<int16_t>(DatabasesState().NumDefaultDatabases + 1); d <= DatabasesState().Databases.Count(); ++d) {
        CDatabaseObject& db = DatabasesState().Databases(d);
        if (db.DBCategory != 2 || db.DBField(kEnergySection) != 1) continue;
        // Once a source is set, later databases are not read, but they are still marked below.
        if (settings.EnergyCostSource == 0) {
            // A file that cannot be opened skips the loop and leaves the settings as they are.
            std::ifstream file = platform::openRegularFile(db.FileName);
            std::map<std::string, std::string> keys;
            bool inSection = false;
            for (std::string line; file && std::getline(file, line);) {
                // getline keeps the carriage return of Windows line ends, which would otherwise
                // stay on the line.
                if (!line.empty() && line.back() == '\r') line.pop_back();
                const std::string trimmed = TextBasics::trimmed(line);
                if (!trimmed.empty() && trimmed[0] == '[') {
                    // The next header ends the section, so the rest of the file need not be read.
                    if (inSection) break;
                    inSection = TextBasics::equalsIgnoringCase(trimmed, db.GetDBSectionHeader(kEnergySection, false));
                    continue;
                }
                // Only the first equals sign separates key and value, so a value may contain more
                // of them. Keys are upper-cased for the lookup below, and emplace keeps the first
                // of repeated keys.
                const size_t equals = line.find('=');
                if (inSection && equals != std::string::npos)
                    keys.emplace(TextBasics::upperCased(TextBasics::trimmed(line.substr(0, equals))),
                                 TextBasics::trimmed(line.substr(equals + 1)));
            }
            const auto value = keys.find("ENERGYCOSTVALUE"), per = keys.find("ENERGYCOSTPERUNITS");
            // The price and its per-unit text are both required; without either nothing is
            // changed. The monetary unit is optional and falls back to the preferred one.
            if (value != keys.end() && per != keys.end()) {
                const auto units = keys.find("ENERGYCOSTUNITS");
                settings.EnergyCostSource = 1;
                settings.EnergyCost = CommonNumbers::ParseSingle(value->second, true);
                settings.EnergyCostUnits = units != keys.end()
                                               ? units->second
                                               : Units::ActiveParameterPreferences().PreferredUnits[Units::MonetaryUnits];
                settings.EnergyCostPerUnits = per->second;
            }
        }
        // Marks the section as handled whether or not a price was found, so a later call passes
        // this database by.
        db.DBField(kEnergySection, -1);
    }
}

}  // namespace Optimization
