// Duplication of the selection inside the model: each copy gets a new number and is placed one icon plus twelve
// pixels right of and below its source; the group of copies moves further when its icons would cover other
// junctions. The copies become the selection and one undo removes them.
#include "ui/workspace/WorkspaceAtWork.h"

#include "files/Model.h"
#include "foundation/ModelDocument.h"
#include "ui/workspace/WorkspaceAtWorkSupport.h"
#include "ui/workspace/WorkspaceForm.h"
#include "ui/workspace/WorkspaceLabels.h"
#include "ui/workspace/WorkspaceWindowShell.h"

#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "foundation/CRawDataManager.h"
#include "foundation/Version.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CPipe.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceModule.h"
#include "platform/Prompt.h"
#include "platform/ui/Screen.h"
#include "workspace/WorkspaceState.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Used for the annotation offset; junctions and pipes take their pixel size from the screen.
constexpr float kWorkspaceDuplicatePixel = WORKMOD::kTwipsPerPixel;

// The copies belong to the scenario that is current now, whatever scenario their source came from.
// Without a scenario manager the path is empty.
std::string workspaceDuplicateCurrentScenario(const Model& model) {
    return model.Files().ScenarioManager ? model.Files().ScenarioManager->CurrentPathName() : std::string{};
}

// Used for the limit checks, which run before the hourglass is shown, so there is no pointer to
// reset.
void refuseDuplication(const std::string& text) {
    platform::Beep();
    platform::MsgBox(text, platform::vbInformation, Version::Texts().AppTitle);
}

// Writes "NumberOfPipes=2" without the blank that countLine puts before the number. The reader,
// countAfterHeading, trims blanks and accepts both forms.
std::string plainCountLine(const std::string& heading, int32_t count) {
    return heading + "=" + std::to_string(count) + "\r\n";
}

// Whether two icon squares overlap: the smaller's eight points against the larger's inside, or the same square.
bool squaresOverlap(float al, float at, float as, float bl, float bt, float bs) {
    // Equal squares need their own test: the eight points of one lie exactly on the border of the
    // other, and the strict comparison below would find none inside.
    if (al == bl && at == bt && as == bs) return true;
    // The points must come from the smaller square, since a small square lying wholly inside a
    // large one contains none of the large one's points.
    const bool bLarger = bs >= as;
    const float pl = bLarger ? al : bl, pt = bLarger ? at : bt, ps = bLarger ? as : bs;
    const float ql = bLarger ? bl : al, qt = bLarger ? bt : at, qs = bLarger ? bs : as;
    const float xs[3] = {pl, pl + ps / 2, pl + ps}, ys[3] = {pt, pt + ps / 2, pt + ps};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) {
            // The centre is left out; the corners and edge middles suffice. The middles are needed
            // for squares in line: with size 400, equal tops and lefts 0 and 100, the corners lie
            // on the border lines, but the point (400, 200) is inside.
            if (i == 1 && k == 1) continue;
            // The comparison is strict, so squares that only touch do not overlap.
            if (xs[i] > ql && xs[i] < ql + qs && ys[k] > qt && ys[k] < qt + qs) return true;
        }
    return false;
}

// Whether the selected junctions shifted by (sx, sy) overlap any other junction.
bool groupOverlaps(const Model& model, float sx, float sy, bool onlyUnselected) {
    // The selection list is counted from 1. Only the selected junction is shifted; the other one
    // is tested where it stands now, so nothing is moved in order to try a shift.
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i) {
        const int16_t a = WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)];
        CJctCommon* ja = model.JunctionAt(a);
        if (!ja) continue;
        const float as = ja->JctIconSize();
        for (int16_t b = model.JunctionList().NumJcts; b >= 1; --b) {
            if (b == a) continue;
            CJctCommon* jb = model.JunctionAt(b);
            // With onlyUnselected the other members of the group are passed over. They would move
            // by the same amount, so the distance between them cannot change.
            if (!jb || (onlyUnselected && jb->Selected)) continue;
            if (squaresOverlap(ja->ImageLeft() + sx, ja->ImageTop() + sy, as, jb->ImageLeft(), jb->ImageTop(), jb->JctIconSize()))
                return true;
        }
    }
    return false;
}

}  // namespace

// Moves the selected group clear of other junctions by the shortest of three shifts: right, down
// or diagonal. Each is found by stepping until groupOverlaps reports no contact. The group moves
// as a whole, pipes and annotations included, so its shape is kept. The result in moved stays
// false when nothing is selected, nothing overlaps, or no shift fits the workspace. The selection
// lists must be up to date before the call.
void WorkspaceAtWork::PlaceDuplicates(bool onlyUnselected, bool& moved) {
    moved = false;
    if (WORKMOD::WorkspaceState().NumSelectedJcts == 0) return;
    const float size = WORKMOD::GetJctIconSize(WORKMOD::kWorkspaceWindow, false);
    // One step is the larger of the icon size and the grid spacing.
    const float g = std::max(size, static_cast<float>(WORKMOD::GetGridSpacing(model_)));
    if (!groupOverlaps(model_, 0, 0, onlyUnselected)) return;
    // Each search ends: a shift past the workspace is disqualified below anyway.
    const float limit = 2 * std::max(WORKMOD::WorkspaceState().MaxWorkspaceWidth, WORKMOD::WorkspaceState().MaxWorkspaceHeight);
    // The searches start one full step away, because a shift of zero has just been found to
    // overlap.
    float r = g, d = g, t = g;
    while (r < limit && groupOverlaps(model_, r, 0, onlyUnselected)) r += g;
    while (d < limit && groupOverlaps(model_, 0, d, onlyUnselected)) d += g;
    while (t < limit && groupOverlaps(model_, t, t, onlyUnselected)) t += g;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    WORKMOD::GetObjectsExtents(model_, WORKMOD::WorkspaceState().SelectedPipes, WORKMOD::WorkspaceState().NumSelectedPipes, WORKMOD::WorkspaceState().SelectedJcts,
                               WORKMOD::WorkspaceState().NumSelectedJcts, WORKMOD::WorkspaceState().SelectedAnnotations, WORKMOD::WorkspaceState().NumSelectedAnnotations, 13,
                               minX, maxX, minY, maxY, 0, true);
    const float W = WORKMOD::WorkspaceState().MaxWorkspaceWidth, H = WORKMOD::WorkspaceState().MaxWorkspaceHeight;
    // A shift that leaves the workspace is set to twice its size. It then loses the comparison
    // with a shift that fits, and also fails the edge test in its own branch.
    if (maxX + r > W) r = 2 * W;
    if (maxY + d > H) d = 2 * H;
    // The diagonal is compared by its true length, not by its step along one axis: t = 300 counts
    // as about 424.
    float diagonal = t * std::sqrt(2.0f);
    if (maxX + t > W || maxY + t > H) diagonal = 2 * std::max(W, H);
    float sx = 0, sy = 0;
    // With r 300, d 600 and t 300, the group goes right, as 300 is below both 424 and 600. With r
    // 600, d 900 and t 300, the diagonal of 424 wins and both axes shift by 300. When r and d are
    // equal neither straight branch applies, and the diagonal is taken if it fits.
    if (diagonal > r && r < d && maxX + r < W) sx = r;
    else if (d < r && diagonal > d && maxY + d < H) sy = d;
    else if (maxX + t < W && maxY + t < H) sx = sy = t;
    else return;
    // From here on only model coordinates change. The junction pictures are moved by the caller,
    // which sees from moved that this is needed.
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i)
        if (CJctCommon* jct = model_.JunctionAt(WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)])) {
            jct->ImageLeft(jct->ImageLeft() + sx);
            jct->ImageTop(jct->ImageTop() + sy);
        }
    // Each vertex moves with the group, so the pipes keep their course between the shifted
    // junctions.
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedPipes; ++i)
        if (CPipe* pipe = model_.PipeAt(WORKMOD::WorkspaceState().SelectedPipes[static_cast<size_t>(i)]))
            for (int16_t v = 1; v <= pipe->NumVerticies(); ++v) {
                pipe->Xwksp(v, pipe->Xwksp(v) + sx);
                pipe->Ywksp(v, pipe->Ywksp(v) + sy);
            }
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedAnnotations; ++i)
        if (CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(WORKMOD::WorkspaceState().SelectedAnnotations[static_cast<size_t>(i)])) {
            a->X1 += sx, a->X2 += sx, a->Y1 += sy, a->Y2 += sy;
            a->LineX1 += sx, a->LineX2 += sx, a->LineY1 += sy, a->LineY2 += sy;
        }
    moved = true;
}

// Checks the limits first, while nothing has been changed, then appends copies of the selected
// junctions, pipes and annotations and hands the selection over to them. Next it places the group,
// redirects the pipe ends and records the undo data. An increment of 0 asks for the next free
// number; otherwise source number plus increment is passed on, so source 12 with increment 100
// asks for 112. With options, each junction and pipe copy also remembers its source's number. A
// refusal or failure gives status -1.
void WorkspaceAtWork::DuplicateSelection(bool withOptions, int16_t increment, int16_t& status) {
    using namespace WORKMOD;
    status = 0;
    // The counts are fixed here because the selection is rebuilt further down.
    const int16_t selectedJcts = WORKMOD::WorkspaceState().NumSelectedJcts, selectedPipes = WORKMOD::WorkspaceState().NumSelectedPipes, selectedAnnotations = WORKMOD::WorkspaceState().NumSelectedAnnotations;
    if (selectedJcts + model_.JunctionList().NumJcts > WORKMOD::WorkspaceState().MaxJunctions) {
        refuseDuplication("This duplication cannot be performed because it will result in more than the maximum allowed junctions on the Workspace (Max = " +
                          std::to_string(WORKMOD::WorkspaceState().MaxJunctions) + ").");
        status = -1;
        return;
    }
    if (selectedPipes + model_.PipeList().NumPipes > WORKMOD::WorkspaceState().MaxPipes) {
        refuseDuplication("This duplication cannot be performed because it will result in more than the maximum allowed pipes on the Workspace (Max = " +
                          std::to_string(WORKMOD::WorkspaceState().MaxPipes) + ").");
        status = -1;
        return;
    }
    // Counting the icons is needed only if all junctions together would pass the limit. If even
    // that total fits, the loop is skipped.
    if (selectedJcts + model_.JunctionList().NumJcts > WORKMOD::WindowState().MaxJctIcons) {
        // Each copy is counted as an icon in advance, whatever way it is shown; existing junctions
        // count only when ShowOnWorkspace is 5.
        int32_t icons = selectedJcts;
        for (int16_t j = 1; j <= model_.JunctionList().NumJcts; ++j)
            if (model_.JunctionAt(j)->ShowOnWorkspace == 5) ++icons;
        if (icons > WORKMOD::WindowState().MaxJctIcons) {
            refuseDuplication("This duplication cannot be performed because it will result in more than the maximum allowed junction icons on the Workspace.\r\nChange some of the junctions to not be icons and then retry the operation.");
            status = -1;
            return;
        }
    }
    platform::ui::screen().setMousePointer(platform::ui::vbHourglass);
    // New objects are appended behind these counts, which later delimit the pipe end loop, the
    // reconnection and the undo record.
    const int16_t oldJcts = model_.JunctionList().NumJcts, oldPipes = model_.PipeList().NumPipes, oldAnnotations = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.NumAnnotations();
    try {
        if (WorkspaceEditShell* s = WorkspaceEditShellLink::get()) s->ClearResultsAfterChange(model_);
        const float S = GetJctIconSize(kWorkspaceWindow, false);
        const std::string scenario = workspaceDuplicateCurrentScenario(model_);
        const bool statusShown = shell() && shell()->IsToolChecked(kToolShowObjectStatus);
        std::string undo = plainCountLine("NumberOfJunctions", selectedJcts);
        // The source positions are kept in lists of their own, filler element included. They stay
        // valid during the loops because copies are added only at the end.
        const std::vector<int16_t> jctSources(WORKMOD::WorkspaceState().SelectedJcts.begin(), WORKMOD::WorkspaceState().SelectedJcts.end());
        const std::vector<int16_t> pipeSources(WORKMOD::WorkspaceState().SelectedPipes.begin(), WORKMOD::WorkspaceState().SelectedPipes.end());
        const std::vector<int16_t> annotationSources(WORKMOD::WorkspaceState().SelectedAnnotations.begin(), WORKMOD::WorkspaceState().SelectedAnnotations.end());
        std::vector<int16_t> sourceJctNumbers(1), sourcePipeNumbers(1);
        for (int16_t i = 1; i <= selectedJcts; ++i) {
            CJctCommon* source = model_.JunctionAt(jctSources[static_cast<size_t>(i)]);
            if (!source) throw std::runtime_error("A selected junction no longer exists.");
            const auto n = static_cast<int16_t>(model_.JunctionList().NumJcts + 1);
            const int16_t number = GetNextFreeJctNumber(model_, increment != 0 ? static_cast<int16_t>(source->Number() + increment) : int16_t{-1});
            int16_t jctType = source->JctType, readStatus = 0;
            // The empty data line makes a blank junction of the source's type, which CopyMeFrom
            // then fills. The count is raised only after this has worked.
            if (COMPDATA::AddJunctionFromDataLine(model_.JunctionList(), model_.PipeGroups(), "", n, jctType, false, readStatus) != 0)
                throw std::runtime_error("The junction could not be made.");
            model_.JunctionList().NumJcts = n;
            CJctCommon& copy = *model_.JunctionList().Junctions[static_cast<size_t>(n)];
            copy.CopyMeFrom(*source, 3, model_.RawData());
            // Position, lock and scenario are set after CopyMeFrom, so that the copy's own values
            // hold whatever was copied.
            copy.JctIndex(n);
            copy.Locked = false;
            copy.ScenarioName = scenario;
            sourceJctNumbers.push_back(source->Number());
            copy.UpdateTagOnly(number);
            COMPDATA::UpdateJunctionRawDataReferences(model_.JunctionList(), model_.RawData(), n);
            const float half = copy.JctIconSize() / 2;
            // One icon plus twelve pixels: with an icon of 480 and 15 twips per pixel the step is
            // 660, and a source at 1000 gives 1660 before snapping.
            const float stepX = S + 12 * static_cast<float>(platform::ui::screen().twipsPerPixelX());
            const float stepY = S + 12 * static_cast<float>(platform::ui::screen().twipsPerPixelY());
            float left = source->ImageLeft() + stepX, top = source->ImageTop() + stepY;
            // Near the edge the copy is pulled back until its icon just fits. With a width of
            // 12000, a source at 11000 and the same step, 11000 + 660 + 480 passes the edge, so
            // left becomes 11520.
            if (source->ImageLeft() + stepX + S > WORKMOD::WorkspaceState().MaxWorkspaceWidth) left = WORKMOD::WorkspaceState().MaxWorkspaceWidth - S;
            if (source->ImageTop() + stepY + S > WORKMOD::WorkspaceState().MaxWorkspaceHeight) top = WORKMOD::WorkspaceState().MaxWorkspaceHeight - S;
            copy.ImageLeft(SnapToGridX(model_, left, half));
            copy.ImageTop(SnapToGridY(model_, top, half));
            // The indexes are cleared so that the copy does not share its source's picture and
            // label; the calls below give it its own.
            copy.ImageIndex = 0;
            copy.WSLabelIndex = 0;
            form_.AssignJctIconImage(n, false, 0);
            copy.UpdateJctLabel(model_.WorkspacePrefs(), true);
            WORKMOD::UpdateObjectLabelControl(model_, form_.LBL_Objects, n, statusShown, this);
            copy.Selected = true;
            source->Selected = false;
            copy.SourceJctNumber = withOptions ? source->Number() : int16_t{0};
            // The undo record is written last, when number, position and label of the copy are
            // settled.
            undo += copy.BuildData(false) + "\r\n";
        }
        undo += plainCountLine("NumberOfPipes", selectedPipes);
        for (int16_t i = 1; i <= selectedPipes; ++i) {
            const int16_t sourceIndex = pipeSources[static_cast<size_t>(i)];
            if (!model_.PipeAt(sourceIndex)) throw std::runtime_error("A selected pipe no longer exists.");
            const auto n = static_cast<int16_t>(model_.PipeList().NumPipes + 1);
            const int16_t number =
                GetNextFreePipeNumber(model_, increment != 0 ? static_cast<int16_t>(model_.PipeList().Pipes[static_cast<size_t>(sourceIndex)].Number() + increment) : int16_t{-1});
            model_.PipeList().Pipes.emplace_back();
            model_.PipeList().NumPipes = n;
            CPipe& copy = model_.PipeList().Pipes.back();
            // The source is looked up again after the list has grown, since a reference taken
            // earlier could be left dangling.
            CPipe& source = model_.PipeList().Pipes[static_cast<size_t>(sourceIndex)];
            copy.PipeIndex = n;
            copy.ScenarioName = scenario;
            copy.CopyMeFrom(source, 3);
            // Set a second time because CopyMeFrom has run in between; the index must be the
            // copy's own position.
            copy.PipeIndex = n;
            copy.Locked = false;
            copy.WSLabelIndex = 0;
            sourcePipeNumbers.push_back(source.Number());
            copy.UpdateTagOnly(number);
            const float stepX = 12 * static_cast<float>(platform::ui::screen().twipsPerPixelX()) + S;
            const float stepY = 12 * static_cast<float>(platform::ui::screen().twipsPerPixelY()) + S;
            for (int16_t v = 1; v <= copy.NumVerticies(); ++v) {
                // Only the far edges need a limit, as the step always goes right and down.
                const float x = std::min(source.Xwksp(v) + stepX, WORKMOD::WorkspaceState().MaxWorkspaceWidth);
                const float y = std::min(source.Ywksp(v) + stepY, WORKMOD::WorkspaceState().MaxWorkspaceHeight);
                copy.Xwksp(v, SnapToGridX(model_, x, 0));
                copy.Ywksp(v, SnapToGridY(model_, y, 0));
            }
            bool separated = false;
            SnapPipeVerticesToGrid(model_, separated, n, 0, true);
            // Must follow the limit and the snapping, both of which can put neighbouring vertices
            // on the same point.
            RemoveDuplicateVertices(model_, n, true);
            copy.UpdateLabel(model_.WorkspacePrefs(), true);
            WORKMOD::UpdateObjectLabelControl(model_, form_.LBL_Objects, static_cast<int16_t>(-n), statusShown, this);
            copy.Selected = true;
            source.Selected = false;
            copy.SourcePipeNumber = withOptions ? source.Number() : int16_t{0};
            undo += copy.BuildData() + "\r\n";
        }
        undo += plainCountLine("NumberOfAnnotations", selectedAnnotations);
        for (int16_t i = 1; i <= selectedAnnotations; ++i) {
            CAnnotation* source = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(annotationSources[static_cast<size_t>(i)]);
            if (!source) throw std::runtime_error("A selected annotation no longer exists.");
            CAnnotation& copy = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.CreateNew(model_);
            copy.CopyMeFrom(*source);
            // Annotations move by twelve pixels alone, without the icon size added for junctions
            // and pipes.
            copy.X1 += 12 * kWorkspaceDuplicatePixel, copy.X2 += 12 * kWorkspaceDuplicatePixel, copy.Y1 += 12 * kWorkspaceDuplicatePixel, copy.Y2 += 12 * kWorkspaceDuplicatePixel;
            // Both X values move back by the excess, so the annotation keeps its width. The
            // vertical case works the same way.
            if (copy.TrueX2(model_) > WORKMOD::WorkspaceState().MaxWorkspaceWidth) {
                const float excess = copy.TrueX2(model_) - WORKMOD::WorkspaceState().MaxWorkspaceWidth;
                copy.X1 -= excess, copy.X2 -= excess;
            }
            if (copy.TrueY2(model_) > WORKMOD::WorkspaceState().MaxWorkspaceHeight) {
                const float excess = copy.TrueY2(model_) - WORKMOD::WorkspaceState().MaxWorkspaceHeight;
                copy.Y1 -= excess, copy.Y2 -= excess;
            }
            copy.Selected = true;
            WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.CreateVSDrawObj(model_, kWorkspaceWindow, WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.NumAnnotations());
            source->Selected = false;
            undo += copy.BuildData() + "\r\n";
        }
        // PlaceDuplicates works on the selection lists, which still name the sources until they
        // are rebuilt from the flags.
        BuildSelectionLists(model_);
        bool moved = false;
        // Passing true tests the copies against unselected junctions only, which now include their
        // sources.
        PlaceDuplicates(true, moved);
        if (moved) {
            CenterViewOnObjects(model_, 1);
            ScrollBarsChanged();
            // The text gathered so far holds the positions before the move, so it is written anew
            // from the selection.
            undo = plainCountLine("NumberOfJunctions", WORKMOD::WorkspaceState().NumSelectedJcts);
            for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i)
                undo += model_.JunctionAt(WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)])->BuildData(false) + "\r\n";
            undo += plainCountLine("NumberOfPipes", WORKMOD::WorkspaceState().NumSelectedPipes);
            for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedPipes; ++i) undo += model_.PipeList().Pipes[static_cast<size_t>(WORKMOD::WorkspaceState().SelectedPipes[static_cast<size_t>(i)])].BuildData() + "\r\n";
            undo += plainCountLine("NumberOfAnnotations", WORKMOD::WorkspaceState().NumSelectedAnnotations);
            for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedAnnotations; ++i)
                undo += WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(WORKMOD::WorkspaceState().SelectedAnnotations[static_cast<size_t>(i)])->BuildData() + "\r\n";
            // PlaceDuplicates changed the coordinates alone; the pictures catch up here.
            for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i) MoveJctPicture(WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)]);
        }
        WORKMOD::WorkspaceState().UndoString = undo;
        // The copies' pipe ends name the source junctions: they follow the copies.
        for (int16_t p = static_cast<int16_t>(oldPipes + 1); p <= model_.PipeList().NumPipes; ++p) {
            // This waits until all junction copies have their numbers. An end whose junction was
            // not duplicated matches no source and is not changed by this loop.
            CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(p)];
            for (int16_t* end : {&pipe.UpstreamJctLabel, &pipe.DownstreamJctLabel})
                for (size_t k = 1; k < sourceJctNumbers.size(); ++k)
                    if (*end == sourceJctNumbers[k]) {
                        *end = model_.JunctionAt(static_cast<int16_t>(oldJcts + static_cast<int16_t>(k)))->Number();
                        // Without the break a new number that equals a later source number would
                        // be translated again.
                        break;
                    }
        }
        ReconnectPastedObjects(model_, sourceJctNumbers, oldJcts, sourcePipeNumbers, oldPipes);
        SetMenuAndToolbar(0, 0, true);
        RecordAppendedObjects(model_, oldJcts, oldPipes, oldAnnotations);
        // The value 6 marks a duplication, apart from the 3 and 4 set by the pastes.
        WORKMOD::WorkspaceState().UndoFlag = 6;
        WORKMOD::WorkspaceState().RedoFlag = 0;
        UpdateAllPipeConnections(model_);
        UpdateEditMenus();
        SizeWorkspace();
        if (shell() && shell()->IsToolChecked(kToolShowObjectStatus)) COMPDATA::UpdateAllConnections(model_.PipeList(), model_.JunctionList(), model_.FoundationPiece(), true);
        bool cancelled = false;
        if (WorkspaceEditShell* s = WorkspaceEditShellLink::get()) s->MarkModelChanged(model_, true, false, cancelled);
        else model_.Document().ModelSavedFlag(0);
        UpdateModelStatus();
        UpdateJctModelStatus(model_, 0);
        fullRedraw();
        // The caption changes only after a plain duplication; one made with options leaves it
        // alone.
        if (!withOptions) SetToolCaption(kToolDuplicate, "D&uplicate Again");
        showSelectionHandles();
        platform::ui::screen().setMousePointer(platform::ui::vbDefault);
    } catch (const std::exception& failure) {
        status = -1;
        WORKMOD::WorkspaceState().UndoString.clear();
        platform::ui::screen().setMousePointer(platform::ui::vbDefault);
        platform::Beep();
        // Running out of memory arrives through the same handler as other failures, so the
        // exception's type decides which text is shown.
        const bool memory = dynamic_cast<const std::bad_alloc*>(&failure) != nullptr;
        platform::MsgBox(memory ? "The current operation exceeds available memory and cannot be performed. You may have to perform "
                                  "the operation in steps with smaller selections."
                                : "The following error occurred performing this operation:\r\n\r\n      " + std::string(failure.what()),
                         platform::vbInformation, Version::Texts().AppTitle);
        WORKMOD::WorkspaceState().UndoFlag = 0;
        WORKMOD::WorkspaceState().RedoFlag = 0;
    }
}
