// The scenario tree of one model: the scenarios under the "Base Scenario", the current and previous
// scenario, the parent lists used while differences are built and merged, and the selection list.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/Model.h"
#include "files/OutputControl.h"
#include "foundation/ScenarioModel.h"
#include "model/pipes/PipeSection.h"

// Declared only: the manager owns its scenarios, and most of what reaches the manager never opens one.
class CScenario;
struct ScenarioListItem;
class CRawDataManager;
struct JunctionsModelModuleState;
struct PipesModelModuleState;
struct FilesModelModuleState;
class ScenarioArchiveRun;
class ScenarioSolverServices;

class CScenarioManager {
public:
    // The model whose files piece holds the manager: the output catalogues its scenarios read and write, the
    // file their results lie beside and the raw data sets that refer to its scenarios belong to the same model as
    // its tree.
    explicit CScenarioManager(const Model& model);
    ~CScenarioManager();
    // Tells managers apart over the program's life, even one made where an earlier one was released: what
    // lives as long as a manager (the tag registers) starts afresh with a new one.
    int64_t Serial() const { return serial_; }
    const Model& OwnModel() const { return model_; }
    FilesModelModuleState& Files() const { return model_.Files(); }
    CScenarioManager(const CScenarioManager&) = delete;
    CScenarioManager& operator=(const CScenarioManager&) = delete;

    int16_t NumParentJcts = 0;
    int16_t NumParentPipes = 0;
    std::string ScenarioPathSeparator = "/";
    int16_t InitialScenarioNum = 1;
    int32_t NextKBaseFileID = 0;
    int32_t MSOutputNameFormat = 0;
    int32_t MSOutputDispCurrent = 1;

    // --- queries ---
    int16_t NumScenarios() const { return static_cast<int16_t>(scenarios_.size()); }
    int16_t CurrentNumber() const { return currentNumber_; }
    std::string CurrentPathName() const { return currentPathName_; }
    void CurrentPathName(const std::string& path);
    int16_t Generation() const { return generation_; }
    void Generation(int16_t depth) { generation_ = depth; }
    const std::string& PreviousPathName() const { return previousPathName_; }
    CScenario* Scenario(int16_t index);
    const CScenario* Scenario(int16_t index) const;
    CScenario* ActiveScenario() { return Scenario(currentNumber_); }
    const CScenario* ActiveScenario() const { return Scenario(currentNumber_); }
    int16_t GetScenarioIndex(const std::string& scenarioPathName) const;
    void GetScenarioAncestor(int16_t refScenarioIndex, int16_t ancestorPosition, std::string& ancestorPath,
                             int16_t& ancestorIndex) const;
    // -1 when checkPathName is a proper ancestor of scenarioPathName, else 0.
    int16_t IsScenarioADescendantOf(const std::string& scenarioPathName, const std::string& checkPathName) const;
    static int16_t FindDisconnectTagInName(const std::string& checkName);
    bool LastScenarioExists();
    int16_t NumberOfSelectedScenarios() const { return static_cast<int16_t>(selected_.size()); }
    int16_t SelectedScenarios(int16_t position) const;

    // --- tree commands ---
    int16_t AddScenario(const std::string& newName, const std::string& newPath, const std::string& parentPath,
                        const std::string& newNotes, bool disconnectedScenarioFlag, bool newBatch);
    std::string GetUniqueScenarioName(const std::string& checkName, const std::string& parentPath) const;
    // Makes a disconnected child of the current scenario holding the working model with the optimizer's
    // and goal seek's results applied; the current scenario keeps its inputs and is loaded again for the run
    // `solver` serves. The name gets " (*)". designs: the optimum the run taken left the pipes (per pipe index).
    void MakeDisconnectedScenario(const Model& model, const std::vector<PipeOptimizedSize>& designs,
                                  ScenarioSolverServices* solver, std::string& newScenarioName);
    int16_t CloneScenario(int16_t childScenarioIndex, const std::string& newParentPathName, bool includeChildren,
                          const std::string& newCloneName);
    void DeleteScenario(const std::string& scenarioPathName);
    int16_t RenameScenario(int16_t index, const std::string& newName, bool calledFromScenarioManagerForm,
                           bool forceRename);
    void PromoteChild(int16_t childScenarioIndex, bool calledFromScenarioManagerForm);
    void SwitchScenarioOrder(int16_t scenario1Index, int16_t scenario2Index);
    void ClearAllScenarios();
    void RemoveChildrenTags(int16_t objType, const std::string& scenarioPathName, int16_t objTag);
    void ChangeChildrenTags(int16_t objType, const std::string& scenarioPathName, int16_t oldTag, int16_t newTag,
                            const std::string& objName, int16_t jctType);
    void ChangeJctDeltaTags(int16_t oldTagValue, int16_t newTagValue);
    void ClearSelectedScenarios() { selected_.clear(); }
    void AddToSelectedScenarios(int16_t index) { selected_.push_back(index); }
    void ClearBatchFlag();
    void LoadScenariosIntoList(std::vector<ScenarioListItem>& list, int16_t fillStyle) const;

    // --- differences ---
    std::string BuildPipeScenarioData(int16_t actionType, const std::string& parentString,
                                      const std::string& scenarioString, const std::string& scenarioName,
                                      bool convertingData = false, int16_t OrigFileAppNum = 0, float OrigFileVer = 0);
    std::string BuildJctScenarioData(int16_t actionType, const std::string& parentString,
                                     const std::string& scenarioString, const std::string& scenarioName);
    // One raw-data table at the given positions of both texts (both advanced past it); its merged or
    // difference text. RawDataOrigin 1 when any value came from the scenario (and OverallDataSource then 1).
    // Reads no scenario of the tree: a rule of the texts alone.
    static std::string BuildRawDataScenarioData(int16_t actionType, int32_t& iPos, const std::string& scenarioText,
                                                int32_t& parentPos, const std::string& parentText, int16_t sepType,
                                                int16_t& rawDataOrigin, int16_t& overallDataSource,
                                                const std::string& scenarioName);
    void BuildParentData(int16_t scenarioIndex, bool buildDataForThisScenario);
    int16_t FindParentArrayIndex(int16_t objType, int16_t objTag) const;
    void GetParentJctInfo(int16_t i, int16_t& tag, std::string& text) const;
    void GetParentPipeInfo(int16_t i, int16_t& tag, std::string& text) const;
    // The complete record with origins; the record is returned as well.
    std::string SetPipeDataOrigin(const Model& model, int16_t currentScenarioIndex, int16_t pipeTag);
    std::string SetJctDataOrigin(int16_t currentScenarioIndex, int16_t jctTag);
    // Registers the raw-data references of one scenario's stored junctions (0: every scenario) in the raw-data
    // manager named; without one, in the model in use's.
    void SetRawDataRefForScenarios(int16_t scenarioIndex, CRawDataManager& into);
    void SetRawDataRefForScenarios(int16_t scenarioIndex);
    std::string ConvertJctDataLine(const std::string& parentString, std::string& dataString, bool& dataWasConverted);

    // --- switching ---
    // Records the model handed (the one whose files piece holds this manager), pipes and junctions included, into
    // the current scenario.
    void UpdateCurrentScenario(const Model& model, bool updateChildren);
    // Loads the scenario into the model handed, for the run `solver` serves (the one the model is loaded for: its
    // set-up, restored results and model status; none: the scenario loads without results); "" on success, else
    // the error text ("False" for a path that names no scenario).
    // With recordsJustBuilt the scenario's settings records are those the reader has just built (LoadScenario).
    std::string SetScenario(const Model& model, ScenarioSolverServices* solver, const std::string& scenarioPathName,
                            bool recordsJustBuilt = false);
    // The user's switch, for the run `solver` serves as above: reports a failure and falls back to the previous
    // scenario after a cancellation, else to the Base Scenario, which is tried once before the model is left
    // without objects.
    void LoadNewScenario(const Model& model, ScenarioSolverServices* solver, std::string& scenarioPathName, bool loadLast);

    // --- results of the current scenario ---
    // The working model's results into the current scenario (after a run), with the design that run left each
    // pipe (per pipe index); the legs and summaries are those of `run`, the run the results are of.
    void ArchiveOutput(const Model& model, const ScenarioArchiveRun* run, bool createNewSet,
                       const std::vector<PipeOptimizedSize>& designs = {});
    // An archived set back into the working model and its legs and summaries into `run` (none: the objects only).
    void UnarchiveOutput(const Model& model, ScenarioArchiveRun* run, int16_t setNumber, bool unarchiveLegsOnly);
    bool DoesCurrentHaveDataAvailable() const;
    // The current scenario's results, and with clearChildren those of its descendants, are dropped.
    void ClearCurrentArchive(bool resetOptFlag, bool clearChildren);

    // --- model file ---
    // The scenarios shown side by side in multi-scenario output, by position (index 0 unused).
    std::vector<int16_t> MSOutputScenarios{0};
    int16_t NumMSOutputScenarios() const { return static_cast<int16_t>(MSOutputScenarios.size() - 1); }
    // Rebuilds the multi-scenario output list from the scenarios' display orders (0 means not shown); of
    // two scenarios with one order the first is listed, the other keeps its number unlisted.
    void UpdateScenarioOutputOrder();
    void AddOutputScenario(int16_t scenIndex, int32_t scenColor, bool clearFirst);
    int16_t MSOutputScenarioIndex(int16_t orderIndex) const;
    std::string MSOutputScenarioName(int16_t orderIndex, bool returnFullPath) const;
    int32_t MSOutputScenarioColor(int16_t orderIndex) const;
    int32_t MSOutputScenarioError(int16_t orderIndex) const;
    void MSOutputScenarioError(int16_t orderIndex, int32_t status);
    int16_t GetMSOutputScenarioOrderNumber(int16_t scenarioIndex) const;
    // Extended-time results files: names shared by several scenarios are dropped and the file deleted;
    // files of scenarios never saved are deleted.
    void ClearDuplicateOutFiles();
    void DeleteAllUnSavedOutFiles();
    // Before a save: every results file name is tied to the model's name and folder, a file of another
    // model copied in under a new name; a name that cannot be made is dropped, never written empty-named.
    void PrepareOutFilesForSave();
    std::string GetNextKBaseFileName(int16_t scenarioIndex);
    // The whole-tree "[SCENARIO MANAGER]" key lines, then every scenario's sections.
    void SaveScenarioManager(std::ostream& file, bool saveLastScenario);
    // The scenario (and, when asked, its descendants) as the tree of a model of its own: the scenario is
    // the root, its lines complete records. PrunedScenarioIndex holds each written scenario's new number.
    void WriteScenariosStartingAt(std::ostream& file, int16_t startingScenarioIndex, bool includeChildren);
    // One scenario's sections under the number it has in the written file.
    void WriteScenarioToFile(std::ostream& file, int16_t scenarioIndex, int16_t scenarioNum) const;
    // Rebuilds the tree from the loaded "[SCENARIO MANAGER]" key lines. `errLocation` is emptied on success.
    // A section without a readable "Number of Scenarios" leaves no scenario and says so in `errLocation`.
    void ScenarioManagerRead(int16_t OrigFileAppNum, float OrigFileVer, bool allRequired, std::string& errLocation,
                             const std::string& modelName);
    // Every scenario's sections, for the model whose files piece holds this manager; 0, or -1 when a section is
    // missing or unreadable. `errorStep` names the scenario step that failed.
    int16_t ReadAllScenarios(const Model& model, std::istream& file, int16_t OrigFileAppNum, float OrigFileVer,
                             std::string& errorStep);
    // Only the pipe and junction sections of every scenario, for files of the sibling products; 0 or -1.
    int16_t ReadAndConvertAllScenarios(const Model& model, std::istream& file, int16_t OrigFileAppNum, float OrigFileVer,
                                       std::string& errorStep);
    // The number lists of every scenario from its own lines and what it inherits, root first.
    void RegisterScenarioTags(int16_t scenarioIndex, int16_t objType, const std::vector<std::pair<int16_t, int16_t>>& inherited);

private:
    // stands alone: the serials stay unique across every manager the process makes, so none is reused after a
    // document is replaced.
    inline static int64_t serialsGiven_ = 0;
    int64_t serial_ = ++serialsGiven_;
    Model model_;
    // AddScenario without its check that no scenario has the path: for a caller that knows.
    void appendScenario(const std::string& newName, const std::string& newPath, const std::string& parentPath,
                        const std::string& newNotes, bool disconnectedScenarioFlag, bool newBatch);
    void loadNewScenario(const Model& model, ScenarioSolverServices* solver, std::string& scenarioPathName, bool loadLast, int16_t cancelReturns,
                         int16_t baseFallbacks);
    void RenameChildScenarios(const std::string& oldParentPath, const std::string& newParentPath, bool fromForm);
    void RenameInWorkingModel(const std::string& oldPath, const std::string& newPath, bool fromForm);
    void mergeIntoParentLists(int16_t objType, const std::string& line);
    // The parent lists become the scenario's complete records (empty for index 0).
    void loadParentListsFromFullData(int16_t scenarioIndex);
    // Complete records for the scenario and, below it, every descendant; the visit order is appended.
    void SetFullDataForTree(int16_t scenarioIndex, int16_t OrigFileAppNum, float OrigFileVer,
                            std::vector<int16_t>& visitOrder);
    // The model's junctions lend their position 0 to the scratch junction that writes the converted records.
    void ConvertAllScenarioJcts(JunctionsModelModuleState& junctions, const PipesModelModuleState& pipeGroups);
    void ConvertScenarioJctsAndChildren(JunctionsModelModuleState& junctions, const PipesModelModuleState& pipeGroups,
                                        int16_t scenarioIndex, std::vector<int16_t>& visited);
    std::vector<int16_t> childrenOf(int16_t scenarioIndex) const;
    // Every scenario's inherited and own records, from the lines read, parents before children.
    void buildEveryScenarioUDTs();

    std::string currentPathName_ = "Base Scenario";
    int16_t currentNumber_ = 1;
    std::vector<std::unique_ptr<CScenario>> scenarios_;  // index i at scenarios_[i - 1]
    std::vector<int16_t> parentJctTags_{0}, parentPipeTags_{0};
    std::vector<std::string> parentJctData_{std::string()}, parentPipeData_{std::string()};
    std::string previousPathName_;
    int16_t generation_ = 0;
    std::vector<int16_t> selected_;
    std::vector<int32_t> msOutputErrors_{0};
};

// One model's scenario tree as its raw-data manager sees it (kept with the model's pieces). The template junction
// and the model's working junctions belong to the model layer, reached through the junction source it is made
// with; without one they are not found.
class RawDataJunctionSource {
public:
    virtual ~RawDataJunctionSource() = default;
    virtual RawDataJunction* LoadTemplateJct(const std::string& completeRecord) = 0;
    virtual RawDataJunction* JunctionByNumber(int16_t number) = 0;
};

class ScenarioRawDataModel : public ScenarioModel {
public:
    // The scenarios are the ones the records hold at each call: the records may get a new scenario manager.
    ScenarioRawDataModel(FilesModelModuleState& files, RawDataJunctionSource* junctions)
        : files_(&files), junctions_(junctions) {}

    int16_t NumScenarios() const override;
    int16_t CurrentNumber() const override;
    std::string CurrentPathName() const override;
    std::string ScenarioFullPath(int16_t scenario) const override;
    int16_t PrunedScenarioIndex(int16_t scenario) const override;
    bool IsScenarioADescendantOf(const std::string& scenarioPath, const std::string& checkPath) const override;
    void SetRawDataRefForScenarios(int16_t scenario, CRawDataManager& into) override;
    int16_t FindScenarioArrayIndex(int16_t scenario, int16_t objType, int16_t objTag) const override;
    std::string GetJctTagAndName(int16_t scenario, int16_t jctIndex, int16_t part) const override;
    RawDataJunction* LoadTemplateJct(int16_t scenario, int16_t jctTag) override;
    RawDataJunction* JunctionByNumber(int16_t number) override;
    int16_t CompressorJctType() const override;

private:
    CScenarioManager* manager() const;

    FilesModelModuleState* files_;
    RawDataJunctionSource* junctions_;
};
