// Starting values, empty constraint sets and unguarded check valves before a run.
#include "design/optimizer/StartingValueChecks.h"

#include <initializer_list>
#include <map>
#include <string>
#include <unordered_set>

#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PIPEMod.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctReliefValve.h"
#include "design/optimizer/OptimizationState.h"
#include "model/pipes/PipesState.h"

namespace Optimization {

namespace {

// Junction types, compared with JctType when the valves to be tested are picked out.
constexpr int16_t kStartingValueChecksControlValve = 9;
constexpr int16_t kCheckValve = 10;
constexpr int16_t kReliefValve = 21;
// Constraint codes of the pipe table that keep flow from reversing, and that bound a relief valve's inlet.
constexpr int16_t kVolumetricFlowMinimum = 8;
// Either flow minimum is enough for a check valve, and either outlet pressure maximum is enough
// for a relief valve. These codes are only looked up in the pipe constraint manager.
constexpr int16_t kMassFlowMinimum = 10;
constexpr int16_t kOutletStagnationPressureMaximum = 17;
constexpr int16_t kOutletStaticPressureMaximum = 18;
// Codes of the control valve table that keep a valve from adding pressure.
constexpr int16_t kPressureDropStagnationMinimum = 102;
// Limits on opening and Cv count as a guard just as a minimum pressure drop does; one of the four
// codes suffices. They are only looked up in the control valve manager.
constexpr int16_t kOpenPercentageMaximum = 103;
constexpr int16_t kCvMaximum = 108;
constexpr int16_t kPressureDropStaticMinimum = 111;

// Begins a block of the listing: three empty lines if anything is already there, the message, and
// a line with one space before the items. Lines the caller brought along count too, so a first
// section is set apart from them as well.
void startSection(SOLVMOD::InfoListing& listing, std::initializer_list<const char*> message) {
    if (!listing.Lines.empty()) listing.Lines.insert(listing.Lines.end(), 3, "");
    listing.Lines.insert(listing.Lines.end(), message.begin(), message.end());
    listing.Lines.emplace_back(" ");
}

// The governing pipe of a linked pipe when the link is sound (the faulty ones are the link check's business).
const CPipe* soundLinkBasis(const Model& model, const CPipe& pipe) {
    // Follows a chain of links to its end, so a pipe linked to a linked pipe is compared with the
    // pipe that finally governs both.
    const CPipe* basis = model.PipeAt(pipe.GetUltimateLinkPipeIndex(model.PipeList(), false));
    // The governing pipe must be at level 5 in any case. Its LinkData must also be -1 when the
    // linked pipe is at level 5, while a pipe at level 1 is not held to that. For example, a basis
    // at level 5 with LinkData 0 is accepted for a level 1 pipe and gives null for a level 5 pipe.
    if (basis == nullptr || (pipe.OptimizeFlag == 5 && basis->LinkData != -1) || basis->OptimizeFlag != 5)
        return nullptr;
    return basis;
}

// Text for the report only; the comparison of two pipes is made field by field and does not use
// this string.
std::string triple(const CPipe& pipe) { return pipe.Material + ", " + pipe.Size + ", " + pipe.MaterialType; }

// Whether one of the named sets of the manager holds a constraint of one of the codes; unknown names are passed
// over.
template <class Names>
bool setsHoldCode(const CConstraintManager& manager, int16_t count, Names nameAt, std::initializer_list<int16_t> codes) {
    // Names are numbered from 1. A count of 0 skips the loop and gives false, so an object without
    // constraint sets counts as holding none of the codes.
    for (int16_t c = 1; c <= count; ++c) {
        const CConstraintSet* set = manager.ConstraintSet(manager.GetConstraintSetIndex(nameAt(c)));
        if (set == nullptr) continue;
        // The set stores indexes into the manager's constraints, not the constraints themselves,
        // so the code has to be read from the manager. A set without parameters adds nothing.
        for (int16_t p = 1; p <= set->NumConstraintParams(); ++p)
            for (int16_t code : codes)
                if (manager.ConstraintType(set->ConstraintIndex(p)) == code) return true;
    }
    return false;
}

// A missing pipe holds no code. For a check valve this means the pipe on the other side alone
// decides; a relief valve without an inlet pipe is reported as unguarded.
bool pipeHoldsCode(const Model& model, const CPipe* pipe, std::initializer_list<int16_t> codes) {
    return pipe != nullptr &&
           setsHoldCode(OptimizationOf(model).PipeConstraintMgr, pipe->NumConstraints(), [pipe](int16_t c) { return pipe->ConstraintName(c); },
                        codes);
}

// True when none of the valve's sets limits it. PDCV valves are left out, and so is a junction
// whose type object is not a control valve, since the cast then gives null.
bool controlValveUnguarded(const Model& model, const CJctCommon& jct) {
    const auto* valve = dynamic_cast<const CJctControlValve*>(jct.SpecificJunctionType());
    if (valve == nullptr || valve->ValveType == ControlValveKind::PDCV) return false;
    return !setsHoldCode(OptimizationOf(model).ControlValveConstraintMgr, valve->ConstraintCount(),
                         [valve](int16_t c) { return valve->ConstraintName(c); },
                         {kPressureDropStagnationMinimum, kOpenPercentageMaximum, kCvMaximum, kPressureDropStaticMinimum});
}

// Only the Internal and AtExit kinds are tested; others are never listed. The limit is looked for
// on the junction's first pipe, the one the message calls upstream, and not on the valve itself.
bool reliefValveUnguarded(const Model& model, const CJctCommon& jct) {
    const auto* valve = dynamic_cast<const CJctReliefValve*>(jct.SpecificJunctionType());
    if (valve == nullptr ||
        (valve->ValveType != ReliefValveKind::Internal && valve->ValveType != ReliefValveKind::AtExit))
        return false;
    return !pipeHoldsCode(model, model.PipeAt(jct.PipeIndex(1)), {kOutletStagnationPressureMaximum, kOutletStaticPressureMaximum});
}

// A false result has two meanings, and found separates them: with found false the catalogue has no
// such material, size and type; with found true the type exists but lacks the data set. Only the
// second is worth reporting.
bool typeHasFrictionDataSet(const std::string& material, const PipeSizeRangeEntry& entry,
                            const std::string& frictionDataSet, bool& found) {
    // Valid indexes start at 1, so 0 stands for not found, and an index the lookup does not set
    // fails the test below.
    int16_t m = 0, s = 0, t = 0;
    PIPEMod::FindPipeMaterialSizeType(material, entry.SizeName, entry.TypeName, m, s, t);
    // The material index is also checked against the array before it is used as a subscript.
    found = m > 0 && s > 0 && t > 0 && static_cast<size_t>(m) < PipesState().PipeMaterials.size();
    if (!found) return false;
    const CPipeType& type = PipesState().PipeMaterials[static_cast<size_t>(m)].PipeSize(s).PipeType(t);
    for (int16_t f = 1; f <= type.NumFrictionDataSets(); ++f)
        if (type.FrictionDescription(f) == frictionDataSet) return true;
    return false;
}

// Range-set sizes whose catalogue type lacks the friction data set of a pipe sized from the set; each combination
// is named once, with the first pipe found (a line already listed counts too).
std::vector<std::string> sizesWithoutFriction(const Model& model, const std::vector<std::string>& listed) {
    // Both written into the lines and searched for in them, so the text before it can be recovered
    // as the key. Changing it in only one of those places would stop earlier lines from being
    // recognised.
    constexpr const char* kUsedBy = ", Used By Pipe #";
    std::unordered_set<std::string> named;
    // Takes the keys back from lines already in the listing. A line ending in ", Used By Pipe #4"
    // gives everything before that marker; lines without the marker, such as message text, are
    // passed over.
    for (const std::string& line : listed)
        if (const size_t at = line.find(kUsedBy); at != std::string::npos) named.insert(line.substr(0, at));
    // The unlinked sized pipes of each set name, in array order, gathered in one pass.
    std::map<std::string, std::vector<const CPipe*>> pipesBySet;
    const PipeListModuleState& pipes = model.PipeList();
    // Slot 0 is not used. Both limits are needed, since NumPipes is kept apart from the array and
    // could exceed its size.
    for (int16_t j = 1; j <= pipes.NumPipes && static_cast<size_t>(j) < pipes.Pipes.size(); ++j) {
        const CPipe& pipe = pipes.Pipes[static_cast<size_t>(j)];
        // Linked pipes, with a positive LinkData, are left out. The stored pointers stay valid
        // because the pipe list is not changed while this function runs.
        if ((pipe.OptimizeFlag == 1 || pipe.OptimizeFlag == 5) && pipe.LinkData <= 0)
            pipesBySet[pipe.PipeSizeRangeName].push_back(&pipe);
    }
    std::vector<std::string> lines;
    for (const PipeSizeRangeSet& set : OptimizationOf(model).PipeSizeRanges) {
        const auto users = pipesBySet.find(set.RangeName);
        // No unlinked sized pipe names this set, so there is no friction data set its sizes would
        // need.
        if (users == pipesBySet.end()) continue;
        for (const CPipe* pipe : users->second) {
            for (const PipeSizeRangeEntry& entry : set.Sizes) {
                bool found = false;
                // The order matters: the call sets found, and || evaluates its left side first. An
                // entry is skipped when its type has the data set or when the catalogue does not
                // know the type.
                if (typeHasFrictionDataSet(set.MaterialName, entry, pipe->RoughnessDB(), found) || !found) continue;
                // The key leaves out the pipe. If pipes 4 and 9 use the same set and friction data
                // set, a missing size gives one line naming pipe 4; if their data sets differ,
                // each data set gets its own line.
                const std::string key = "Pipe Size Range Set: " + set.RangeName + ", Pipe Size: " + entry.SizeName +
                                        " " + entry.TypeName + ", Missing Friction Data Set: " + pipe->RoughnessDB();
                // Insertion fails for a key already present, whether it came from this pass or
                // from the listing passed in.
                if (!named.insert(key).second) continue;
                lines.push_back(key + kUsedBy + std::to_string(pipe->Number()));
            }
        }
    }
    return lines;
}

// The open junctions of one type that the test finds unguarded, in the order given.
template <class Test>
std::vector<std::string> unguarded(const Model& model, const std::vector<int16_t>& jctOrder, int16_t jctType, Test test) {
    std::vector<std::string> listed;
    for (int16_t index : jctOrder) {
        const CJctCommon* jct = model.JunctionAt(index);
        // The null and type checks come first, so the test is only given junctions of its own
        // type, and one with a nonzero SpecialCondition is not examined at all.
        if (jct != nullptr && jct->JctType == jctType && jct->SpecialCondition() == 0 && test(*jct))
            listed.push_back(jct->NumberAndName(true, 3, false));
    }
    return listed;
}

}  // namespace

// Runs the checks in a fixed order, and each one that finds something sets its own bit and appends
// its own section. The listing is added to and never cleared, so one listing can collect the
// results of several checks. The findings are reported only through the mask and the listing; the
// model itself is not changed.
int16_t CheckLinkedPipeStart(const Model& model, const std::vector<int16_t>& pipeOrder, const std::vector<int16_t>& jctOrder,
                             bool show, SOLVMOD::InfoListing& listing) {
    int16_t mask = 0;

    std::vector<std::string> differing;
    for (int16_t index : pipeOrder) {
        const CPipe* pipe = model.PipeAt(index);
        // Only pipes at level 1 or 5 with a positive LinkData are compared. Indexes that lead to
        // no pipe are passed over.
        if (pipe == nullptr || (pipe->OptimizeFlag != 1 && pipe->OptimizeFlag != 5) || pipe->LinkData <= 0) continue;
        const CPipe* basis = soundLinkBasis(model, *pipe);
        // Text comparison is exact, so a difference in letter case alone is reported. Pipes whose
        // link is not sound are skipped here without a message.
        if (basis == nullptr || (pipe->Material == basis->Material && pipe->Size == basis->Size &&
                                 pipe->MaterialType == basis->MaterialType))
            continue;
        // Gives a line such as "... [Steel, 2 inch, Sch 40] vs [P7: Steel, 3 inch, Sch 40]", with
        // the linked pipe first and the governing one after it.
        differing.push_back(pipe->NumberAndName(true, 3, false) + "   [" + triple(*pipe) + "] vs [P" +
                            std::to_string(basis->Number()) + ": " + triple(*basis) + "]");
    }
    if (!differing.empty()) {
        mask |= kLinkedPipeStartDiffers;
        startSection(listing, {"These pipes have a different starting material, size and",
                               "type than the pipe to which they are linked. This may cause",
                               "constraint violations and an infeasible design after they",
                               "are set to the values of the linked pipe when the optimizer",
                               "is started. You may want to reevaluate the linking or set",
                               "the starting material, size and type equal to the linked pipe."});
        listing.Lines.insert(listing.Lines.end(), differing.begin(), differing.end());
    }

    // Reads the listing before its own section is begun. When every combination found is already
    // listed, the result is empty, and then neither a section nor the bit is added.
    const std::vector<std::string> friction = sizesWithoutFriction(model, listing.Lines);
    if (!friction.empty()) {
        mask |= kRangeSetSizeWithoutFriction;
        startSection(listing, {"The following range set pipe sizes do not have a friction data set",
                               "corresponding to the set used in the pipes in the model. The",
                               "optimization can still be run, but the default friction data set",
                               "will be used for these range set sizes. This may influence the",
                               "the optimization."});
        listing.Lines.insert(listing.Lines.end(), friction.begin(), friction.end());
    }

    std::vector<std::string> empty;
    // Pairs each constraint manager with the words put before its set names, so the report order
    // is pipes, compressors, control valves, general junctions.
    const std::pair<const CConstraintManager*, const char*> managers[] = {
        {&OptimizationOf(model).PipeConstraintMgr, "Pipe Constraint Set: "},
        {&OptimizationOf(model).CompressorConstraintMgr, "Compressor Constraint Set: "},
        {&OptimizationOf(model).ControlValveConstraintMgr, "Control Valve Constraint Set: "},
        {&OptimizationOf(model).JctConstraintMgr, "General Junction Constraint Set: "}};
    // Goes through every set, whether or not something uses it. Since the lines carry the prefix,
    // sets of the same name in two managers can still be told apart.
    for (const auto& [manager, prefix] : managers)
        for (int16_t s = 1; s <= manager->NumConstraintSets(); ++s)
            if (manager->ConstraintSet(s)->NumConstraintParams() == 0)
                empty.push_back(prefix + manager->ConstraintSet(s)->SetName);
    if (!empty.empty()) {
        mask |= kEmptyConstraintSet;
        startSection(listing, {"The following constraint sets are empty and will thus have no",
                               "impact on the optimization."});
        listing.Lines.insert(listing.Lines.end(), empty.begin(), empty.end());
    }

    // Keeps the order of jctOrder, so the report follows the order the caller chose.
    const std::vector<std::string> controlValves = unguarded(model, jctOrder, kStartingValueChecksControlValve, [&model](const CJctCommon& jct) { return controlValveUnguarded(model, jct); });
    if (!controlValves.empty()) {
        mask |= kControlValveUnguarded;
        startSection(listing, {"The following control valves do not have a constraint on minimum dP, ",
                               "or do not have a constraint on maximum Cv or Open Percentage. Stravo will",
                               "allow these valve to operate at a condition to maintain control, even if",
                               "the control valve has to add pressure (negative dP). A constraint should",
                               "be added to avoid allowing this condition to exist as a final optimized",
                               "solution. Choose Control Valve Optimization from the Optimization menu to",
                               "define a constraint. Apply the constraint for each junction in the Junction",
                               "Specifications window in the Optimization tab."});
        listing.Lines.insert(listing.Lines.end(), controlValves.begin(), controlValves.end());
    }

    // Listed only when neither adjoining pipe has a flow minimum. A mass flow minimum on the
    // second pipe alone is enough to keep the valve off the list.
    const std::vector<std::string> checkValves = unguarded(model, jctOrder, kCheckValve, [&model](const CJctCommon& jct) {
        return !pipeHoldsCode(model, model.PipeAt(jct.PipeIndex(1)), {kVolumetricFlowMinimum, kMassFlowMinimum}) &&
               !pipeHoldsCode(model, model.PipeAt(jct.PipeIndex(2)), {kVolumetricFlowMinimum, kMassFlowMinimum});
    });
    if (!checkValves.empty()) {
        mask |= kCheckValveWithoutMinimumFlow;
        startSection(listing, {"The following check valves do not have a constraint on minimum flow set in",
                               "the upstream or downstream pipe. Stravo will permit reverse flow through",
                               "these valves during the optimization search. A constraint should be added",
                               "to the upstream or downstream pipe to avoid allowing this condition to",
                               "exist as a final optimized solution. Choose Pipe Optimization from the",
                               "Optimization menu to define a constraint. Apply the constraint to the pipes",
                               "in the Pipe Specifications window in the Optimization tab."});
        listing.Lines.insert(listing.Lines.end(), checkValves.begin(), checkValves.end());
    }

    // Relief valves of the tested kinds whose first pipe has no maximum on outlet stagnation or
    // static pressure.
    const std::vector<std::string> reliefValves =
        unguarded(model, jctOrder, kReliefValve, [&model](const CJctCommon& jct) { return reliefValveUnguarded(model, jct); });
    if (!reliefValves.empty()) {
        mask |= kReliefValveWithoutPressureLimit;
        startSection(listing, {"The following relief valves do not have a constraint on maximum pressure",
                               "set in the upstream pipe. Stravo will permit excess pressure upstream of",
                               "these valves during the optimization search. A constraint should be added",
                               "to the upstream pipe to avoid allowing this condition to exist as a final",
                               "optimized solution. Choose Pipe Optimization from the Optimization menu",
                               "to define a constraint. Apply the constraint to the pipes in the Pipe",
                               "Specifications window in the Optimization tab."});
        listing.Lines.insert(listing.Lines.end(), reliefValves.begin(), reliefValves.end());
    }

    // Caption and Header are written only when there is something to show. With show false they
    // stay as the caller left them, and the caller works from the mask and the added lines.
    if (show && mask != 0) {
        listing.Caption = "Model Diagnostics";
        listing.Header = "The following problems were found with this model:";
        SOLVMOD::Info::Show(listing);
    }
    // 0 means that no check added a section. Otherwise the bits tell which ones did, independent
    // of whether the listing was shown.
    return mask;
}

}  // namespace Optimization
