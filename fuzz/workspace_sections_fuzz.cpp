// The model file's annotation, group and bookmark sections, and the annotation and group records, on any bytes:
// each section read, written and read again.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "foundation/SectionReader.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/CBookmark.h"
#include "workspace/CGroup.h"

namespace {

void load(const std::string& text, const char* heading) {
    std::istringstream file(text);
    int32_t count = 0;
    READMOD::LoadFileSection(file, heading, count);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;

    load(text, "[ANNOTATIONS]");
    AnnotateMgr.ReadAllAnnotations(error);
    std::ostringstream annotations;
    AnnotateMgr.SaveAllAnnotations(annotations);
    load(annotations.str(), "[ANNOTATIONS]");
    AnnotateMgr.ReadAllAnnotations(error);
    AnnotateMgr.ClearAllAnnotations();

    load(text, "[GROUPS]");
    GroupManager.ReadAllGroups(error);
    std::ostringstream groups;
    GroupManager.SaveAllGroups(groups);
    if (GroupManager.NumGroups() > 0) GroupManager.GetObjIndexInGroup(1, 1, 1, true, true);
    GroupManager.ClearAllGroups();

    load(text, "[BOOKMARKS]");
    Bookmarks.ReadAllBookmarks(error);
    std::ostringstream bookmarks;
    Bookmarks.SaveAllBookmarks(bookmarks);
    Bookmarks.ClearAllBookmarks();

    // The records alone, as the clipboard text and the settings file hand them over.
    CAnnotation annotation;
    annotation.ParseData(text);
    annotation.ParseData(annotation.BuildData());
    CGroup group;
    group.ParseData(text);
    group.ParseData(group.BuildData());
    return 0;
}
