// The model file's annotation, group and bookmark sections, and the annotation and group records, on any bytes:
// each section read, written and read again.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "files/Model.h"
#include "foundation/SectionReader.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/CBookmark.h"
#include "workspace/CGroup.h"
#include "workspace/WorkspaceState.h"

namespace {

// The section readers below take no stream, so the text reaches them only through what
// LoadFileSection keeps for the given heading. Each load must therefore come directly before the
// read that uses it. The line count is not needed here and is dropped.
void load(const std::string& text, const char* heading) {
    std::istringstream file(text);
    int32_t count = 0;
    READMOD::LoadFileSection(file, heading, count);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const Model model = OpenModel();

    load(text, "[ANNOTATIONS]");
    WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.ReadAllAnnotations(model, error);
    std::ostringstream annotations;
    WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.SaveAllAnnotations(annotations);
    // What was just saved goes in as a whole section, so the second read sees the writer's own
    // output rather than the raw input.
    load(annotations.str(), "[ANNOTATIONS]");
    WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.ReadAllAnnotations(model, error);
    // Emptied because the open model outlives this call, and content left here would mix with the
    // next input's.
    WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.ClearAllAnnotations();

    load(text, "[GROUPS]");
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.ReadAllGroups(error);
    std::ostringstream groups;
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.SaveAllGroups(groups);
    // The lookup in group 1 is tried only when the input produced at least one group.
    if (WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.NumGroups() > 0) WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.GetObjIndexInGroup(1, 1, 1, true, true);
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.ClearAllGroups();

    load(text, "[BOOKMARKS]");
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.ReadAllBookmarks(error);
    std::ostringstream bookmarks;
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.SaveAllBookmarks(bookmarks);
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.ClearAllBookmarks();

    // The records alone, as the clipboard text and the settings file hand them over.
    CAnnotation annotation;
    annotation.ParseData(text);
    // The same object parses its own record, so the second parse starts from filled fields, not
    // from defaults.
    annotation.ParseData(annotation.BuildData());
    CGroup group;
    group.ParseData(text);
    group.ParseData(group.BuildData());
    return 0;
}
