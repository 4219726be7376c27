// The junction list operations, the template junction, the raw-data change question, the junction look-up by
// number, ordering objects by number, and the pipe access in force.
#include "model/junctions/JunctionList.h"

#include "foundation/CRawDataManager.h"
#include "foundation/CRawDataSet.h"
#include "foundation/CommonSort.h"
#include "foundation/Fields.h"
#include "foundation/NumberIndex.h"
#include "foundation/NumberText.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionPreferences.h"
#include "model/pipes/PipesState.h"
#include "platform/HugePages.h"
#include "platform/Prompt.h"
#include "platform/SingleSizePool.h"
#include "model/junctions/JunctionsState.h"

#include <cstddef>
#include <memory_resource>

namespace {

// Never destroyed: junctions destroyed at exit still report to it.
NumberIndex& jctNumbers() {
    static NumberIndex* const index = new NumberIndex;
    return *index;
}

// The junction objects of the list come from a pool of their own: each is over 1 kB, a size the general
// allocator serves by searching its free lists, which was half the time of making a junction when a large model
// was read. The pool serves them at their own size (a size-class pool gave each a 1.5 kB block), in chunks
// growing from 64 kB to 4 MB, those of 2 MB and more advised for huge pages. Never destroyed, like the number
// index: junctions destroyed at exit still give their memory back.
std::pmr::memory_resource& junctionPool() {
    static auto* const pool =
        new platform::SingleSizePool(std::size_t{64} << 10, std::size_t{4} << 20, platform::HugePageAdvisedResource());
    return *pool;
}

// The smaller of the stated count and the positions that really have a slot, slot 0 not counted.
// The two differ when a caller raises NumJcts before the junction is added: with NumJcts 3 and
// slots 0 to 2 the answer is 2, so a look-up does not read past the end.
int junctionListCount(const JunctionsModelModuleState& junctions) {
    return std::min<int>(junctions.NumJcts, static_cast<int>(junctions.Junctions.size()) - 1);
}

// Gives the list one slot for each junction plus slot 0, the scratch position; a negative count is
// taken as 0. It shrinks as well as grows, so a junction placed beyond NumJcts is dropped at the
// next call unless the count has been raised to cover it first.
void resizeJunctions(JunctionsModelModuleState& junctions) {
    const size_t size = static_cast<size_t>(std::max<int16_t>(junctions.NumJcts, 0)) + 1;
    junctions.Junctions.resize(std::max<size_t>(size, 1));
}

// The number index answers for the list it was last built from, known by its storage; a change to another
// list leaves it as it is.
bool indexesList(const NumberIndex& index, const JunctionsModelModuleState& junctions) {
    // Growing the vector may move its storage, after which the index no longer passes for this
    // list's.
    return index.Indexes(junctions.Junctions.data());
}

}  // namespace

void CreateTemplateJct() {
    JunctionsProgramState().TemplateJct = std::make_shared<CJctCommon>();
    JunctionsProgramState().TemplateJct->SetObjWithAllJctTypes();
}

namespace COMPDATA {

// Codes 18, 19 and 22 to 26 are counted in NumJctsOfType but get no list, so code that walks
// JctsOfType must ask here first.
bool HasJctTypeList(int16_t jctType) {
    return (jctType >= 1 && jctType <= 17) || jctType == 20 || jctType == 21 || jctType == 27;
}

int16_t AddJunctionFromDataLine(JunctionsModelModuleState& junctions, const PipesModelSettings& model,
                                const std::string& dataLine, int16_t position, int16_t& jctType, bool keepObject,
                                int16_t& status) {
    status = 0;
    if (!dataLine.empty()) {
        // The type is read before anything is changed, so a line whose first field fails leaves
        // the list, the counts and the slot as they were.
        int32_t start = 1;
        int16_t fieldStatus = 0;
        READMOD::ParseNextIntegerField(dataLine, start, 0, jctType, fieldStatus);
        if (fieldStatus != READMOD::kFieldRead) {
            status = fieldStatus;
            return status;
        }
    }
    if (position < 0) {
        status = READMOD::kFieldError;
        return status;
    }
    // First the size that NumJcts calls for, then more if the position lies beyond it. With
    // NumJcts 1 and position 2 the list goes to 2 slots and then to 3, so the caller may raise the
    // count before or after this call.
    resizeJunctions(junctions);
    if (static_cast<size_t>(position) >= junctions.Junctions.size()) junctions.Junctions.resize(static_cast<size_t>(position) + 1);
    // A reference into the vector: nothing below may resize Junctions while it is in use.
    std::shared_ptr<CJctCommon>& slot = junctions.Junctions[static_cast<size_t>(position)];
    // With keepObject the object in the slot is reused, so pointers held elsewhere still name the
    // junction after a change of type. An empty slot gets a new object either way.
    if (!keepObject || !slot) {
        slot = std::allocate_shared<CJctCommon>(std::pmr::polymorphic_allocator<CJctCommon>(&junctionPool()), model);
        // Asked only for the indexed list, because JunctionReplaced sees just a position and would
        // drop the index for a change in another list.
        if (indexesList(jctNumbers(), junctions)) WORKMOD::JunctionReplaced(position);
    }
    slot->InitializeJctType(jctType, model.ParameterPrefs);
    int16_t typePosition = 0;
    // Position 0 is not part of the model, so it is neither counted nor listed and keeps type
    // position 0. A kept object must have been taken out of its old type with
    // RemoveJunctionFromTypeArray and typeListOnly first, or it would be counted under both types.
    if (position >= 1 && jctType >= 1 && jctType <= kMaxJctTypeCode) {
        int16_t& count = junctions.NumJctsOfType[static_cast<size_t>(jctType)];
        ++count;
        typePosition = count;
        if (HasJctTypeList(jctType)) {
            auto& list = junctions.JctsOfType[static_cast<size_t>(jctType)];
            // The type lists count from 1 like the main list, slot 0 staying empty: the third
            // junction of a type needs 4 slots and goes to slot 3.
            list.resize(static_cast<size_t>(count) + 1);
            list[static_cast<size_t>(count)] = slot;
        }
    }
    slot->JctIndex(position);
    slot->JctTypeIndex = typePosition;
    if (jctType >= 0 && jctType <= kMaxJctTypeCode) {
        const ToolboxPreference& tool = JunctionsProgramState().JctPreferences.ToolboxPreferences[static_cast<size_t>(jctType)];
        slot->IconIndex = tool.IconIndex;
        slot->IconRotation = tool.IconRotation;
    }
    if (auto* scenarios = Link<JctScenarios>::get()) slot->ScenarioName = scenarios->CurrentPathName();
    return status;
}

// Removal fills the gap with the last entry, in the type list and in the main list, so the cost
// does not grow with the junctions behind the gap but their order is not kept. With typeListOnly
// the junction stays at its position and only leaves its type, ready for AddJunctionFromDataLine
// with keepObject. A position that is out of range or empty is ignored.
void RemoveJunctionFromTypeArray(JunctionsModelModuleState& junctions, int16_t position, bool typeListOnly, int16_t) {
    if (position < 0 || static_cast<size_t>(position) >= junctions.Junctions.size() || !junctions.Junctions[static_cast<size_t>(position)])
        return;
    // A shared pointer of its own keeps the junction alive while the lists let go of it below.
    std::shared_ptr<CJctCommon> junction = junctions.Junctions[static_cast<size_t>(position)];
    // Needs the junction still in place in the model, so it comes before any list is changed; a
    // change of type and the scratch junction skip it.
    if (!typeListOnly && position >= 1)
        if (CJctType* type = junction->SpecificJunctionType()) type->ReleaseFromModel(junctions);
    const int16_t jctType = junction->JctType;
    const int16_t typePosition = junction->JctTypeIndex;
    if (position >= 1 && jctType >= 1 && jctType <= kMaxJctTypeCode) {
        int16_t& count = junctions.NumJctsOfType[static_cast<size_t>(jctType)];
        auto& list = junctions.JctsOfType[static_cast<size_t>(jctType)];
        // The size check keeps the code off entries that do not exist should the count be ahead of
        // the list.
        if (HasJctTypeList(jctType) && count >= 1 && static_cast<size_t>(count) < list.size()) {
            // The last of the type takes the freed type position and is told so. With 4 in the
            // list and position 2 leaving, entry 4 moves to 2 and the list ends at 3; when the
            // last itself leaves there is nothing to move.
            if (typePosition >= 1 && typePosition < count) {
                list[static_cast<size_t>(typePosition)] = list[static_cast<size_t>(count)];
                if (list[static_cast<size_t>(typePosition)]) list[static_cast<size_t>(typePosition)]->JctTypeIndex = typePosition;
            }
            list[static_cast<size_t>(count)].reset();
        }
        if (count > 0) --count;
        if (count < 1) list.clear();
        else if (HasJctTypeList(jctType)) list.resize(static_cast<size_t>(count) + 1);
    }
    // The count has gone down but JctType and JctTypeIndex still hold the old values, so the
    // junction must be entered under a type again before another removal, which would otherwise
    // count it out twice.
    if (typeListOnly) return;
    if (position == 0) {
        junctions.Junctions[0].reset();
        return;
    }
    const int16_t last = junctions.NumJcts;
    // Done while NumJcts and the slots still describe the list before the removal. The index is
    // amended in place only if its count, the slots and NumJcts all agree; otherwise it is dropped
    // and the next look-up rebuilds it.
    if (NumberIndex& index = jctNumbers(); index.Valid() && indexesList(index, junctions)) {
        if (index.Count() == junctionListCount(junctions) && last == junctionListCount(junctions)) index.RemovedByMovingLast(position);
        else index.Invalidate();
    }
    // The last junction moves into the gap and learns its new position. Removing position 2 of 5
    // puts junction 5 at 2, while 3 and 4 stay where they are.
    if (position < last && static_cast<size_t>(last) < junctions.Junctions.size() && junctions.Junctions[static_cast<size_t>(last)]) {
        std::shared_ptr<CJctCommon> moved = junctions.Junctions[static_cast<size_t>(last)];
        junctions.Junctions[static_cast<size_t>(position)] = moved;
        moved->JctIndex(position);
        // Pipes store the positions of their end junctions, so those of the moved junction must be
        // pointed at its new one.
        JctPipeAccess& pipes = JctPipes();
        for (int16_t i = 1; i <= moved->NumberOfPipes(); ++i) {
            int16_t pipeIndex = moved->PipeIndex(i);
            // The junction may hold a pipe's number without its index; the number can be negative,
            // hence the absolute value for the look-up.
            if (pipeIndex < 1) pipeIndex = pipes.GetPipeIndexByNumber(static_cast<int16_t>(std::abs(moved->PipeNumber(i))));
            if (pipeIndex < 1 || pipeIndex > pipes.NumPipes()) continue;
            // The end to change is found by comparing the pipe's junction numbers with the moved
            // one's, since its stored position is the one going out of date.
            if (pipes.UpstreamJctLabel(pipeIndex) == moved->Number()) pipes.SetUpstreamJctIndex(pipeIndex, position);
            else if (pipes.DownstreamJctLabel(pipeIndex) == moved->Number()) pipes.SetDownstreamJctIndex(pipeIndex, position);
        }
    }
    if (static_cast<size_t>(last) < junctions.Junctions.size()) junctions.Junctions[static_cast<size_t>(last)].reset();
    junctions.NumJcts = static_cast<int16_t>(std::max(last - 1, 0));
    // An emptied list keeps two empty slots, 0 and 1, the same state ClearJunctionTypeArrays
    // leaves.
    if (junctions.NumJcts < 1) junctions.Junctions.assign(2, nullptr);
    else resizeJunctions(junctions);
}

// The type lists go first because they share ownership of the junctions. After that, a junction
// nobody else holds ends when its slot is reset, from the highest position down.
void ClearJunctionTypeArrays(JunctionsModelModuleState& junctions) {
    for (int16_t jctType = 1; jctType <= kMaxJctTypeCode; ++jctType) {
        junctions.JctsOfType[static_cast<size_t>(jctType)].clear();
        junctions.NumJctsOfType[static_cast<size_t>(jctType)] = 0;
    }
    for (int16_t position = junctions.NumJcts; position >= 1; --position)
        if (static_cast<size_t>(position) < junctions.Junctions.size()) junctions.Junctions[static_cast<size_t>(position)].reset();
    junctions.Junctions.assign(2, nullptr);
    junctions.NumJcts = 0;
}

void AskRawDataChangeOption(CRawDataManager* rawData, const CRawDataSet& tempRawData, const std::string& description,
                            int16_t& choice, int16_t objectNumber) {
    // The index of the stored set this copy was taken from, 0 for a copy that came from none.
    const int32_t k = tempRawData.TempObjIndex;
    std::shared_ptr<CRawDataSet> stored = (k > 0 && rawData) ? rawData->RawDataSet(k) : nullptr;
    // With no stored set to compare with, data points make a new set and an empty copy makes
    // nothing.
    if (k == 0 || !stored) {
        choice = tempRawData.NumDataPoints() >= 1 ? kRawDataNewSet : kRawDataNothing;
        return;
    }
    if (!stored->HasDataChanged(tempRawData)) {
        choice = kRawDataNothing;
        return;
    }
    // A missing object number or reference key counts as referring to the set. rawData cannot be
    // null here, because stored came from it.
    const bool refers = objectNumber < 1 || CommonStrings::IsStringUndefined(tempRawData.RefKey) ||
                        rawData->IsObjectReferenced(tempRawData.RefKey, objectNumber);
    const JctScenarios* scenarios = Link<JctScenarios>::get();
    const int16_t currentScenario = scenarios ? scenarios->CurrentScenarioIndex() : 0;
    // Nobody else uses the set, so it can be changed in place without asking.
    if (refers && stored->NumRefObjects() <= 1) {
        choice = kRawDataOverwrite;
        return;
    }
    // The other users belong to other scenarios; a new set leaves their data as it is.
    if (refers && stored->NumRefObjsFromScenario(currentScenario) == 1) {
        choice = kRawDataNewSet;
        return;
    }
    // No object to name in a question, so the shared set is left alone and a new one made.
    if (objectNumber == 0) {
        choice = kRawDataNewSet;
        return;
    }
    std::string message = "More than one object is using this " + description + ".";
    if (scenarios && scenarios->NumScenarios() > 1)
        message += " Any changes made will affect the current scenario and any children but not ancestors.";
    const std::vector<std::string> options = {"Update This One Only", "Update Each One Using This New Data",
                                              "Don't Update Anything, Return To The Specifications Window"};
    RawDataChangeQuestion* question = Link<RawDataChangeQuestion>::get();
    // Without a window the preselected first option stands.
    if (!question) {
        choice = kRawDataNewSet;
        return;
    }
    platform::Beep();
    // The answer counts the options from 1. Any answer but 1 and 2, such as 0, declines the
    // change.
    switch (question->Ask("Raw Data Change Options", message, options, 587)) {
    case 1: choice = kRawDataNewSet; break;
    case 2: choice = kRawDataOverwriteForAll; break;
    default: choice = kRawDataDeclined; break;
    }
}

}  // namespace COMPDATA

namespace WORKMOD {

int16_t JctIndexByNumberIn(const JunctionsModelModuleState& junctions, int16_t number) {
    // One index serves every list: it is rebuilt when a look-up names a list other than the one it holds, at the
    // cost of the walk it replaces, so a model held beside the open one is answered as fast as the open one.
    const int position = jctNumbers().Find(number, junctionListCount(junctions), junctions.Junctions.data(), [&junctions](int i) {
        // An empty position gives a default Slot, so a gap in the list is not dereferenced.
        const CJctCommon* jct = junctions.Junctions[static_cast<size_t>(i)].get();
        return jct ? NumberIndex::Slot{true, jct->Number(), jct} : NumberIndex::Slot{};
    });
    return static_cast<int16_t>(position);
}

// The position alone does not prove that the junction is the indexed one: the scratch junction or
// one of another list can carry the same position. Comparing the object's address prevents its
// number from being entered for a stranger; on a mismatch the index is dropped, which costs only a
// rebuild.
void JunctionRenumbered(const CJctCommon& jct) {
    NumberIndex& index = jctNumbers();
    if (!index.Valid()) return;
    const int position = jct.JctIndex();
    if (position >= 1 && position <= index.Count() && index.Held(position).object == &jct)
        index.Renumbered(position, jct.Number());
    else index.Invalidate();
}

// The index keeps object addresses for JunctionRenumbered to compare. A new junction could be
// given the address of a destroyed one and pass for it, so the whole index goes, whichever list it
// holds.
void JunctionDestroyed() { jctNumbers().Invalidate(); }

// Positions outside the index, the scratch position 0 among them, leave it valid. The caller
// checks beforehand that the index is of its list.
void JunctionReplaced(int16_t position) {
    NumberIndex& index = jctNumbers();
    if (index.Valid() && position >= 1 && position <= index.Count()) index.Invalidate();
}

}  // namespace WORKMOD

namespace CommonSort {

void SortObjectsByNumber(const JunctionsModelModuleState& junctionList, int16_t objectKind, int16_t listKind,
                         int16_t& count, std::vector<int16_t>& indexList, int16_t jctType) {
    const bool junctions = objectKind == kJunctionObjectKind;
    JctPipeAccess& pipes = JctPipes();
    // The sort key of an object; a junction position that is out of range or empty gives 0 and so
    // sorts ahead of positive numbers.
    auto numberOf = [&](int16_t index) -> int16_t {
        if (junctions) {
            if (index < 1 || static_cast<size_t>(index) >= junctionList.Junctions.size() || !junctionList.Junctions[static_cast<size_t>(index)]) return 0;
            return junctionList.Junctions[static_cast<size_t>(index)]->Number();
        }
        return pipes.PipeNumber(index);
    };
    // Both vectors start with an unused entry, so that entries 1 to n match the list's counting
    // from 1.
    std::vector<int16_t> keys(1, 0);
    std::vector<int16_t> indexes(1, 0);
    switch (listKind) {
    case 0: {
        const int16_t n = junctions ? junctionList.NumJcts : pipes.NumPipes();
        for (int16_t i = 1; i <= n; ++i) indexes.push_back(i);
        break;
    }
    case 1:
        if (auto* workspace = Link<JctWorkspace>::get())
            for (int16_t index : workspace->SelectedIndexes(objectKind)) indexes.push_back(index);
        break;
    // indexList is input here and output at the end, which is why the result is built in a vector
    // of its own.
    case 2:
        for (int16_t i = 1; i <= count && static_cast<size_t>(i) < indexList.size(); ++i)
            indexes.push_back(indexList[static_cast<size_t>(i)]);
        break;
    case 3:
        // Walks the main list rather than the type's own, so types that are only counted are found
        // too.
        if (junctions && jctType >= 1 && jctType <= kMaxJctTypeCode && junctionList.NumJctsOfType[static_cast<size_t>(jctType)] > 0)
            for (int16_t i = 1; i <= junctionList.NumJcts; ++i)
                if (static_cast<size_t>(i) < junctionList.Junctions.size() && junctionList.Junctions[static_cast<size_t>(i)] &&
                    junctionList.Junctions[static_cast<size_t>(i)]->JctType == jctType)
                    indexes.push_back(i);
        break;
    case 4:
        if (const JctTagRegister* tags = Link<JctTagRegister>::get()) {
            const std::vector<int16_t> register_ = junctions ? tags->JctTags() : tags->PipeTags();
            for (size_t position = 0; position < register_.size(); ++position) {
                const int16_t tag = register_[position];
                // A tag outside the current scenario is marked by its place in the register,
                // counted from 1 and negated: the second tag gives -2. A tag inside the scenario
                // that no junction carries gives 0.
                int16_t index = static_cast<int16_t>(-static_cast<int16_t>(position + 1));
                if (tags->IsTagInCurrentScenario(objectKind, tag))
                    index = junctions ? WORKMOD::JctIndexByNumberIn(junctionList, tag) : pipes.GetPipeIndexByNumber(tag);
                keys.push_back(tag);
                indexes.push_back(index);
            }
        }
        break;
    default: break;
    }
    // Tags have brought their keys with them; their indexes can be negative and could not be
    // turned into numbers here.
    if (listKind != 4)
        for (size_t i = 1; i < indexes.size(); ++i) keys.push_back(numberOf(indexes[i]));
    const int32_t n = static_cast<int32_t>(indexes.size()) - 1;
    SortIntegersWithIndex(keys, indexes, n);
    indexList = indexes;
    count = static_cast<int16_t>(n);
}

}  // namespace CommonSort
