// Pipe, junction and raw-data differences of the scenario tree: records built and merged by the difference
// rules, the parent lists, data origins, raw-data references and old check-valve records.
#include "files/CScenarioManager.h"

#include "files/ScenarioDifferences.h"
#include "files/Model.h"
#include "files/ScenarioLinks.h"
#include "foundation/CRawDataManager.h"
#include "foundation/Fields.h"
#include "model/pipes/CPipe.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "foundation/Version.h"
#include "model/junctions/JctType.h"
#include "foundation/FoundationState.h"
#include "files/FilesState.h"
#include "files/CScenario.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace SD = ScenarioDifferences;

namespace {

// Stands in while no record model is linked, so pipe differences can still be built and merged
// without the real field layout.
const SD::RecordLayout& fallbackPipeLayout() {
    static const SD::RecordLayout layout{{SD::FieldRule::FromScenario, 1}, {SD::FieldRule::Rest, 2}};
    return layout;
}

// The junction counterpart. It takes no account of type, application number or version, unlike the
// layout buildJct asks the linked model for.
const SD::RecordLayout& fallbackJctLayout() {
    static const SD::RecordLayout layout{{SD::FieldRule::Rest, 3}};
    return layout;
}

// Null while nothing is linked. Callers test for it and use the fallback layouts or skip the
// display of origins.
ScenarioRecordModel* recordModel() { return Link<ScenarioRecordModel>::get(); }

// This program's own application number; files of other products carry theirs.
constexpr int16_t kOwnAppNumber = 16;

// The four leading fields of a junction record. typeStatus starts as past the end, so a caller can
// tell a type that was read from the default 0.
struct JctHeader {
    int16_t type = 0, typeStatus = READMOD::kPastEnd;
    std::string number;
    int16_t appNumber = 0, version = 0;
};

// Reads type, number, application number and version in that order and leaves position behind
// them, where the record walk goes on. "10,25,1,0,..." gives type 10, number "25", application 1,
// version 0. The number stays text, so it is written back exactly as it was read.
JctHeader readJctHeader(const std::string& line, int32_t& position) {
    JctHeader header;
    int16_t status = 0;
    READMOD::ParseNextIntegerField(line, position, 0, header.type, header.typeStatus);
    READMOD::ParseNextStringField(line, position, 0, header.number, status, false);
    READMOD::ParseNextIntegerField(line, position, 0, header.appNumber, status);
    // An unreadable application number or version counts as 0. buildJct then looks elsewhere for
    // the application number, while isOldCheckValveRecord takes version 0 as old.
    if (status != READMOD::kFieldRead) header.appNumber = 0;
    READMOD::ParseNextIntegerField(line, position, 0, header.version, status);
    if (status != READMOD::kFieldRead) header.version = 0;
    return header;
}

// The text after the n-th comma (from that comma on); empty when there are fewer.
std::string fromNthComma(const std::string& line, int n) {
    // n must be at least 1: with 0 no comma is looked for, position stays npos and substr throws.
    size_t position = std::string::npos;
    size_t from = 0;
    for (int i = 0; i < n; ++i) {
        position = line.find(',', from);
        if (position == std::string::npos) return {};
        from = position + 1;
    }
    return line.substr(position);
}

// Application numbers 1 and 11 count as old at version 0 only, 6 and 16 (this program's own) up to
// version 1. A record without a readable application number has 0 and is never old.
bool isOldCheckValveRecord(int16_t appNumber, int16_t version) {
    return ((appNumber == 1 || appNumber == 11) && version == 0) ||
           ((appNumber == 6 || appNumber == 16) && version <= 1);
}

}  // namespace

// The last three arguments are accepted but have no influence on the result. Only the text is
// returned; a caller that needs the origin of each field has to use the walk result, as
// SetPipeDataOrigin does.
std::string CScenarioManager::BuildPipeScenarioData(int16_t actionType, const std::string& parentString,
                                                    const std::string& scenarioString, const std::string& scenarioName,
                                                    bool, int16_t, float) {
    const ScenarioRecordModel* model = recordModel();
    const SD::RecordLayout& layout = model ? model->PipeLayout() : fallbackPipeLayout();
    return SD::BuildRecordScenarioData(actionType, SD::kPipe, layout, parentString, scenarioString, scenarioName, 1)
        .line;
}

namespace {

// Resolves the header here and leaves the remaining fields to the walk. Both headers must be read
// first, because they move the two positions to where the walk starts, and because the type,
// application number and version they yield select the layout.
SD::WalkResult buildJct(int16_t actionType, const std::string& parentString, const std::string& scenarioString,
                        const std::string& scenarioName) {
    const ScenarioRecordModel* model = recordModel();
    int32_t scenarioPosition = 1;
    int32_t parentPosition = 1;
    const JctHeader own = readJctHeader(scenarioString, scenarioPosition);
    const JctHeader parent = readJctHeader(parentString, parentPosition);
    // A record whose type can't be read, an empty one for example, takes the parent's type.
    int16_t type = own.typeStatus == READMOD::kFieldRead ? own.type : parent.type;
    const bool offered = model ? model->IsJctTypeAvailable(type) : Version::IsJctTypeAvailable(type) != 0;
    // A type that is not offered becomes type 1 before the layout is chosen, so the fields are
    // walked as type 1 and the written header says 1 as well.
    if (!offered) type = 1;
    const int16_t appNumber =
        own.appNumber >= 1 ? own.appNumber : (model ? model->TemplateJctAppNum() : kOwnAppNumber);
    // The later of the two versions selects the layout and is written to the header: own version 0
    // over a parent of version 2 gives 2. The relief valve rule below still looks at the record's
    // own version.
    const int16_t version = std::max(own.version, parent.version);

    SD::RecordWalk walk(actionType, SD::kJunction, scenarioString, parentString, scenarioName);
    walk.scenarioPosition = scenarioPosition;
    walk.parentPosition = parentPosition;
    walk.walk(model ? model->JctLayout(type, appNumber, version) : fallbackJctLayout());

    // Old check valves that relieved pressure became relief valves.
    const bool merging = actionType == SD::kMerge || actionType == SD::kMergeWithOrigins;
    // The type part's first field decides: 1 or 2 gives type 21, -32768 takes the parent's type,
    // and any other value leaves 10. So if a root record of type 10 with a 1 there was merged into
    // 21, a child's record of type 10 with -32768 becomes 21 too. This must follow the walk, which
    // fills in that field.
    if (merging && type == 10 && own.version < 2 && walk.typePartReached) {
        if (walk.typePartFirstField == -32768) type = parent.type;
        else if (walk.typePartFirstField == 1 || walk.typePartFirstField == 2) type = 21;
    }
    SD::WalkResult result = std::move(walk.result);
    if (actionType == SD::kCompare) {
        // A junction against its custom template: the header names the junction itself and is not
        // compared, so a match is a text of nothing but commas.
        result.line = ",,," + result.line;
        return result;
    }
    // The number is the record's own, never the parent's. No comma is added after the version,
    // since the walked text brings its own leading comma.
    result.line = std::to_string(type) + "," + own.number + "," + std::to_string(appNumber) + "," +
                  std::to_string(version) + result.line;
    // The header is always written, so a difference without content would still look like a
    // record. An empty text tells the caller that the scenario adds nothing: either no value was
    // its own, or only empty fields follow the four of the header.
    if (actionType == SD::kDifference && (!result.ownData || SD::OnlyEmptyFieldsAfter(result.line, 4)))
        result.line.clear();
    return result;
}

}  // namespace

// Shares buildJct with the origin methods, so header and relief valve rules are the same in both;
// here the origins are dropped.
std::string CScenarioManager::BuildJctScenarioData(int16_t actionType, const std::string& parentString,
                                                   const std::string& scenarioString, const std::string& scenarioName) {
    return buildJct(actionType, parentString, scenarioString, scenarioName).line;
}

std::string CScenarioManager::BuildRawDataScenarioData(int16_t actionType, int32_t& iPos,
                                                       const std::string& scenarioText, int32_t& parentPos,
                                                       const std::string& parentText, int16_t,
                                                       int16_t& rawDataOrigin, int16_t& overallDataSource,
                                                       const std::string& scenarioName) {
    SD::RecordWalk walk(actionType, SD::kJunction, scenarioText, parentText, scenarioName);
    // Text positions count from 1, so a caller's 0 or negative position is raised to the start of
    // the text.
    walk.scenarioPosition = std::max(iPos, int32_t{1});
    walk.parentPosition = std::max(parentPos, int32_t{1});
    rawDataOrigin = walk.rawDataTable(0);
    // The overall source is only ever set, never reset. A caller can pass the same variable for
    // several tables and see 1 if one of them had scenario values, but has to initialise it
    // itself.
    if (rawDataOrigin == 1) overallDataSource = 1;
    iPos = walk.scenarioPosition;
    parentPos = walk.parentPosition;
    std::string text = walk.result.line;
    // The walk puts a comma before the first field; the table is returned without it, so the
    // caller supplies the separator when joining it to a record.
    if (!text.empty()) text.erase(0, 1);
    return text;
}

// Applies one scenario line to the lists. Index 0 is a placeholder, so entries run from 1 to the
// count, and tags, data and count must change together. A line for an unlisted tag is stored as it
// is, which makes the first record met on the path the base for later merges.
void CScenarioManager::mergeIntoParentLists(int16_t objType, const std::string& line) {
    auto& tags = objType == SD::kJunction ? parentJctTags_ : parentPipeTags_;
    auto& data = objType == SD::kJunction ? parentJctData_ : parentPipeData_;
    int16_t& count = objType == SD::kJunction ? NumParentJcts : NumParentPipes;
    const int16_t tag = SD::GetDataLineNumber(line, objType);
    const int16_t at = FindParentArrayIndex(objType, tag);
    if (SD::IsDeletionLine(line)) {
        if (at == 0) return;
        // The last entry fills the gap, so the order of the list is not kept: deleting tag 5 from
        // 5, 7, 9 leaves 9, 7. An index obtained earlier may now point to another object.
        tags[at] = tags[count];
        data[at] = data[count];
        --count;
        tags.resize(static_cast<size_t>(count) + 1);
        data.resize(static_cast<size_t>(count) + 1);
        return;
    }
    if (at > 0) {
        // The listed record is the parent and the new line the scenario, so values of the deeper
        // level win. The scenario name is empty because origins are not kept here.
        data[at] = objType == SD::kJunction ? BuildJctScenarioData(SD::kMerge, data[at], line, "")
                                            : BuildPipeScenarioData(SD::kMerge, data[at], line, "");
        return;
    }
    tags.push_back(tag);
    data.push_back(line);
    ++count;
}

// Rebuilds both lists by merging the levels of the path from the root down. They are emptied
// first, so an unknown scenario, or a root asked for its parent data only, leaves them empty
// rather than holding the previous scenario's records.
void CScenarioManager::BuildParentData(int16_t scenarioIndex, bool buildDataForThisScenario) {
    NumParentJcts = 0;
    NumParentPipes = 0;
    parentJctTags_.assign(1, 0);
    parentPipeTags_.assign(1, 0);
    parentJctData_.assign(1, std::string());
    parentPipeData_.assign(1, std::string());
    const CScenario* scenario = Scenario(scenarioIndex);
    if (scenario == nullptr) return;
    const std::string path = buildDataForThisScenario ? scenario->FullPath : scenario->Parent;
    if (path.empty()) return;
    std::string prefix;
    size_t from = 0;
    for (;;) {
        // Each round takes the path up to the next separator: "Base Scenario/A/B" yields "Base
        // Scenario", "Base Scenario/A" and then the whole path. Root first is essential, as each
        // level's lines are differences against what the levels above it left.
        const size_t separator = path.find(ScenarioPathSeparator, from);
        prefix = path.substr(0, separator);
        const CScenario* level = Scenario(GetScenarioIndex(prefix));
        // A prefix that names no scenario ends the build; what was merged from the levels above it
        // stays in the lists.
        if (level == nullptr) return;
        for (int16_t i = 1; i <= level->NumScenarioJcts; ++i) mergeIntoParentLists(SD::kJunction, level->ScenarioJctData(i, false));
        for (int16_t i = 1; i <= level->NumScenarioPipes; ++i) mergeIntoParentLists(SD::kPipe, level->ScenarioPipeData(i, false));
        if (separator == std::string::npos) return;
        from = separator + ScenarioPathSeparator.size();
    }
}

int16_t CScenarioManager::FindParentArrayIndex(int16_t objType, int16_t objTag) const {
    const auto& tags = objType == SD::kJunction ? parentJctTags_ : parentPipeTags_;
    const int16_t count = objType == SD::kJunction ? NumParentJcts : NumParentPipes;
    if (objType != SD::kJunction && objType != SD::kPipe) return 0;
    // The counter is wider than the count so that it can pass 32767 and end the loop.
    for (int32_t i = 1; i <= count; ++i)
        if (tags[i] == objTag) return i;
    return 0;
}

void CScenarioManager::GetParentJctInfo(int16_t i, int16_t& tag, std::string& text) const {
    // Outside 1 to the count, tag and text are left as the caller had them, so they need a known
    // value beforehand.
    if (i < 1 || i > NumParentJcts) return;
    tag = parentJctTags_[i];
    text = parentJctData_[i];
}

void CScenarioManager::GetParentPipeInfo(int16_t i, int16_t& tag, std::string& text) const {
    if (i < 1 || i > NumParentPipes) return;
    tag = parentPipeTags_[i];
    text = parentPipeData_[i];
}

namespace {

// The scenarios on the path from the root down to the scenario, in that order.
std::vector<const CScenario*> pathDownTo(const CScenarioManager& manager, int16_t scenarioIndex) {
    std::vector<const CScenario*> levels;
    const CScenario* scenario = manager.Scenario(scenarioIndex);
    if (scenario == nullptr) return levels;
    const std::string& path = scenario->FullPath;
    size_t from = 0;
    for (;;) {
        const size_t separator = path.find(manager.ScenarioPathSeparator, from);
        const CScenario* level = manager.Scenario(manager.GetScenarioIndex(path.substr(0, separator)));
        // A missing level ends the path here; the levels found above it are still returned.
        if (level == nullptr) break;
        levels.push_back(level);
        if (separator == std::string::npos) break;
        from = separator + manager.ScenarioPathSeparator.size();
    }
    return levels;
}

// Every scenario's parent, found once, for walks over the whole tree: the walk by path prefixes searched the
// tree at every level of every scenario. A scenario takes its parent's path only when its own path is its
// parent's with one step more, and a root only when its path is its name; for any other the prefixes decide.
class ParentsOfTree {
public:
    // Takes a snapshot of the tree: scenarios added, removed, renamed or moved afterwards are not
    // seen, so an instance should live no longer than one walk over an unchanged tree.
    explicit ParentsOfTree(const CScenarioManager& manager) : manager_(manager) {
        const int16_t n = manager.NumScenarios();
        std::unordered_map<std::string_view, int16_t> byPath;
        byPath.reserve(static_cast<size_t>(n));
        // The keys are views into the scenarios' own path texts, not copies. For a duplicate path
        // emplace keeps the first scenario.
        for (int16_t i = 1; i <= n; ++i) byPath.emplace(manager.Scenario(i)->FullPath, i);
        parent_.assign(static_cast<size_t>(n) + 1, -1);
        const std::string& separator = manager.ScenarioPathSeparator;
        for (int16_t i = 1; i <= n; ++i) {
            const CScenario& s = *manager.Scenario(i);
            const auto found = byPath.find(s.FullPath);
            // The later of two scenarios with one path stays at -1, and so does one whose name
            // contains the separator, because the prefix walk would split that name into two
            // levels.
            if (found == byPath.end() || found->second != i || separator.empty() ||
                s.Name.find(separator) != std::string::npos)
                continue;
            if (s.Parent.empty()) {
                if (s.FullPath == s.Name) parent_[static_cast<size_t>(i)] = 0;
                continue;
            }
            const auto parent = byPath.find(s.Parent);
            // The length test makes parent, separator and name fill the path without gap or
            // overlap: "Base Scenario/A" has 13 + 1 + 1 = 15 characters. Without it the start and
            // end tests alone could match a path with further steps in between.
            if (parent != byPath.end() && s.FullPath.size() == s.Parent.size() + separator.size() + s.Name.size() &&
                s.FullPath.starts_with(s.Parent) && s.FullPath.ends_with(s.Name) &&
                s.FullPath.compare(s.Parent.size(), separator.size(), separator) == 0)
                parent_[static_cast<size_t>(i)] = parent->second;
        }
    }
    // As pathDownTo: the chain of parents when every step of it is plain, else the prefixes.
    std::vector<const CScenario*> pathDownTo(int16_t scenarioIndex) const {
        std::vector<const CScenario*> levels;
        // Climbs from the scenario to its root and reverses the result, since merging needs the
        // root first. The step count puts an upper bound on the climb whatever the parent indexes
        // hold.
        for (int16_t at = scenarioIndex, steps = 0; steps <= manager_.NumScenarios(); ++steps) {
            // One undecided step anywhere on the way up discards the levels gathered so far, and
            // the whole path is found by prefixes instead. The leading :: is needed because this
            // method hides the free function of the same name.
            if (at < 1 || at > manager_.NumScenarios() || parent_[static_cast<size_t>(at)] < 0)
                return ::pathDownTo(manager_, scenarioIndex);
            levels.push_back(manager_.Scenario(at));
            at = parent_[static_cast<size_t>(at)];
            if (at == 0) {
                std::reverse(levels.begin(), levels.end());
                return levels;
            }
        }
        return ::pathDownTo(manager_, scenarioIndex);
    }

private:
    const CScenarioManager& manager_;
    std::vector<int16_t> parent_;  // 0 for a root, -1 where the prefixes decide
};

}  // namespace

// Merges the pipe's lines from the root down, noting for each field the scenario that supplied it,
// and hands record and origins to the record model for display. It works on local data, so the
// parent lists are not disturbed.
std::string CScenarioManager::SetPipeDataOrigin(const Model& model, int16_t currentScenarioIndex, int16_t pipeTag) {
    std::string accumulated;
    std::map<int16_t, std::string> origins;
    for (const CScenario* level : pathDownTo(*this, currentScenarioIndex)) {
        const int16_t k = level->FindScenarioArrayIndex(SD::kPipe, pipeTag, 0);
        if (k == 0) continue;
        const std::string line = level->ScenarioPipeData(k, false);
        if (SD::IsDeletionLine(line)) {
            // A deletion drops everything inherited, origins included. If a deeper scenario has
            // the pipe again, its line is merged onto an empty record and no origin from above the
            // deletion survives.
            accumulated.clear();
            origins.clear();
            continue;
        }
        const ScenarioRecordModel* records = recordModel();
        SD::WalkResult result = SD::BuildRecordScenarioData(SD::kMergeWithOrigins, SD::kPipe,
                                                            records ? records->PipeLayout() : fallbackPipeLayout(),
                                                            accumulated, line, level->Name, 1);
        accumulated = result.line;
        // A deeper level overwrites the origin of the slots it reports; the other slots keep the
        // name from higher up.
        for (auto& [slot, name] : result.origins) origins[slot] = name;
    }
    // Called even when the record came out empty, unlike the junction version, which shows nothing
    // then. The pipe at position 0 is handed over as the one to show it with.
    if (ScenarioRecordModel* records = recordModel())
        records->ShowPipeDataOrigins(model.PipeGroups(), model.PipeList().Pipes[0], accumulated, origins);
    return accumulated;
}

namespace {

// A junction's complete record over the levels from the root down to the scenario, and which level each of its
// fields comes from.
std::string mergedJctRecord(const std::vector<const CScenario*>& levels, int16_t jctTag,
                            std::map<int16_t, std::string>& origins) {
    std::string accumulated;
    for (const CScenario* level : levels) {
        const int16_t k = level->FindScenarioArrayIndex(SD::kJunction, jctTag, 0);
        if (k == 0) continue;
        const std::string line = level->ScenarioJctData(k, false);
        if (SD::IsDeletionLine(line)) {
            accumulated.clear();
            origins.clear();
            continue;
        }
        // Goes to buildJct directly because BuildJctScenarioData returns the text without the
        // origins. The type may change on the way, so an old check valve can come out as type 21.
        SD::WalkResult result = buildJct(SD::kMergeWithOrigins, accumulated, line, level->Name);
        accumulated = result.line;
        for (auto& [slot, name] : result.origins) origins[slot] = name;
    }
    return accumulated;
}

// SetJctDataOrigin over the levels from the root down to the scenario.
std::string jctDataOrigin(const std::vector<const CScenario*>& levels, int16_t jctTag) {
    // Builds the record first and shows it only if the junction exists at this scenario; an empty
    // return means that no level has it or that the last line found was a deletion.
    std::map<int16_t, std::string> origins;
    const std::string accumulated = mergedJctRecord(levels, jctTag, origins);
    if (!accumulated.empty())
        if (ScenarioRecordModel* model = recordModel()) model->ShowJctDataOrigins(accumulated, origins);
    return accumulated;
}

}  // namespace

std::string CScenarioManager::SetJctDataOrigin(int16_t currentScenarioIndex, int16_t jctTag) {
    return jctDataOrigin(pathDownTo(*this, currentScenarioIndex), jctTag);
}

void CScenarioManager::SetRawDataRefForScenarios(int16_t scenarioIndex) {
    // Uses the raw-data manager of the model this manager was made with; if that has none, nothing
    // is registered.
    if (CRawDataManager* sets = model_.RawData()) SetRawDataRefForScenarios(scenarioIndex, *sets);
}

void CScenarioManager::SetRawDataRefForScenarios(int16_t scenarioIndex, CRawDataManager& into) {
    const ScenarioRecordModel* model = recordModel();
    // Without a set there is nothing a record could refer to; every save and every read of a model walked each
    // scenario's junctions for nothing.
    if (model == nullptr || into.NumRawDataSets() == 0) return;
    // Only junctions of these types are examined. A further type that can name a raw data set must
    // be added here, or its references are never registered.
    static constexpr int16_t kTypesWithRawData[] = {8, 10, 12, 13, 14, 15, 16, 17, 20, 21};
    const int16_t first = scenarioIndex == 0 ? int16_t{1} : scenarioIndex;
    const int16_t last = scenarioIndex == 0 ? NumScenarios() : scenarioIndex;
    // Built once ahead of the loop, which only reads the tree, so the snapshot stays valid for
    // every scenario visited.
    const ParentsOfTree parents(*this);
    for (int16_t s = first; s <= last; ++s) {
        const CScenario* scenario = Scenario(s);
        if (scenario == nullptr) continue;
        const std::vector<const CScenario*> levels = parents.pathDownTo(s);
        // Runs over the total junction list, not just the scenario's own lines, so a junction that
        // is merely inherited registers a reference for this scenario too.
        for (int16_t j = 1; j <= scenario->NumScenarioJctsTotal; ++j) {
            const int16_t type = CommonNumbers::ParseInteger(scenario->GetJctTagAndName(j, 3));
            // Checked before the record is merged, as merging over all levels is the expensive
            // part.
            if (std::find(std::begin(kTypesWithRawData), std::end(kTypesWithRawData), type) == std::end(kTypesWithRawData))
                continue;
            const int16_t tag = CommonNumbers::ParseInteger(scenario->GetJctTagAndName(j, 1));
            // Only the record's names of sets are wanted: where its fields come from is shown by SetJctDataOrigin.
            std::map<int16_t, std::string> origins;
            const std::string record = mergedJctRecord(levels, tag, origins);
            for (const std::string& key : model->RawDataKeysOfRecord(type, record))
                if (CommonStrings::IsStringDefined(key)) into.AddRawDataReference(key, tag, s, 1);
        }
    }
}

// Changes dataString in place and returns the same text. Anything but an old type 10 record comes
// back untouched with the flag false. The flag says that the line was rewritten, not that its type
// changed: a valve that did not relieve pressure can stay type 10.
std::string CScenarioManager::ConvertJctDataLine(const std::string& parentString, std::string& dataString,
                                                 bool& dataWasConverted) {
    dataWasConverted = false;
    const bool deletion = SD::IsDeletionLine(dataString);
    // "DELETED," takes up eight characters, so the type of a deletion line starts at position 9.
    int32_t position = deletion ? 9 : 1;
    const JctHeader header = readJctHeader(dataString, position);
    if (header.type != 10 || !isOldCheckValveRecord(header.appNumber, header.version)) return dataString;
    if (deletion) {
        int32_t parentPosition = 1;
        const JctHeader parent = readJctHeader(parentString, parentPosition);
        // A deletion line holds no type part to decide from, so the type comes from the parent
        // record. With a parent of type 21, "DELETED,10,25,1,0,x" becomes "DELETED,21,25,1,0,x";
        // the fifth comma is the one after the version.
        dataString = "DELETED," + std::to_string(parent.type) + "," + header.number + "," +
                     std::to_string(header.appNumber) + "," + std::to_string(header.version) +
                     fromNthComma(dataString, 5);
    } else {
        // Merging applies the relief valve rule, and the result is the complete record rather than
        // a difference, as the parent's values are now filled in.
        dataString = BuildJctScenarioData(SD::kMerge, parentString, dataString, "");
    }
    dataWasConverted = true;
    return dataString;
}

// --- the raw-data manager's view of the tree ---

CScenarioManager* ScenarioRawDataModel::manager() const { return files_->ScenarioManager.get(); }

// Without a scenario manager the tree looks empty to the raw-data manager: counts and indexes are
// 0, texts are empty. The methods below keep to the same rule.
int16_t ScenarioRawDataModel::NumScenarios() const { return manager() ? manager()->NumScenarios() : int16_t{0}; }
int16_t ScenarioRawDataModel::CurrentNumber() const { return manager() ? manager()->CurrentNumber() : int16_t{0}; }
std::string ScenarioRawDataModel::CurrentPathName() const {
    return manager() ? manager()->CurrentPathName() : std::string();
}
std::string ScenarioRawDataModel::ScenarioFullPath(int16_t scenario) const {
    const CScenario* s = manager() ? manager()->Scenario(scenario) : nullptr;
    return s ? s->FullPath : std::string();
}
int16_t ScenarioRawDataModel::PrunedScenarioIndex(int16_t scenario) const {
    const CScenario* s = manager() ? manager()->Scenario(scenario) : nullptr;
    return s ? s->PrunedScenarioIndex : int16_t{0};
}
bool ScenarioRawDataModel::IsScenarioADescendantOf(const std::string& scenarioPath, const std::string& checkPath) const {
    // The scenario manager answers -1 for yes and 0 for no, so the comparison with -1 turns it
    // into a real bool.
    return manager() && manager()->IsScenarioADescendantOf(scenarioPath, checkPath) == -1;
}
void ScenarioRawDataModel::SetRawDataRefForScenarios(int16_t scenario, CRawDataManager& into) {
    if (manager()) manager()->SetRawDataRefForScenarios(scenario, into);
}
int16_t ScenarioRawDataModel::FindScenarioArrayIndex(int16_t scenario, int16_t objType, int16_t objTag) const {
    const CScenario* s = manager() ? manager()->Scenario(scenario) : nullptr;
    return s ? s->FindScenarioArrayIndex(objType, objTag, 0) : int16_t{0};
}
std::string ScenarioRawDataModel::GetJctTagAndName(int16_t scenario, int16_t jctIndex, int16_t part) const {
    const CScenario* s = manager() ? manager()->Scenario(scenario) : nullptr;
    return s ? s->GetJctTagAndName(jctIndex, part) : std::string();
}
// Goes through SetJctDataOrigin, so as a side effect the record and its origins are also shown by
// the linked record model. Returns null when the junction has no record at this scenario or there
// is no junction source.
RawDataJunction* ScenarioRawDataModel::LoadTemplateJct(int16_t scenario, int16_t jctTag) {
    if (!manager()) return nullptr;
    const std::string record = manager()->SetJctDataOrigin(scenario, jctTag);
    return record.empty() || junctions_ == nullptr ? nullptr : junctions_->LoadTemplateJct(record);
}
// Asks the junction source alone, so it works without a scenario manager.
RawDataJunction* ScenarioRawDataModel::JunctionByNumber(int16_t number) {
    return junctions_ ? junctions_->JunctionByNumber(number) : nullptr;
}

int16_t ScenarioRawDataModel::CompressorJctType() const { return code(JctTypeCode::CompressorFan); }
