// CJctCommon: the signed pipe connection list, its ordering rules and per-pipe values, the legs, and the two
// area quantities that depend on the connected pipes.
#include "model/junctions/CJctCommon.h"

#include "foundation/NumberText.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "units/UnitsConversion.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// Tags carry the pipe number with a sign for the direction, so pipes are compared by magnitude: 12
// and -12 name the same pipe.
int16_t magnitude(int16_t tag) { return static_cast<int16_t>(std::abs(static_cast<int>(tag))); }

// Positive means that the pipe ends at this junction, negative that it starts here, as
// setConnectedPipes assigns them. Zero counts as positive, so callers rule out empty positions
// first.
int16_t signOf(int16_t tag) { return static_cast<int16_t>(tag < 0 ? -1 : 1); }

// For these types UpdatePipeAreaForLoss stores -1 instead of an area and BaseAreaRatio answers 1.
bool typeWithoutBaseArea(int16_t jctType) {
    switch (jctType) {
    case 1: case 2: case 3: case 4: case 7: case 9: case 11: case 16: case 17: case 26: case 27: return true;
    default: return false;
    }
}

}  // namespace

// The type data holds a copy of the count. Changes in the add, remove and reorder steps go through
// here so that both stay equal.
void CJctCommon::setNumJctTypePipes(int16_t value) {
    if (value == numJctTypePipes_) return;
    numJctTypePipes_ = value;
    if (specific_) specific_->NumJctTypePipes = value;
}

// Moves the type's values for one pipe along with the pipe. The last argument is -1 for moves
// within this junction, where ResetJctTypePipeValues passes the junction to read from. Callers use
// 0 as the source when a pipe has just been placed or taken out.
void CJctCommon::shiftPipeValues(int16_t fromIndex, int16_t toIndex) {
    if (hasPipeValues()) specific_->ShiftPipeValues(fromIndex, toIndex, -1);
}

// Positions count from 1 and slot 0 of the list is unused. A result of 0 means no pipe, either
// because the position is out of range or because it is a gap in a list with fixed positions.
int16_t CJctCommon::PipeNumber(int16_t Index) const {
    if (Index < 1 || Index > lastPipePosition() || static_cast<size_t>(Index) >= pipeTags_.size()) return 0;
    return pipeTags_[static_cast<size_t>(Index)];
}

// Returns the pipe's place in the pipe list, which can differ from its number. 0 means none.
int16_t CJctCommon::PipeIndex(int16_t Index) const {
    if (Index < 1 || Index > lastPipePosition()) return 0;
    if (static_cast<size_t>(Index) < pipeIndexes_.size()) return pipeIndexes_[static_cast<size_t>(Index)];
    // A forced (temporary) list has tags without indexes: look the pipe up by number.
    if (static_cast<size_t>(Index) >= pipeTags_.size()) return 0;
    return JctPipes().GetPipeIndexByNumber(magnitude(pipeTags_[static_cast<size_t>(Index)]));
}

// Index 0 is a command, not a position: it sets up a new list of zeros, with three positions for
// types with fixed positions and the maximum pipe count for the others.
void CJctCommon::PipeIndex(int16_t Index, int16_t value) {
    if (Index == 0) {
        const int16_t size = HasFixedPipePositions(JctType) ? 3 : maxNumPipes_;
        pipeIndexes_.assign(static_cast<size_t>(std::max<int16_t>(size, 0)) + 1, 0);
        return;
    }
    // Without fixed positions, an index past the pipe count is dropped. With them a pipe may stand
    // behind a gap, so the count does not limit the position and the list grows as needed.
    if (!HasFixedPipePositions(JctType) && (Index < 1 || Index > numJctTypePipes_)) return;
    if (Index < 1) return;
    if (static_cast<size_t>(Index) >= pipeIndexes_.size()) pipeIndexes_.resize(static_cast<size_t>(Index) + 1, 0);
    pipeIndexes_[static_cast<size_t>(Index)] = value;
}

int16_t CJctCommon::PipeIndexSigned(int16_t Index) const {
    const int16_t index = PipeIndex(Index);
    if (index == 0) return 0;
    // The direction comes from the tag, because the stored index has no sign.
    return static_cast<int16_t>(PipeNumber(Index) < 0 ? -index : index);
}

// Finds a pipe in either direction, so callers may pass a tag whose sign is out of date. A tag of
// 0 is turned away first, since it would match an empty position.
int16_t CJctCommon::PipeConnectedAt(int16_t PipeTag) const {
    const int16_t wanted = magnitude(PipeTag);
    if (wanted == 0) return 0;
    // The tag list can be shorter than the last position. If it is empty, the subtraction ends up
    // as -1 and the loop does not run.
    const int16_t last = std::min<int16_t>(lastPipePosition(), static_cast<int16_t>(pipeTags_.size() - 1));
    for (int16_t position = 1; position <= last; ++position)
        if (magnitude(pipeTags_[static_cast<size_t>(position)]) == wanted) return position;
    return 0;
}

// The first positive tag is the pipe that ends here. With three or more pipes there is no single
// upstream pipe, and the answer is 0.
int16_t CJctCommon::GetUpstreamPipeIndex() const {
    if (numJctTypePipes_ >= 3) return 0;
    for (int16_t position = 1; position <= lastPipePosition(); ++position)
        if (PipeNumber(position) > 0) return JctPipes().GetPipeIndexByNumber(PipeNumber(position));
    return 0;
}

// Mirror of GetUpstreamPipeIndex for the first negative tag, with the same limit of two pipes.
int16_t CJctCommon::GetDownstreamPipeIndex() const {
    if (numJctTypePipes_ >= 3) return 0;
    for (int16_t position = 1; position <= lastPipePosition(); ++position)
        if (PipeNumber(position) < 0) return JctPipes().GetPipeIndexByNumber(magnitude(PipeNumber(position)));
    return 0;
}

// Starts from the junction's elevation and applies what the type stores for that pipe position.
// Types 1, 4 and 16 add an offset in its own units: a base of 100 and an offset of 24 inches give
// 102. Type 2 subtracts the pipe depth. An unconnected pipe gets the plain base.
float CJctCommon::PipeElevationFeet(int16_t PipeTag) const {
    const int16_t position = PipeConnectedAt(PipeTag);
    const float base = JctElevation(1);
    if (position == 0 || !specific_) return base;
    switch (JctType) {
    case 1: case 4: case 16: {
        const std::string units = specific_->ElevationDeltaUnits();
        if (CommonStrings::IsStringUndefined(units)) return base;
        return base + specific_->ElevationDelta(position) * Units::GetLengthFactorToFeet(units);
    }
    case 2: return base - specific_->PipeDepth(position);
    default: return base;
    }
}

// Tells the pipe which junction its end belongs to; the sign selects the end. The result is handed
// on to the caller of AddPipe, with 0 for a pipe number that is not found.
int16_t CJctCommon::updatePipeEnd(int16_t pipeTag) {
    JctPipeAccess& pipes = JctPipes();
    const int16_t pipeIndex = pipes.GetPipeIndexByNumber(magnitude(pipeTag));
    if (pipeIndex < 1) return 0;
    return pipes.UpdateJctTag(pipeIndex, signOf(pipeTag), number_, jctIndex_, false);
}

// Returns 1 when the pipe is refused and 2 when a two-pipe junction already has a pipe in the same
// direction. Otherwise it returns 0 or, with UpdatePipeTags, whatever the pipe reports when its
// end is updated.
int16_t CJctCommon::AddPipe(int16_t PipeTag, bool UpdatePipeTags, bool ForcePipeAdd) {
    // Forced adding builds a temporary list: it appends the tag without checks for duplicates,
    // capacity or order and does not touch the pipes or the stored indexes. A tag of 0 empties the
    // list so that a new one can be started.
    if (ForcePipeAdd) {
        if (PipeTag == 0) {
            pipeTags_.assign(1, 0);
            setNumJctTypePipes(0);
            return 0;
        }
        // The count is 16-bit: a list already at its largest takes no more.
        if (numJctTypePipes_ >= INT16_MAX) return 1;
        const size_t position = static_cast<size_t>(numJctTypePipes_) + 1;
        if (pipeTags_.size() <= position) pipeTags_.resize(position + 1, 0);
        pipeTags_[position] = PipeTag;
        setNumJctTypePipes(static_cast<int16_t>(position));
        return 0;
    }
    if (PipeTag == 0) return 1;
    // The pipe keeps its place. With UpdatePipeTags its end is set again, which lets
    // setConnectedPipes pass pipes that are already there.
    if (PipeConnectedAt(PipeTag) > 0) return UpdatePipeTags ? updatePipeEnd(PipeTag) : 1;
    if (numJctTypePipes_ >= maxNumPipes_) return 1;
    // Room for at least three positions plus the unused slot 0, so a maximum of 2 still gives four
    // entries. The fixed positions and the checks of slots 1 and 2 below rely on this.
    const size_t needed = static_cast<size_t>(std::max<int16_t>(maxNumPipes_, 3)) + 1;
    if (pipeTags_.size() < needed) pipeTags_.resize(needed, 0);
    if (pipeIndexes_.size() < needed) pipeIndexes_.resize(needed, 0);
    if (maxNumPipes_ == 2 && numJctTypePipes_ == 1) {
        // With fixed positions the one pipe present may stand second, behind a gap, so both slots
        // are looked at.
        const int16_t present = pipeTags_[1] != 0 ? pipeTags_[1] : pipeTags_[2];
        if (signOf(present) == signOf(PipeTag)) return 2;
    }
    const int16_t pipeIndex = JctPipes().GetPipeIndexByNumber(magnitude(PipeTag));
    // Fixed positions have a meaning of their own, so the pipe takes the first gap, nothing moves
    // and pipe numbers play no part in the order.
    if (HasFixedPipePositions(JctType)) {
        int16_t free = 0;
        for (int16_t position = 1; position <= std::min<int16_t>(maxNumPipes_, 3) && free == 0; ++position)
            if (pipeTags_[static_cast<size_t>(position)] == 0) free = position;
        if (free == 0) return 0;
        pipeTags_[static_cast<size_t>(free)] = PipeTag;
        pipeIndexes_[static_cast<size_t>(free)] = pipeIndex;
        setNumJctTypePipes(static_cast<int16_t>(numJctTypePipes_ + 1));
    } else {
        int16_t position = numJctTypePipes_;
        // Keeps the list sorted by pipe number. Working from the end, every larger pipe moves up
        // one place before its slot is reused: adding 5 to 3, -7, 9 moves 9 to position 4 and -7
        // to 3, and 5 lands in 2. Tags, indexes and values must move together.
        while (position >= 1 && magnitude(pipeTags_[static_cast<size_t>(position)]) > magnitude(PipeTag)) {
            pipeTags_[static_cast<size_t>(position + 1)] = pipeTags_[static_cast<size_t>(position)];
            pipeIndexes_[static_cast<size_t>(position + 1)] = pipeIndexes_[static_cast<size_t>(position)];
            shiftPipeValues(position, static_cast<int16_t>(position + 1));
            --position;
        }
        const int16_t freed = static_cast<int16_t>(position + 1);
        pipeTags_[static_cast<size_t>(freed)] = PipeTag;
        pipeIndexes_[static_cast<size_t>(freed)] = pipeIndex;
        shiftPipeValues(0, freed);
        setNumJctTypePipes(static_cast<int16_t>(numJctTypePipes_ + 1));
        // A two-pipe junction is ordered by direction and not by number, with the incoming pipe
        // first. Adding 8 to -3 first sorts to -3, 8 and is then swapped to 8, -3.
        // UpdatePipeAreaForLoss relies on this when it takes position 1 or 2.
        if (maxNumPipes_ == 2 && numJctTypePipes_ == 2 && pipeTags_[1] < 0 && pipeTags_[2] > 0) {
            std::swap(pipeTags_[1], pipeTags_[2]);
            std::swap(pipeIndexes_[1], pipeIndexes_[2]);
            // The values follow their pipes, as every other move of a pipe does.
            shiftPipeValues(1, 2);
        }
    }
    // The pipe is told last, when the junction's own lists are complete.
    return UpdatePipeTags ? updatePipeEnd(PipeTag) : 0;
}

// Returns true when a pipe's update reports an effect, when the branch check below applies, or
// when the junction itself is closed by something. False also covers a pipe that was not
// connected.
bool CJctCommon::RemovePipe(int16_t PipeTag) {
    const int16_t position = PipeConnectedAt(PipeTag);
    if (position == 0) return false;
    JctPipeAccess& pipes = JctPipes();
    bool touchedClosure = false;
    auto disconnect = [&](int16_t at) {
        const int16_t tag = pipeTags_[static_cast<size_t>(at)];
        // The index has to be read before the tag is cleared, because PipeIndex may look the pipe
        // up through its tag.
        const int16_t pipeIndex = PipeIndex(at);
        if (pipeIndex >= 1 && pipeIndex <= pipes.NumPipes())
            touchedClosure = pipes.UpdateJctTag(pipeIndex, signOf(tag), 0, 0, false) != 0 || touchedClosure;
        pipeTags_[static_cast<size_t>(at)] = 0;
        if (static_cast<size_t>(at) < pipeIndexes_.size()) pipeIndexes_[static_cast<size_t>(at)] = 0;
    };
    // With fixed positions the removal leaves a gap, so the other pipes keep their places.
    if (HasFixedPipePositions(JctType)) {
        disconnect(position);
    } else {
        // A forced list can have fewer indexes than tags. The loop below moves both, so they are
        // brought to the same length first.
        if (pipeIndexes_.size() < pipeTags_.size()) pipeIndexes_.resize(pipeTags_.size(), 0);
        disconnect(position);
        shiftPipeValues(0, position);
        // Closes the gap: taking 7 out of 3, -7, 9 moves 9 to position 2 and clears position 3.
        // The loop needs the old pipe count, which is why the count is lowered after it.
        for (int16_t later = static_cast<int16_t>(position + 1); later <= numJctTypePipes_; ++later) {
            pipeTags_[static_cast<size_t>(later - 1)] = pipeTags_[static_cast<size_t>(later)];
            pipeIndexes_[static_cast<size_t>(later - 1)] = pipeIndexes_[static_cast<size_t>(later)];
            pipeTags_[static_cast<size_t>(later)] = 0;
            pipeIndexes_[static_cast<size_t>(later)] = 0;
            shiftPipeValues(later, static_cast<int16_t>(later - 1));
        }
    }
    setNumJctTypePipes(static_cast<int16_t>(std::max(numJctTypePipes_ - 1, 0)));
    // A branch left with exactly one open pipe beside closed ones is reported too. Three pipes of
    // which two are closed match, as 3 equals 2 + 1; with no closed pipe the check does not apply.
    if (JctType == code(JctTypeCode::Branch)) {
        int16_t closed = 0;
        for (int16_t at = 1; at <= numJctTypePipes_; ++at) {
            const int16_t pipeIndex = PipeIndex(at);
            if (pipeIndex >= 1 && !pipes.PipeClosedBy(pipeIndex).empty()) ++closed;
        }
        if (closed > 0 && numJctTypePipes_ == closed + 1) touchedClosure = true;
    }
    // Whether the junction is fully defined can depend on its pipes, so this is worked out after
    // the lists and the count are final.
    IsJctDefined(JctPipes().RawData(), false, false);
    return touchedClosure || !JctClosedBy.empty();
}

// Takes pipes from the last position down, so no later pipe has to be moved up, and skips gaps on
// the way.
void CJctCommon::RemoveAllPipes() {
    while (numJctTypePipes_ > 0) {
        int16_t last = lastPipePosition();
        while (last >= 1 && PipeNumber(last) == 0) --last;
        if (last < 1) break;
        const int16_t tag = PipeNumber(last);
        RemovePipe(tag);
        // Ends the loop if the pipe is still connected after its removal, which would otherwise
        // repeat without end.
        if (PipeConnectedAt(tag) != 0) break;
    }
    resetPipeLists();
}

// The edges belong to the square, so a pipe end exactly on the border counts as connected.
bool CJctCommon::IsPointInIconSquare(float x, float y) {
    const float left = ImageLeft();
    const float top = ImageTop();
    const float side = JctIconSize();
    return left <= x && x <= left + side && top <= y && y <= top + side;
}

bool CJctCommon::SetConnectedPipes(bool FastCheck) { return setConnectedPipes(FastCheck, nullptr); }

// Only the candidates are tested for contact, given as pipe indexes and not numbers. A connected
// pipe missing from them is treated as no longer touching and is removed, so the list must include
// the pipes that are to stay.
bool CJctCommon::SetConnectedPipes(bool FastCheck, const std::vector<int16_t>& candidatePipes) {
    return setConnectedPipes(FastCheck, &candidatePipes);
}

// Compares the pipes recorded with those whose ends lie on the icon, removes the ones that no
// longer match and adds the rest. Null candidates mean that every pipe in the model is tested.
bool CJctCommon::setConnectedPipes(bool FastCheck, const std::vector<int16_t>* candidatePipes) {
    JctPipeAccess& pipes = JctPipes();
    std::vector<int16_t> current;
    // A copy is needed because RemovePipe shifts the live list while the loop below walks through
    // it.
    for (int16_t position = 1; position <= lastPipePosition(); ++position) current.push_back(PipeNumber(position));
    auto touching = [&](int16_t pipeIndex) -> int16_t {
        const int16_t number = pipes.PipeNumber(pipeIndex);
        // The end point is tested before the start point, so a pipe with both ends on the icon is
        // taken as coming in.
        if (IsPointInIconSquare(pipes.XEnd(pipeIndex), pipes.YEnd(pipeIndex))) return number;
        if (IsPointInIconSquare(pipes.XStart(pipeIndex), pipes.YStart(pipeIndex))) return static_cast<int16_t>(-number);
        return 0;
    };
    // The short way checks just the two recorded pipes. If both still touch in the same direction,
    // the scan of all pipes is skipped; since two is the maximum here, no further pipe could be
    // added anyway.
    if (FastCheck && maxNumPipes_ == 2) {
        std::vector<int16_t> found;
        for (int16_t tag : current) {
            if (tag == 0) continue;
            const int16_t pipeIndex = pipes.GetPipeIndexByNumber(magnitude(tag));
            if (pipeIndex < 1) continue;
            if (const int16_t entry = touching(pipeIndex); entry != 0) found.push_back(entry);
        }
        if (found.size() == 2 && current.size() >= 2 && found[0] == current[0] && found[1] == current[1]) {
            IsJctDefined(JctPipes().RawData(), false, false);
            return false;
        }
    }
    std::vector<int16_t> wanted;
    if (candidatePipes) {
        for (int16_t pipeIndex : *candidatePipes)
            if (pipeIndex >= 1 && pipeIndex <= pipes.NumPipes())
                if (const int16_t entry = touching(pipeIndex); entry != 0) wanted.push_back(entry);
    } else {
        for (int16_t pipeIndex = 1; pipeIndex <= pipes.NumPipes(); ++pipeIndex)
            if (const int16_t entry = touching(pipeIndex); entry != 0) wanted.push_back(entry);
    }
    bool result = false;
    // The signs are compared too. A pipe turned round from 5 to -5 is removed here and added again
    // below, which AddPipe would not do by itself since it finds pipes by number alone. Removing
    // first also frees places.
    for (int16_t tag : current) {
        if (tag == 0 || std::find(wanted.begin(), wanted.end(), tag) != wanted.end()) continue;
        result = RemovePipe(tag);
    }
    for (int16_t tag : wanted) AddPipe(tag, true, false);
    IsJctDefined(JctPipes().RawData(), false, false);
    return result;
}

// PipeTagOrder counts from 1, with slot 0 unused. The whole order is checked before anything
// changes, so a return of false leaves the junction as it was. True also means that the order was
// already in place.
bool CJctCommon::ReorderPipes(int16_t NumPipeTagOrder, const std::vector<int16_t>& PipeTagOrder) {
    const bool fixed = HasFixedPipePositions(JctType);
    if (NumPipeTagOrder != numJctTypePipes_ && !fixed) return false;
    if (NumPipeTagOrder < 0 || static_cast<size_t>(NumPipeTagOrder) + 1 > PipeTagOrder.size()) return false;
    bool unchanged = true;
    for (int16_t i = 1; i <= NumPipeTagOrder; ++i) {
        const int16_t tag = PipeTagOrder[static_cast<size_t>(i)];
        const int16_t j = PipeConnectedAt(tag);
        if (j == 0) {
            // An empty position is a valid entry only where positions are fixed. Elsewhere a 0 is
            // refused like any pipe that is not connected.
            if (fixed && tag == 0) {
                unchanged = false;
                continue;
            }
            return false;
        }
        // A changed sign counts as a change even if the pipe stays in place, and the new sign is
        // stored below.
        if (j != i || tag != PipeNumber(j)) unchanged = false;
    }
    if (unchanged) return true;
    // The values follow their pipes: rotate each wanted pipe into its place as the tags will be.
    if (hasPipeValues()) {
        // The scratch list follows each move of the values, since a move also shifts the pipes in
        // between. To get from 3, 5, 9 to 9, 3, 5, the pipe at position 3 goes to 1; the list then
        // already matches and no further shift is made.
        std::vector<int16_t> working(pipeTags_.begin(), pipeTags_.end());
        for (int16_t i = 1; i <= NumPipeTagOrder; ++i) {
            const int16_t wantedMagnitude = magnitude(PipeTagOrder[static_cast<size_t>(i)]);
            if (wantedMagnitude == 0) continue;
            int16_t j = 0;
            for (int16_t k = i; k < static_cast<int16_t>(working.size()); ++k)
                if (magnitude(working[static_cast<size_t>(k)]) == wantedMagnitude) j = k;
            if (j == 0 || j == i) continue;
            shiftPipeValues(j, i);
            std::rotate(working.begin() + i, working.begin() + j, working.begin() + j + 1);
        }
    }
    const size_t needed = static_cast<size_t>(std::max<int16_t>(NumPipeTagOrder, maxNumPipes_)) + 1;
    if (pipeTags_.size() < needed) pipeTags_.resize(needed, 0);
    if (pipeIndexes_.size() < needed) pipeIndexes_.resize(needed, 0);
    int16_t counted = 0;
    for (int16_t i = 1; i <= NumPipeTagOrder; ++i) {
        const int16_t tag = PipeTagOrder[static_cast<size_t>(i)];
        pipeTags_[static_cast<size_t>(i)] = tag;
        const int16_t pipeIndex = tag == 0 ? 0 : JctPipes().GetPipeIndexByNumber(magnitude(tag));
        pipeIndexes_[static_cast<size_t>(i)] = pipeIndex;
        // Gaps and pipes that are not found are not counted, so the pipe count can differ from the
        // number of entries given.
        if (pipeIndex > 0) ++counted;
    }
    if (counted != numJctTypePipes_) setNumJctTypePipes(counted);
    return true;
}

// Gives a connected pipe a new number. If the old number is not connected, the result tells
// whether the new one already is, so repeating a finished change still returns true.
bool CJctCommon::ChangePipeTag(int16_t OldPipeTag, int16_t NewPipeTag) {
    int16_t p = PipeConnectedAt(OldPipeTag);
    if (p == 0) return PipeConnectedAt(NewPipeTag) > 0;
    const int16_t stored = pipeTags_[static_cast<size_t>(p)];
    // The direction is kept from the stored tag and the sign of the new one is ignored: -7 changed
    // to 12 becomes -12.
    pipeTags_[static_cast<size_t>(p)] = static_cast<int16_t>(magnitude(NewPipeTag) * signOf(stored));
    // Fixed positions, a full two-pipe junction and a single pipe are not sorted by number, so the
    // new number cannot put them out of order.
    if (HasFixedPipePositions(JctType) || (maxNumPipes_ == 2 && numJctTypePipes_ == 2) || numJctTypePipes_ == 1)
        return true;
    if (pipeIndexes_.size() < pipeTags_.size()) pipeIndexes_.resize(pipeTags_.size(), 0);
    auto swapPositions = [this](int16_t a, int16_t b) {
        std::swap(pipeTags_[static_cast<size_t>(a)], pipeTags_[static_cast<size_t>(b)]);
        std::swap(pipeIndexes_[static_cast<size_t>(a)], pipeIndexes_[static_cast<size_t>(b)]);
    };
    // Moves the pipe up, and the next loop moves it down, until the numbers rise again. In 3, 5, 9
    // a change of 5 to 12 gives 3, 12, 9 and then 3, 9, 12, with index and values following at
    // each step.
    while (p < numJctTypePipes_ &&
           !(magnitude(pipeTags_[static_cast<size_t>(p)]) < magnitude(pipeTags_[static_cast<size_t>(p + 1)]))) {
        swapPositions(p, static_cast<int16_t>(p + 1));
        shiftPipeValues(static_cast<int16_t>(p + 1), p);
        ++p;
    }
    while (p > 1 && !(magnitude(pipeTags_[static_cast<size_t>(p - 1)]) < magnitude(pipeTags_[static_cast<size_t>(p)]))) {
        swapPositions(static_cast<int16_t>(p - 1), p);
        shiftPipeValues(static_cast<int16_t>(p - 1), p);
        --p;
    }
    return true;
}

// Turns the direction of one connected pipe; the tag passed may have either sign.
bool CJctCommon::ReversePipeTag(int16_t PipeTag) {
    const int16_t p = PipeConnectedAt(PipeTag);
    if (p == 0) return false;
    pipeTags_[static_cast<size_t>(p)] = static_cast<int16_t>(-pipeTags_[static_cast<size_t>(p)]);
    // Restores the incoming pipe to the first place. From 8, -3, turning 8 gives -8, -3, which
    // stays as it is; turning 3 next gives -8, 3 and is swapped to 3, -8.
    if (numJctTypePipes_ == 2 && pipeTags_.size() > 2 && pipeTags_[1] < 0 && pipeTags_[2] > 0) {
        std::swap(pipeTags_[1], pipeTags_[2]);
        if (pipeIndexes_.size() > 2) std::swap(pipeIndexes_[1], pipeIndexes_[2]);
        // The values follow their pipes, as every other move of a pipe does.
        shiftPipeValues(1, 2);
    }
    IsJctDefined(JctPipes().RawData(), false, true);
    return true;
}

// Picks the area that the loss is based on and hands it to the type data, then has the loss factor
// updated. The order matters, as the update comes after the new area is stored.
void CJctCommon::UpdatePipeAreaForLoss(int32_t diaChangeType) {
    if (typeWithoutBaseArea(JctType)) {
        PipeAreaForLossSqFt = -1.0f;
        return;
    }
    if (!specific_) return;
    int32_t changeType = diaChangeType;
    const int16_t baseAreaType = specific_->BaseAreaType();
    int16_t position = 0;
    // Types 0 and 4 use the pipe at position 1, types 1 and 5 the one at position 2, or at 1 if
    // there is no second pipe. Types 4 and 5 also replace the kind of area asked for: 2 when
    // diaChangeType is 0, otherwise 3. Types 2 and 3 take the area stored with the type.
    switch (baseAreaType) {
    case 0: position = 1; break;
    case 1: position = numJctTypePipes_ < 2 ? 1 : 2; break;
    case 4: position = 1; changeType = diaChangeType != 0 ? 3 : 2; break;
    case 5: position = numJctTypePipes_ < 2 ? 1 : 2; changeType = diaChangeType != 0 ? 3 : 2; break;
    case 2: case 3: PipeAreaForLossSqFt = specific_->BaseAreaSqFt(); break;
    default: break;
    }
    if (position > 0) {
        JctPipeAccess& pipes = JctPipes();
        const int16_t pipeIndex = PipeIndex(position);
        // Without a valid pipe the previous area stays in place, but the loss factor is still
        // updated below.
        if (pipeIndex >= 1 && pipeIndex <= pipes.NumPipes()) {
            const float area = static_cast<float>(pipes.Area(pipeIndex, changeType));
            PipeAreaForLossSqFt = area;
            specific_->BaseAreaValue(area);
            specific_->BaseAreaUnits("feet");
        }
    }
    specific_->UpdateLossFactor(changeType);
}

// Gives the base area divided by the area of the pipe at position 1: a base of 2 over a pipe of
// 0.5 gives 4. Wherever no ratio can be formed the result is 1, which leaves a value multiplied by
// it unchanged.
float CJctCommon::BaseAreaRatio() const {
    if (loadFlag_ || ThisIsATempObj || typeWithoutBaseArea(JctType) || !specific_) return 1.0f;
    JctPipeAccess& pipes = JctPipes();
    auto areaAt = [&](int16_t position, int32_t changeType) -> double {
        const int16_t pipeIndex = PipeIndex(position);
        if (pipeIndex < 1 || pipeIndex > pipes.NumPipes()) return 0.0;
        return pipes.Area(pipeIndex, changeType);
    };
    const double a = areaAt(1, 1);
    // Written as a negated comparison so that a value that is not a number is caught along with
    // zero, before it can be used as the divisor.
    if (!(a > 0.0)) return 1.0f;
    const int16_t second = numJctTypePipes_ < 2 ? 1 : 2;
    double other = 0.0;
    switch (specific_->BaseAreaType()) {
    case 1: other = areaAt(second, 1); break;
    case 4: other = areaAt(1, 3); break;
    case 5: other = areaAt(second, 3); break;
    case 2: case 3: other = specific_->BaseAreaSqFt(); break;
    // Base area type 0 lands here: its base is the pipe at position 1 itself, so the ratio is 1.
    default: return 1.0f;
    }
    if (!(other > 0.0)) return 1.0f;
    return static_cast<float>(other / a);
}

// With ClearAllLegs the leg passed is ignored and the counters go back to their start values.
// Otherwise the signed leg is appended without a check for duplicates.
void CJctCommon::AddLegToJct(int16_t LegIndex, bool ClearAllLegs) {
    if (ClearAllLegs) {
        legs_.clear();
        NumClosedLegsAtJct = 0;
        JctInWhichLeg = 0;
        LegPositionIndex = -1;
        return;
    }
    legs_.push_back(LegIndex);
}

int16_t CJctCommon::LegsAtJct(int16_t Index) const { return magnitude(LegsAtJctSigned(Index)); }

int16_t CJctCommon::LegsAtJctSigned(int16_t Index) const {
    if (Index < 1 || Index > NumLegsAtJct()) return 0;
    // Legs are asked for from 1 but stored from 0, unlike the pipe lists, which leave slot 0
    // unused.
    return legs_[static_cast<size_t>(Index - 1)];
}

// Brings the per-pipe values back to the right pipes after pipes were copied under new numbers.
// OldPipeNumber maps the index of a new pipe to the number of the pipe it came from. A positive
// OldJctIndex reads the values from that junction, otherwise they come from the scratch junction.
void CJctCommon::ResetJctTypePipeValues(const JunctionsModelModuleState& junctions, int16_t OldJctIndex,
                                        int16_t OldNumPipes, const std::vector<int16_t>& OldPipeNumber) {
    if (!hasPipeValues()) return;
    JctPipeAccess& pipes = JctPipes();
    auto oldTagOf = [&](int16_t pipeIndex) -> int16_t {
        // Only pipes behind the first OldNumPipes are copies. With 10 old pipes, entry 12 holding
        // 4 means that the pipe at index 12 was copied from pipe 4; index 9 gives 0.
        if (pipeIndex <= OldNumPipes || pipeIndex < 0 || static_cast<size_t>(pipeIndex) >= OldPipeNumber.size()) return 0;
        return OldPipeNumber[static_cast<size_t>(pipeIndex)];
    };
    // The junction copied from (OldJctIndex) and the scratch junction are in the list handed.
    if (OldJctIndex > 0) {
        if (static_cast<size_t>(OldJctIndex) >= junctions.Junctions.size() || !junctions.Junctions[static_cast<size_t>(OldJctIndex)]) return;
        const CJctCommon& copied = *junctions.Junctions[static_cast<size_t>(OldJctIndex)];
        // The pipes must be connected first, because the positions the values are moved to come
        // from the new list.
        SetConnectedPipes(true);
        for (int16_t i = 1; i <= lastPipePosition(); ++i) {
            const int16_t oldTag = oldTagOf(PipeIndex(i));
            if (oldTag == 0) continue;
            const int16_t p = copied.PipeConnectedAt(oldTag);
            if (p > 0) specific_->ShiftPipeValues(p, i, OldJctIndex, &junctions);
        }
        return;
    }
    // The junction's own data, still in the old order, were copied into the scratch junction first.
    std::vector<int16_t> translated(1, 0);
    // The old positions are noted before SetConnectedPipes rebuilds the list and the old order is
    // lost. If pipe 4 was copied as 14, a tag of -4 is noted as -14 at its old position.
    for (int16_t i = 1; i <= lastPipePosition(); ++i) {
        const int16_t tag = PipeNumber(i);
        int16_t newTag = tag;
        for (int16_t pipeIndex = static_cast<int16_t>(OldNumPipes + 1); pipeIndex <= pipes.NumPipes(); ++pipeIndex) {
            if (tag != 0 && magnitude(oldTagOf(pipeIndex)) == magnitude(tag)) {
                newTag = static_cast<int16_t>(signOf(tag) * pipes.PipeNumber(pipeIndex));
                break;
            }
        }
        translated.push_back(newTag);
    }
    SetConnectedPipes(true);
    for (int16_t i = 1; i <= lastPipePosition(); ++i) {
        const int16_t tag = PipeNumber(i);
        if (tag == 0) continue;
        // Position j is where the pipe stood in the old order and i where it stands now. Pipes are
        // matched by number alone, so a change of direction does not separate them from their
        // values.
        for (int16_t j = 1; j < static_cast<int16_t>(translated.size()); ++j) {
            if (magnitude(translated[static_cast<size_t>(j)]) != magnitude(tag)) continue;
            specific_->ShiftPipeValues(j, i, 0, &junctions);
            break;
        }
    }
}

std::vector<std::string> CJctCommon::DbgPrintPipeInfo(bool IncludePipeObjRef) const {
    std::vector<std::string> lines;
    JctPipeAccess& pipes = JctPipes();
    for (int16_t i = 1; i <= lastPipePosition(); ++i) {
        const int16_t tag = PipeNumber(i);
        std::string line = "J" + std::to_string(number_) + " position " + std::to_string(i) + ": pipe " +
                           std::to_string(tag) + " index " + std::to_string(PipeIndex(i));
        if (specific_)
            line += " K_In " + CommonNumbers::textOfSingle(specific_->K_In(i)) + " K_Out " +
                    CommonNumbers::textOfSingle(specific_->K_Out(i));
        if (IncludePipeObjRef) {
            const int16_t pipeIndex = PipeIndex(i);
            const int16_t number = pipes.PipeNumber(pipeIndex);
            // The stored index and the tag should name the same pipe; this marks a position where
            // the pipe list has moved on and the index has not.
            if (tag != 0 && number != magnitude(tag))
                line += " MISMATCH: pipe at index " + std::to_string(pipeIndex) + " is number " + std::to_string(number);
        }
        lines.push_back(line);
    }
    return lines;
}
