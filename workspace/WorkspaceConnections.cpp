// Connection and geometry upkeep: pipes stay connected to the junctions whose icons hold their ends; the next
// free numbers; the tag registers rebuilt from the scenarios.
#include <algorithm>
#include <bit>
#include <cmath>

#include "files/CScenario.h"
#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "foundation/NumberText.h"
#include "model/junctions/JunctionAdapters.h"
#include "model/junctions/JunctionPreferences.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/Preferences.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceModule.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"
#include "files/FilesState.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"

namespace WORKMOD {

namespace {

// Can return null, so the functions below test the pointer before each use: geometry and
// connections are updated either way, and just the label, picture and status refreshes are left
// out.
WorkspaceActions* actions() { return WorkspaceActionsLink::get(); }

void updatePipeLabel(int16_t pipeIndex) {
    if (WorkspaceActions* a = actions()) {
        a->UpdatePipeLabelPosition(pipeIndex);
        // Objects are told apart by sign here: a pipe goes in as its negated index, so pipe 7 is
        // passed as -7, while AlignSelectedJcts passes a positive value for junctions.
        a->UpdateObjectLabels(static_cast<int16_t>(-pipeIndex), 1);
    }
}

// The edges count as inside on all four sides. With a size of 0 the square shrinks to the single
// point (left, top), and a negative size matches nothing.
bool inSquare(float x, float y, float left, float top, float size) {
    return x >= left && x <= left + size && y >= top && y <= top + size;
}

// Without a scenario manager the path is empty, and callers pass that empty path on to the tag
// register.
std::string currentPath(const Model& model) { return model.Files().ScenarioManager ? model.Files().ScenarioManager->CurrentPathName() : std::string(); }

}  // namespace

// Does nothing when automatic adjustment is off or when either list is empty. The loop runs from 1
// because pipes are numbered from slot 1 of the vector.
void UpdateAllPipeConnections(const Model& model) {
    if (!model.WorkspacePrefs().AutoAdjust || model.PipeList().NumPipes == 0 || model.JunctionList().NumJcts == 0) return;
    // Connecting moves no icon, so one grid serves every pipe.
    const SquareGrid iconSquares = COMPDATA::JunctionIconGrid(model.JunctionList());
    for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) {
        // The connection is settled before CentrePipeEnds runs, because the centring finds its
        // junctions through the junction labels held by the pipe.
        model.PipeList().Pipes[static_cast<size_t>(p)].SetConnectedJcts(true, iconSquares);
        model.PipeList().Pipes[static_cast<size_t>(p)].IsPipeDefined(true);
        CentrePipeEnds(model, p);
    }
}

// A positive pipeIndex handles that one pipe; zero or a negative value handles the whole current
// selection. The indexes are copied into targets first, so both cases share the same loop, and an
// index without a pipe is skipped.
void ReconnectPipes(const Model& model, int16_t pipeIndex) {
    std::vector<int16_t> targets;
    if (pipeIndex > 0) {
        targets.push_back(pipeIndex);
    } else {
        for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedPipes; ++i) targets.push_back(WORKMOD::WorkspaceState().SelectedPipes[static_cast<size_t>(i)]);
    }
    bool changed = false;
    for (int16_t index : targets) {
        CPipe* p = model.PipeAt(index);
        if (!p) continue;
        if (p->SetConnectedJcts(true)) changed = true;
        p->IsPipeDefined(true);
        // A special condition other than 0 and -1 marks the pipe as closed by itself: pipe number
        // 12 gets the text "P12". The value 0 clears both fields again, while -1 leaves the
        // existing status and text as they are.
        if (p->SpecialCondition() != 0 && p->SpecialCondition() != -1) {
            p->ModelStatus = 1;
            p->PipeClosedBy = "P" + std::to_string(p->Number());
            changed = true;
        } else if (p->SpecialCondition() == 0) {
            p->ModelStatus = 0;
            p->PipeClosedBy.clear();
        }
    }
    // The model status is refreshed once after the loop, however many pipes were affected.
    if (changed)
        if (WorkspaceActions* a = actions()) a->UpdateModelStatus();
}

// Moves an end to the middle of its junction's icon, but just when the end already lies within the
// icon's square; an end outside keeps its place. With the icon at left 100, top 50 and size 32, an
// end at (110, 60) goes to (116, 66). The two ends are handled independently, so a pipe may have
// one, both or neither moved.
void CentrePipeEnds(const Model& model, int16_t pipeIndex) {
    if (!model.WorkspacePrefs().AutoAdjust) return;
    CPipe* p = model.PipeAt(pipeIndex);
    if (!p || p->NumVerticies() < 1) return;
    float upstreamSize = 0;
    const int16_t upIndex = JctIndexByNumberIn(model.JunctionList(), p->UpstreamJctLabel);
    // The label must be positive as well as the pointer non-null: a label of 0 or below means no
    // junction is to be used, whatever the index lookup gave.
    if (CJctCommon* up = model.JunctionAt(upIndex); up && p->UpstreamJctLabel > 0) {
        upstreamSize = std::nearbyint(GetJctIconSize(model, upIndex, kWorkspaceWindow, false));
        if (inSquare(p->Xwksp(1), p->Ywksp(1), up->ImageLeft(), up->ImageTop(), upstreamSize)) {
            p->Xwksp(1, up->ImageLeft() + upstreamSize / 2);
            p->Ywksp(1, up->ImageTop() + upstreamSize / 2);
            updatePipeLabel(pipeIndex);
        }
    }
    const int16_t downIndex = JctIndexByNumberIn(model.JunctionList(), p->DownstreamJctLabel);
    if (CJctCommon* down = model.JunctionAt(downIndex); down && p->DownstreamJctLabel > 0) {
        float size = std::nearbyint(GetJctIconSize(model, downIndex, kWorkspaceWindow, false));
        // A downstream icon without a size borrows the rounded upstream size. If there was no
        // upstream junction that is still 0, and then just an end exactly on the icon's corner
        // passes the test.
        if (size <= 0) size = upstreamSize;
        const int16_t last = p->NumVerticies();
        if (inSquare(p->Xwksp(last), p->Ywksp(last), down->ImageLeft(), down->ImageTop(), size)) {
            p->Xwksp(last, down->ImageLeft() + size / 2);
            p->Ywksp(last, down->ImageTop() + size / 2);
            updatePipeLabel(pipeIndex);
        }
    }
}

// The counterpart of CentrePipeEnds, starting from one junction and visiting every pipe. It goes
// purely by position and ignores the pipes' junction labels, and it uses the icon size unrounded.
void CentrePipeEndsInJct(const Model& model, int16_t jctIndex) {
    if (!model.WorkspacePrefs().AutoAdjust || model.PipeList().NumPipes == 0) return;
    CJctCommon* j = model.JunctionAt(jctIndex);
    if (!j) return;
    const float size = GetJctIconSize(model, jctIndex, kWorkspaceWindow, false);
    const float cx = j->ImageLeft() + size / 2;
    const float cy = j->ImageTop() + size / 2;
    for (int16_t index = 1; index <= model.PipeList().NumPipes; ++index) {
        CPipe& p = model.PipeList().Pipes[static_cast<size_t>(index)];
        if (p.NumVerticies() < 1) continue;
        const int16_t last = p.NumVerticies();
        if (inSquare(p.Xwksp(1), p.Ywksp(1), j->ImageLeft(), j->ImageTop(), size)) {
            p.Xwksp(1, cx);
            p.Ywksp(1, cy);
            if (WorkspaceActions* a = actions()) a->UpdatePipeLabelPosition(index);
        } else if (inSquare(p.Xwksp(last), p.Ywksp(last), j->ImageLeft(), j->ImageTop(), size)) {
            p.Xwksp(last, cx);
            p.Ywksp(last, cy);
            if (WorkspaceActions* a = actions()) a->UpdatePipeLabelPosition(index);
        }
        if (WorkspaceActions* a = actions()) a->UpdateObjectLabels(static_cast<int16_t>(-index), 1);
    }
}

// Brings the ends of a pipe along with its selected junctions. The junctions are found by label,
// so an end moves to the icon's centre even if it lay outside the icon. A positive onlyJct limits
// the move to that junction index. The flag locked is set for a locked pipe but never cleared
// here, so a caller can collect it over several pipes and must initialise it itself.
void MovePipeEndsToSelectedJcts(const Model& model, int16_t pipeIndex, bool& locked, int16_t onlyJct) {
    CPipe* p = model.PipeAt(pipeIndex);
    if (!p) return;
    if (p->Locked) {
        locked = true;
        return;
    }
    const auto moveEnd = [&](int16_t label, int16_t vertex) {
        const int16_t index = JctIndexByNumberIn(model.JunctionList(), label);
        // The end stays where it is when it has no junction, or when its junction is not the one
        // asked for; the next test also leaves it when that junction is not selected.
        if (label <= 0 || (onlyJct > 0 && index != onlyJct)) return;
        CJctCommon* j = model.JunctionAt(index);
        if (!j || !j->Selected) return;
        const float size = GetJctIconSize(model, index, kWorkspaceWindow, false);
        p->Xwksp(vertex, j->ImageLeft() + size / 2);
        p->Ywksp(vertex, j->ImageTop() + size / 2);
    };
    if (p->NumVerticies() < 1) return;
    moveEnd(p->UpstreamJctLabel, 1);
    moveEnd(p->DownstreamJctLabel, p->NumVerticies());
    // Inner vertices that now coincide with another vertex go.
    for (int16_t v = static_cast<int16_t>(p->NumVerticies() - 1); v >= 2; --v) {
        bool duplicate = false;
        for (int16_t w = 1; w <= p->NumVerticies() && !duplicate; ++w)
            duplicate = w != v && p->Xwksp(w) == p->Xwksp(v) && p->Ywksp(w) == p->Ywksp(v);
        // At least two vertices remain, so a pipe never loses its shape as a line with two ends.
        if (duplicate && p->NumVerticies() > 2) p->RemoveVertex(v);
    }
    if (WorkspaceActions* a = actions()) a->UpdatePipeLabelPosition(pipeIndex);
}

// Tells whether another junction has exactly the same position and, with move set, shifts this one
// away until it meets none or has no room. The result is true as soon as a meeting was found, even
// if there was no room to shift. With skipSelected, selected junctions do not count as occupying a
// place.
bool SeparateCoincidentJct(const Model& model, int16_t jctIndex, bool move, bool skipSelected) {
    CJctCommon* self = model.JunctionAt(jctIndex);
    if (!self) return false;
    // The step is the larger of icon size and grid spacing, so one shift clears a whole default
    // icon and is no smaller than a grid cell.
    const float d = std::max(GetJctIconSize(kWorkspaceWindow, false), static_cast<float>(GetGridSpacing(model)));
    bool moved = false;
    bool newPass = true;
    // Each pass moves the junction at most once per other junction; the workspace is finite.
    for (int32_t passes = 0; newPass && passes <= model.JunctionList().NumJcts + 1; ++passes) {
        // After a shift the scan goes on with the lower indexes at the new place. A junction with
        // a higher index there has already been passed, so another pass is needed to meet it.
        newPass = false;
        for (int16_t other = model.JunctionList().NumJcts; other >= 1; --other) {
            if (other == jctIndex) continue;
            CJctCommon* o = model.JunctionAt(other);
            if (!o || o->ImageLeft() != self->ImageLeft() || o->ImageTop() != self->ImageTop()) continue;
            if (skipSelected && o->Selected) continue;
            if (!move) return true;
            moved = true;
            // Goes right while there is room, then down. With a step of 40 and a width of 1000, a
            // junction at 950 moves to 990; from 990 the sum 1030 is too far, so it moves down by
            // 40 instead. When neither fits it stays, and newPass remains false for that meeting,
            // which lets the loop end.
            if (self->ImageLeft() + d < WORKMOD::WorkspaceState().MaxWorkspaceWidth) {
                self->ImageLeft(self->ImageLeft() + d);
                newPass = true;
            } else if (self->ImageTop() + d < WORKMOD::WorkspaceState().MaxWorkspaceHeight) {
                self->ImageTop(self->ImageTop() + d);
                newPass = true;
            }
        }
    }
    return moved;
}

namespace {
// Orders places by left and then by top. The sort in the constructor and the search in HighestAt
// both rely on this one order, so they must keep using the same function. It is not a valid order
// for NaN, which both keep out beforehand.
bool placeBefore(float leftA, float topA, float leftB, float topB) {
    return leftA != leftB ? leftA < leftB : topA < topB;
}
}  // namespace

// Packs the bit patterns of the two floats into one 64-bit key, multiplies it to spread the bits
// and keeps the topmost ones as the bucket number. Working on bits requires equal floats to have
// equal patterns, which holds for everything but the two zeros and NaN.
size_t StillJctPositions::bucketOf(float left, float top) const {
    // -0 and +0 are one place, so they hash alike.
    const uint64_t l = std::bit_cast<uint32_t>(left == 0.0f ? 0.0f : left);
    const uint64_t t = std::bit_cast<uint32_t>(top == 0.0f ? 0.0f : top);
    return static_cast<size_t>((((l << 32) | t) * 0x9E3779B97F4A7C15ULL) >> shift_);
}

// Takes a snapshot of the unselected junctions and their positions, grouped by bucket in one flat
// array. It is not updated afterwards: if an unselected junction moves or the selection changes, a
// new object has to be built before the answers are right again.
StillJctPositions::StillJctPositions(const Model& model) {
    std::vector<Place> found;
    found.reserve(static_cast<size_t>(std::max<int16_t>(model.JunctionList().NumJcts, 0)));
    for (int16_t other = 1; other <= model.JunctionList().NumJcts; ++other) {
        const CJctCommon* o = model.JunctionAt(other);
        // A position that is not a number equals nothing, so it can never be met.
        if (!o || o->Selected || std::isnan(o->ImageLeft()) || std::isnan(o->ImageTop())) continue;
        found.push_back({o->ImageLeft(), o->ImageTop(), other});
    }
    // The bucket count is a power of two, so a shift alone yields a number in range: 5 places give
    // 8 buckets, a shift of 61 and thus the top three bits. The minimum of 2 keeps the shift at 63
    // or less, since shifting a 64-bit value by 64 is undefined.
    const size_t buckets = std::bit_ceil(std::max<size_t>(found.size(), 2));
    shift_ = 64 - std::countr_zero(buckets);
    start_.assign(buckets + 1, 0);
    // Counts go one slot too high on purpose. After the running sum, start_[b] is where bucket b
    // begins and start_[b + 1] where it ends: counts of 2, 0 and 3 become 0, 2, 2, 5.
    for (const Place& place : found) ++start_[bucketOf(place.left, place.top) + 1];
    for (size_t b = 1; b <= buckets; ++b) start_[b] += start_[b - 1];
    at_.resize(found.size());
    // A separate copy of the starts is advanced while filling, because start_ itself must keep the
    // bucket limits for the lookups.
    std::vector<uint32_t> next(start_.begin(), start_.end() - 1);
    for (const Place& place : found) at_[next[bucketOf(place.left, place.top)]++] = place;
    // Within a bucket the places are sorted first, so different places that share a bucket form
    // separate runs; within one place the junction index ascends, which HighestAt depends on.
    const auto before = [](const Place& a, const Place& b) {
        if (a.left != b.left || a.top != b.top) return placeBefore(a.left, a.top, b.left, b.top);
        return a.index < b.index;
    };
    for (size_t b = 0; b < buckets; ++b)
        if (start_[b + 1] - start_[b] > 1)
            std::sort(at_.begin() + start_[b], at_.begin() + start_[b + 1], before);
}

// Gives the highest recorded junction index at exactly this place that is not above highest and is
// not skip, or 0 if there is none. With indexes 2, 5 and 9 there, highest 8 and skip 5, the search
// stops before 9, steps back over 5 and returns 2.
int16_t StillJctPositions::HighestAt(float left, float top, int16_t highest, int16_t skip) const {
    // NaN equals nothing, so no junction can share such a place; it would also break the ordering
    // that the searches need.
    if (std::isnan(left) || std::isnan(top)) return 0;
    const size_t b = bucketOf(left, top);
    const auto first = at_.begin() + start_[b], last = at_.begin() + start_[b + 1];
    // The index 0 in the search value plays no part, as this comparison looks at the position
    // alone.
    const auto samePlace = std::equal_range(first, last, Place{left, top, 0}, [](const Place& x, const Place& y) {
        return placeBefore(x.left, x.top, y.left, y.top);
    });
    // The indexes at one place ascend: step back from the first one above `highest`, past `skip`.
    auto it = std::upper_bound(samePlace.first, samePlace.second, highest,
                               [](int16_t value, const Place& place) { return value < place.index; });
    while (it != samePlace.first) {
        --it;
        if (it->index != skip) return it->index;
    }
    return 0;
}

// Does the work of the other overload with skipSelected set, but asks the snapshot instead of
// visiting every junction. Just the junction itself is moved, and the snapshot is left alone. That
// is enough because jctIndex is passed as skip, so an entry for its own old place is never taken
// for a meeting.
bool SeparateCoincidentJct(const Model& model, int16_t jctIndex, bool move, const StillJctPositions& still) {
    CJctCommon* self = model.JunctionAt(jctIndex);
    if (!self) return false;
    const float d = std::max(GetJctIconSize(kWorkspaceWindow, false), static_cast<float>(GetGridSpacing(model)));
    bool moved = false;
    bool newPass = true;
    // As the scan from the last junction down: each meeting is the next lower junction at the current place.
    for (int32_t passes = 0; newPass && passes <= model.JunctionList().NumJcts + 1; ++passes) {
        newPass = false;
        int16_t below = model.JunctionList().NumJcts;
        while (below >= 1) {
            const int16_t other = still.HighestAt(self->ImageLeft(), self->ImageTop(), below, jctIndex);
            // Nothing at or below this index shares the current place. The outer loop decides
            // whether a further pass has to look at the higher indexes again.
            if (other == 0) break;
            if (!move) return true;
            moved = true;
            if (self->ImageLeft() + d < WORKMOD::WorkspaceState().MaxWorkspaceWidth) {
                self->ImageLeft(self->ImageLeft() + d);
                newPass = true;
            } else if (self->ImageTop() + d < WORKMOD::WorkspaceState().MaxWorkspaceHeight) {
                self->ImageTop(self->ImageTop() + d);
                newPass = true;
            }
            // Continues strictly below the junction just met, at the possibly new place, so the
            // inner loop ends even when the junction could not be shifted.
            below = static_cast<int16_t>(other - 1);
        }
    }
    return moved;
}

// Modes 0 to 2 set the horizontal position to left, centre and right; 3 to 5 set the vertical one
// to top, middle and bottom. Locked junctions stay put and set locked, which is never reset here.
void AlignSelectedJcts(const Model& model, bool& locked, int16_t mode, float minX, float maxX, float minY, float maxY) {
    WorkspaceActions* a = actions();
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i) {
        const int16_t index = WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)];
        CJctCommon* j = model.JunctionAt(index);
        if (!j) continue;
        if (j->Locked) {
            locked = true;
            continue;
        }
        // ImageLeft and ImageTop are the icon's upper left corner, so its size enters the centre
        // and far-edge cases. Between 100 and 300 with a size of 40, mode 1 gives 180 and mode 2
        // gives 260.
        const float s = GetJctIconSize(model, index, kWorkspaceWindow, false);
        switch (mode) {
        case 0: j->ImageLeft(minX); break;
        case 1: j->ImageLeft((minX + maxX - s) / 2); break;
        case 2: j->ImageLeft(maxX - s); break;
        case 3: j->ImageTop(minY); break;
        case 4: j->ImageTop((minY + maxY - s) / 2); break;
        case 5: j->ImageTop(maxY - s); break;
        default: break;
        }
        j->ImageLeft(SnapToGridX(model, j->ImageLeft(), s));
        j->ImageTop(SnapToGridY(model, j->ImageTop(), s));
        // Clamping follows the snap, so it works on the final grid position, and the picture and
        // label are placed after both.
        ClampJctToWorkspace(model, index);
        if (a) {
            a->MoveJctPicture(index);
            a->UpdateJctLabelPosition(index);
        }
    }
    if (a) a->UpdateObjectLabels(1, 2);
}

void AlignSelectedPipes(const Model& model, bool& locked, int16_t mode, float minX, float maxX, float minY, float maxY) {
    // With an active grid the bounds are drawn in by 0.1 on each side before any position is
    // snapped, so 100 to 300 becomes 100.1 to 299.9.
    if (GetGridSpacing(model) > 0 && model.WorkspacePrefs().GridOn) {
        minX += 0.1f;
        maxX -= 0.1f;
        minY += 0.1f;
        maxY -= 0.1f;
    }
    WorkspaceActions* a = actions();
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedPipes; ++i) {
        const int16_t index = WORKMOD::WorkspaceState().SelectedPipes[static_cast<size_t>(i)];
        CPipe* p = model.PipeAt(index);
        if (!p || p->NumVerticies() < 1) continue;
        if (p->Locked) {
            locked = true;
            continue;
        }
        const int16_t n = p->NumVerticies();
        float x1 = p->Xwksp(1), xn = p->Xwksp(n), y1 = p->Ywksp(1), yn = p->Ywksp(n);
        // The signed distances between the ends are taken before anything moves. Each mode shifts
        // both ends together and keeps the distance, apart from what the snap to the grid changes.
        const float dx = xn - x1, dy = yn - y1;
        switch (mode) {
        case 0:
            // The sign of dx tells which end is the left one, and that end goes to the bound. With
            // ends at 200 and 150, dx is -50; for a minX of 100 the last end goes to 100 and the
            // first to 150.
            if (dx > 0) { x1 = minX; xn = minX + dx; } else { xn = minX; x1 = minX - dx; }
            break;
        case 1:
            // Centres the span between the ends for either sign of dx: between 100 and 300 with dx
            // 50 the ends go to 175 and 225, with dx -50 to 225 and 175.
            x1 = (minX + maxX - dx) / 2;
            xn = (minX + maxX + dx) / 2;
            break;
        case 2:
            if (dx > 0) { xn = maxX; x1 = maxX - dx; } else { x1 = maxX; xn = maxX + dx; }
            break;
        case 3:
            if (dy > 0) { y1 = minY; yn = minY + dy; } else { yn = minY; y1 = minY - dy; }
            break;
        case 4:
            y1 = (minY + maxY - dy) / 2;
            yn = (minY + maxY + dy) / 2;
            break;
        case 5:
            if (dy > 0) { yn = maxY; y1 = maxY - dy; } else { y1 = maxY; yn = maxY + dy; }
            break;
        default: break;
        }
        // A pipe end is a point, so the snap gets a size of 0 where the junctions pass their icon
        // size.
        p->Xwksp(1, SnapToGridX(model, x1, 0));
        p->Ywksp(1, SnapToGridY(model, y1, 0));
        p->Xwksp(n, SnapToGridX(model, xn, 0));
        p->Ywksp(n, SnapToGridY(model, yn, 0));
        if (a) a->UpdatePipeLabelPosition(index);
    }
    if (a) a->UpdateObjectLabels(-1, 2);
}

// Detaches the pipe from its junctions, the tag register and the scenarios, then closes the gap in
// the list. Pointers and indexes to the last pipe are stale afterwards, as that pipe may have
// changed its slot. The result is true when the connections changed or the pipe had a positive
// special condition.
bool RemovePipe(const Model& model, int16_t pipeIndex) {
    CPipe* p = model.PipeAt(pipeIndex);
    if (!p) return false;
    WorkspaceActions* a = actions();
    if (a) a->SetWorkspacePipeIndex(pipeIndex);
    bool changed = p->SetConnectedJcts(true);
    // The number is kept in a local because the slot behind p is overwritten further down.
    const int16_t number = p->Number();
    // The call stands to the left of the || so that it runs even when changed is already true. The
    // upstream junction knows the pipe by its negated number, the downstream one by the plain
    // number.
    if (CJctCommon* up = model.JunctionAt(p->UpstreamJctIndex)) changed = up->RemovePipe(static_cast<int16_t>(-number)) || changed;
    if (CJctCommon* down = model.JunctionAt(p->DownstreamJctIndex)) changed = down->RemovePipe(number) || changed;
    if (p->SpecialCondition() > 0) changed = true;

    const std::string path = currentPath(model);
    WORKMOD::WorkspaceState().PipeTagRegister.DeleteTag(number, path, true);
    if (model.Files().ScenarioManager) {
        if (CScenario* current = model.Files().ScenarioManager->ActiveScenario()) current->RemoveScenarioJctPipe(2, number);
        model.Files().ScenarioManager->RemoveChildrenTags(2, path, number);
    }
    if (a) a->ReleaseObjectLabel(pipeIndex);

    // The last pipe moves into the freed slot.
    const int16_t last = model.PipeList().NumPipes;
    if (pipeIndex != last) {
        model.PipeList().Pipes[static_cast<size_t>(pipeIndex)] = std::move(model.PipeList().Pipes[static_cast<size_t>(last)]);
        model.PipeList().Pipes[static_cast<size_t>(pipeIndex)].PipeIndex = pipeIndex;
    }
    model.PipeList().Pipes[static_cast<size_t>(last)] = CPipe();
    // Slot 0 is not a pipe, so the size is one more than the count: removing pipe 2 of 5 moves
    // pipe 5 to slot 2, and a size of 5 then leaves slots 0 to 4 for four pipes.
    model.PipeList().Pipes.resize(static_cast<size_t>(last));
    --model.PipeList().NumPipes;
    // Fails when the last pipe itself was removed, as nothing was moved then. Otherwise the
    // junctions of the moved pipe still hold its old index; its number has not changed, so the
    // connection is found by number and given the new index.
    if (pipeIndex <= model.PipeList().NumPipes) {
        const CPipe& moved = model.PipeList().Pipes[static_cast<size_t>(pipeIndex)];
        for (int16_t label : {moved.UpstreamJctLabel, moved.DownstreamJctLabel}) {
            CJctCommon* j = model.JunctionAt(JctIndexByNumberIn(model.JunctionList(), label));
            if (!j || label <= 0) continue;
            const int16_t position = j->PipeConnectedAt(moved.Number());
            if (position > 0) j->PipeIndex(position, pipeIndex);
        }
    }
    return changed;
}

// Both "Less1" arguments are the index just before the first pasted object. With 10 earlier
// junctions the pasted ones start at 11, and junction 11 reads slot 1 of sourceJctNumbers, so slot
// 0 is not read. A slot beyond the list gives 0, meaning no known source.
void ReconnectPastedObjects(const Model& model, const std::vector<int16_t>& sourceJctNumbers, int16_t firstNewJctLess1,
                            const std::vector<int16_t>& sourcePipeNumbers, int16_t firstNewPipeLess1) {
    // The pasted junctions join, and re-map the values of, the pipes of the model pasted into.
    const ModelJunctionLinks links(model.PipeList(), model.JunctionList(), model.FoundationPiece());
    const auto sourceJct = [&](int16_t k) {
        const size_t slot = static_cast<size_t>(k - firstNewJctLess1);
        return slot < sourceJctNumbers.size() ? sourceJctNumbers[slot] : int16_t{0};
    };
    const auto sourcePipe = [&](int16_t k) {
        const size_t slot = static_cast<size_t>(k - firstNewPipeLess1);
        return slot < sourcePipeNumbers.size() ? sourcePipeNumbers[slot] : int16_t{0};
    };
    // Old pipe numbers by pipe index, as the junctions' re-mapping of per-pipe values reads them.
    std::vector<int16_t> oldPipeNumber(static_cast<size_t>(std::max<int16_t>(model.PipeList().NumPipes, 0)) + 1, 0);
    for (int16_t k = static_cast<int16_t>(firstNewPipeLess1 + 1); k <= model.PipeList().NumPipes; ++k)
        oldPipeNumber[static_cast<size_t>(k)] = sourcePipe(k);

    for (int16_t k = static_cast<int16_t>(firstNewJctLess1 + 1); k <= model.JunctionList().NumJcts; ++k) {
        CJctCommon* j = model.JunctionAt(k);
        if (!j) continue;
        // For these two types the order of the three pipes is carried over from the source
        // junction, so it is worked out explicitly instead of being left to the reconnection.
        if (j->JctType == 7 || j->JctType == 27) {
            const int16_t sourceIndex = JctIndexByNumberIn(model.JunctionList(), sourceJct(k));
            // If the source number is not in this model, the pasted junction's own pipe numbers
            // are used. They must be read before SetConnectedPipes below, which works on that same
            // junction.
            const CJctCommon* source = sourceIndex > 0 ? model.JunctionAt(sourceIndex) : j;
            std::vector<int16_t> order(4, 0);
            for (int16_t position = 1; position <= 3; ++position) {
                const int16_t signedTag = source->PipeNumber(position);
                order[static_cast<size_t>(position)] = signedTag;
                for (int16_t q = static_cast<int16_t>(firstNewPipeLess1 + 1); q <= model.PipeList().NumPipes; ++q) {
                    // Matches by magnitude and puts the sign back on the new number. If the source
                    // holds -12 and pipe 12 was pasted as 45, the entry becomes -45. A pipe that
                    // was not pasted along keeps its old number in the list.
                    if (signedTag != 0 && std::abs(sourcePipe(q)) == std::abs(signedTag)) {
                        const int16_t number = model.PipeList().Pipes[static_cast<size_t>(q)].Number();
                        order[static_cast<size_t>(position)] = signedTag < 0 ? static_cast<int16_t>(-number) : number;
                        break;
                    }
                }
            }
            j->SetConnectedPipes(true);
            j->ReorderPipes(3, order);
        } else if (j->SpecificJunctionType() && j->SpecificJunctionType()->JctHasPipeValues) {
            const int16_t sourceIndex = JctIndexByNumberIn(model.JunctionList(), sourceJct(k));
            if (sourceIndex > 0) {
                j->ResetJctTypePipeValues(model.JunctionList(), sourceIndex, firstNewPipeLess1, oldPipeNumber);
            } else if (model.JunctionList().Junctions[0]) {
                // Without a source in this model, slot 0 serves as a temporary one: it takes on
                // the type and a copy of the pasted junction, so the re-mapping can read the old
                // values from there while it writes the new ones.
                model.JunctionList().Junctions[0]->InitializeJctType(j->JctType);
                model.JunctionList().Junctions[0]->CopyMeFrom(*j, 0, model.RawData());
                j->ResetJctTypePipeValues(model.JunctionList(), 0, firstNewPipeLess1, oldPipeNumber);
            }
        } else {
            j->SetConnectedPipes(true);
        }
    }
    for (int16_t q = static_cast<int16_t>(firstNewPipeLess1 + 1); q <= model.PipeList().NumPipes; ++q)
        model.PipeList().Pipes[static_cast<size_t>(q)].SetConnectedJcts(true);
}

std::string BuildJctPositionRecord(const Model& model, int16_t jctIndex) {
    CJctCommon* j = model.JunctionAt(jctIndex);
    if (!j) return {};
    // The fields are index, number, left, top, type, lock state, elevation and its units,
    // separated by commas. An index without a junction gives an empty string.
    return std::to_string(jctIndex) + "," + std::to_string(j->Number()) + "," +
           CommonNumbers::fileTextOfSingle(j->ImageLeft()) + "," + CommonNumbers::fileTextOfSingle(j->ImageTop()) + "," +
           std::to_string(j->JctType) + "," + (j->Locked ? "True" : "False") + "," +
           CommonNumbers::fileTextOfSingle(j->Elevation()) + "," + j->ElevationUnits();
}

std::string BuildPipePositionRecord(const Model& model, int16_t pipeIndex) {
    CPipe* p = model.PipeAt(pipeIndex);
    if (!p) return {};
    // The record starts with a space and states the number of vertices before the coordinate
    // pairs, so a reader knows how many follow: 3 vertices give 3 + 6 = 9 fields.
    std::string record = " " + std::to_string(pipeIndex) + "," + std::to_string(p->Number()) + "," +
                         std::to_string(p->NumVerticies());
    for (int16_t v = 1; v <= p->NumVerticies(); ++v)
        record += "," + CommonNumbers::fileTextOfSingle(p->Xwksp(v)) + "," + CommonNumbers::fileTextOfSingle(p->Ywksp(v));
    return record;
}

int16_t GetNextFreeJctNumber(const Model& model, int16_t suggestedTag) {
    // Has to come before the search, or numbers registered under a previous scenario manager would
    // still count as taken.
    KeepTagRegistersWithScenarioManager(model);
    return WORKMOD::WorkspaceState().JctTagRegister.FindNextTag(model, suggestedTag);
}

int16_t GetNextFreePipeNumber(const Model& model, int16_t suggestedTag) {
    KeepTagRegistersWithScenarioManager(model);
    return WORKMOD::WorkspaceState().PipeTagRegister.FindNextTag(model, suggestedTag);
}

namespace {
// Having no manager is represented by serial 0.
int64_t managerSerial(const Model& model) { return model.Files().ScenarioManager ? model.Files().ScenarioManager->Serial() : 0; }
}  // namespace

// Empties both registers when the manager differs from the one they were last matched to. It does
// not refill them; that is the work of RebuildTagRegisters. With an unchanged serial it returns at
// once, so it can be called before every search.
void KeepTagRegistersWithScenarioManager(const Model& model) {
    if (managerSerial(model) == WorkspaceState().RegistersSerial) return;
    WorkspaceState().RegistersSerial = managerSerial(model);
    WORKMOD::WorkspaceState().JctTagRegister.Clear();
    WORKMOD::WorkspaceState().PipeTagRegister.Clear();
}

void RebuildTagRegisters(const Model& model) {
    WORKMOD::WorkspaceState().JctTagRegister.Clear();
    WORKMOD::WorkspaceState().PipeTagRegister.Clear();
    // Recorded before the early return, so the registers also count as current without a manager,
    // and the next KeepTagRegistersWithScenarioManager does not discard what is filled in below.
    WorkspaceState().RegistersSerial = managerSerial(model);
    if (!model.Files().ScenarioManager) return;
    // Scenarios mostly share their numbers: the largest scenario's count is nearly always the register's.
    int32_t mostPipes = 0, mostJcts = 0;
    for (int16_t s = 1; s <= model.Files().ScenarioManager->NumScenarios(); ++s)
        if (const CScenario* scenario = model.Files().ScenarioManager->Scenario(s)) {
            mostPipes = std::max<int32_t>(mostPipes, scenario->NumScenarioPipesTotal);
            mostJcts = std::max<int32_t>(mostJcts, scenario->NumScenarioJctsTotal);
        }
    WORKMOD::WorkspaceState().PipeTagRegister.reserveTags(mostPipes);
    WORKMOD::WorkspaceState().JctTagRegister.reserveTags(mostJcts);
    // Each number is registered together with the path of its scenario, so the same number in
    // three scenarios is added three times with different paths. Junctions also pass on the
    // integer from their third field, where pipes pass 0.
    for (int16_t s = 1; s <= model.Files().ScenarioManager->NumScenarios(); ++s) {
        const CScenario* scenario = model.Files().ScenarioManager->Scenario(s);
        if (!scenario) continue;
        for (int16_t i = 1; i <= scenario->NumScenarioPipesTotal; ++i)
            WORKMOD::WorkspaceState().PipeTagRegister.AddTag(CommonNumbers::ParseInteger(scenario->GetPipeTagAndName(i, 1)), scenario->FullPath, 0);
        for (int16_t i = 1; i <= scenario->NumScenarioJctsTotal; ++i)
            WORKMOD::WorkspaceState().JctTagRegister.AddTag(CommonNumbers::ParseInteger(scenario->GetJctTagAndName(i, 1)), scenario->FullPath,
                                  CommonNumbers::ParseInteger(scenario->GetJctTagAndName(i, 3)));
    }
}

}  // namespace WORKMOD
