// Starting values, empty constraint sets and unguarded check valves before a run.
#include "design/optimizer/StartingValueChecks.h"

#include <initializer_list>
#include <string>

#include "design/optimizer/CConstraintManager.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"

namespace Optimization {

namespace {

constexpr int16_t kCheckValve = 10;
// Constraint codes of the pipe table that keep flow from reversing.
constexpr int16_t kVolumetricFlowMinimum = 8;
constexpr int16_t kMassFlowMinimum = 10;

const CPipe* pipeAt(int16_t index) {
    if (index < 1 || index > NumPipes || static_cast<size_t>(index) >= Pipes.size()) return nullptr;
    return &Pipes[static_cast<size_t>(index)];
}

void startSection(SOLVMOD::InfoListing& listing, std::initializer_list<const char*> message) {
    if (!listing.Lines.empty()) listing.Lines.insert(listing.Lines.end(), 3, "");
    listing.Lines.insert(listing.Lines.end(), message.begin(), message.end());
    listing.Lines.emplace_back(" ");
}

// The governing pipe of a linked pipe when the link is sound (the faulty ones are the link check's business).
const CPipe* soundLinkBasis(const CPipe& pipe) {
    const CPipe* basis = pipeAt(pipe.GetUltimateLinkPipeIndex(false));
    if (basis == nullptr || (pipe.OptimizeFlag == 5 && basis->LinkData != -1) || basis->OptimizeFlag != 5)
        return nullptr;
    return basis;
}

std::string triple(const CPipe& pipe) { return pipe.Material + ", " + pipe.Size + ", " + pipe.MaterialType; }

bool guardsAgainstReverseFlow(const CPipe* pipe) {
    if (pipe == nullptr) return false;
    for (int16_t c = 1; c <= pipe->NumConstraints(); ++c) {
        const CConstraintSet* set = PipeConstraintMgr.ConstraintSet(PipeConstraintMgr.GetConstraintSetIndex(pipe->ConstraintName(c)));
        if (set == nullptr) continue;
        for (int16_t p = 1; p <= set->NumConstraintParams(); ++p) {
            const int16_t code = PipeConstraintMgr.ConstraintType(set->ConstraintIndex(p));
            if (code == kVolumetricFlowMinimum || code == kMassFlowMinimum) return true;
        }
    }
    return false;
}

}  // namespace

int16_t CheckLinkedPipeStart(const std::vector<int16_t>& pipeOrder, const std::vector<int16_t>& jctOrder, bool show,
                             SOLVMOD::InfoListing& listing) {
    int16_t mask = 0;

    std::vector<std::string> differing;
    for (int16_t index : pipeOrder) {
        const CPipe* pipe = pipeAt(index);
        if (pipe == nullptr || (pipe->OptimizeFlag != 1 && pipe->OptimizeFlag != 5) || pipe->LinkData <= 0) continue;
        const CPipe* basis = soundLinkBasis(*pipe);
        if (basis == nullptr || (pipe->Material == basis->Material && pipe->Size == basis->Size &&
                                 pipe->MaterialType == basis->MaterialType))
            continue;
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

    std::vector<std::string> empty;
    const std::pair<const CConstraintManager*, const char*> managers[] = {
        {&PipeConstraintMgr, "Pipe Constraint Set: "},
        {&CompressorConstraintMgr, "Compressor Constraint Set: "},
        {&ControlValveConstraintMgr, "Control Valve Constraint Set: "},
        {&JctConstraintMgr, "General Junction Constraint Set: "}};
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

    std::vector<std::string> checkValves;
    for (int16_t index : jctOrder) {
        const CJctCommon* jct = JunctionAt(index);
        if (jct == nullptr || jct->JctType != kCheckValve || jct->SpecialCondition() != 0) continue;
        if (guardsAgainstReverseFlow(pipeAt(jct->PipeIndex(1))) || guardsAgainstReverseFlow(pipeAt(jct->PipeIndex(2))))
            continue;
        checkValves.push_back(jct->NumberAndName(true, 3, false));
    }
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

    if (show && mask != 0) {
        listing.Caption = "Model Diagnostics";
        listing.Header = "The following problems were found with this model:";
        SOLVMOD::Info::Show(listing);
    }
    return mask;
}

}  // namespace Optimization
