// The selected objects' state rather than their geometry: special conditions, locks, initial guesses, a
// junction's closed state, whether a junction may change its type across scenarios, the model's size limits;
// and the colours that follow the model: link colours and the background per scenario.
#include <cmath>

#include "files/CScenario.h"
#include "files/CScenarioManager.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/Preferences.h"
#include "files/Model.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceEditSupport.h"
#include "workspace/WorkspaceModule.h"
#include "platform/Prompt.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"

namespace WORKMOD {

namespace {

// The positions come from the shared selection but are looked up in the model handed in, so
// another model is edited at the same positions. Positions without a junction are skipped. The
// count is read on every pass, so f must not change the selection.
template <typename F>
void forSelectedJcts(const Model& model, F f) {
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i)
        if (CJctCommon* item = model.JunctionAt(WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)])) f(*item);
}

template <typename F>
void forSelectedPipes(const Model& model, F f) {
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedPipes; ++i)
        if (CPipe* item = model.PipeAt(WORKMOD::WorkspaceState().SelectedPipes[static_cast<size_t>(i)])) f(*item);
}

// Uses the junction's number, not its position: junction number 5 at position 1 gives "J5".
std::string closedByText(const CJctCommon& item) { return "J" + std::to_string(item.Number()); }

}  // namespace

// The tool's state before the call decides the direction for the whole selection, so a mixed
// selection ends up uniform. Without a shell the tool counts as unchecked and the conditions are
// set.
void SetSpecialConditions(const Model& model) {
    WorkspaceActions* a = edit::actions();
    WorkspaceEditShell* s = edit::shell();
    const bool wasChecked = s && s->IsToolChecked(kToolSpecialConditions);
    if (a) a->SetToolChecked(kToolSpecialConditions, !wasChecked);
    forSelectedJcts(model, [&](CJctCommon& item) {
        // -1 marks a junction that has no special condition; it is left alone and its label is not
        // updated either.
        if (item.SpecialCondition() == -1) return;
        if (wasChecked) {
            if (item.JctType == 27) return;
            item.SpecialCondition(0);
        } else {
            if (item.JctType == 27) return;
            // These types take condition 2 instead of 1. UpdateJctModelStatus turns 2 into model
            // status 2, while 1 makes the junction closed by itself.
            const bool secondState = item.JctType == 15 || item.JctType == 21 || item.JctType == 26;
            item.SpecialCondition(secondState ? int16_t{2} : int16_t{1});
        }
        item.UpdateJctLabel(model.WorkspacePrefs(), true);
    });
    forSelectedPipes(model, [&](CPipe& item) { item.SpecialCondition(wasChecked ? int16_t{0} : int16_t{1}); });
    if (a) a->UpdateObjectLabels(0, 2);
    edit::markModelChanged(model, false);
    edit::updateModelStatus();
    edit::redraw();
}

// The caption names what the next click would do, so a set condition on a single pipe reads "open
// pipe". Only pipes and junctions are counted here; RefreshSelectedObjects calls this only when no
// annotation is selected.
void SetSpecialConditionsToolState(bool checked) {
    std::string caption = "Specia&l Conditions";
    if (WORKMOD::WorkspaceState().NumSelectedPipes == 1 && WORKMOD::WorkspaceState().NumSelectedJcts == 0)
        caption = checked ? "Specia&l Conditions (open pipe)" : "Specia&l Conditions (close pipe)";
    else if (WORKMOD::WorkspaceState().NumSelectedJcts == 1 && WORKMOD::WorkspaceState().NumSelectedPipes == 0)
        caption = checked ? "Specia&l Conditions (turn on)" : "Specia&l Conditions (turn off)";
    if (WorkspaceActions* a = edit::actions()) {
        a->SetToolChecked(kToolSpecialConditions, checked);
        a->SetToolCaption(kToolSpecialConditions, caption);
    }
}

void RefreshSelectedObjects(const Model& model) {
    WorkspaceActions* a = edit::actions();
    if (a) {
        for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i)
            if (WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)] > 0)
                a->UpdateWorkspaceGraphics(-1, 1, WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)], false, false);
        for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedPipes; ++i)
            a->UpdateWorkspaceGraphics(-1, 2, WORKMOD::WorkspaceState().SelectedPipes[static_cast<size_t>(i)], false, false);
    }
    // True when no annotation is selected; the branches below add the test for exactly one
    // junction or pipe.
    const bool onlyOne = WORKMOD::WorkspaceState().NumSelectedAnnotations == 0;
    if (onlyOne && WORKMOD::WorkspaceState().NumSelectedJcts == 1 && WORKMOD::WorkspaceState().NumSelectedPipes == 0) {
        const CJctCommon* item = model.JunctionAt(WORKMOD::WorkspaceState().SelectedJcts[1]);
        UpdateSelectionToolStates(model, 1, WORKMOD::WorkspaceState().SelectedJcts[1], true);
        // Above 0 means a condition is set; 0, the -1 of a type without one, and a position with
        // no junction all show the tool unchecked.
        SetSpecialConditionsToolState(item && item->SpecialCondition() > 0);
    } else if (onlyOne && WORKMOD::WorkspaceState().NumSelectedPipes == 1 && WORKMOD::WorkspaceState().NumSelectedJcts == 0) {
        const CPipe* item = model.PipeAt(WORKMOD::WorkspaceState().SelectedPipes[1]);
        UpdateSelectionToolStates(model, 2, WORKMOD::WorkspaceState().SelectedPipes[1], true);
        SetSpecialConditionsToolState(item && item->SpecialCondition() > 0);
    } else if (a) {
        // With several objects, none, or an annotation selected, only the caption is reset; the
        // tool's check mark stays as it was.
        a->SetToolCaption(kToolSpecialConditions, "Specia&l Conditions");
    }
    if (a) a->UpdateStatusBarObjectInfo();
}

// Any non-zero state counts as on, so the -1 of IsSelectionLocked can be passed directly. The
// stored value is 1 or 0 and agrees with the tool's check mark; with nothing selected both are
// off.
void SetLockToolState(int16_t state) {
    const bool on = state != 0 && GetNumSelectedObjects() > 0;
    WORKMOD::WorkspaceState().LockToolState = on ? 1 : 0;
    if (WorkspaceActions* a = edit::actions()) a->SetToolChecked(kToolLock, on);
}

// Applies the state last stored by SetLockToolState and does not flip it, so that call has to come
// first.
void ToggleSelectionLock(const Model& model) {
    SetSelectionLocked(model, WORKMOD::WorkspaceState().LockToolState == 1);
    // Kind 0 means there is no operation to undo; both flags are cleared before the menus are
    // updated.
    WORKMOD::WorkspaceState().UndoFlag = 0;
    WORKMOD::WorkspaceState().RedoFlag = 0;
    UpdateEditMenus();
}

void SetSelectionLocked(const Model& model, bool locked) {
    forSelectedJcts(model, [&](CJctCommon& item) { item.Locked = locked; });
    // A pipe held by a lock of another kind keeps it.
    forSelectedPipes(model, [&](CPipe& item) {
        // Other kinds of lock are positive values. kPipeLocked is not positive, so a lock set here
        // passes this test again and can be taken off.
        if (item.Locked <= 0) item.Locked = locked ? CPipe::kPipeLocked : int16_t{0};
    });
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedAnnotations; ++i)
        if (CAnnotation* item = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(WORKMOD::WorkspaceState().SelectedAnnotations[static_cast<size_t>(i)])) item->Locked = locked;
}

// Returns -1 as soon as one selected object is locked, so a partly locked selection counts as
// locked. An empty selection gives 0, and so does a pipe held only by another kind of lock.
int16_t IsSelectionLocked(const Model& model) {
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedPipes; ++i)
        if (const CPipe* item = model.PipeAt(WORKMOD::WorkspaceState().SelectedPipes[static_cast<size_t>(i)]); item && item->Locked == CPipe::kPipeLocked)
            return -1;
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i)
        if (const CJctCommon* item = model.JunctionAt(WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)]); item && item->Locked) return -1;
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedAnnotations; ++i)
        if (const CAnnotation* item = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(WORKMOD::WorkspaceState().SelectedAnnotations[static_cast<size_t>(i)]);
            item && item->Locked)
            return -1;
    return 0;
}

// Works on every pipe and junction of the model, whatever is selected.
void ClearInitialConditions(const Model& model) {
    for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) {
        CPipe& item = model.PipeList().Pipes[static_cast<size_t>(p)];
        item.InitialFlow = 0;
        item.InitialFlowUnits = "None";
    }
    bool valveReset = false;
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) {
        CJctCommon* item = model.JunctionAt(j);
        if (!item) continue;
        item->InitialPressure = 0;
        item->InitialPressureUnits = "None";
        item->InitialTemperature = 0;
        item->InitialTemperatureUnits = "None";
        // State 1 means shut for types 9 and 10, as UpdateJctModelStatus reads it, so 0 opens
        // them; type 21 goes to state 1 instead.
        if (item->JctType == 9 || item->JctType == 10) {
            item->PutJctState(0);
            item->ModelStatus = 0;
            valveReset = true;
        } else if (item->JctType == 21) {
            item->PutJctState(1);
            item->ModelStatus = 0;
            valveReset = true;
        }
        // Done for every junction type: the solver's copy returns to the condition set on the
        // junction, for example from 0 to 1 where the condition is 1.
        item->SpecialConditionSolver = item->SpecialCondition();
    }
    // Clearing guesses alone changes no status, so the model-wide update and redraw run only when
    // a valve state was reset.
    if (valveReset) {
        edit::updateModelStatus();
        edit::redraw();
    }
}

// A positive index refreshes that junction alone; 0 or less refreshes the selected junctions. Each
// one is reconnected to its pipes, checked for completeness, then given its own status and the
// text naming what closes it.
void UpdateJctModelStatus(const Model& model, int16_t index) {
    std::vector<int16_t> targets;
    if (index > 0) targets.push_back(index);
    else
        for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i) targets.push_back(WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)]);
    bool recompute = false;
    // Reconnecting moves no icon and no pipe end, so one pass over the pipes finds every target's candidates.
    const std::vector<std::vector<int16_t>> nearPipes = COMPDATA::PipesNearJctIcons(model.JunctionList(), targets);
    // nearPipes[k] belongs to targets[k], so a target without a junction is skipped in the loop
    // and not removed from the list.
    for (size_t k = 0; k < targets.size(); ++k) {
        const int16_t target = targets[k];
        CJctCommon* item = model.JunctionAt(target);
        if (!item) continue;
        if (item->SetConnectedPipes(true, nearPipes[k])) recompute = true;
        // The raw data sets must be those of the model handed in, since a junction's loss curve
        // may exist only there.
        item->IsJctDefined(model.RawData(), false, true);
        // Emptied before the cases below so that a junction no longer closed keeps no old text.
        item->JctClosedBy.clear();
        // Type 11 names itself as closing yet keeps status 0, and its special condition is not
        // looked at.
        if (item->JctType == 11) {
            item->ModelStatus = 0;
            item->JctClosedBy = closedByText(*item);
            continue;
        }
        switch (item->SpecialCondition()) {
            case 1:
                item->ModelStatus = 1;
                item->JctClosedBy = closedByText(*item);
                recompute = true;
                break;
            // Status 2 is not closed, so no closing text is set and this case asks for no
            // model-wide update.
            case 2: item->ModelStatus = 2; break;
            case 0:
                if ((item->JctType == 9 || item->JctType == 10) && item->GetJctState() == 1) {
                    // A valve shut by its own state is closed by itself; the model-wide status follows.
                    item->ModelStatus = 1;
                    item->JctClosedBy = closedByText(*item);
                } else {
                    item->ModelStatus = 0;
                }
                break;
            // Other conditions, such as 3 or -1, leave ModelStatus as it was; the closing text has
            // already been emptied.
            default: break;
        }
    }
    if (recompute) edit::updateModelStatus();
}

// Returns 1 when the type may change without a question, 2 when the user accepts losing the link
// to the ancestors, and 0 when it is refused or cancelled. The junction is sought by number in the
// scenarios' stored data, because only scenarios holding data for it matter. A missing junction or
// scenario manager gives 1.
int16_t CheckJunctionMorph(const Model& model, int16_t index) {
    CJctCommon* item = model.JunctionAt(index);
    if (!item || !model.Files().ScenarioManager) return 1;
    const int16_t number = item->Number();
    const std::string current = model.Files().ScenarioManager->CurrentPathName();
    const std::string& separator = model.Files().ScenarioManager->ScenarioPathSeparator;

    bool inAncestor = false;
    const CScenario* currentScenario = model.Files().ScenarioManager->Scenario(model.Files().ScenarioManager->GetScenarioIndex(current));
    const std::string parentPath = currentScenario ? currentScenario->Parent : std::string();
    std::string path;
    size_t start = 0;
    // Looks up each ancestor from the top down by lengthening the path one name at a time: a
    // parent path "A/B" tries "A", then "A/B". An empty parent path, as for a scenario with no
    // parent, skips the loop.
    while (!parentPath.empty() && start <= parentPath.size()) {
        const size_t slash = parentPath.find('/', start);
        const std::string name = parentPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        path = path.empty() ? name : path + separator + name;
        const int16_t ancestor = model.Files().ScenarioManager->GetScenarioIndex(path);
        if (ancestor < 1) break;
        if (model.Files().ScenarioManager->Scenario(ancestor)->FindScenarioArrayIndex(1, number, 0) > 0) {
            inAncestor = true;
            break;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }

    bool descendantExists = false;
    bool inDescendant = false;
    for (int16_t i = 1; i <= model.Files().ScenarioManager->NumScenarios() && !inDescendant; ++i) {
        const CScenario* scenario = model.Files().ScenarioManager->Scenario(i);
        // -1 is the answer for a descendant. The loop ends at the first descendant with data for
        // the junction, but one without data still sets descendantExists.
        if (!scenario || model.Files().ScenarioManager->IsScenarioADescendantOf(scenario->FullPath, current) != -1) continue;
        descendantExists = true;
        if (scenario->FindScenarioArrayIndex(1, number, 0) > 0) inDescendant = true;
    }

    if (!inAncestor && !inDescendant) return 1;
    // Data in a descendant always leads here. So does data in an ancestor when any child exists,
    // even a child without data for this junction. Past this point only an ancestor holds data.
    if (descendantExists) {
        platform::MsgBox("This junction cannot be morphed because dependent child scenarios exist.",
                         platform::vbExclamation, Version::Texts().AppTitle);
        return 0;
    }
    const auto answer = platform::MsgBox(
        "This junction has data in an ancestor scenario. If you continue with the morphing this junction will be "
        "permanently disconnected from any ancestor.\n\nDo you want to continue with the morph?",
        platform::vbOKCancel + platform::vbQuestion + platform::vbDefaultButton2, Version::Texts().AppTitle);
    return answer == platform::vbOK ? int16_t{2} : int16_t{0};
}

// Returns -1 when there is room. The count is taken before adding, so with a limit of 9999 a model
// of 9998 may grow and one of 9999 may not.
int16_t CanAddJunction(const Model& model) {
    if (model.JunctionList().NumJcts >= WORKMOD::WorkspaceState().MaxJunctions) {
        platform::Beep();
        platform::MsgBox("Cannot add new junction. Maximum number of junctions allowed is " +
                             std::to_string(WORKMOD::WorkspaceState().MaxJunctions) + ".",
                         platform::vbInformation, Version::Texts().AppTitle);
        return 0;
    }
    return -1;
}

int16_t CanAddPipe(const Model& model) {
    if (model.PipeList().NumPipes >= WORKMOD::WorkspaceState().MaxPipes) {
        platform::Beep();
        platform::MsgBox("Cannot add new pipe. Maximum number of pipes allowed is " + std::to_string(WORKMOD::WorkspaceState().MaxPipes) + ".",
                         platform::vbInformation, Version::Texts().AppTitle);
        return 0;
    }
    return -1;
}

// Gives the colour after `colour`, starting from any negative value. A non-zero step is the number
// of parts the colour range is divided into, not the increment: step 8 adds 16777215 / 8 =
// 2097151, so 68 is followed by 2097219. Past the largest 24-bit colour the result is 0.
int32_t GetNextColor(int32_t colour, int32_t step) {
    if (step != 0) {
        if (colour < 0) return 68;
        const int32_t next = colour + 16777215 / step;
        return next >= 16777216 ? 0 : next;
    }
    // The list must stay in ascending order, since the first entry above the given colour is
    // taken: -1 gives 255, 255 gives 65280, and 16777215 finds none and gives 0.
    for (int32_t candidate : {255, 65280, 65535, 16711680, 16711935, 16776960, 16777215})
        if (candidate > colour) return candidate;
    return 0;
}

int32_t GetWorkspaceBackColor(const Model& model) {
    if (!model.Files().ScenarioManager) return model.WorkspacePrefs().WorkspaceColor;
    const int16_t current = model.Files().ScenarioManager->CurrentNumber();
    if (current < 1 || current > model.Files().ScenarioManager->NumScenarios()) return model.WorkspacePrefs().WorkspaceColor;
    const CScenario* scenario = model.Files().ScenarioManager->Scenario(current);
    // Tested before the generation, so a disconnected scenario has this colour at any depth.
    if (scenario && scenario->DisconnectedFlag()) return model.WorkspacePrefs().WorkspaceOptimizedColor;
    const int16_t generation = model.Files().ScenarioManager->Generation();
    if (generation <= 0) return model.WorkspacePrefs().WorkspaceColor;
    if (generation == 1) return model.WorkspacePrefs().WorkspaceChildColor;
    // Generations from 2 on share one colour.
    return model.WorkspacePrefs().WorkspaceGrandChildColor;
}

void SetLinkDisplayMode(const Model& model, int16_t mode) {
    // Any non-zero mode counts as 1, so asking for 5 while in mode 1 changes nothing. Link colours
    // are worked out only on the switch from 0 to 1.
    const int16_t wanted = mode == 0 ? int16_t{0} : int16_t{1};
    if (wanted == WORKMOD::WorkspaceState().LinkDisplayMode) return;
    WORKMOD::WorkspaceState().LinkDisplayMode = wanted;
    if (wanted == 1) {
        int32_t basisCount = 0;
        for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p)
            if (model.PipeList().Pipes[static_cast<size_t>(p)].LinkData < 0) ++basisCount;
        // The fixed list has seven colours. Up to six basis pipes use it; from seven on, the
        // colour range is divided by their number.
        const int32_t step = basisCount >= 7 ? basisCount : 0;
        const int32_t pipeColour = model.WorkspacePrefs().PipeColor;
        const int32_t background = GetWorkspaceBackColor(model);
        int32_t colour = -1;
        for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) {
            CPipe& item = model.PipeList().Pipes[static_cast<size_t>(p)];
            // Negative LinkData marks a basis pipe, a positive value is the number of the basis
            // pipe followed, and 0 is no link.
            if (item.LinkData >= 0) continue;
            colour = GetNextColor(colour, step);
            if (colour == pipeColour) colour = GetNextColor(colour, step);
            // Stepping off the background can land on the pipe colour, hence the second test. With
            // background 65280 and pipe colour 65535, a step from 255 gives 65280, then 65535,
            // then 16711680.
            if (colour == background) {
                colour = GetNextColor(colour, step);
                if (colour == pipeColour) colour = GetNextColor(colour, step);
            }
            item.WkspLinkPipeColor = colour;
        }
        // A second pass, because a linked pipe may stand before its basis pipe in the list. -1
        // clears an old colour first and remains when the pipe has no link or its basis number is
        // not found.
        for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) {
            CPipe& item = model.PipeList().Pipes[static_cast<size_t>(p)];
            if (item.LinkData >= 0) item.WkspLinkPipeColor = -1;
            if (item.LinkData > 0) {
                const int16_t basis = PipeIndexByNumberIn(model.PipeList(), item.LinkData);
                if (basis > 0) item.WkspLinkPipeColor = model.PipeList().Pipes[static_cast<size_t>(basis)].WkspLinkPipeColor;
            }
        }
    }
    edit::redraw();
}

void EnforceMinAnnotationSize(const Model& model, int16_t annotationNumber) {
    CAnnotation* item = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(annotationNumber);
    if (!item) return;
    // Two quarters make half an icon, the least width and height of the box.
    const float a = 2 * GetQuarterIconSize();
    if (std::fabs(item->TrueX2(model) - item->TrueX1(model)) < a) {
        // The edge with the larger coordinate moves outward. Equal edges take the else branch:
        // with both at 1000, X1 becomes 1000 + a.
        if (item->X2 > item->X1) item->X2 = item->X1 + a;
        else item->X1 = item->X2 + a;
    }
    if (std::fabs(item->TrueY2(model) - item->TrueY1(model)) < a) {
        if (item->Y2 > item->Y1) item->Y2 = item->Y1 + a;
        else item->Y1 = item->Y2 + a;
    }
    // The line is lengthened only when it is short in both directions, so a long horizontal or
    // vertical line stays as it is.
    if (std::fabs(item->TrueLineX2(model) - item->TrueLineX1(model)) < a && std::fabs(item->TrueLineY2(model) - item->TrueLineY1(model)) < a) {
        // The second end moves unless that would reach the workspace's limit; then the first end
        // moves the other way.
        if (item->LineX2 + a < WORKMOD::WorkspaceState().MaxWorkspaceWidth) item->LineX2 += a;
        else item->LineX1 -= a;
        if (item->LineY2 + a < WORKMOD::WorkspaceState().MaxWorkspaceHeight) item->LineY2 += a;
        else item->LineY1 -= a;
    }
}

// Changes the offset of a dragged line end so that the line becomes horizontal or vertical. The
// handle's place plus the offset is where the end would land; the direction in which it is nearer
// the opposite end is made level with it. Other handles, and an annotation that is 0 or not found,
// leave the offsets as they came.
void ConstrainLineHandleDrag(const Model& model, int16_t, float& xOffset, float& yOffset, int16_t handle, float handleLeft,
                             float handleTop, int16_t annotationNumber) {
    const CAnnotation* item = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(annotationNumber);
    if (annotationNumber == 0 || !item) return;
    if (handle == 5) {
        // For ends at 100, 100 and 900, 300 and no offset, 800 across beats 200 down, so yOffset
        // becomes -200. With xOffset -750 only 50 remain across, so xOffset becomes -800. Equal
        // distances change yOffset.
        if (std::fabs(handleLeft + xOffset - item->TrueLineX1(model)) < std::fabs(handleTop + yOffset - item->TrueLineY1(model)))
            xOffset = item->TrueLineX1(model) - item->TrueLineX2(model);
        else
            yOffset = item->TrueLineY1(model) - item->TrueLineY2(model);
    } else if (handle == 4) {
        // The same for the line's first end, measured against the second.
        if (std::fabs(handleLeft + xOffset - item->TrueLineX2(model)) < std::fabs(handleTop + yOffset - item->TrueLineY2(model)))
            xOffset = item->TrueLineX2(model) - item->TrueLineX1(model);
        else
            yOffset = item->TrueLineY2(model) - item->TrueLineY1(model);
    }
}

}  // namespace WORKMOD
