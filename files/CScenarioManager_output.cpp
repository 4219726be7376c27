// The scenarios' results files and the list of scenarios shown side by side in the output.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "files/OutputFileNames.h"
#include "foundation/CommonStrings.h"
#include "foundation/ModelDocument.h"
#include "foundation/TextBasics.h"
#include "platform/FileOperations.h"
#include "files/CScenario.h"

namespace {

// The color reported for an output order that has no scenario behind it.
constexpr int32_t kWhite = 16777215;

// An empty path, a folder or a path that can't be examined all count as no file; the error_code
// overload reports failure without throwing.
bool fileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// Deletion is best effort: a missing or locked file is passed over silently, so callers go on to
// the next scenario.
void removeFile(const std::string& path) {
    std::error_code error;
    if (!path.empty()) std::filesystem::remove(path, error);
}

// The path beside the model file, written the way the scenarios write their full paths.
std::string modelFolderPath(const std::string& name, const ModelDocument& document) {
    // With the model at "D:\work\net.mdl", the name "a.out" gives "D:\work\a.out". A model path
    // without a slash gives the bare name.
    const std::string& model = document.ModelFilePath;
    const auto slash = model.find_last_of("\\/");
    return slash == std::string::npos ? name : model.substr(0, slash + 1) + name;
}

}  // namespace

// Rebuilds the side-by-side list from the order stored in each scenario and closes the gaps. With
// three scenarios holding orders 5, 0 and 2, the list becomes 0, 3, 1: scenario 3 is renumbered to
// 1 and scenario 1 to 2.
void CScenarioManager::UpdateScenarioOutputOrder() {
    int16_t slots = NumScenarios();
    // A stored order may exceed the number of scenarios, so the table is sized by the larger of
    // the two; otherwise indexing by order would run past its end.
    for (int16_t i = 1; i <= NumScenarios(); ++i) slots = std::max(slots, Scenario(i)->OutputDisplayOrder);
    std::vector<int16_t> slot(static_cast<size_t>(slots) + 1, 0);
    for (int16_t i = 1; i <= NumScenarios(); ++i) {
        CScenario& s = *Scenario(i);
        if (s.OutputDisplayOrder < 1) {
            s.OutputDisplayOrder = 0;
            continue;
        }
        // Zero marks a free slot, which works because scenario numbers start at 1. The first
        // scenario to claim an order holds it.
        if (slot[s.OutputDisplayOrder] == 0) slot[s.OutputDisplayOrder] = i;
    }
    // Position 0 is a placeholder, so that orders count from 1.
    MSOutputScenarios.assign(1, 0);
    for (int16_t k = 1; k <= slots; ++k) {
        if (slot[k] == 0) continue;
        MSOutputScenarios.push_back(slot[k]);
        Scenario(slot[k])->OutputDisplayOrder = NumMSOutputScenarios();
    }
    // Statuses run parallel to the list by position, so a rebuilt list starts with all of them at
    // 0.
    msOutputErrors_.assign(MSOutputScenarios.size(), 0);
}

// Clearing happens before the index is checked, so a call with clearFirst and an index out of
// range just empties the list.
void CScenarioManager::AddOutputScenario(int16_t scenIndex, int32_t scenColor, bool clearFirst) {
    if (clearFirst) {
        MSOutputScenarios.assign(1, 0);
        msOutputErrors_.assign(1, 0);
        for (int16_t i = 1; i <= NumScenarios(); ++i) Scenario(i)->OutputDisplayOrder = 0;
    }
    if (scenIndex < 1 || scenIndex > NumScenarios()) return;
    MSOutputScenarios.push_back(scenIndex);
    msOutputErrors_.push_back(0);
    Scenario(scenIndex)->OutputDisplayOrder = NumMSOutputScenarios();
    Scenario(scenIndex)->OutputDisplayColor = scenColor;
}

// Returns 0, which is no scenario's number, for an order outside the list.
int16_t CScenarioManager::MSOutputScenarioIndex(int16_t orderIndex) const {
    return orderIndex >= 1 && orderIndex <= NumMSOutputScenarios() ? MSOutputScenarios[orderIndex] : int16_t{0};
}

std::string CScenarioManager::MSOutputScenarioName(int16_t orderIndex, bool returnFullPath) const {
    const CScenario* s = Scenario(MSOutputScenarioIndex(orderIndex));
    return s == nullptr ? std::string() : (returnFullPath ? s->FullPath : s->Name);
}

int32_t CScenarioManager::MSOutputScenarioColor(int16_t orderIndex) const {
    const CScenario* s = Scenario(MSOutputScenarioIndex(orderIndex));
    return s == nullptr ? kWhite : s->OutputDisplayColor;
}

int32_t CScenarioManager::MSOutputScenarioError(int16_t orderIndex) const {
    return orderIndex >= 1 && static_cast<size_t>(orderIndex) < msOutputErrors_.size() ? msOutputErrors_[orderIndex] : 0;
}

void CScenarioManager::MSOutputScenarioError(int16_t orderIndex, int32_t status) {
    if (orderIndex >= 1 && static_cast<size_t>(orderIndex) < msOutputErrors_.size()) msOutputErrors_[orderIndex] = status;
}

// The reverse of MSOutputScenarioIndex: gives the first position holding the scenario, or 0 if it
// isn't listed.
int16_t CScenarioManager::GetMSOutputScenarioOrderNumber(int16_t scenarioIndex) const {
    for (int16_t k = 1; k <= NumMSOutputScenarios(); ++k)
        if (MSOutputScenarios[k] == scenarioIndex) return k;
    return 0;
}

// A results file claimed by several scenarios is kept for none of them: it is deleted and every
// claimant's name blanked. Names differing only in case count as the same file.
void CScenarioManager::ClearDuplicateOutFiles() {
    for (int16_t i = 1; i <= NumScenarios(); ++i) {
        CScenario& first = *Scenario(i);
        const std::string name = first.TransientOutputFileName();
        if (name.empty()) continue;
        bool shared = false;
        for (int16_t j = static_cast<int16_t>(i + 1); j <= NumScenarios(); ++j)
            if (TextBasics::equalsIgnoringCase(Scenario(j)->TransientOutputFileName(), name)) {
                // Blanking the later claimants here also makes the outer loop skip them when it
                // reaches them.
                Scenario(j)->TransientOutputFileName("");
                shared = true;
            }
        if (!shared) continue;
        // The full path is read before the name is blanked on the next line.
        removeFile(first.TransientOutputFileNameFullPath());
        first.TransientOutputFileName("");
    }
}

// Deletes the files only of scenarios not flagged as saved; PrepareOutFilesForSave sets that flag,
// which exempts them here. The names stay in the scenarios.
void CScenarioManager::DeleteAllUnSavedOutFiles() {
    for (int16_t i = 1; i <= NumScenarios(); ++i) {
        const CScenario& s = *Scenario(i);
        if (s.ScenarioDataSavedFlag || s.TransientOutputFileName().empty()) continue;
        removeFile(s.TransientOutputFileNameFullPath());
    }
}

// Leaves each scenario with a results file in the model's folder under a name not belonging to
// another model, or with no name. Files from elsewhere are copied, and the originals stay in
// place.
void CScenarioManager::PrepareOutFilesForSave() {
    for (int16_t i = 1; i <= NumScenarios(); ++i) {
        CScenario& s = *Scenario(i);
        const std::string name = s.TransientOutputFileName();
        // Set ahead of the early exits, so scenarios without results are flagged too.
        s.ScenarioDataSavedFlag = true;
        if (name.empty()) continue;
        const std::string inModelFolder = modelFolderPath(name, model_.Document());
        if (TextBasics::equalsIgnoringCase(inModelFolder, s.TransientOutputFileNameFullPath()) &&
            !OUTPUT::IsOutputFileOfOtherModel(model_.Document(), name))
            continue;
        // Must be taken while the scenario still has its old name, since the copy below reads from
        // it.
        const std::string oldPath = s.TransientOutputFileNameFullPath();
        if (!fileExists(oldPath)) {
            s.TransientOutputFileName("");
            continue;
        }
        // The old scenario's name is given up first so that the maker may hand out a number it freed.
        s.TransientOutputFileName("");
        const std::string newName = OUTPUT::MakeTransientOutputFileName(*this);
        if (newName.empty()) continue;  // no free name: no file is named or copied with an empty one
        // The new name is recorded only once the copy succeeds (0); after a failed copy the
        // scenario stays without a results file.
        if (platform::CopyFile(oldPath, modelFolderPath(newName, model_.Document())) == 0) s.TransientOutputFileName(newName);
    }
}

// With the title "Net", the counter at 4 and "Net_4.kbc" present, this returns "Net_5.kbc" and
// leaves the counter at 6.
std::string CScenarioManager::GetNextKBaseFileName(int16_t scenarioIndex) {
    CScenario* s = Scenario(scenarioIndex);
    if (s == nullptr) return {};
    std::string candidate;
    // Bounded: a folder cannot hold more files than this many tries would skip.
    for (int32_t tries = 0; tries < 100000; ++tries) {
        candidate = OUTPUT::ModelTitle(model_.Document()) + "_" + std::to_string(NextKBaseFileID) + ".kbc";
        // The candidate is stored in the scenario first because the existence check asks the
        // scenario for the full path.
        s->KBaseOutputFileName(candidate);
        // Advances for taken and accepted numbers alike, so the next call starts beyond both.
        ++NextKBaseFileID;
        if (!fileExists(s->KBaseOutputFileNameFullPath())) break;
    }
    return candidate;
}
