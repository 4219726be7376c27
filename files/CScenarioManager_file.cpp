// The scenario tree in the model file: the "[SCENARIO MANAGER]" key lines and every scenario's sections.
#include <algorithm>
#include <cctype>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "files/OutputControl.h"
#include "files/OutputFileNames.h"
#include "files/ScenarioDifferences.h"
#include "foundation/CommonStrings.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/SectionReader.h"
#include "foundation/SystemServices.h"
#include "foundation/TextBasics.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"
#include "files/CScenario.h"

namespace SD = ScenarioDifferences;
using TextBasics::trimmed;

namespace {

constexpr const char* kEol = "\r\n";


// The position in this list is the ArchiveTable value, since both the writer and the reader cast
// the loop index to that type. The closing bracket is absent because sectionTail supplies it.
constexpr const char* kArchiveHeadings[kArchiveTables] = {
    "[JUNCTION ARCHIVE DATA", "[PIPE ARCHIVE DATA", "[LEG ARCHIVE DATA", "[VQK VARIABLE ARCHIVE DATA",
    "[VQK GOAL ARCHIVE DATA", "[OPTIMIZED PIPE ARCHIVE DATA"};

// For number 2 and name "Hot" this gives " -- SCENARIO #2 -- Hot]", so the pipe heading becomes
// "[PIPES -- SCENARIO #2 -- Hot]". The readers build headings through the same function, so a
// change of wording here makes sections in existing files impossible to find.
std::string sectionTail(int16_t n, const std::string& name) {
    return " -- SCENARIO #" + std::to_string(n) + " -- " + name + "]";
}

// A whole decimal integer (an optional sign and digits, blanks around); false for anything else.
bool parseWhole(const std::string& text, int32_t& value) {
    // On false the caller's value is left as it was. " -12 " gives -12, while "3.5", "+" and an
    // empty text are refused.
    const std::string t = trimmed(text);
    if (t.empty()) return false;
    size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (i == t.size()) return false;
    long long v = 0;
    for (; i < t.size(); ++i) {
        // The cast matters because isdigit is undefined for negative char values, which bytes
        // above 127 can be.
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
        v = v * 10 + (t[i] - '0');
        // Testing after each digit keeps the 64-bit sum far from overflow however long the text
        // is. The limit applies before the sign, so -2147483647 is the lowest value accepted.
        if (v > 2147483647LL) return false;
    }
    value = static_cast<int32_t>(t[0] == '-' ? -v : v);
    return true;
}

// The loaded section's key lines by key, as READMOD::FindSectionValue answers them (the first line of a key,
// case ignored, its value trimmed), each found at once: a tree of many scenarios has three numbered keys per
// scenario, and a search of the whole section for each made reading it quadratic.
class SectionKeys {
public:
    // The section is copied, so lookups keep answering from it even if another section is loaded
    // later. Entries start at slot 1, and emplace ignores a key that is already there, which is
    // what makes the first line win.
    SectionKeys() {
        READMOD::CopySectionArrays(keys_, values_);
        const std::size_t count = std::min(keys_.size(), values_.size());
        firstLine_.reserve(count);
        for (std::size_t i = 1; i < count; ++i) firstLine_.emplace(keys_[i], i);
    }
    bool find(const std::string& key, std::string& value) const {
        // Only the requested key is put in upper case here; a match relies on the copied keys
        // being in upper case already.
        const auto hit = firstLine_.find(TextBasics::upperCased(key));
        if (hit == firstLine_.end()) return false;
        value = trimmed(values_[hit->second]);
        return true;
    }

private:
    std::vector<std::string> keys_, values_;
    std::unordered_map<std::string, std::size_t> firstLine_;
};

}  // namespace

// The key lines come first and the scenarios' own sections follow, both numbered by position in
// the tree. ScenarioManagerRead takes back the key lines and ReadAllScenarios the sections, so a
// change of format here needs the same change there.
void CScenarioManager::SaveScenarioManager(std::ostream& file, bool saveLastScenario) {
    const int16_t n = NumScenarios();
    file << "Number of Scenarios= " << n << kEol;
    for (int16_t i = 1; i <= n; ++i) {
        const CScenario& s = *Scenario(i);
        // Trimming comes first so that the length written below is exactly that of the text
        // written after it.
        const std::string notes = trimmed(s.Notes);
        // Notes go out as they are, commas included, with their length in front; name and parent
        // have their commas replaced instead. Notes "a,b c" on scenario 2 "Hot" under "Base" give
        // "Scenario #2= Hot,Base,5,a,b c,0,-1" when it is not disconnected but is in the batch
        // file.
        file << "Scenario #" << i << "= " << CommonStrings::ConvertCommasToDelimiter(s.Name, {}, true) << ","
             << CommonStrings::ConvertCommasToDelimiter(s.Parent, {}, true) << "," << notes.size() << "," << notes
             << "," << (s.DisconnectedFlag() ? -1 : 0) << "," << (s.IncludeInBatchFile ? -1 : 0) << kEol;
    }
    file << "Starting Scenario = " << (saveLastScenario ? CurrentNumber() : 1) << kEol;
    for (int16_t i = 1; i <= n; ++i) file << "Outfile #" << i << "= " << Scenario(i)->TransientOutputFileName() << kEol;
    // Scenarios without a defined name get no line, and the reader turns a missing line into
    // "None".
    for (int16_t i = 1; i <= n; ++i)
        if (CommonStrings::IsStringDefined(Scenario(i)->KBaseOutputFileName()))
            file << "KBasefile #" << i << "= " << Scenario(i)->KBaseOutputFileName() << kEol;
    file << "NextKBaseID= " << NextKBaseFileID << kEol;
    // The order must be brought up to date before the two lists below are written. Colors go by
    // position in the order list, not by scenario number: order "2,3,1" with colors "2,255,0"
    // gives scenario 3 the color 255 and scenario 1 the color 0.
    UpdateScenarioOutputOrder();
    file << "Output Scenario Order= " << NumMSOutputScenarios();
    for (int16_t k = 1; k <= NumMSOutputScenarios(); ++k) file << "," << MSOutputScenarios[k];
    file << kEol << "Output Scenario Color= " << NumMSOutputScenarios();
    for (int16_t k = 1; k <= NumMSOutputScenarios(); ++k)
        file << "," << Scenario(MSOutputScenarios[k])->OutputDisplayColor;
    file << kEol << "Output Name Format= " << MSOutputNameFormat << kEol;
    file << "Output Display Current= " << MSOutputDispCurrent << kEol;
    for (int16_t i = 1; i <= n; ++i) WriteScenarioToFile(file, i, i);
}

// Writes one scenario as the root of a new tree, with its descendants if asked. Numbers are given
// afresh: scenarios 3 and 5 of this tree become #1 and #2 in the file.
void CScenarioManager::WriteScenariosStartingAt(std::ostream& file, int16_t startingScenarioIndex,
                                                bool includeChildren) {
    CScenario* start = Scenario(startingScenarioIndex);
    if (start == nullptr) return;
    std::vector<int16_t> written{startingScenarioIndex};
    // The starting scenario is already in the list, and its descendants follow in tree order. The
    // test answers -1 for yes, so the comparison has to be with -1 and not with a plain true.
    if (includeChildren)
        for (int16_t i = 1; i <= NumScenarios(); ++i)
            if (IsScenarioADescendantOf(Scenario(i)->FullPath, start->FullPath) == -1) written.push_back(i);
    // Clearing the whole tree first leaves 0 on the scenarios that are not written, so numbers
    // from an earlier call cannot linger.
    for (int16_t i = 1; i <= NumScenarios(); ++i) Scenario(i)->PrunedScenarioIndex = 0;
    // This is the part of the path above the new root. With "/" standing for the separator, a root
    // whose parent is "A" gives "A/", and a child's parent "A/B" is shortened to "B".
    const std::string cut = start->Parent.empty() ? std::string() : start->Parent + ScenarioPathSeparator;
    file << "Number of Scenarios= " << written.size() << kEol;
    for (size_t k = 0; k < written.size(); ++k) {
        CScenario& s = *Scenario(written[k]);
        s.PrunedScenarioIndex = static_cast<int16_t>(k + 1);
        std::string name = s.Name;
        // The position found counts from 1 and 0 means no tag, hence the minus one: a result of 5
        // erases from offset 4 and keeps the first four characters.
        if (const int16_t tag = FindDisconnectTagInName(name); tag > 0) name.erase(static_cast<size_t>(tag) - 1);
        std::string parent = k == 0 ? std::string() : s.Parent;
        if (!cut.empty() && parent.rfind(cut, 0) == 0) parent.erase(0, cut.size());
        const std::string notes = trimmed(s.Notes);
        // The two flags are not written here; the reader then runs out of line after the notes and
        // takes both as false.
        file << "Scenario #" << (k + 1) << "= " << CommonStrings::ConvertCommasToDelimiter(name, {}, true) << ","
             << CommonStrings::ConvertCommasToDelimiter(parent, {}, true) << "," << notes.size() << "," << notes
             << kEol;
    }
    // The new root has no parent in the new file: its lines are written as complete records.
    start->GetDataToWriteToFile(false, false);
    for (size_t k = 0; k < written.size(); ++k) WriteScenarioToFile(file, written[k], static_cast<int16_t>(k + 1));
    // This has to wait until the sections are out, because the complete records set up above are
    // needed while they are written.
    start->GetDataToWriteToFile(true, false);
}

// The first number picks the scenario in this tree and the second goes into the headings; they
// differ when a part of the tree is written under new numbers.
void CScenarioManager::WriteScenarioToFile(std::ostream& file, int16_t scenarioIndex, int16_t scenarioNum) const {
    const CScenario* s = Scenario(scenarioIndex);
    if (s == nullptr) return;
    s->WriteScenarioDBConnects(file, scenarioNum);
    s->WriteScenarioSettings(file, scenarioNum);
    s->WriteScenarioFluids(file, scenarioNum);
    s->WriteScenarioOutput(file, scenarioNum);
    s->WriteScenarioVRControl(file, scenarioNum);
    s->WriteScenarioOptControl(file, scenarioNum);
    s->WriteScenarioCostSettings(file, scenarioNum);
    s->WriteScenarioVQKControl(file, scenarioNum);
    const std::string tail = sectionTail(scenarioNum, s->Name);
    file << kEol << "[JUNCTIONS" << tail << kEol;
    s->WriteScenarioJctData(file);
    file << kEol << "[PIPES" << tail << kEol;
    s->WriteScenarioPipeData(file);
    file << kEol << "[ARCHIVE INFO" << tail << kEol;
    s->WriteScenarioArchiveInfo(file);
    // A scenario without output ends with its archive info. The reader makes the same test after
    // reading that info, before it looks for the tables.
    if (!s->IsThereOutputDataAvailable()) return;
    for (int t = 0; t < kArchiveTables; ++t) {
        file << kEol << kArchiveHeadings[t] << tail << kEol;
        s->WriteScenarioArchiveTable(file, static_cast<ArchiveTable>(t));
    }
}

// The section with the key lines must be loaded before the call. The existing tree is cleared
// whether or not the read succeeds, and an empty errLocation at the end means success.
void CScenarioManager::ScenarioManagerRead(int16_t OrigFileAppNum, float OrigFileVer, bool allRequired,
                                           std::string& errLocation, const std::string&) {
    std::string value;
    int32_t count = 0;
    const SectionKeys section;
    const auto findKey = [&section](const std::string& key, std::string& found) { return section.find(key, found); };
    const bool haveCount = findKey("Number of Scenarios", value) && parseWhole(value, count) && count >= 0;
    ClearAllScenarios();
    // Slot 0 is a placeholder, since output positions count from 1. The two lists are kept the
    // same length throughout.
    MSOutputScenarios.assign(1, 0);
    msOutputErrors_.assign(1, 0);
    if (!haveCount) {
        // Without a count there is no tree to rebuild; the caller must not go on with no scenario at all.
        errLocation = "Number of Scenarios";
        return;
    }
    // Scenario numbers are held in int16_t, so a larger count is cut to the highest number that
    // fits.
    if (count > 32767) count = 32767;
    const bool oldRootForm = (OrigFileAppNum == 6 && OrigFileVer == 2.0f) || (OrigFileAppNum == 1 && OrigFileVer <= 5.0f);
    // The paths read so far, each held by its scenario: AddScenario looks through every scenario for the path, which
    // for a whole tree costs the square of its size.
    std::unordered_set<std::string_view> paths;
    for (int32_t i = 1; i <= count; ++i) {
        if (!findKey("Scenario #" + std::to_string(i), value)) {
            // With allRequired a gap in the numbering ends the read with the missing key as its
            // location; otherwise the gap is skipped and the scenarios after it move down.
            if (allRequired) {
                errLocation = "Scenario #" + std::to_string(i);
                return;
            }
            continue;
        }
        // The position counts from 1 and moves on with each field, so the calls below must keep
        // the order in which the line was written.
        int32_t pos = 1;
        int16_t status = 0;
        std::string name, parent, field;
        READMOD::ParseNextStringField(value, pos, 0, name, status, false);
        READMOD::ParseNextStringField(value, pos, 0, parent, status, false);
        READMOD::ParseNextStringField(value, pos, 0, field, status, true);
        int32_t length = 0;
        if (!parseWhole(field, length)) length = 0;
        std::string notes;
        // In "Hot,Base,5,a,b c,0,-1" the notes start at position 12 of 21, so 10 characters are
        // left. Five are taken as "a,b c", and the position moves to 18, where the first flag
        // stands.
        const int32_t left = static_cast<int32_t>(value.size()) - (pos - 1);
        // A length below 1, or one longer than the rest of the line, leaves the notes empty.
        // Moving on by one then passes the comma that closes empty notes.
        if (length < 1 || left < length) {
            pos += 1;
        } else {
            notes = value.substr(static_cast<size_t>(pos - 1), static_cast<size_t>(length));
            pos += length + 1;
        }
        bool disconnected = false, batch = false;
        // The flags may be absent, as at the end of a line from WriteScenariosStartingAt, and both
        // then stay false. A nonzero number counts as true, -1 being the one written.
        if (pos >= 1 && pos <= static_cast<int32_t>(value.size())) {
            READMOD::ParseNextStringField(value, pos, 0, field, status, true);
            int32_t flag = 0;
            disconnected = parseWhole(field, flag) && flag != 0;
            if (pos >= 1 && pos <= static_cast<int32_t>(value.size())) {
                READMOD::ParseNextStringField(value, pos, 0, field, status, true);
                batch = parseWhole(field, flag) && flag != 0;
            }
        }
        // Commas can come back only now that the line has been split; earlier they would have
        // broken the name into several fields.
        name = CommonStrings::ConvertDelimiterToCommas(name, true);
        parent = CommonStrings::ConvertDelimiterToCommas(parent, true);
        // In these older files a scenario that names itself as parent is a root; left alone, its
        // path would be built as a child of itself.
        if (oldRootForm && parent == name) parent.clear();
        if (name.empty()) continue;
        const std::string path = parent.empty() ? name : parent + ScenarioPathSeparator + name;
        if (paths.count(path) != 0) {
            // Refused as one in use, with the message.
            AddScenario(name, path, parent, notes, disconnected, batch);
            continue;
        }
        // This skips the search for the path that AddScenario makes, so it may be called only
        // after the check above.
        appendScenario(name, path, parent, notes, disconnected, batch);
        // The set holds views of the scenarios' own text, not copies. A FullPath must therefore
        // neither change nor move in memory while this loop runs.
        paths.insert(Scenario(NumScenarios())->FullPath);
    }
    int32_t number = 0;
    if (findKey("Starting Scenario", value) && parseWhole(value, number)) InitialScenarioNum = static_cast<int16_t>(number);
    for (int16_t i = 1; i <= NumScenarios(); ++i) {
        if (findKey("Outfile #" + std::to_string(i), value)) {
            std::string fileName = trimmed(value);
            // A file that belongs to another model is dropped, and the scenario is left with an
            // empty output file name.
            if (!fileName.empty() && OUTPUT::IsOutputFileOfOtherModel(model_.Document(), fileName)) fileName.clear();
            Scenario(i)->TransientOutputFileName(fileName);
        }
        Scenario(i)->KBaseOutputFileName(findKey("KBasefile #" + std::to_string(i), value) ? trimmed(value) : "None");
    }
    NextKBaseFileID = (findKey("NextKBaseID", value) && parseWhole(value, number)) ? number : 1;
    if (findKey("Output Scenario Order", value)) {
        int32_t pos = 1;
        int16_t status = 0, n = 0, index = 0;
        READMOD::ParseNextIntegerField(value, pos, 0, n, status);
        for (int16_t k = 0; k < n && status == READMOD::kFieldRead; ++k) {
            READMOD::ParseNextIntegerField(value, pos, 0, index, status);
            if (status != READMOD::kFieldRead) break;
            // An index outside the tree is skipped without ending the list. The bounds test must
            // come before the index is used to reach a scenario.
            if (index < 1 || index > NumScenarios()) continue;
            MSOutputScenarios.push_back(index);
            msOutputErrors_.push_back(0);
            // Set after the push, so the first scenario listed gets display order 1.
            Scenario(index)->OutputDisplayOrder = NumMSOutputScenarios();
        }
    }
    if (findKey("Output Scenario Color", value)) {
        int32_t pos = 1, color = 0;
        int16_t status = 0, n = 0;
        READMOD::ParseNextIntegerField(value, pos, 0, n, status);
        // Colors are matched to the order list by position, so that list must have been read
        // already. Colors beyond its end are ignored.
        for (int16_t k = 1; k <= n && k <= NumMSOutputScenarios() && status == READMOD::kFieldRead; ++k) {
            READMOD::ParseNextLongField(value, pos, 0, color, status);
            if (status == READMOD::kFieldRead) Scenario(MSOutputScenarios[k])->OutputDisplayColor = color;
        }
    }
    if (findKey("Output Name Format", value) && parseWhole(value, number)) MSOutputNameFormat = number;
    if (findKey("Output Display Current", value) && parseWhole(value, number)) MSOutputDispCurrent = number;
    errLocation.clear();
    // A valid count is not enough: with the lines missing or nameless no scenario exists, and that
    // is reported like a missing count.
    if (NumScenarios() == 0) errLocation = "Number of Scenarios";
}

// ScenarioManagerRead must have built the tree, as the headings are found by its numbers and
// names. The result is 0 on success and -1 on failure, with errorStep naming the step that failed.
int16_t CScenarioManager::ReadAllScenarios(const Model& model, std::istream& file, int16_t OrigFileAppNum, float OrigFileVer,
                                           std::string& errorStep) {
    const int16_t n = NumScenarios();
    const bool ownFamily = OrigFileAppNum == 6 || OrigFileAppNum == 16;
    const float ownVersion = static_cast<float>(COMMON::VersionTextToNumber({}));
    // Records of another version are read and rewritten in today's layout before the settings.
    const bool converted = !(ownFamily && OrigFileVer == ownVersion);
    if (converted) {
        if (ReadAndConvertAllScenarios(model, file, OrigFileAppNum, OrigFileVer, errorStep) != 0) return -1;
        // Searching may have left the stream in a failed or end-of-file state, and seekg does
        // nothing on a failed stream. The flags must be cleared before going back to the start for
        // the settings.
        file.clear();
        file.seekg(0);
    }
    for (int16_t i = 1; i <= n; ++i) {
        CScenario& s = *Scenario(i);
        const std::string prefix = "Reading Scenario #" + std::to_string(i) + " of " + std::to_string(n);
        std::string error;
        // The step is recorded whether or not it failed, so errorStep is filled even while things
        // go well; it is emptied after the loop.
        auto failed = [&](const std::string& step) {
            errorStep = prefix + step;
            return !error.empty();
        };
        s.ReadScenarioDBConnections(file, i, error);
        if (failed(" -- Database Connections")) return -1;
        s.ReadScenarioSettings(file, i, error);
        if (failed(" -- Solution Control")) return -1;
        s.ReadScenarioFluids(file, i, error, OrigFileVer);
        if (failed(" -- Fluid Data")) return -1;
        s.ReadScenarioOutput(file, i, error, OrigFileVer);
        if (failed(" -- Output Parameters")) return -1;
        s.ReadScenarioVRControl(file, i, error);
        if (failed(" -- Visual Report Parameters")) return -1;
        s.ReadScenarioOptControl(file, i, OrigFileAppNum, OrigFileVer, error);
        if (failed(" -- Optimization Control")) return -1;
        // Files from other programs, or older than 4.0, are not searched for cost settings, so
        // their absence is no error.
        if (ownFamily && OrigFileVer >= 4.0f) {
            s.ReadScenarioCostSettings(file, i, error);
            if (failed(" -- Cost Settings")) return -1;
        }
        s.ReadScenarioVQKControl(file, i, error);
        if (failed(" -- VQK Control")) return -1;
        const std::string tail = sectionTail(i, s.Name);
        int16_t status = READMOD::kSectionNotFound;
        // A converted model has its records already, rewritten by the first pass. Reading them
        // here again would put the old layout back.
        if (!converted) {
            errorStep = prefix + " -- Junction Data";
            READMOD::FindFileSection(file, "[JUNCTIONS" + tail, status);
            if (status != READMOD::kSectionFound) return -1;
            if (s.ReadScenarioJctData(file, OrigFileAppNum, OrigFileVer) != 0) return -1;
            errorStep = prefix + " -- Pipe Data";
            READMOD::FindFileSection(file, "[PIPES" + tail, status);
            if (status != READMOD::kSectionFound) return -1;
            if (s.ReadScenarioPipeData(model.PipeGroups(), file, OrigFileVer) != 0) return -1;
        }
        // A missing or unreadable result section costs the scenario its results only.
        int32_t infoLines = 0;
        READMOD::LoadFileSection(file, "[ARCHIVE INFO" + tail, infoLines);
        if (infoLines > 0) {
            std::string archiveError;
            s.ReadScenarioArchiveInfo(archiveError);
            if (!archiveError.empty()) s.ClearAllArchives(true);
        }
        // The test for output is repeated for each table, so once the results have been cleared
        // the remaining tables are not read.
        for (int t = 0; t < kArchiveTables && s.IsThereOutputDataAvailable(); ++t) {
            const auto table = static_cast<ArchiveTable>(t);
            const bool goalSeek = table == ArchiveTable::VqkVariable || table == ArchiveTable::VqkGoal;
            READMOD::FindFileSection(file, kArchiveHeadings[t] + tail, status);
            const bool read = status == READMOD::kSectionFound && s.ReadScenarioArchiveTable(file, table) == 0;
            // The two goal seek tables can be missing without harm; a failure in another table
            // clears the scenario's results, as the tables belong together.
            if (!read && !goalSeek) s.ClearAllArchives(true);
        }
    }
    errorStep.clear();
    // This is for older files of the same family only; newer files and those of other programs do
    // not get it. It comes before the records are built below, so that they are made from
    // converted junctions.
    if (ownFamily && OrigFileVer < ownVersion) ConvertAllScenarioJcts(model.JunctionList(), model.PipeGroups());
    buildEveryScenarioUDTs();
    // On the converted path ReadAndConvertAllScenarios has registered the tags already.
    if (n >= 1 && !converted) {
        RegisterScenarioTags(1, SD::kPipe, {});
        RegisterScenarioTags(1, SD::kJunction, {});
    }
    // The object states of a converted model are not this version's: the first change resets them.
    model.Files().OutputConverted = converted ? int16_t{-1} : int16_t{0};
    return 0;
}

// Works on the whole tree in stages: read the raw lines, register tags, expand to complete
// records, rewrite those, then reduce them to differences. A failed read returns -1 before the
// later stages start.
int16_t CScenarioManager::ReadAndConvertAllScenarios(const Model& model, std::istream& file, int16_t OrigFileAppNum,
                                                     float OrigFileVer,
                                                     std::string& errorStep) {
    const int16_t n = NumScenarios();
    for (int16_t j = 1; j <= n; ++j) {
        CScenario& s = *Scenario(j);
        const std::string prefix = "Reading Scenario #" + std::to_string(j) + " of " + std::to_string(n);
        const std::string tail = sectionTail(j, s.Name);
        int16_t status = READMOD::kSectionNotFound;
        errorStep = prefix + " -- Junction Data";
        READMOD::FindFileSection(file, "[JUNCTIONS" + tail, status);
        if (status != READMOD::kSectionFound || s.ReadScenarioJctData(file, OrigFileAppNum, OrigFileVer) != 0) return -1;
        errorStep = prefix + " -- Pipe Data";
        READMOD::FindFileSection(file, "[PIPES" + tail, status);
        if (status != READMOD::kSectionFound || s.ReadScenarioPipeData(model.PipeGroups(), file, 0) != 0) return -1;
    }
    errorStep.clear();
    if (n >= 1) {
        // An empty inherited list is right here, because scenario 1 is the root of the tree.
        RegisterScenarioTags(1, SD::kPipe, {});
        RegisterScenarioTags(1, SD::kJunction, {});
        // Complete records down the tree, each rewritten in today's layout, then differences again from
        // the leaves up, so that every parent still holds its complete records when its children need them.
        loadParentListsFromFullData(0);
        // Just the placeholder in slot 0 is kept, since pipes are numbered from 1.
        model.PipeList().Pipes.resize(1);
        std::vector<int16_t> visitOrder;
        SetFullDataForTree(1, OrigFileAppNum, OrigFileVer, visitOrder);
        for (int16_t index : visitOrder) Scenario(index)->RebuildFullDataStrings(model.JunctionList(), model.PipeGroups(), OrigFileAppNum, OrigFileVer);
        // With a visit order of 1, 2, 4, 3 the reduction runs 3, 4, 2, 1. Going forwards would cut
        // a parent down to differences before its children had been compared with it.
        for (auto it = visitOrder.rbegin(); it != visitOrder.rend(); ++it) {
            CScenario& s = *Scenario(*it);
            // Scenario 1 is compared with nothing: index 0 stands for no parent.
            const int16_t parentIndex = *it == 1 ? int16_t{0} : GetScenarioIndex(s.Parent);
            loadParentListsFromFullData(parentIndex);
            s.ResetDataAsChildOf(parentIndex, false, true);
        }
        loadParentListsFromFullData(0);
    }
    buildEveryScenarioUDTs();
    model.Files().OutputConverted = -1;
    return 0;
}

void CScenarioManager::buildEveryScenarioUDTs() {
    // A scenario's inherited records are its parent's with the parent's lines applied: a parent built before its
    // child (every complete step of its path found) hands them on, so each level's lines are applied once.
    const int16_t n = NumScenarios();
    // Marks the scenarios whose built records are complete enough for a child to start from. Slot
    // 0 is for scenarios without a parent and stays 0.
    std::vector<char> handsOn(static_cast<size_t>(n) + 1, 0);
    // Each scenario's index by its path, the first of a path as GetScenarioIndex finds it: looking each parent up
    // through every scenario cost the square of the tree's size.
    std::unordered_map<std::string_view, int16_t> byPath;
    // As in the read, the keys are views of the paths the scenarios hold; emplace keeps the first
    // when a path occurs twice.
    for (int16_t i = 1; i <= n; ++i) byPath.emplace(Scenario(i)->FullPath, i);
    for (int16_t i = 1; i <= n; ++i) {
        CScenario& s = *Scenario(i);
        const auto found = s.Parent.empty() ? byPath.end() : byPath.find(s.Parent);
        const int16_t parentIndex = found == byPath.end() ? int16_t{0} : found->second;
        const CScenario* parent = Scenario(parentIndex);
        // Cutting the parent path at its last separator gives the grandparent. For parent "A/B"
        // that is "A", and the parent found must itself have "A" as its parent before the shortcut
        // is taken.
        const size_t cut = s.Parent.rfind(ScenarioPathSeparator);
        // The database connections are applied onto those the scenario held before: only from none do they
        // compose level by level.
        const bool noConnectionsBefore = s.ParentDBConnects.empty();
        // The parent must come earlier in the tree, or it would not have been built yet in this
        // loop.
        const bool oneStepBelow = parent != nullptr && parentIndex < i && handsOn[static_cast<size_t>(parentIndex)] &&
                                  noConnectionsBefore &&
                                  parent->Parent == (cut == std::string::npos ? std::string() : s.Parent.substr(0, cut));
        if (oneStepBelow) {
            s.BuildScenarioUDTsBelow(*parent, parentIndex, true);
            handsOn[static_cast<size_t>(i)] = 1;
        } else {
            // The slow way builds the scenario from its whole path. It can still serve its own
            // children afterwards, but only if the path was complete and no connections were held
            // before.
            handsOn[static_cast<size_t>(i)] = s.BuildScenarioUDTs(true) && noConnectionsBefore ? 1 : 0;
        }
    }
}

// Gives direct children only, matched by path and in tree order. The search starts at 2 because
// scenario 1 is the root and is nobody's child.
std::vector<int16_t> CScenarioManager::childrenOf(int16_t scenarioIndex) const {
    std::vector<int16_t> children;
    const CScenario* s = Scenario(scenarioIndex);
    if (s == nullptr) return children;
    for (int16_t i = 2; i <= NumScenarios(); ++i) {
        const CScenario& child = *Scenario(i);
        if (i != scenarioIndex && child.Parent == s->FullPath && child.Name != child.Parent) children.push_back(i);
    }
    return children;
}

// Replaces the shared parent lists with the complete records of one scenario, or leaves them empty
// if there is none. Tags and records stay side by side from slot 1, with the counts giving the
// last slot.
void CScenarioManager::loadParentListsFromFullData(int16_t scenarioIndex) {
    NumParentJcts = 0;
    NumParentPipes = 0;
    parentJctTags_.assign(1, 0);
    parentPipeTags_.assign(1, 0);
    parentJctData_.assign(1, std::string());
    parentPipeData_.assign(1, std::string());
    const CScenario* s = Scenario(scenarioIndex);
    if (s == nullptr) return;
    for (int16_t i = 1; i <= s->NumScenarioJctsTotal; ++i) {
        // The second argument true asks for the complete records; RegisterScenarioTags passes
        // false to get the scenario's own lines.
        const std::string record = s->ScenarioJctData(i, true);
        // Deleted objects are left out, so a child does not inherit what its parent removed.
        if (record.empty() || SD::IsDeletionLine(record)) continue;
        parentJctTags_.push_back(SD::GetDataLineNumber(record, SD::kJunction));
        parentJctData_.push_back(record);
        ++NumParentJcts;
    }
    for (int16_t i = 1; i <= s->NumScenarioPipesTotal; ++i) {
        const std::string record = s->ScenarioPipeData(i, true);
        if (record.empty() || SD::IsDeletionLine(record)) continue;
        parentPipeTags_.push_back(SD::GetDataLineNumber(record, SD::kPipe));
        parentPipeData_.push_back(record);
        ++NumParentPipes;
    }
}

// The shared lists must hold the parent's complete records on entry, or be empty for the root,
// because the scenario's own lines are completed from them.
void CScenarioManager::SetFullDataForTree(int16_t scenarioIndex, int16_t OrigFileAppNum, float OrigFileVer,
                                          std::vector<int16_t>& visitOrder) {
    CScenario* s = Scenario(scenarioIndex);
    // A scenario already visited ends the walk here, which stops a tree whose parents form a loop.
    if (s == nullptr || std::find(visitOrder.begin(), visitOrder.end(), scenarioIndex) != visitOrder.end()) return;
    visitOrder.push_back(scenarioIndex);
    int16_t numJcts = 0, numPipes = 0;
    s->SetFullDataStrings(numJcts, numPipes, true, OrigFileAppNum, OrigFileVer);
    for (int16_t child : childrenOf(scenarioIndex)) {
        // Reloaded for each child, not once before the loop: the walk into the previous child has
        // replaced the lists with records from deeper in the tree.
        loadParentListsFromFullData(scenarioIndex);
        SetFullDataForTree(child, OrigFileAppNum, OrigFileVer, visitOrder);
    }
}

void CScenarioManager::ConvertAllScenarioJcts(JunctionsModelModuleState& junctions, const PipesModelModuleState& pipeGroups) {
    NumParentJcts = 0;
    std::vector<int16_t> visited;
    ConvertScenarioJctsAndChildren(junctions, pipeGroups, 1, visited);
    // The shared parent data still belongs to the last scenario converted; asking for index 0
    // resets it to no parent.
    BuildParentData(0, false);
}

void CScenarioManager::ConvertScenarioJctsAndChildren(JunctionsModelModuleState& junctions,
                                                      const PipesModelModuleState& pipeGroups, int16_t scenarioIndex,
                                                      std::vector<int16_t>& visited) {
    // Parents before children; a scenario is converted once even if a malformed file lists it twice.
    if (Scenario(scenarioIndex) == nullptr || std::find(visited.begin(), visited.end(), scenarioIndex) != visited.end())
        return;
    visited.push_back(scenarioIndex);
    if (junctions.Junctions.empty()) junctions.Junctions.resize(1);
    // Slot 0 gets a fresh junction for each scenario, so nothing from the one converted before
    // carries over. Real junctions start at slot 1 and are not touched here.
    junctions.Junctions[0] = std::make_shared<CJctCommon>();
    // The parent data must describe this scenario before its junctions are converted; the call for
    // the scenario before it has left different data there.
    BuildParentData(scenarioIndex, false);
    Scenario(scenarioIndex)->ConvertJctsInScenario(junctions, pipeGroups);
    for (int16_t child : childrenOf(scenarioIndex)) ConvertScenarioJctsAndChildren(junctions, pipeGroups, child, visited);
}

// Fills the complete tag list of a scenario and of those below it, for one object type per call.
// The inherited list is what the starting scenario gets from above, empty for the root.
void CScenarioManager::RegisterScenarioTags(int16_t scenarioIndex, int16_t objType,
                                            const std::vector<std::pair<int16_t, int16_t>>& inherited) {
    using TagList = std::vector<std::pair<int16_t, int16_t>>;
    // The children of every path, found once: a search of the whole tree for each scenario's children made a deep
    // or wide tree quadratic, and a walk that recursed once per level ran out of stack on a deep one. The order
    // is the recursion's: each scenario, then its children in the tree's order.
    std::unordered_map<std::string_view, std::vector<int16_t>> childrenByParent;
    for (int16_t i = 1; i <= NumScenarios(); ++i) {
        const CScenario& child = *Scenario(i);
        // A malformed file whose root names itself as parent stops here.
        if (child.Name != child.Parent) childrenByParent[child.Parent].push_back(i);
    }
    std::vector<TagList> lists;
    // Entry 0 serves the starting scenario. A visit keeps an index into this vector, not a
    // reference, because adding lists can move them in memory.
    lists.push_back(inherited);
    struct Visit {
        int16_t scenario;
        std::size_t inheritedList;
    };
    std::vector<Visit> pending{{scenarioIndex, 0}};
    // A scenario is visited once for each scenario of its parent's path; a malformed tree stops all the same.
    const int64_t mostVisits = int64_t{NumScenarios()} * NumScenarios() + 1;
    // With 3 scenarios the limit is 10 visits, enough for a proper tree, where each is visited
    // once. A loop of parents would otherwise keep the stack from ever emptying.
    for (int64_t visits = 0; !pending.empty() && visits < mostVisits; ++visits) {
        const Visit visit = pending.back();
        pending.pop_back();
        CScenario* s = Scenario(visit.scenario);
        if (s == nullptr) continue;
        // Entries are (tag, junction type); a scenario's list is its own lines and the inherited entries it
        // did not delete.
        std::set<int16_t> deleted, own;
        TagList list;
        const int16_t count = objType == SD::kJunction ? s->NumScenarioJcts : s->NumScenarioPipes;
        // The counter is wider than the count, so it can still pass 32767 and end the loop.
        for (int32_t k = 1; k <= count; ++k) {
            const std::string line = objType == SD::kJunction ? s->ScenarioJctData(k, false) : s->ScenarioPipeData(k, false);
            const int16_t tag = SD::GetDataLineNumber(line, objType);
            if (SD::IsDeletionLine(line)) {
                // The first line for a tag wins, and later lines with the same tag add nothing.
                deleted.insert(tag);
            } else if (own.insert(tag).second) {
                list.emplace_back(tag, objType == SD::kJunction ? SD::GetRecordNumber(line) : int16_t{0});
            }
        }
        // Say (1,3), (2,5) and (4,1) are inherited, and the lines delete 2, change 4 to type 6 and
        // add 7 with type 2. The list becomes (4,6), (7,2), (1,3): own entries first, then what is
        // left of the inherited ones.
        for (const auto& entry : lists[visit.inheritedList])
            if (deleted.count(entry.first) == 0 && own.count(entry.first) == 0) list.push_back(entry);
        s->reserveFullList(objType, list.size());
        for (const auto& [tag, type] : list) s->AddTagNameToList(objType, tag, "", type);
        const auto children = childrenByParent.find(s->FullPath);
        if (children == childrenByParent.end()) continue;
        // Moving empties the local list, so this must follow the registration above. Scenarios
        // without children have left already, and their lists are not kept.
        lists.push_back(std::move(list));
        // The stack gives back the last entry first, so children 2 and 5 are pushed as 5, then 2,
        // and 2 with everything below it is handled before 5.
        for (auto child = children->second.rbegin(); child != children->second.rend(); ++child)
            if (*child != visit.scenario) pending.push_back({*child, lists.size() - 1});
    }
}
