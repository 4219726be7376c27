// New numbers for the selected pipes and junctions: in sequence along their flow chains, or shifted by an
// increment. A number held by another object is swapped or skipped; numbers used in any scenario are never
// taken. While renumbering, an object that got its number is marked done by negating its selection entry.
#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "files/Model.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceEditSupport.h"
#include "workspace/WorkspaceModule.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"

namespace WORKMOD {

namespace {

// Done entries are negative, so an index of 0 or below is turned away first: otherwise -5 would
// match the mark left by object 5 and count as still waiting.
bool isPending(const std::vector<int16_t>& list, int16_t count, int16_t index) {
    if (index <= 0) return false;
    for (int16_t i = 1; i <= count; ++i)
        if (list[static_cast<size_t>(i)] == index) return true;
    return false;
}

// Negates in place, so the entry keeps its position and clearDoneMarks can restore it. The loop
// runs on after a match: an index listed twice is marked twice, and countPending sees no leftover.
void markDone(std::vector<int16_t>& list, int16_t count, int16_t index) {
    for (int16_t i = 1; i <= count; ++i)
        if (list[static_cast<size_t>(i)] == index) list[static_cast<size_t>(i)] = static_cast<int16_t>(-index);
}

// Absolute values undo the marks and leave unmarked entries as they are. Both lists are restored
// whatever the request covered, because other functions use the entries directly as array indexes.
void clearDoneMarks() {
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedPipes; ++i)
        WORKMOD::WorkspaceState().SelectedPipes[static_cast<size_t>(i)] = static_cast<int16_t>(std::abs(WORKMOD::WorkspaceState().SelectedPipes[static_cast<size_t>(i)]));
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i)
        WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)] = static_cast<int16_t>(std::abs(WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)]));
}

// Picks the smallest waiting index, not the smallest number: for entries {7, -2, 4} the answer is
// 4. Returns 0 when none waits.
int16_t firstPendingJct() {
    int16_t best = 0;
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i) {
        const int16_t entry = WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)];
        if (entry > 0 && (best == 0 || entry < best)) best = entry;
    }
    return best;
}

// The pipe at a junction's connection position, by its number.
int16_t jctPipe(const Model& model, int16_t jctIndex, int16_t position) {
    const CJctCommon* item = model.JunctionAt(jctIndex);
    if (!item || position > item->NumberOfPipes()) return 0;
    // The stored number carries a sign for the pipe's direction; the lookup takes the bare number.
    const int16_t number = static_cast<int16_t>(std::abs(item->PipeNumber(position)));
    return number == 0 ? int16_t{0} : PipeIndexByNumberIn(model.PipeList(), number);
}

// Carries the state of one renumbering. pipe() and jct() handle one object per call and move the
// caller's next along, so the order of calls decides who gets which number. The request is held by
// reference and must outlive the object.
class Renumbering {
public:
    Renumbering(Model model, const RenumberRequest& request) : model_(model), r_(request) {}

    // An objects value of 0 counts pipes alone, 1 junctions alone, other values both. Entries of a
    // kind left out of the request must not count, or the passes in RenumberSelection could not
    // bring the count to 0.
    int16_t countPending() const {
        int16_t count = 0;
        if (r_.objects != 1)
            for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedPipes; ++i) count += WORKMOD::WorkspaceState().SelectedPipes[static_cast<size_t>(i)] > 0;
        if (r_.objects != 0)
            for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i) count += WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)] > 0;
        return count;
    }

    // Gives the pipe the first usable number from next onwards, then advances next. A pipe that is
    // not waiting uses up no number, so a walk may cross unselected pipes.
    void pipe(int16_t pipeIndex, int16_t& next) {
        if (r_.objects == 1) {
            // Pipes are marked even when they get no numbers: GetLowestNumberedSelectedPipe skips
            // marked entries, so later passes move on to other chains.
            markDone(WORKMOD::WorkspaceState().SelectedPipes, WORKMOD::WorkspaceState().NumSelectedPipes, pipeIndex);
            return;
        }
        if (!isPending(WORKMOD::WorkspaceState().SelectedPipes, WORKMOD::WorkspaceState().NumSelectedPipes, pipeIndex)) return;
        // Running out was no failure for the pipe that took the last number; it becomes one when
        // another pipe needs a number.
        if (pipesExhausted_) {
            pastLimit = true;
            return;
        }
        CPipe& self = model_.PipeList().Pipes[static_cast<size_t>(pipeIndex)];
        if (self.Number() == next) {
            markDone(WORKMOD::WorkspaceState().SelectedPipes, WORKMOD::WorkspaceState().NumSelectedPipes, pipeIndex);
            advance(next, pipesExhausted_);
            return;
        }
        bool usable = false;
        while (!usable && !pastLimit) {
            const int16_t other = PipeIndexByNumberIn(model_.PipeList(), next);
            // Read before other is parked, because other can be this same pipe. A pipe numbered 8
            // that skips a 7 held by an unselected pipe finds itself as the holder of 8: it is
            // parked, given 8, then given its old number, again 8.
            const int16_t old = self.Number();
            if (other == 0) {
                // No pipe in the model holds the number, but the register may know it from another
                // scenario. It is then skipped, with forceSequential too.
                usable = WORKMOD::WorkspaceState().PipeTagRegister.GetTagRegIndex(next) == 0;
            } else if (isPending(WORKMOD::WorkspaceState().SelectedPipes, WORKMOD::WorkspaceState().NumSelectedPipes, other) || r_.forceSequential) {
                usable = true;
                // The holder is parked first so that two pipes do not carry next at once, since
                // lookups go by number. It gets self's old number once self has let go of it.
                model_.PipeList().Pipes[static_cast<size_t>(other)].Number(model_.PipeList(), kTemporaryNumber);
                model_.PipeList().Pipes[static_cast<size_t>(other)].SetConnectedJcts(true);
            }
            if (usable) {
                self.Number(model_.PipeList(), next);
                self.SetConnectedJcts(true);
                markDone(WORKMOD::WorkspaceState().SelectedPipes, WORKMOD::WorkspaceState().NumSelectedPipes, pipeIndex);
                self.UpdateLabel(model_.WorkspacePrefs(), true);
                // Above 0 here means a swap. A holder that is still waiting gets its own turn
                // later; with forceSequential an unselected pipe can end up with the old number.
                if (other > 0) {
                    CPipe& swapped = model_.PipeList().Pipes[static_cast<size_t>(other)];
                    swapped.Number(model_.PipeList(), old);
                    swapped.SetConnectedJcts(true);
                    swapped.UpdateLabel(model_.WorkspacePrefs(), true);
                }
            }
            advance(next, pipesExhausted_);
            // An exhausted sequence leaves next unchanged, so without this stop the loop would try
            // the same number forever.
            if (!usable && pipesExhausted_) pastLimit = true;
        }
    }

    // Follows the steps of pipe() with the junctions' own register and sequence. Under a
    // pipes-only request the entry stays unmarked, which does not hold up the passes because
    // countPending ignores junctions then.
    void jct(int16_t jctIndex, int16_t& next) {
        if (r_.objects == 0 || !isPending(WORKMOD::WorkspaceState().SelectedJcts, WORKMOD::WorkspaceState().NumSelectedJcts, jctIndex)) return;
        if (jctsExhausted_) {
            pastLimit = true;
            return;
        }
        CJctCommon& self = *model_.JunctionAt(jctIndex);
        if (self.Number() == next) {
            markDone(WORKMOD::WorkspaceState().SelectedJcts, WORKMOD::WorkspaceState().NumSelectedJcts, jctIndex);
            advance(next, jctsExhausted_);
            return;
        }
        bool usable = false;
        while (!usable && !pastLimit) {
            const int16_t other = JctIndexByNumberIn(model_.JunctionList(), next);
            const int16_t old = self.Number();
            if (other == 0) {
                usable = WORKMOD::WorkspaceState().JctTagRegister.GetTagRegIndex(next) == 0;
            } else if (isPending(WORKMOD::WorkspaceState().SelectedJcts, WORKMOD::WorkspaceState().NumSelectedJcts, other) || r_.forceSequential) {
                usable = true;
                setJctNumber(other, kTemporaryNumber);
            }
            if (usable) {
                setJctNumber(jctIndex, next);
                markDone(WORKMOD::WorkspaceState().SelectedJcts, WORKMOD::WorkspaceState().NumSelectedJcts, jctIndex);
                if (other > 0) setJctNumber(other, old);
            }
            advance(next, jctsExhausted_);
            if (!usable && jctsExhausted_) pastLimit = true;
        }
    }

    bool pastLimit = false;

private:
    // The next number; past the largest (or below 1) there is none, and the next object that needs one stops
    // the renumbering.
    void advance(int16_t& next, bool& exhausted) {
        // Worked out in 32 bits because 30000 + 10000 would not fit in 16. Out of range, next
        // keeps its last value and just the flag changes; a negative increment ends the same way
        // below 1.
        const int32_t after = static_cast<int32_t>(next) + r_.increment;
        if (after > kMaxObjectNumber || after < 1) {
            exhausted = true;
            return;
        }
        next = static_cast<int16_t>(after);
    }
    bool pipesExhausted_ = false;
    bool jctsExhausted_ = false;

    void setJctNumber(int16_t jctIndex, int16_t number) {
        CJctCommon& item = *model_.JunctionAt(jctIndex);
        item.Number(model_.JunctionList(), model_.RawData(), number);
        item.SetConnectedPipes(true);
        // A tee or a three-way valve keeps its pipes at fixed positions: their end labels follow directly.
        if (item.JctType == 7 || item.JctType == 27) {
            for (int16_t k = 1; k <= 3; ++k) {
                const int16_t tag = item.PipeNumber(k);
                if (tag == 0) continue;
                const int16_t p = PipeIndexByNumberIn(model_.PipeList(), static_cast<int16_t>(std::abs(tag)));
                if (p <= 0) continue;
                // The sign says which end of the pipe meets the junction: -12 sets the upstream
                // label of pipe 12, and 12 its downstream label.
                if (tag < 0) model_.PipeList().Pipes[static_cast<size_t>(p)].UpstreamJctLabel = number;
                else model_.PipeList().Pipes[static_cast<size_t>(p)].DownstreamJctLabel = number;
            }
        }
        item.UpdateJctLabel(model_.WorkspacePrefs(), true);
    }

    Model model_;
    const RenumberRequest& r_;
};

}  // namespace

// Returns an index, not a number, or 0 if no pipe qualifies. Entries marked done are negative and
// drop out, so during a renumbering the answer moves on to the lowest pipe still waiting. On equal
// numbers the earlier entry stays.
int16_t GetLowestNumberedSelectedPipe(const Model& model) {
    int16_t best = 0;
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedPipes; ++i) {
        const int16_t entry = WORKMOD::WorkspaceState().SelectedPipes[static_cast<size_t>(i)];
        const CPipe* item = model.PipeAt(entry);
        if (entry <= 0 || !item || !item->Selected) continue;
        if (best == 0 || item->Number() < model.PipeList().Pipes[static_cast<size_t>(best)].Number()) best = entry;
    }
    return best;
}

int16_t GetLowestNumberedSelectedJct(const Model& model) {
    int16_t best = 0;
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i) {
        const int16_t entry = WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)];
        const CJctCommon* item = model.JunctionAt(entry);
        if (entry <= 0 || !item || !item->Selected) continue;
        if (best == 0 || item->Number() < model.JunctionAt(best)->Number()) best = entry;
    }
    return best;
}

// Works in passes: each looks for the start of a chain, then walks it and numbers junctions and
// pipes in turn. An empty selection goes through one pass that changes nothing and gives Done.
RenumberOutcome RenumberSelection(const Model& model, const RenumberRequest& request) {
    Renumbering work(model, request);
    int16_t pipeNext = request.startNumber;
    int16_t jctNext = request.startNumber;
    // Each kind starts from its own lowest selected number: pipes 12, 7, 30 and junctions 40 to 43
    // give 7 and 40. A kind with nothing selected keeps startNumber.
    if (!request.startWithNumber) {
        if (const int16_t p = GetLowestNumberedSelectedPipe(model); p > 0) pipeNext = model.PipeList().Pipes[static_cast<size_t>(p)].Number();
        if (const int16_t j = GetLowestNumberedSelectedJct(model); j > 0) jctNext = model.JunctionAt(j)->Number();
    }
    int16_t curJct = GetLowestNumberedSelectedJct(model);
    int16_t curPipe = 0;
    int16_t remaining = work.countPending();
    int16_t before = remaining;
    do {
        before = remaining;
        int16_t chainPipe = 0, chainJct = 0;
        // The lowest waiting pipe decides which chain comes next, but numbering begins at that
        // chain's start, not at this pipe.
        const int16_t lowest = GetLowestNumberedSelectedPipe(model);
        if (lowest >= 1) {
            COMPDATA::FindSeriesChainStart(model, lowest, chainPipe, chainJct);
        } else {
            int16_t taken = 0;
            // With no pipe waiting, the search goes on from the junction where the last walk
            // stopped: its first pipe, or its second if the first was just walked, or else the
            // first pipe of the lowest waiting junction.
            const int16_t q = curJct > 0 ? jctPipe(model, curJct, 1) : int16_t{0};
            if (q != curPipe) {
                taken = q;
            } else {
                if (curJct > 0 && model.JunctionAt(curJct)->NumberOfPipes() >= 2) taken = jctPipe(model, curJct, 2);
                if (taken == 0) {
                    curJct = firstPendingJct();
                    if (curJct > 0) taken = jctPipe(model, curJct, 1);
                }
            }
            if (taken > 0) COMPDATA::FindSeriesChainStart(model, taken, chainPipe, chainJct);
        }
        const int16_t startPipe = chainPipe;
        // Without a pipe to start from, as for a junction with no pipes, the lowest waiting
        // junction is taken by itself.
        if (chainPipe == 0) chainJct = firstPendingJct();
        // The start junction is numbered here because the walk below numbers the junction at a
        // pipe's far end.
        work.jct(chainJct, jctNext);

        int16_t j = chainJct;
        int16_t p = chainPipe;
        // A walk never takes more steps than there are objects; the bound guards against a malformed chain.
        for (int32_t steps = 0; steps <= model.PipeList().NumPipes + model.JunctionList().NumJcts + 1 && !work.pastLimit; ++steps) {
            if (p > 0) work.pipe(p, pipeNext);
            int16_t next = 0;
            if (p <= 0) {
                next = firstPendingJct();
            } else {
                const CPipe& item = model.PipeList().Pipes[static_cast<size_t>(p)];
                next = JctIndexByNumberIn(model.JunctionList(), item.DownstreamJctLabel);
                // The far end is the downstream one unless the walk came from there, so pipes
                // pointing against the walk are followed too. If both ends are the same junction,
                // next still equals j and the walk stops.
                if (next == j) next = JctIndexByNumberIn(model.JunctionList(), item.UpstreamJctLabel);
            }
            if (next == j) break;
            j = next;
            if (next == 0) break;
            work.jct(j, jctNext);
            // A chain runs on through two-pipe junctions; a branch or a dead end closes it, and
            // later passes take up the pipes beyond.
            if (model.JunctionAt(j)->NumberOfPipes() != 2) break;
            int16_t other = jctPipe(model, j, 2);
            if (other == p) other = jctPipe(model, j, 1);
            if (other != p && other != startPipe && other > 0) p = other;
            else break;
        }
        curJct = j;
        curPipe = p;
        // A pass that leaves the count unchanged ends the loop, since repeating it might go on
        // without end.
        remaining = work.countPending();
    } while (remaining != 0 && remaining < before && !work.pastLimit);
    // Restored before any outcome is returned. Numbers given before the sequence ran out stay;
    // they are not rolled back.
    clearDoneMarks();
    if (work.pastLimit) return RenumberOutcome::PastLargestNumber;
    if (remaining != 0 && remaining == before) return RenumberOutcome::NoProgress;
    return RenumberOutcome::Done;
}

// Allows spaces around the number and leaves value alone when it returns false. Text that is empty
// or all spaces has no first non-space and is refused.
bool ReadNonZeroWholeNumber(const std::string& text, int16_t& value) {
    size_t start = text.find_first_not_of(' ');
    size_t end = text.find_last_not_of(' ');
    if (start == std::string::npos) return false;
    const std::string trimmed = text.substr(start, end - start + 1);
    int32_t read = 0;
    const char* first = trimmed.data();
    // from_chars takes a minus sign but no plus, so the plus is stepped over by hand.
    if (*first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, trimmed.data() + trimmed.size(), read);
    // The whole text must be used up: 1.5 parses as 1, but ptr stops at the point.
    if (ec != std::errc() || ptr != trimmed.data() + trimmed.size()) return false;
    if (read == 0 || read < -32768 || read > 32767) return false;
    value = static_cast<int16_t>(read);
    return true;
}

// Returns -1 if the increment works as it stands, the first multiple that works, or 0 if none
// does. The -1 cannot be mistaken for a multiple, since those begin at twice the increment, -2 for
// an increment of -1. With nothing selected, a non-zero increment gives -1.
int16_t FindValidIncrement(const Model& model, int16_t increment, bool allowSelectedNumbers) {
    if (increment == 0) return 0;
    const auto isSelectedPipeNumber = [&](int32_t number) {
        for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedPipes; ++i)
            if (const CPipe* item = model.PipeAt(WORKMOD::WorkspaceState().SelectedPipes[static_cast<size_t>(i)]); item && item->Number() == number)
                return true;
        return false;
    };
    const auto isSelectedJctNumber = [&](int32_t number) {
        for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i)
            if (const CJctCommon* item = model.JunctionAt(WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)]); item && item->Number() == number)
                return true;
        return false;
    };
    const auto inRange = [&](int32_t b) {
        for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedPipes; ++i)
            if (const CPipe* item = model.PipeAt(WORKMOD::WorkspaceState().SelectedPipes[static_cast<size_t>(i)])) {
                const int32_t n = item->Number() + b;
                if (n < 1 || n > kMaxObjectNumber) return false;
            }
        for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i)
            if (const CJctCommon* item = model.JunctionAt(WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)])) {
                const int32_t n = item->Number() + b;
                if (n < 1 || n > kMaxObjectNumber) return false;
            }
        return true;
    };
    const auto works = [&](int32_t b) {
        // Comes first so that the casts to int16_t below cannot cut off a number.
        if (!inRange(b)) return false;
        for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedPipes; ++i) {
            const CPipe* item = model.PipeAt(WORKMOD::WorkspaceState().SelectedPipes[static_cast<size_t>(i)]);
            if (!item) continue;
            const auto n = static_cast<int16_t>(item->Number() + b);
            // A number in use still passes if a selected pipe holds it and that is allowed,
            // because that pipe moves off it as well.
            if (!WORKMOD::WorkspaceState().PipeTagRegister.IsTagOKToUse(model, n) && !(allowSelectedNumbers && isSelectedPipeNumber(n))) return false;
        }
        for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i) {
            const CJctCommon* item = model.JunctionAt(WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)]);
            if (!item) continue;
            const auto n = static_cast<int16_t>(item->Number() + b);
            if (!WORKMOD::WorkspaceState().JctTagRegister.IsTagOKToUse(model, n) && !(allowSelectedNumbers && isSelectedJctNumber(n))) return false;
        }
        return true;
    };
    // For junctions 1, 2, 3 and an increment of 1 without reuse, 1 leads to the taken 2, 2 leads
    // to the taken 3, and 3 leads to the free 4, 5, 6, so the result is 3.
    int32_t b = increment;
    while (!works(b)) {
        b += increment;
        // Multiples move steadily away from 0, so once one leaves the range the later ones do too;
        // this also bounds the search.
        if (!inRange(b)) return 0;
    }
    return b == increment ? int16_t{-1} : static_cast<int16_t>(b);
}

// Does no checks of its own: the increment should have passed FindValidIncrement, or sums may
// leave the range or meet numbers in use.
void IncrementSelectedNumbers(const Model& model, int16_t increment) {
    // The highest number moves first when going up, the lowest when going down, so that no object lands on a
    // number that another selected object still holds.
    std::vector<int16_t> pipes(WORKMOD::WorkspaceState().SelectedPipes.begin() + (WORKMOD::WorkspaceState().NumSelectedPipes > 0 ? 1 : 0),
                               WORKMOD::WorkspaceState().SelectedPipes.begin() + (WORKMOD::WorkspaceState().NumSelectedPipes > 0 ? WORKMOD::WorkspaceState().NumSelectedPipes + 1 : 0));
    // Slot 0 is filler and is left out. An empty selection may lack even that slot, so both ends
    // then stay at begin().
    std::vector<int16_t> jcts(WORKMOD::WorkspaceState().SelectedJcts.begin() + (WORKMOD::WorkspaceState().NumSelectedJcts > 0 ? 1 : 0),
                              WORKMOD::WorkspaceState().SelectedJcts.begin() + (WORKMOD::WorkspaceState().NumSelectedJcts > 0 ? WORKMOD::WorkspaceState().NumSelectedJcts + 1 : 0));
    std::sort(pipes.begin(), pipes.end(), [&](int16_t a, int16_t b) {
        return model.PipeList().Pipes[static_cast<size_t>(a)].Number() < model.PipeList().Pipes[static_cast<size_t>(b)].Number();
    });
    std::sort(jcts.begin(), jcts.end(),
              [&](int16_t a, int16_t b) { return model.JunctionAt(a)->Number() < model.JunctionAt(b)->Number(); });
    if (increment > 0) {
        std::reverse(pipes.begin(), pipes.end());
        std::reverse(jcts.begin(), jcts.end());
    }
    // The selection takes over the order of the moves, so the order in which objects were selected
    // is not kept.
    for (size_t i = 0; i < pipes.size(); ++i) WORKMOD::WorkspaceState().SelectedPipes[i + 1] = pipes[i];
    for (size_t i = 0; i < jcts.size(); ++i) WORKMOD::WorkspaceState().SelectedJcts[i + 1] = jcts[i];
    for (int16_t p : pipes) {
        CPipe& item = model.PipeList().Pipes[static_cast<size_t>(p)];
        item.Number(model.PipeList(), static_cast<int16_t>(item.Number() + increment));
    }
    for (int16_t j : jcts) {
        CJctCommon& item = *model.JunctionAt(j);
        item.Number(model.JunctionList(), model.RawData(), static_cast<int16_t>(item.Number() + increment));
    }
}

}  // namespace WORKMOD
