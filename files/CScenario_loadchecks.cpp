// The checks at the end of loading a scenario with its objects: user components against the connected
// databases, and fittings, losses and handbook valves whose catalogue items are not defined.
#include <map>
#include <string>
#include <vector>

#include "files/CScenario.h"
#include "files/Model.h"
#include "files/ScenarioLinks.h"
#include "foundation/AppGlobals.h"
#include "foundation/CommonStrings.h"
#include "foundation/Fields.h"
#include "platform/Link.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/JunctionCustomLossItem.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/CPipe.h"
#include "model/valves/CJctValve.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/PipesState.h"
#include "foundation/FoundationState.h"

namespace {

// Answers of the Yes/No/Cancel window. Only these two are tested for; any other value, such as the
// 7 that ask returns without a window, keeps the model's data.
constexpr int16_t kYes = 6;
constexpr int16_t kCancel = 0;
constexpr int16_t kValveType = 8;
const std::string kAskOptions = "(Yes=remove, No=keep, Cancel=stop loading model/scenario)";

// Shown above the list of pipes in the same window. The closing line with a single blank separates
// this text from the first pipe.
const std::vector<std::string> kPipeLossLines = {
    "These pipes have user-specified, custom fittings and losses which are not defined.",
    " ",
    "This can occur for one of two reasons:",
    "1) An Additional Loss was defined and used in Brisel 3.0 or earlier which has not",
    "   been redefined. These losses are no longer supported in this format and need",
    "   to be reentered using the Fittings & Losses Database.",
    "2) A custom Fitting & Loss Database item is no longer available. This may be because",
    "   the database is no longer connected. Use the Database Manager to reconnect the",
    "   database.",
    " ",
    "Recommendation:",
    "1) If these losses are from a model which was originally Brisel 3.0 or earlier then",
    "   choose 'Yes' to remove the old IDs from the model. Then reenter the loss",
    "   definition in the Fittings & Losses Database and reapply them to the pipes. If",
    "   you click 'No' the IDs will be kept but they will not have any effect on the model",
    "   when it is run and you will get this message each time you open the scenario.",
    "2) If these losses are from a Brisel 4.0 or later Fittings & Losses Database that is",
    "   not connected to the model then choose 'No' to keep the IDs in the model. Then",
    "   reconnect the database using the Database Manager. If you click 'Yes' the IDs will",
    "   be erased and the losses will have to be reapplied to the pipes.",
    "3) If you are not sure then click 'No' to keep the IDs. Then examine the model to",
    "   confirm the situation.",
    " ",
    "Do you want to remove the Fitting & Loss IDs?",
    " ",
};

const std::vector<std::string> kValveLines = {
    "These valve are user-specified handbook valves which are not defined.",
    " ",
    "This can occur for one of two reasons:",
    "1) The valve was defined and used in Brisel 3.0 or earlier which has not been",
    "   redefined. These valves are no longer supported in this format and need to",
    "   be reentered using the Fittings & Losses Database.",
    "2) A custom Fitting & Loss Database item for this valve is no longer available.",
    "   This may be because the database is no longer connected. Use the Database",
    "   Manager to reconnect the database.",
    " ",
    "Recommendation:",
    "1) If handbook valves are from a model which was originally Brisel 3.0 or earlier",
    "   then choose 'Yes' to remove the old IDs from the model. Then reenter the loss",
    "   definition in the Fittings & Losses Database and reapply them to the valves. If",
    "   you click 'No' the IDs will be kept and you will get this message each time you",
    "   open the scenario. If possible, the loss value will be maintained when the model",
    "   is run.",
    "2) If these valves are from a Brisel 4.0 or later Fittings & Losses Database that is",
    "   not connected to the model then choose 'No' to keep the IDs in the model. Then",
    "   reconnect the database using the Database Manager. If you click 'Yes' the IDs will",
    "   be erased and the handbook valves will have to be reapplied for each junction.",
    "3) If you are not sure then click 'No' to keep the IDs. Then examine the model to",
    "   confirm the situation.",
    " ",
    "Note: If the Valve Specification Window is opened when the valve ID is undefined the",
    "      ID will be erased but the loss value will be maintained, if possible.",
    "",
    "Do you want to remove the valve IDs?",
    " ",
};

// Catalogue items 1 to 4 and the extra loss (800) of category 0 are the pipe's own special losses, never
// catalogue entries.
bool isSpecialLoss(int32_t id) { return (id >= 1 && id <= 4) || id == 800; }

// An entry counts as undefined when its catalogue index is 0, except for the pipe's special
// losses. For example, ID 3 in category 0 is left out, while ID 12 in category 0 and ID 3 in
// category 2 are both listed.
bool isListedLoss(const CPipeAddLoss& losses, int32_t entry) {
    if (losses.LossIndex(entry) != 0) return false;
    return losses.LossCategory(entry) != 0 || !isSpecialLoss(losses.LossID(entry));
}

// A junction's valve whose loss comes from a catalogue item; nothing for any other junction.
CJctValve* handbookValve(const CJctCommon& jct) {
    if (jct.JctType != kValveType) return nullptr;
    // The cast gives null when the junction carries no valve object of this class, and the next
    // line turns that into "not a handbook valve".
    auto* valve = dynamic_cast<CJctValve*>(jct.JValve());
    return valve != nullptr && valve->ValveSource == ValveLossSource::Handbook ? valve : nullptr;
}

// An index of 0 means not found. Without a loss manager every ID gives 0, so every handbook valve
// then counts as undefined.
int32_t catalogueIndex(int32_t id) { return PipesState().AddLossMgr ? PipesState().AddLossMgr->GetAddLossIndex(id) : 0; }

int16_t ask(ScenarioLoadCheckWindows* windows, const std::string& caption, const std::string& upper,
            const std::string& lower, const std::vector<std::string>& head, const std::vector<std::string>& listed) {
    // Batch runs and a program without the window keep what the model holds.
    if (FoundationState().BatchMode || windows == nullptr) return 7;
    // The explanation comes first and the affected objects last, one per line, in a copy that
    // leaves the shared text constants unchanged.
    std::vector<std::string> lines = head;
    lines.insert(lines.end(), listed.begin(), listed.end());
    return windows->ShowYesNoCancelWithArray(caption, upper, lower + "\n" + kAskOptions, lines);
}

}  // namespace

// Compares each junction that names a custom component with that component and marks the result in
// its status flag: 2 when the component is not found, 1 when the data differ, 0 when no component
// is named. Flagged junctions go to the verification window together. Returns -1 if the user
// cancels there and otherwise 0, also in batch mode, where no flag is touched.
int16_t CScenario::CheckCustomJunctions(const Model& model) {
    JunctionsModelModuleState& junctions = model.JunctionList();
    if (FoundationState().BatchMode) return 0;
    std::map<std::string, std::string> componentData;  // by the component's name as written
    // Positions of components whose data this call has loaded; each of them is unloaded at the
    // end.
    std::vector<int16_t> loaded;
    std::vector<int16_t> counted;
    for (int16_t i = 1; i <= junctions.NumJcts && static_cast<size_t>(i) < junctions.Junctions.size(); ++i) {
        CJctCommon* jct = junctions.Junctions[static_cast<size_t>(i)].get();
        if (jct == nullptr) continue;
        if (!CommonStrings::IsStringDefined(jct->CustomName)) {
            jct->CustomJctStatusFlag = 0;
            continue;
        }
        const int16_t found = CUSTOM::FindCustomJunctionByName(jct->CustomName);
        // Position 0 and positions past the end both count as not found, so the lookup result is
        // never used as an index unchecked.
        CCustomJct* component =
            found > 0 && static_cast<size_t>(found) < JunctionsProgramState().CustomJcts.size() ? JunctionsProgramState().CustomJcts[static_cast<size_t>(found)].get() : nullptr;
        if (component == nullptr) {
            // A handbook valve takes its loss from a catalogue item, which
            // CheckUndefinedFittingsAndLosses looks up by ID. A missing component is therefore not
            // reported for it here.
            if (handbookValve(*jct) != nullptr) {
                jct->CustomJctStatusFlag = 0;
            } else {
                jct->CustomJctStatusFlag = 2;
                counted.push_back(i);
            }
            continue;
        }
        // The component's text is built once per name and reused: ten junctions with the same
        // component name load it a single time.
        auto known = componentData.find(jct->CustomName);
        if (known == componentData.end()) {
            int16_t error = 0;
            component->SetUpCustomData(error, {});
            // Recorded even when loading reported an error, so that a partly loaded component is
            // unloaded too.
            loaded.push_back(found);
            // A component that cannot be loaded leaves no data: the junction then differs from it.
            known = componentData.emplace(jct->CustomName, error == 0 ? component->BuildJctTypeOnlyData() : std::string())
                        .first;
        }
        CJctType* type = jct->SpecificJunctionType();
        std::string remaining;
        if (type != nullptr) {
            // The junction's data takes the scenario side of a difference and the component's data
            // the parent side. Pipe count, application number and data version are the junction's
            // own on both sides, so these cannot produce a difference by themselves.
            const std::string own = type->BuildJctTypeData(true);
            int32_t ownPosition = 2, componentPosition = 2;
            int16_t source = 0;
            const std::string noScenario;
            const std::string difference = type->BuildJctTypeScenarioData(
                {.ActionType = 3, .IPos = ownPosition, .ScenarioString = own, .NumScenarioPipes = jct->NumberOfPipes(),
                 .ParentPos = componentPosition, .ParentString = known->second,
                 .NumParentPipes = jct->NumberOfPipes(), .SepType = 0, .JctTypeDataSource = source,
                 .ScenarioName = noScenario, .ScenarioAppNum = jct->JctDataAppNum,
                 .ScenarioDataVer = type->JctTypeVerNum, .ParentAppNum = jct->JctDataAppNum,
                 .ParentDataVer = type->JctTypeVerNum});
            // Differences the junction type does not regard as part of the custom component are
            // dropped before the result is judged.
            remaining = type->RemoveNonCustomData(difference);
        }
        // Equal fields leave just their separators, so a text of nothing but commas means that the
        // junction still matches its component.
        if (!remaining.empty() && !CommonStrings::IsRestOnlyCommas(remaining, 1)) {
            jct->CustomJctStatusFlag = 1;
            counted.push_back(i);
        }
    }
    bool cancelled = false;
    // One window handles all flagged junctions. Without a linked window the flags are still set,
    // but nothing is asked and the load goes on.
    if (!counted.empty())
        if (ScenarioLoadCheckWindows* windows = Link<ScenarioLoadCheckWindows>::get())
            cancelled = windows->VerifyCustomJunctions(model, counted);
    // Unloading waits until the window has closed, and it also happens after a cancel, since the
    // return value is formed only afterwards.
    for (int16_t index : loaded) JunctionsProgramState().CustomJcts[static_cast<size_t>(index)]->UnloadCustomData();
    return cancelled ? -1 : 0;
}

// Two separate questions, first about pipe losses and then about handbook valves, each asked only
// if something undefined was found. Cancel at either one returns -1 at once, so a cancel at the
// first means that the valves are not examined. Otherwise the result is 0, whether the IDs were
// removed or kept.
int16_t CScenario::CheckUndefinedFittingsAndLosses(const Model& model) {
    PipeListModuleState& pipes = model.PipeList();
    JunctionsModelModuleState& junctions = model.JunctionList();
    ScenarioLoadCheckWindows* windows = Link<ScenarioLoadCheckWindows>::get();
    std::vector<std::string> listed;
    for (int16_t k = 1; k <= pipes.NumPipes && static_cast<size_t>(k) < pipes.Pipes.size(); ++k) {
        const CPipe& pipe = pipes.Pipes[static_cast<size_t>(k)];
        const CPipeAddLoss& losses = pipe.AddLossObj();
        for (int32_t j = 1; j <= losses.NumAddLosses(); ++j) {
            if (!isListedLoss(losses, j)) continue;
            // One line per loss entry, not per pipe: a pipe with two undefined losses appears
            // twice.
            listed.push_back("Pipe " + pipe.NumberAndName(true, 1, true) + " - Loss Type= " +
                             CAddLossMgr::GetAddLossCatText(losses.LossCategory(j), 0) +
                             ", ID=" + std::to_string(losses.LossID(j)) + ", Quantity=" + std::to_string(losses.Quantity(j)));
        }
    }
    if (!listed.empty()) {
        const int16_t answer = ask(windows, "Undefined Custom Fittings & Losses",
                                   "The following pipes have undefinded custom fittings and losses:",
                                   "Do you want to remove the Fitting && Loss IDs?", kPipeLossLines, listed);
        if (answer == kCancel) return -1;
        if (answer == kYes) {
            // The first pass only collected text, so the pipes are gone through again; nothing in
            // the model changes before the user has said yes.
            for (int16_t k = 1; k <= pipes.NumPipes && static_cast<size_t>(k) < pipes.Pipes.size(); ++k) {
                CPipe& pipe = pipes.Pipes[static_cast<size_t>(k)];
                // The removal works on a copy of the loss list. The pipe gets the result back as a
                // loss string, and only if an entry was really removed.
                CPipeAddLoss kept = pipe.AddLossObj();
                bool removed = false;
                // Entries of category 0 are the pipe's own losses: listed, but never removed.
                for (int32_t j = 1; j <= kept.NumAddLosses();) {
                    if (kept.LossIndex(j) == 0 && kept.LossCategory(j) != 0) {
                        // The position stays the same after a removal, because the following entry
                        // moves into the gap and must be tested as well. With two undefined
                        // entries, advancing here would skip the second.
                        kept.RemoveLoss(j);
                        removed = true;
                    } else {
                        ++j;
                    }
                }
                if (removed) pipe.SetPipeLossString(kept.BuildLossString());
            }
        }
    }

    std::vector<std::string> valves;
    // Runs parallel to the lines shown, so a yes needs no second search. The pointers are borrowed
    // from the junctions, which stay in place while the question is open.
    std::vector<CJctValve*> undefined;
    for (int16_t i = 1; i <= junctions.NumJcts && static_cast<size_t>(i) < junctions.Junctions.size(); ++i) {
        const CJctCommon* jct = junctions.Junctions[static_cast<size_t>(i)].get();
        CJctValve* valve = jct ? handbookValve(*jct) : nullptr;
        if (valve == nullptr || catalogueIndex(valve->AddLossID) != 0) continue;
        valves.push_back("Junction " + jct->NumberAndName(true, 1, true) + " - ID=" + std::to_string(valve->AddLossID));
        undefined.push_back(valve);
    }
    if (!valves.empty()) {
        const int16_t answer = ask(windows, "Undefined Handbook Valves", "The following valves have undefinded handbook IDs.",
                                   "Do you want to remove the valve IDs?", kValveLines, valves);
        if (answer == kCancel) return -1;
        if (answer == kYes)
            for (CJctValve* valve : undefined) {
                // From here on handbookValve returns nothing for this valve, so its ID is no
                // longer looked up when the checks run again.
                valve->ValveSource = ValveLossSource::UserSpecified;
                valve->LossType = ValveLossModel::ConstantK;
            }
    }
    return 0;
}
