/*
 * Keeps an ordered list of marked pipes and junctions, and ordered paths through pipes and
 * junctions, both as object numbers that are looked up in a model when needed. Bookmarks live in
 * two parallel vectors, number and kind, addressed by positions from 1. CurrentBookmark is the
 * position from which cycling steps on, selecting and centring the object it lands on. The list is
 * written as a text section and read back through READMOD, which must hold that section by then. A
 * flow path also stores the index found for each number, so an index fits the model last used for
 * the look-up.
 */
#include "workspace/CBookmark.h"

#include <algorithm>
#include <ostream>

#include "files/Model.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/SectionReader.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceModule.h"
#include "workspace/WorkspaceState.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"

namespace {

constexpr const char* kBookmarkEol = "\r\n";

// Positions count from 1, and one outside the list gives 0 instead of an error. With values {12,
// 5}, position 2 gives 5 and position 3 gives 0.
int16_t at(const std::vector<int16_t>& values, int16_t i) {
    if (i < 1 || i > static_cast<int16_t>(values.size())) return 0;
    return values[static_cast<size_t>(i - 1)];
}

}  // namespace

// A pair of number and kind is stored once; the same number may appear again with the other kind.
// Both vectors must grow together, since a position addresses the two at once.
void CBookmark::AddBookmark(int16_t NewTag, int16_t NewObjType) {
    if (GetBookmarkIndex(NewTag, NewObjType) != 0) return;
    tags_.push_back(NewTag);
    types_.push_back(NewObjType);
}

int16_t CBookmark::BookmarkTag(int16_t i) const { return at(tags_, i); }
int16_t CBookmark::BookmarkObjType(int16_t i) const { return at(types_, i); }

// The bookmark keeps its position, so CurrentBookmark stays valid; an unknown pair changes
// nothing.
void CBookmark::ChangeBookmarkTag(int16_t OldTag, int16_t NewTag, int16_t ObjType) {
    const int16_t i = GetBookmarkIndex(OldTag, ObjType);
    if (i > 0) tags_[static_cast<size_t>(i - 1)] = NewTag;
}

// CurrentBookmark is left as it was. The next step on the empty list sets it to 0, and
// ReadAllBookmarks resets it by itself.
void CBookmark::ClearAllBookmarks() {
    tags_.clear();
    types_.clear();
}

int16_t CBookmark::GetBookmarkIndex(int16_t FindTag, int16_t ObjType) const {
    for (size_t i = 0; i < tags_.size(); ++i)
        if (tags_[i] == FindTag && types_[i] == ObjType) return static_cast<int16_t>(i + 1);
    return 0;
}

void CBookmark::RemoveBookmark(int16_t RemoveTag, int16_t ObjType) {
    // With kind 0 the first argument is used as a position: (1, 0) removes the first bookmark,
    // while (40, 2) looks for pipe 40. The range check below covers both a failed search, which
    // gives 0, and a position past the end.
    const int16_t i = ObjType != 0 ? GetBookmarkIndex(RemoveTag, ObjType) : RemoveTag;
    if (i < 1 || i > NumBookmarks()) return;
    tags_.erase(tags_.begin() + (i - 1));
    types_.erase(types_.begin() + (i - 1));
}

int16_t CBookmark::NextBookmarkPosition() {
    if (NumBookmarks() == 0) return CurrentBookmark = 0;
    ++CurrentBookmark;
    // Wraps at the end: with 3 bookmarks, 3 becomes 4 and then 1. A position left too high by
    // removals also restarts at 1.
    if (CurrentBookmark > NumBookmarks()) CurrentBookmark = 1;
    return CurrentBookmark;
}

int16_t CBookmark::PreviousBookmarkPosition() {
    if (NumBookmarks() == 0) return CurrentBookmark = 0;
    --CurrentBookmark;
    if (CurrentBookmark <= 0) CurrentBookmark = NumBookmarks();
    // Needed when bookmarks were removed since the last step: position 5 with 2 bookmarks left
    // becomes 4, which is still past the end, and so goes to 1.
    if (CurrentBookmark > NumBookmarks()) CurrentBookmark = 1;
    return CurrentBookmark;
}

// Steps until a bookmark's object is found in the given model, then selects it and centres the
// view on it. Bookmarks whose object is absent are passed over but stay in the list.
void CBookmark::CycleBookmark(const Model& model, int16_t Direction) {
    int16_t start = CurrentBookmark;
    const auto step = [&] { return Direction <= 0 ? PreviousBookmarkPosition() : NextBookmarkPosition(); };
    int16_t position = step();
    if (position == 0) return;
    // Without a valid starting position, the first one visited marks the full circle; otherwise
    // the loop would wait for a position it can never reach.
    if (start == 0 || start > NumBookmarks()) start = position;
    for (;;) {
        const int16_t kind = BookmarkObjType(position);
        int16_t index = 0;
        if (kind == 1) {
            index = WORKMOD::JctIndexByNumberIn(model.JunctionList(), BookmarkTag(position));
        } else if (kind == 2) {
            index = WORKMOD::PipeIndexByNumberIn(model.PipeList(), BookmarkTag(position));
        } else {
            return;
        }
        if (index > 0) {
            // Read before the selection changes, because the comparison below needs the old
            // number.
            const int16_t before = WORKMOD::GetNumSelectedObjects();
            // The sign tells the kinds apart: pipe index 5 is passed as -5, junction index 5 as 5.
            WORKMOD::SelectSingleObject(model, kind == 2 ? static_cast<int16_t>(-index) : index, 0);
            WORKMOD::CenterViewOnObjects(model, 1);
            if (before != WORKMOD::GetNumSelectedObjects()) WORKMOD::BuildSelectionLists(model);
            return;
        }
        position = step();
        // Ends the search after one round. From position 2 of 3 with nothing found, it tries 3 and
        // 1, then stops on 2 again.
        if (position == start) return;
    }
}

std::vector<std::pair<std::string, int16_t>> CBookmark::FillBookmarkList(const Model& model) const {
    std::vector<std::pair<std::string, int16_t>> entries;
    // The position stored with an entry is that in the full list, not in the filtered one. If the
    // first bookmark belongs to another scenario, the first entry returned carries position 2.
    for (int16_t i = 1; i <= NumBookmarks(); ++i) {
        const int16_t tag = BookmarkTag(i);
        if (BookmarkObjType(i) == 1) {
            if (!WORKMOD::WorkspaceState().JctTagRegister.IsTagInCurrentScenario(model, tag)) continue;
            const CJctCommon* jct = model.JunctionAt(WORKMOD::JctIndexByNumberIn(model.JunctionList(), tag));
            // An object that the register knows but the model look-up does not return is still
            // listed, with an empty name after the tab.
            const std::string name = jct ? jct->Name() : std::string();
            entries.emplace_back("J" + std::to_string(tag) + "\t" + name, i);
        } else if (BookmarkObjType(i) == 2) {
            if (!WORKMOD::WorkspaceState().PipeTagRegister.IsTagInCurrentScenario(model, tag)) continue;
            const CPipe* pipe = model.PipeAt(WORKMOD::PipeIndexByNumberIn(model.PipeList(), tag));
            const std::string name = pipe ? pipe->Name() : std::string();
            entries.emplace_back("P" + std::to_string(tag) + "\t" + name, i);
        }
    }
    return entries;
}

void CBookmark::SaveAllBookmarks(std::ostream& file) const {
    // An empty list writes no section header at all.
    if (tags_.empty()) return;
    file << " " << kBookmarkEol << "[BOOKMARKS]" << kBookmarkEol;
    file << "NumberOfBookmarks =" << NumBookmarks() << kBookmarkEol;
    for (int16_t i = 1; i <= NumBookmarks(); ++i)
        file << "Bookmark " << i << " =" << BookmarkTag(i) << "," << BookmarkObjType(i) << kBookmarkEol;
}

// Replaces the present list. ErrLocation ends up empty, or names the last record that could not be
// found.
void CBookmark::ReadAllBookmarks(std::string& ErrLocation) {
    ClearAllBookmarks();
    CurrentBookmark = 0;
    ErrLocation.clear();
    std::string value, error;
    int32_t index = 0;
    READMOD::FindSectionValue("NumberOfBookmarks", index, value, error);
    // Limits the count to 0 through 32767, so a negative count reads nothing and the positions fit
    // int16_t.
    const int32_t count = std::clamp<int32_t>(CommonNumbers::ParseInteger(value), 0, INT16_MAX);
    for (int32_t i = 1; i <= count; ++i) {
        std::string record, lookupError;
        int32_t found = 0;
        const std::string key = "Bookmark " + std::to_string(i);
        if (READMOD::FindSectionValue(key, found, record, lookupError) == 0) {
            ErrLocation = lookupError.empty() ? "Can't find variable name " + key : lookupError;
            // Later records are still read, and positions close up: with records 1 and 3 present,
            // record 3 becomes bookmark 2.
            continue;
        }
        // The read position starts at 1 and is carried from one call to the next, so the second
        // call reads the kind that follows the number.
        int32_t start = 1;
        int16_t status = 0, tag = 0, kind = 0;
        READMOD::ParseNextIntegerField(record, start, 0, tag, status);
        READMOD::ParseNextIntegerField(record, start, 0, kind, status);
        AddBookmark(tag, kind);
    }
}

// --- cFlowPath ---

void cFlowPath::AddPipe(const Model& model, int16_t PipeTag) {
    // The number is recorded even when the model lacks the pipe, which keeps positions along the
    // path intact; such a pipe adds no length.
    const int16_t index = WORKMOD::PipeIndexByNumberIn(model.PipeList(), PipeTag);
    pipeTags_.push_back(PipeTag);
    pipeIndexes_.push_back(index);
    // Pipes is addressed with the index itself, without subtracting 1 as the path's own lists
    // require.
    if (index >= 1) pathLengthFeet_ += model.PipeList().Pipes[static_cast<size_t>(index)].LengthTotalFeet();
}

void cFlowPath::AddJct(const Model& model, int16_t JctTag) {
    jctTags_.push_back(JctTag);
    jctIndexes_.push_back(WORKMOD::JctIndexByNumberIn(model.JunctionList(), JctTag));
}

// Selected and GroupName are kept; the objects, the lengths and the common pipe are reset.
void cFlowPath::Clear() {
    pipeTags_.clear();
    pipeIndexes_.clear();
    jctTags_.clear();
    jctIndexes_.clear();
    pathLengthFeet_ = 0;
    FlowPathLengthFeetOffSet = 0;
    pipeTagCommon_ = 0;
    pipeIndexCommon_ = 0;
}

int16_t cFlowPath::PipeTag(int16_t i) const { return at(pipeTags_, i); }
int16_t cFlowPath::PipeIndex(int16_t i) const { return at(pipeIndexes_, i); }

// A complete path of n pipes holds n + 1 junctions.
int16_t cFlowPath::JctTag(int16_t i) const { return i > NumPipes() + 1 ? int16_t{0} : at(jctTags_, i); }
int16_t cFlowPath::JctIndex(int16_t i) const { return i > NumPipes() + 1 ? int16_t{0} : at(jctIndexes_, i); }

// Number and index are set together so that they refer to the same pipe.
void cFlowPath::PipeTagCommon(const Model& model, int16_t tag) {
    pipeTagCommon_ = tag;
    pipeIndexCommon_ = WORKMOD::PipeIndexByNumberIn(model.PipeList(), tag);
}

// Turns the path round while its length stays as summed, since the order does not matter to it.
// Indexes are looked up again from the reversed numbers, which also brings them in line with the
// model given.
void cFlowPath::ReverseObjects(const Model& model) {
    if (pipeTags_.empty()) return;
    std::reverse(pipeTags_.begin(), pipeTags_.end());
    for (size_t i = 0; i < pipeTags_.size(); ++i) pipeIndexes_[i] = WORKMOD::PipeIndexByNumberIn(model.PipeList(), pipeTags_[i]);
    // Junctions beyond the number of pipes plus one are not part of the path and stay in place.
    // With 3 pipes and 5 junctions, the first 4 are reversed.
    const size_t junctions = std::min(jctTags_.size(), pipeTags_.size() + 1);
    std::reverse(jctTags_.begin(), jctTags_.begin() + static_cast<std::ptrdiff_t>(junctions));
    for (size_t i = 0; i < junctions; ++i) jctIndexes_[i] = WORKMOD::JctIndexByNumberIn(model.JunctionList(), jctTags_[i]);
}
