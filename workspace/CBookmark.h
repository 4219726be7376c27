// The model's bookmarks (pipes and junctions the user marked, stored in the model file's "[BOOKMARKS]"
// section) and the flow paths of the graph window: both refer to objects by number.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

class Model;

class CBookmark {
public:
    // Kind 1 junction, 2 pipe.
    void AddBookmark(int16_t NewTag, int16_t NewObjType);
    int16_t BookmarkTag(int16_t i) const;
    int16_t BookmarkObjType(int16_t i) const;
    void ChangeBookmarkTag(int16_t OldTag, int16_t NewTag, int16_t ObjType);
    void ClearAllBookmarks();
    void CycleBookmark(const Model& model, int16_t Direction);
    // The entries ("J" or "P", the number, a tab and the name) of the bookmarks in the current scenario, with
    // their positions.
    std::vector<std::pair<std::string, int16_t>> FillBookmarkList(const Model& model) const;
    int16_t GetBookmarkIndex(int16_t FindTag, int16_t ObjType) const;
    int16_t NumBookmarks() const { return static_cast<int16_t>(tags_.size()); }
    // ObjType 0: RemoveTag is the position.
    void RemoveBookmark(int16_t RemoveTag, int16_t ObjType);
    void SaveAllBookmarks(std::ostream& file) const;
    void ReadAllBookmarks(std::string& ErrLocation);
    int16_t CurrentBookmark = 0;

private:
    int16_t PreviousBookmarkPosition();
    int16_t NextBookmarkPosition();
    std::vector<int16_t> tags_, types_;
};


class cFlowPath {
public:
    float FlowPathLengthFeetOffSet = 0;
    bool Selected = false;
    std::string GroupName;

    void AddPipe(const Model& model, int16_t PipeTag);
    void AddJct(const Model& model, int16_t JctTag);
    void Clear();
    int16_t PipeTag(int16_t i) const;
    int16_t PipeIndex(int16_t i) const;
    int16_t JctTag(int16_t i) const;
    int16_t JctIndex(int16_t i) const;
    void ReverseObjects(const Model& model);
    int16_t NumPipes() const { return static_cast<int16_t>(pipeTags_.size()); }
    int16_t NumJcts() const { return static_cast<int16_t>(jctTags_.size()); }
    float PathLengthFeet() const { return pathLengthFeet_; }
    int16_t PipeTagFirst() const { return PipeTag(1); }
    int16_t PipeIndexFirst() const { return PipeIndex(1); }
    int16_t PipeTagLast() const { return PipeTag(NumPipes()); }
    int16_t PipeIndexLast() const { return PipeIndex(NumPipes()); }
    int16_t PipeTagCommon() const { return pipeTagCommon_; }
    void PipeTagCommon(const Model& model, int16_t tag);
    int16_t PipeIndexCommon() const { return pipeIndexCommon_; }

private:
    std::vector<int16_t> pipeTags_, pipeIndexes_, jctTags_, jctIndexes_;
    float pathLengthFeet_ = 0;
    int16_t pipeTagCommon_ = 0;
    int16_t pipeIndexCommon_ = 0;
};
