// The extended-time results file of a scenario: written during a run, one data set per saved step, and read back
// value by value by the output tables, the graphs and the visual report.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/Model.h"
#include "solver/results/TransientOutputSource.h"

// A run that cannot create or write its results file ends with this solver status.
inline constexpr int32_t kResultsFileWriteStatus = -54;

class CTransientOutput {
public:
    CTransientOutput();
    ~CTransientOutput();
    CTransientOutput(const CTransientOutput&) = delete;
    CTransientOutput& operator=(const CTransientOutput&) = delete;

    // -1 / 0 as the program's flags.
    int16_t FileInfoExists = 0;
    int16_t FileIsOpen = 0;
    int16_t ScenarioIndexForFile = 0;
    int32_t NumPointsPerCalculationStep = 0;
    int32_t LastRecord = 0;
    std::string OutFileName;

    // 2 steps differ, 3 frequency, 4 start time, 5 time step; 0 when all agree.
    int32_t CheckMultiScenFile(int32_t CheckSteps, int32_t CheckFrequency, float CheckStart, float CheckDeltaTime) const;
    void ClearFileInfoData();
    // Position (1-based) of an object number in a table's list; code 12 searches the table fluid indexes.
    int16_t GetObjIndexFromTag(int32_t ObjectType, int16_t objectNumber) const;
    // Appends one data set of the run's solution. 0, or kResultsFileWriteStatus after a failed write: the file is
    // then closed and deleted, so that no run leaves a truncated results file behind.
    int32_t WriteCurrentOutput(const SOLVMOD::NetworkRun& run);
    float GetSingleValue(int32_t ObjectType, int16_t ObjectIndex, int16_t ParamType, float Time, int32_t localTimeStep,
                         const std::string& Units, bool ReturnInBaseUnits, int16_t ObjectFluidID);
    void GetRangeValues(int32_t ObjectType, int16_t ObjectIndex, int16_t ParamType, int32_t& NumPoints,
                        std::vector<float>& RangeValues, float timeStart, float timeEnd, int32_t timeStepStart,
                        int32_t timeStepEnd, const std::string& Units, bool ReturnInBaseUnits);
    // The file of the run, its static values taken from the run's solution. 0, or kResultsFileWriteStatus when the
    // file could not be created or its first blocks not written.
    int32_t CreateAndOpenFile(const SOLVMOD::NetworkRun& run);
    // Opens the results file of a scenario of the model (0 its current scenario).
    void OpenFile(const Model& model, bool SteadyRun, int16_t ScenarioIndex, bool ClearAndRereadFileInfo);
    void CloseFile(bool ClearFileInfo);
    float GetMaxMinValue(int32_t ObjectType, int16_t ObjectIndex, int16_t ParamType, int32_t MaxMin, bool AllTime,
                         float& timeStart, float& timeEnd, int32_t& timeStepStart, int32_t& timeStepEnd,
                         const std::string& Units, bool ReturnInBaseUnits);
    // Deletes the file this object created and forgets it in its scenario.
    void CloseAndDeleteFile();
    // 0, or kResultsFileWriteStatus as for WriteCurrentOutput.
    int32_t UpdateReservoirOutput(const SOLVMOD::NetworkRun& run, int32_t CurrentTimeStep);
    // The system's reason for the last create or write that failed ("No space left on device"); empty when
    // none did or the system gave none.
    const std::string& FailureReason() const { return failureReason_; }

    // Header values as read or written.
    int16_t FormatNumber() const { return formatNumber_; }
    int32_t NumGeneralHeaderLines() const { return numGeneralHeaderLines_; }
    int32_t NumTimeSteps() const { return numTimeSteps_; }
    int32_t Frequency() const { return frequency_; }
    int32_t NumDataSets() const { return numDataSets_; }
    float DeltaTime() const { return deltaTime_; }
    float StartTime() const { return startTime_; }
    int32_t StartingSumTagRecord() const { return startingSumTagRecord_; }
    int32_t StartingStaticRecord() const { return startingStaticRecord_; }
    int32_t StartingTransRecord() const { return startingTransRecord_; }
    // Objects of a table (codes 0 to 8, 12 for the table fluids).
    int32_t ObjectCount(int32_t ObjectType) const;

    // Record of a value; the request must be valid (see IsValidRequest).
    int64_t GetValueRecordNumber(int32_t ObjectType, int16_t ObjectIndex, int16_t ParamType, int32_t step,
                                 int16_t ObjectFluidID) const;
    bool IsValidRequest(int32_t ObjectType, int16_t ObjectIndex, int16_t ParamType, int16_t ObjectFluidID) const;

private:
    static constexpr int kTables = 12;

    // The model of the run the file was created for; its current scenario names the file.
    std::optional<Model> runModel_;

    struct Table {
        int32_t objects = 0;
        std::vector<int16_t> dataIds;         // kept per data set, ascending
        std::vector<int16_t> staticIds;       // pipes and junctions only
        std::vector<int16_t> dataPosition;    // id -> position in dataIds, 0 when not kept
        std::vector<int16_t> staticPosition;  // id -> position in staticIds
        std::vector<int16_t> numbers;         // object numbers as stored
        std::vector<int32_t> indexes;         // while writing: into Pipes or Junctions
    };

    void chooseArchivedParameters(const SOLVMOD::TransientRunDescription& run);
    bool writeBlocks(const SOLVMOD::NetworkRun& solved, const SOLVMOD::TransientRunDescription& run);
    bool writeValues(const SOLVMOD::NetworkRun& run, SOLVMOD::TransientObjectType table, int16_t id,
                     const std::vector<int32_t>& indexes, size_t expected);
    // Every pipe's (junction's) data sets of the ids, one after another from LastRecord, which moves past them.
    bool writeAllObjectValues(const SOLVMOD::NetworkRun& run, SOLVMOD::TransientObjectType table,
                              const std::vector<int16_t>& ids, int32_t objects);
    bool writeTankValues();
    void readFileInfo();
    bool readHeaderAndLists();
    int32_t parametersPerDataSet(int table) const;
    int64_t computePointsPerDataSet() const;
    int64_t tableOffset(int32_t ObjectType) const;
    int32_t goalSeekFilePosition(int32_t ObjectType, int16_t ObjectIndex) const;
    int32_t stepOf(float time, int32_t step) const;
    void failWriting();

    int fileNumber_ = 0;
    std::string failureReason_;
    int16_t formatNumber_ = 0;
    int32_t numGeneralHeaderLines_ = 0;
    std::array<Table, kTables> tables_{};
    std::vector<int32_t> variableIds_, goalIds_;
    std::vector<int16_t> tableFluids_, pipeFluidIds_, jctFluidIds_;
    int32_t numDataSets_ = 0, numTimeSteps_ = 0, frequency_ = 0;
    float deltaTime_ = 0, startTime_ = 0, stopTime_ = 0, atmosphericPressure_ = 0;
    int16_t extendedTime_ = 0, goalSeekUsed_ = 0, optimizing_ = 0, fluidSource_ = 0;
    int32_t startingSumTagRecord_ = 0, startingStaticRecord_ = 0, startingTransRecord_ = 0;
};
