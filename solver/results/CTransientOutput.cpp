// The extended-time results file: creation and header, data sets, and the value readers.
#include "solver/results/CTransientOutput.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <span>

#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/OutputFileNames.h"
#include "files/SettingsRecords.h"
#include "foundation/CommonStrings.h"
#include "platform/Link.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/SystemServices.h"
#include "platform/FileNumbers.h"
#include "platform/FileOperations.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"
#include "units/UnitCatalogue.h"
#include "units/UnitsState.h"
#include "files/FilesState.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/SetupNetwork.h"
#include "files/CScenario.h"

using SOLVMOD::TransientObjectType;

namespace {

// Writes a run's results to a file of four-byte records and reads single values back by computing
// their record numbers. The records run in the order header, parameter ids, object numbers, static
// values, then one data set per saved step. CreateAndOpenFile chooses what to keep and writes all
// that precedes the data sets; each WriteCurrentOutput then appends one data set at LastRecord.
// OpenFile rebuilds the same tables from a file on disk, so that reader and writer compute equal
// positions. The order in writeBlocks must match readHeaderAndLists, and the order in
// WriteCurrentOutput must match tableOffset.
constexpr int16_t kFormatNumber = 4;
// Header slot s is record s. Formats 3 and 4 have 43 slots, format 2 has 31 and format 1 has none,
// so the id lists begin at record 44, 32 or 1.
constexpr int32_t kHeaderSlots = 43;
constexpr int32_t kFormat2HeaderSlots = 31;
// Bytes per record: ids and counts are stored as singles just like results.
constexpr int16_t kRecordLength = 4;

// The highest catalogue id of each table with a catalogue (codes 0 to 8; 6 and 7 have none).
constexpr std::array<int16_t, 12> kLastId = {152, 63, 41, 21, 22, 7, 0, 0, 16, 0, 0, 0};

// Mass and mole fraction, saturation temperature at inlet and outlet, degrees of superheat at inlet and outlet.
const std::vector<int16_t> kPipePerFluidIds = {56, 57, 123, 124, 125, 126};
// Mass and mole fraction.
const std::vector<int16_t> kJctPerFluidIds = {31, 32};

// The source's answer for a parameter. Static values are written once per file, the kept codes
// once per data set; a code not listed here, such as 0, leaves the parameter out. KeptExtendedTime
// depends on the kind of run for junctions alone.
enum class ArchiveCode : int16_t { Static = -1, Kept = 1, KeptAlso = 3, KeptExtendedTime = 4 };

// The "N/A" marker narrowed to a single, the form in which the file holds it.
float notInFile() { return static_cast<float>(COMMON::GetSentinelValue(3, false)); }

// Every output marker lies far below any result; stored as a single it stays there.
bool isMarker(double value) { return value < 0.5 * COMMON::GetSentinelValue(0, false); }

// Gives null for number 0, which stands for no file; callers must test the result before use.
platform::RecordFile* recordFile(int number) { return number > 0 ? platform::OpenedRecordFile(number) : nullptr; }

// Null when no source is linked. The writers then fill the file with markers instead of failing.
SOLVMOD::TransientOutputSource* source() { return Link<SOLVMOD::TransientOutputSource>::get(); }

// An index of 0 or below means the current scenario; without a scenario manager there is none.
CScenario* scenarioAt(const Model& model, int16_t index) {
    const FilesModelModuleState& files = model.Files();
    if (!files.ScenarioManager) return nullptr;
    return files.ScenarioManager->Scenario(index > 0 ? index : files.ScenarioManager->CurrentNumber());
}

// The error_code form answers false for a path that cannot be examined, where the other form would
// throw.
bool fileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// The leading whole number of a text, 0 when it has none.
double numberAtStart(const std::string& text) {
    // Stops at the first character that is not a digit: "12a4" gives 12 and "a12" gives 0.
    double value = 0;
    bool any = false;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        any = true;
    }
    return any ? value : 0;
}

// Slot 3: characters 3 and 4 of the version text, a decimal point and character 5.
double versionNumber(const std::string& versionText) {
    // The text "ab123" gives 12 from characters 3 and 4 and 0.3 from character 5, so 12.3. Fewer
    // than four characters give 0.
    if (versionText.size() < 4) return 0;
    const double whole = numberAtStart(versionText.substr(2, 2));
    const double tenth = versionText.size() >= 5 ? numberAtStart(versionText.substr(4, 1)) : 0;
    return whole + tenth / 10.0;
}

// A count or id read from a record: a whole number of the 32-bit range, else not one at all.
bool wholeNumber(float stored, int32_t& value) {
    // The limit of 2.0e9 lies inside the 32-bit range, so the cast below cannot overflow. On
    // failure value is left as the caller set it.
    if (!std::isfinite(stored) || std::fabs(stored) > 2.0e9f) return false;
    value = static_cast<int32_t>(std::nearbyint(stored));
    return true;
}

float ConvertFromBaseUnits(float value, const std::string& units) {
    // A marker must pass unchanged: scaled by a unit factor it would no longer be the marker that
    // readers look for.
    if (!CommonStrings::IsStringDefined(units) || isMarker(value)) return value;
    const int family = Units::FindBuiltInUnitFamily(units);
    // The base unit is the catalogue's: no model changes it.
    if (family < 0 || family >= UnitCatalogue::NumberOfFamilies) return value;
    const std::string base = UnitCatalogue::Families()[static_cast<size_t>(family)].BaseUnit;
    // Pressures, pressure differences and pressure rates carry gauge units; temperatures carry scales.
    if (family == 6 || family == 11 || family == 12) return Units::ConvertPressure(value, base, units);
    if (family == 7) return Units::ConvertTemperature(value, base, units);
    return value * Units::GetUnitConversionFactor(family, base, units);
}

}  // namespace

// Asking the file table once makes it outlive every results-file object, the global one included, so that the
// destructor may still close a file at the program's end.
CTransientOutput::CTransientOutput() { platform::IsFileOpen(platform::kLowestFileNumber); }

// Closes the file but leaves it on disk, since later readers open it through the scenario's stored
// name.
CTransientOutput::~CTransientOutput() {
    if (fileNumber_ > 0) platform::CloseFile(fileNumber_);
}

// --- header information ---

int32_t CTransientOutput::CheckMultiScenFile(int32_t CheckSteps, int32_t CheckFrequency, float CheckStart,
                                             float CheckDeltaTime) const {
    // The first difference decides the code, so a file with both another step count and another
    // start time answers 2. The times are compared exactly, without a tolerance.
    if (numTimeSteps_ != CheckSteps) return 2;
    if (frequency_ != CheckFrequency) return 3;
    if (startTime_ != CheckStart) return 4;
    if (deltaTime_ != CheckDeltaTime) return 5;
    return 0;
}

// Forgets all that describes the file's contents but leaves its number and FileIsOpen alone. With
// FileInfoExists at 0 the next OpenFile reads the header again.
void CTransientOutput::ClearFileInfoData() {
    for (Table& table : tables_) table = Table{};
    variableIds_.clear();
    goalIds_.clear();
    tableFluids_.clear();
    pipeFluidIds_.clear();
    jctFluidIds_.clear();
    numDataSets_ = numTimeSteps_ = frequency_ = 0;
    deltaTime_ = startTime_ = stopTime_ = atmosphericPressure_ = 0;
    extendedTime_ = goalSeekUsed_ = optimizing_ = fluidSource_ = 0;
    startingSumTagRecord_ = startingStaticRecord_ = startingTransRecord_ = 0;
    NumPointsPerCalculationStep = 0;
    LastRecord = 0;
    FileInfoExists = 0;
}

// Turns an object number into its 1-based place in the file: numbers 10, 20, 30 put 20 at place 2.
// The answer is 0 for a number not stored and for the goal-seek tables, which are looked up in
// goalSeekFilePosition. With duplicates the first place wins.
int16_t CTransientOutput::GetObjIndexFromTag(int32_t ObjectType, int16_t objectNumber) const {
    const std::vector<int16_t>* list = nullptr;
    if (ObjectType == static_cast<int32_t>(TransientObjectType::TableFluid)) list = &tableFluids_;
    else if ((ObjectType >= 0 && ObjectType <= 5) || (ObjectType >= 8 && ObjectType <= 11))
        list = &tables_[static_cast<size_t>(ObjectType)].numbers;
    if (!list) return 0;
    const auto found = std::find(list->begin(), list->end(), objectNumber);
    return found == list->end() ? int16_t{0} : static_cast<int16_t>(found - list->begin() + 1);
}

int32_t CTransientOutput::ObjectCount(int32_t ObjectType) const {
    if (ObjectType == static_cast<int32_t>(TransientObjectType::TableFluid))
        return static_cast<int32_t>(tableFluids_.size());
    // Codes outside the tables, the per-fluid codes 13 and 14 among them, count no objects of
    // their own.
    if (ObjectType < 0 || ObjectType >= kTables) return 0;
    return tables_[static_cast<size_t>(ObjectType)].objects;
}

// Counts the values each object has in a data set; static ids are left out because they are stored
// once, ahead of the data sets.
int32_t CTransientOutput::parametersPerDataSet(int table) const {
    return static_cast<int32_t>(tables_[static_cast<size_t>(table)].dataIds.size());
}

// With 3 pipes of 4 ids, 2 junctions of 5 ids, and 2 fluids with 6 pipe ids and 2 junction ids, a
// data set holds 12 + 10 + 2 * (18 + 4) = 66 values. The sum is 64-bit so that readHeaderAndLists
// can test it against the 32-bit limit before narrowing it.
int64_t CTransientOutput::computePointsPerDataSet() const {
    int64_t points = 0;
    for (int t = 0; t < kTables; ++t) {
        const Table& table = tables_[static_cast<size_t>(t)];
        // Goal-seek variables and goals have no parameter ids: each object has one value per data
        // set.
        if (t == 6 || t == 7) points += table.objects;
        else points += int64_t{table.objects} * parametersPerDataSet(t);
    }
    const int64_t fluids = static_cast<int64_t>(tableFluids_.size());
    if (fluids > 0)
        points += fluids * (int64_t{tables_[0].objects} * static_cast<int64_t>(pipeFluidIds_.size()) +
                            int64_t{tables_[1].objects} * static_cast<int64_t>(jctFluidIds_.size()));
    return points;
}

// Counts the records of a data set that lie before a table. In the 66-value data set described at
// computePointsPerDataSet, junctions start after 12 records, pipe per-fluid values after 22 and
// junction per-fluid values after 58. A table added to WriteCurrentOutput needs its place here
// too.
int64_t CTransientOutput::tableOffset(int32_t ObjectType) const {
    // Data set order: tables 0 to 11, then pipe per-fluid (13) and junction per-fluid (14) values.
    const int64_t fluids = static_cast<int64_t>(tableFluids_.size());
    const int64_t pipeFluidBlock = fluids * tables_[0].objects * static_cast<int64_t>(pipeFluidIds_.size());
    int64_t offset = 0;
    const int32_t last = ObjectType == 13 ? kTables : ObjectType == 14 ? kTables : ObjectType;
    for (int t = 0; t < last && t < kTables; ++t) {
        const Table& table = tables_[static_cast<size_t>(t)];
        offset += (t == 6 || t == 7) ? table.objects : int64_t{table.objects} * parametersPerDataSet(t);
    }
    if (ObjectType == 14) offset += pipeFluidBlock;
    return offset;
}

// --- writing ---

void CTransientOutput::chooseArchivedParameters(const SOLVMOD::TransientRunDescription& run) {
    // The lists below are filled by appending, so whatever an earlier run left must go first.
    ClearFileInfoData();
    SOLVMOD::TransientOutputSource* from = source();
    // Without a source each code is 0, and nothing of the catalogue tables is kept.
    auto code = [&](TransientObjectType table, int16_t id) {
        return static_cast<ArchiveCode>(from ? from->ArchiveTransient(table, id) : 0);
    };
    auto keptEveryDataSet = [](ArchiveCode c) {
        return c == ArchiveCode::Kept || c == ArchiveCode::KeptAlso || c == ArchiveCode::KeptExtendedTime;
    };

    Table& pipes = tables_[0];
    pipes.objects = static_cast<int32_t>(run.PipeNumbers.size());
    pipes.numbers = run.PipeNumbers;
    // Asking in ascending id order fixes the order of the columns in the file; the static ids form
    // a list of their own.
    for (int16_t id = 1; id <= kLastId[0]; ++id) {
        const ArchiveCode c = code(TransientObjectType::Pipe, id);
        if (keptEveryDataSet(c)) pipes.dataIds.push_back(id);
        else if (c == ArchiveCode::Static) pipes.staticIds.push_back(id);
    }
    Table& jcts = tables_[1];
    jcts.objects = static_cast<int32_t>(run.JunctionNumbers.size());
    jcts.numbers = run.JunctionNumbers;
    for (int16_t id = 1; id <= kLastId[1]; ++id) {
        const ArchiveCode c = code(TransientObjectType::Junction, id);
        // A junction value that only moves in time is not worth a column of a steady run.
        if (c == ArchiveCode::KeptExtendedTime ? run.ExtendedTime : keptEveryDataSet(c)) jcts.dataIds.push_back(id);
        else if (c == ArchiveCode::Static) jcts.staticIds.push_back(id);
    }

    // Sorts junctions by type into the smaller tables. The stored index is 1-based, matching the
    // solver's arrays, and a junction whose type is not listed stays in the junction table alone.
    for (size_t j = 0; j < run.JunctionNumbers.size(); ++j) {
        const int32_t index = static_cast<int32_t>(j + 1);
        const int16_t number = run.JunctionNumbers[j];
        const int16_t type = j < run.JunctionTypes.size() ? run.JunctionTypes[j] : int16_t{0};
        // Indexes and numbers grow together, so place k in one belongs to place k in the other.
        auto add = [&](TransientObjectType table, int32_t objectIndex, int16_t objectNumber) {
            Table& t = tables_[static_cast<size_t>(table)];
            t.indexes.push_back(objectIndex);
            t.numbers.push_back(objectNumber);
        };
        switch (type) {
            case SOLVMOD::kCompressorJctType: add(TransientObjectType::Compressor, index, number); break;
            case SOLVMOD::kValveJctType:
            case SOLVMOD::kControlValveJctType:
            case SOLVMOD::kCheckValveJctType:
            case SOLVMOD::kReliefValveJctType: add(TransientObjectType::Valve, index, number); break;
            // A three-way valve fills two places, the second with negated signs: junction index 7
            // with number 40 gives (7, 40) and (-7, -40). Readers of stored numbers must therefore
            // accept negative ones.
            case SOLVMOD::kThreeWayValveJctType:
                add(TransientObjectType::Valve, index, number);
                add(TransientObjectType::Valve, -index, static_cast<int16_t>(-number));
                break;
            case SOLVMOD::kHeatExchangerJctType: add(TransientObjectType::HeatExchanger, index, number); break;
            case SOLVMOD::kTankJctType: add(TransientObjectType::Tank, index, number); break;
            default: break;
        }
    }
    for (size_t p = 0; p < run.PipeNumbers.size(); ++p)
        if (p < run.PipeDiscreteOrDependent.size() && run.PipeDiscreteOrDependent[p]) {
            tables_[8].indexes.push_back(static_cast<int32_t>(p + 1));
            tables_[8].numbers.push_back(run.PipeNumbers[p]);
        }
    // These tables keep no static values. One without objects is left without ids as well, so the
    // header records zero for both.
    for (int t : {2, 3, 4, 5, 8}) {
        Table& table = tables_[static_cast<size_t>(t)];
        table.objects = static_cast<int32_t>(table.numbers.size());
        if (table.objects == 0) continue;
        for (int16_t id = 1; id <= kLastId[static_cast<size_t>(t)]; ++id)
            if (keptEveryDataSet(code(static_cast<TransientObjectType>(t), id))) table.dataIds.push_back(id);
    }

    // When goal seeking is off both lists stay empty, which removes tables 6 and 7 from the data
    // sets.
    if (run.GoalSeekInUse) {
        variableIds_ = run.AppliedVariableIds;
        goalIds_ = run.AppliedGoalIds;
    }
    tables_[6].objects = static_cast<int32_t>(variableIds_.size());
    tables_[7].objects = static_cast<int32_t>(goalIds_.size());

    fluidSource_ = run.FluidSource;
    tableFluids_ = run.TableFluidIndexes;
    // Per-fluid ids are set only when there are table fluids; writeBlocks and readHeaderAndLists
    // use the same condition for their lists.
    if (!tableFluids_.empty()) {
        pipeFluidIds_ = kPipePerFluidIds;
        jctFluidIds_ = kJctPerFluidIds;
    }

    // Builds the lookup from parameter id to 1-based column, with 0 for an id that is not kept.
    // Ids 2, 5, 9 give position 2 at entry 5. The 153 entries cover id 152, the highest in any
    // catalogue, plus the unused entry 0.
    for (Table& table : tables_) {
        table.dataPosition.assign(153, 0);
        table.staticPosition.assign(153, 0);
        for (size_t i = 0; i < table.dataIds.size(); ++i)
            table.dataPosition[static_cast<size_t>(table.dataIds[i])] = static_cast<int16_t>(i + 1);
        for (size_t i = 0; i < table.staticIds.size(); ++i)
            table.staticPosition[static_cast<size_t>(table.staticIds[i])] = static_cast<int16_t>(i + 1);
    }

    extendedTime_ = run.ExtendedTime ? 1 : 0;
    goalSeekUsed_ = run.GoalSeekInUse ? 1 : 0;
    optimizing_ = run.Optimizing ? 1 : 0;
    atmosphericPressure_ = run.AtmosphericPressurePsia;
    if (run.ExtendedTime) {
        numTimeSteps_ = run.TotalSteps;
        // The frequency is used as a divisor here and in the readers, so it is at least 1.
        frequency_ = std::max<int32_t>(1, run.Frequency);
        // Halves to even.
        numDataSets_ = static_cast<int32_t>(std::nearbyint(static_cast<double>(numTimeSteps_) / frequency_));
        deltaTime_ = run.TimeStepSeconds;
        startTime_ = run.StartTimeSeconds;
        stopTime_ = run.StopTimeSeconds;
    } else {
        // A steady run saves one data set, at step 0. With zero steps the readers refuse any later
        // step.
        numDataSets_ = 1;
        numTimeSteps_ = 0;
        frequency_ = 1;
        deltaTime_ = 1;
        startTime_ = 0;
        stopTime_ = 0;
    }
    // Must come last: the size depends on every table's objects and ids and on the fluid lists
    // filled above.
    NumPointsPerCalculationStep = static_cast<int32_t>(computePointsPerDataSet());
}

// Writes everything that precedes the first data set and notes where each block starts. The caller
// drops the file when this returns false.
bool CTransientOutput::writeBlocks(const SOLVMOD::NetworkRun& solved, const SOLVMOD::TransientRunDescription& run) {
    platform::RecordFile* file = recordFile(fileNumber_);
    if (!file) return false;
    int64_t record = 1;
    bool ok = true;
    // After the first failed write nothing more is written and record no longer moves, so one test
    // at the end of a block is enough.
    auto put = [&](double value) { ok = ok && file->write(record++, static_cast<float>(value)); };

    const Table& p = tables_[0];
    const Table& j = tables_[1];
    const double fluids = static_cast<double>(tableFluids_.size());
    // Entry s - 1 of this array becomes slot s, the number readHeaderAndLists uses: pipe objects
    // are slot 5, the step count is slot 27 and the fluid count is slot 41. The zeros hold places
    // open, so removing one would shift every later slot.
    const double header[kHeaderSlots] = {
        kFormatNumber,
        numberAtStart(run.VersionText.substr(0, std::min<size_t>(2, run.VersionText.size()))),
        versionNumber(run.VersionText),
        run.CreationDayNumber,
        static_cast<double>(p.objects), static_cast<double>(p.staticIds.size()), static_cast<double>(p.dataIds.size()),
        static_cast<double>(j.objects), static_cast<double>(j.staticIds.size()), static_cast<double>(j.dataIds.size()),
        static_cast<double>(tables_[2].objects), static_cast<double>(tables_[2].dataIds.size()),
        static_cast<double>(tables_[3].objects), static_cast<double>(tables_[3].dataIds.size()),
        static_cast<double>(tables_[4].objects), static_cast<double>(tables_[4].dataIds.size()),
        static_cast<double>(tables_[5].objects), static_cast<double>(tables_[5].dataIds.size()),
        static_cast<double>(tables_[6].objects), static_cast<double>(tables_[7].objects),
        static_cast<double>(numDataSets_),
        0,
        atmosphericPressure_,
        static_cast<double>(extendedTime_),
        static_cast<double>(goalSeekUsed_),
        static_cast<double>(optimizing_),
        static_cast<double>(numTimeSteps_), static_cast<double>(frequency_), deltaTime_, startTime_, stopTime_,
        static_cast<double>(tables_[8].objects), static_cast<double>(tables_[8].dataIds.size()),
        0, 0, 0, 0, 0, 0,
        static_cast<double>(fluidSource_),
        fluids,
        static_cast<double>(pipeFluidIds_.size()),
        static_cast<double>(jctFluidIds_.size()),
    };
    for (double slot : header) put(slot);
    numGeneralHeaderLines_ = kHeaderSlots;

    // For pipes and junctions the ids of the data sets come before the static ids, and the reader
    // takes them back in this same order.
    for (int16_t id : p.dataIds) put(id);
    for (int16_t id : p.staticIds) put(id);
    for (int16_t id : j.dataIds) put(id);
    for (int16_t id : j.staticIds) put(id);
    for (int t : {2, 3, 4, 5, 8})
        for (int16_t id : tables_[static_cast<size_t>(t)].dataIds) put(id);
    if (!tableFluids_.empty()) {
        for (int16_t fluid : tableFluids_) put(fluid);
        for (int16_t id : pipeFluidIds_) put(id);
        for (int16_t id : jctFluidIds_) put(id);
    }
    startingSumTagRecord_ = static_cast<int32_t>(record);

    // Object numbers follow in table order, except that the optimized pipes come after the
    // goal-seek ids. The reader repeats this exception.
    for (int t : {0, 1, 2, 3, 4, 5})
        for (int16_t number : tables_[static_cast<size_t>(t)].numbers) put(number);
    for (int32_t id : variableIds_) put(id);
    for (int32_t id : goalIds_) put(id);
    for (int16_t number : tables_[8].numbers) put(number);
    startingStaticRecord_ = static_cast<int32_t>(record);
    if (!ok) return false;

    SOLVMOD::TransientOutputSource* from = source();
    // Each static column must have exactly count records, since later positions are computed and
    // not stored. A short answer is filled up with markers and a long one is cut.
    auto putAll = [&](TransientObjectType table, int16_t id, size_t count) {
        std::vector<double> values = from ? from->Values(solved, table, id, {}) : std::vector<double>{};
        values.resize(count, COMMON::GetSentinelValue(3, false));
        for (size_t k = 0; k < count; ++k) put(values[k]);
    };
    // All pipe columns come before the junction columns; GetValueRecordNumber relies on this to
    // find a junction's static value.
    for (int16_t id : p.staticIds) putAll(TransientObjectType::Pipe, id, static_cast<size_t>(p.objects));
    for (int16_t id : j.staticIds) putAll(TransientObjectType::Junction, id, static_cast<size_t>(j.objects));
    startingTransRecord_ = static_cast<int32_t>(record);
    // LastRecord holds the next record to write, so the first data set begins right after the
    // static block.
    LastRecord = startingTransRecord_;
    return ok && file->flush();
}

// Appends one parameter's values for the listed objects at LastRecord. An answer longer than
// expected is cut, just as a short one is filled.
bool CTransientOutput::writeValues(const SOLVMOD::NetworkRun& run, TransientObjectType table, int16_t id,
                                   const std::vector<int32_t>& indexes, size_t expected) {
    platform::RecordFile* file = recordFile(fileNumber_);
    SOLVMOD::TransientOutputSource* from = source();
    if (!file) return false;
    std::vector<double> values = from ? from->Values(run, table, id, indexes) : std::vector<double>{};
    // A short answer must not shift the rest of the data set.
    values.resize(expected, COMMON::GetSentinelValue(3, false));
    const std::vector<float> singles(values.begin(), values.end());
    const bool written = file->writeRecords(LastRecord, singles);
    // Moves on by the full column whether or not the write worked; callers give up the file when
    // false is returned.
    LastRecord += static_cast<int32_t>(singles.size());
    return written;
}

// Writes a whole table, one column per id. The source hands over the values in pieces through
// take, so a piece may start at a later object and pieces need not come in file order.
bool CTransientOutput::writeAllObjectValues(const SOLVMOD::NetworkRun& run, TransientObjectType table,
                                            const std::vector<int16_t>& ids, int32_t objects) {
    platform::RecordFile* file = recordFile(fileNumber_);
    if (!file) return false;
    // An empty table is a success and takes no records, in line with tableOffset.
    if (ids.empty() || objects <= 0) return true;
    const int64_t start = LastRecord;
    auto take = [&](size_t k, int32_t firstObject, std::span<const double> values) {
        // Each id's data set holds `objects` records; a piece never spills into the next id's.
        const int64_t room = objects - (static_cast<int64_t>(firstObject) - 1);
        // A piece that starts outside the column is passed over without reporting a failure.
        if (firstObject < 1 || room <= 0) return true;
        const size_t n = std::min(values.size(), static_cast<size_t>(room));
        const std::vector<float> singles(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n));
        // Here k is the 0-based place of the id and firstObject is 1-based. With start 101 and 3
        // objects, id 1 and object 2 give 101 + 3 + 2 - 1 = 105.
        return file->writeRecords(start + static_cast<int64_t>(k) * objects + firstObject - 1, singles);
    };
    SOLVMOD::TransientOutputSource* from = source();
    bool written = true;
    if (from) {
        written = from->AllObjectValues(run, table, ids, objects, take);
    } else {
        // Without a source each column is filled with markers, so the data set keeps its full
        // length.
        const std::vector<double> none(static_cast<size_t>(objects), COMMON::GetSentinelValue(3, false));
        for (size_t k = 0; k < ids.size() && written; ++k) written = take(k, 1, none);
    }
    // Set from the full size of the table and not from the pieces received, so that the next table
    // starts where tableOffset expects it.
    LastRecord = static_cast<int32_t>(start + static_cast<int64_t>(ids.size()) * objects);
    return written;
}

int32_t CTransientOutput::CreateAndOpenFile(const SOLVMOD::NetworkRun& solved) {
    // The model is remembered because CloseAndDeleteFile needs it later to find the scenario and
    // its file.
    runModel_ = SOLVMOD::ModelOf(solved.net);
    CScenario* scenario = scenarioAt(*runModel_, 0);
    // Whatever this object held is finished with: a new run starts a new file.
    CloseFile(false);
    failureReason_.clear();
    if (!scenario) return kResultsFileWriteStatus;
    fileNumber_ = platform::FreeFile();
    // The scenario's former results file is deleted while its old name is still known; the name is
    // then cleared before a new one is made.
    if (!scenario->TransientOutputFileName().empty()) {
        if (fileExists(scenario->TransientOutputFileNameFullPath()))
            platform::DeleteFile(scenario->TransientOutputFileNameFullPath());
        scenario->TransientOutputFileName("");
    }
    // Named after the run's model and beside its file, whichever model is in use.
    scenario->TransientOutputFileName(OUTPUT::MakeTransientOutputFileName(*runModel_),
                                      runModel_->Document().ModelFilePath);
    const std::string path = scenario->TransientOutputFileNameFullPath();
    if (path.empty() || fileNumber_ == 0) {
        fileNumber_ = 0;
        return kResultsFileWriteStatus;
    }
    // A file already lying under the new name is removed too, so that the run starts with an empty
    // one.
    if (fileExists(path)) platform::DeleteFile(path);

    int error = platform::OpenRecordFile(fileNumber_, path, kRecordLength);
    if (error == platform::kPathFileAccessError) {
        // Another program (a virus scanner, a backup) may hold the file for a moment.
        COMMON::WaitSeconds(1.0f);
        error = platform::OpenRecordFile(fileNumber_, path, kRecordLength);
    }
    // The number is set back to 0 because nothing was opened under it; otherwise CloseFile or the
    // destructor would close a number this object does not hold.
    if (error != platform::kFileOk) {
        if (const int code = platform::RecordFile::lastOpenError()) failureReason_ = platform::SystemErrorText(code);
        fileNumber_ = 0;
        return kResultsFileWriteStatus;
    }
    formatNumber_ = kFormatNumber;
    // The scenario above was found through the scenario manager, so the manager exists here.
    ScenarioIndexForFile = runModel_->Files().ScenarioManager->CurrentNumber();

    const SOLVMOD::TransientRunDescription run = source() ? source()->DescribeRun() : SOLVMOD::TransientRunDescription{};
    // The tables must be chosen before writeBlocks, which takes the header's counts and lists from
    // them.
    chooseArchivedParameters(run);
    // In both flags -1 means yes. The description is already in memory, so a later OpenFile need
    // not read it from disk; a failed write resets both through failWriting.
    FileInfoExists = -1;
    FileIsOpen = -1;
    if (!writeBlocks(solved, run)) {
        failWriting();
        return kResultsFileWriteStatus;
    }
    return 0;
}

// Gives up a file that could not be written in full and deletes it, so no reader meets a partial
// one. The system's reason is taken first, because it belongs to the open file.
void CTransientOutput::failWriting() {
    if (const platform::RecordFile* file = recordFile(fileNumber_))
        if (file->systemError() != 0) failureReason_ = platform::SystemErrorText(file->systemError());
    CloseAndDeleteFile();
}

// Appends one data set. No step number is stored, so position alone tells the steps apart and
// calls must come in the order of the saved steps. The tables are written in the order tableOffset
// counts them.
int32_t CTransientOutput::WriteCurrentOutput(const SOLVMOD::NetworkRun& run) {
    // With no open file there is nothing to do, and this is not reported as an error.
    if (FileIsOpen != -1) return 0;
    bool ok = true;
    const Table& pipes = tables_[0];
    const Table& jcts = tables_[1];
    ok = ok && writeAllObjectValues(run, TransientObjectType::Pipe, pipes.dataIds, pipes.objects);
    ok = ok && writeAllObjectValues(run, TransientObjectType::Junction, jcts.dataIds, jcts.objects);
    for (int t : {2, 3, 4, 5}) {
        const Table& table = tables_[static_cast<size_t>(t)];
        if (table.objects <= 0) continue;
        for (int16_t id : table.dataIds)
            ok = ok && writeValues(run, static_cast<TransientObjectType>(t), id, table.indexes,
                                   static_cast<size_t>(table.objects));
    }
    // Goal-seek values have no parameter id, so 0 is passed and the applied ids serve as the
    // object indexes.
    if (!variableIds_.empty())
        ok = ok && writeValues(run, TransientObjectType::GoalSeekVariable, 0, variableIds_, variableIds_.size());
    if (!goalIds_.empty()) ok = ok && writeValues(run, TransientObjectType::Goal, 0, goalIds_, goalIds_.size());
    if (tables_[8].objects > 0)
        for (int16_t id : tables_[8].dataIds)
            ok = ok && writeValues(run, TransientObjectType::OptimizedPipe, id, tables_[8].indexes,
                                   static_cast<size_t>(tables_[8].objects));
    // Per-fluid values close the data set. They are nested as id, then fluid, then object, the
    // nesting GetValueRecordNumber assumes for types 13 and 14.
    if (!tableFluids_.empty()) {
        platform::RecordFile* file = recordFile(fileNumber_);
        SOLVMOD::TransientOutputSource* from = source();
        auto perFluid = [&](TransientObjectType table, const std::vector<int16_t>& ids, int32_t objects) {
            for (int16_t id : ids)
                for (size_t k = 1; k <= tableFluids_.size() && ok; ++k) {
                    // The source is given k, the fluid's 1-based place in tableFluids_, and not
                    // the fluid's own id.
                    std::vector<double> values =
                        from ? from->PerFluidValues(run, table, id, static_cast<int16_t>(k)) : std::vector<double>{};
                    values.resize(static_cast<size_t>(objects), COMMON::GetSentinelValue(3, false));
                    for (double value : values) ok = ok && file && file->write(LastRecord++, static_cast<float>(value));
                }
        };
        perFluid(TransientObjectType::PipePerFluid, pipeFluidIds_, pipes.objects);
        perFluid(TransientObjectType::JunctionPerFluid, jctFluidIds_, jcts.objects);
    }
    platform::RecordFile* file = recordFile(fileNumber_);
    // Flushing after each data set hands the finished step on before the run continues.
    ok = ok && file && file->flush();
    if (!ok) {
        failWriting();
        return kResultsFileWriteStatus;
    }
    return 0;
}

// Rewrites the tank values of a data set that is already in the file and leaves the rest of that
// data set alone. Without an open file, outside an extended-time run, with DifferenceMethod 0 or
// without tanks it does nothing and returns 0.
int32_t CTransientOutput::UpdateReservoirOutput(const SOLVMOD::NetworkRun& run, int32_t CurrentTimeStep) {
    const Table& tanks = tables_[5];
    if (FileIsOpen != -1 || extendedTime_ == 0 || SOLVMOD::ModelOf(run.net).Files().TransientControl.DifferenceMethod == 0 || tanks.objects <= 0)
        return 0;
    if (CurrentTimeStep < 0 || CurrentTimeStep > numTimeSteps_) return 0;
    // writeValues writes at LastRecord, so the append position is put aside while the older data
    // set is changed.
    const int32_t append = LastRecord;
    // Parameter 0 asks for the first record of the tank table at that step; the loop then covers
    // the table column by column.
    LastRecord = static_cast<int32_t>(GetValueRecordNumber(5, 1, 0, CurrentTimeStep, 0));
    bool ok = true;
    for (int16_t id : tanks.dataIds)
        ok = ok && writeValues(run, TransientObjectType::Tank, id, tanks.indexes, static_cast<size_t>(tanks.objects));
    // The append position comes back before any result is tested; without this the next data set
    // would overwrite earlier ones.
    LastRecord = append;
    platform::RecordFile* file = recordFile(fileNumber_);
    ok = ok && file && file->flush();
    if (!ok) {
        failWriting();
        return kResultsFileWriteStatus;
    }
    return 0;
}

// --- opening and closing ---

void CTransientOutput::CloseFile(bool ClearFileInfo) {
    // May be called repeatedly: the number drops to 0, so a second call or the destructor closes
    // nothing. Unless asked to clear, it keeps the description of the contents for a later
    // OpenFile.
    if (fileNumber_ > 0) platform::CloseFile(fileNumber_);
    fileNumber_ = 0;
    FileIsOpen = 0;
    if (ClearFileInfo) ClearFileInfoData();
}

// Closes the file before deleting it, then forgets its contents. An object that has never created
// a file has no run model, so for it nothing on disk or in a scenario is touched.
void CTransientOutput::CloseAndDeleteFile() {
    CloseFile(false);
    if (CScenario* scenario = runModel_ ? scenarioAt(*runModel_, 0) : nullptr) {
        if (fileExists(scenario->TransientOutputFileNameFullPath()))
            platform::DeleteFile(scenario->TransientOutputFileNameFullPath());
        // The name is cleared even if the file is already gone, so that OpenFile no longer looks
        // for it.
        scenario->TransientOutputFileName("");
    }
    ClearFileInfoData();
}

void CTransientOutput::OpenFile(const Model& model, bool /*SteadyRun*/, int16_t ScenarioIndex, bool ClearAndRereadFileInfo) {
    // An open file is kept, whatever scenario is asked for; call CloseFile first to change to
    // another one.
    if (FileIsOpen) return;
    // With false the description in memory is kept and the header is not read again, so it must
    // belong to the file about to be opened.
    CloseFile(ClearAndRereadFileInfo);
    const FilesModelModuleState& files = model.Files();
    const int16_t index = ScenarioIndex > 0 ? ScenarioIndex : (files.ScenarioManager ? files.ScenarioManager->CurrentNumber() : 0);
    CScenario* scenario = scenarioAt(model, index);
    // A missing scenario or file is not reported; callers see it by FileIsOpen staying 0.
    if (!scenario || !fileExists(scenario->TransientOutputFileNameFullPath())) {
        FileIsOpen = 0;
        return;
    }
    const int number = platform::FreeFile();
    if (number == 0 || platform::OpenRecordFile(number, scenario->TransientOutputFileNameFullPath(), kRecordLength,
                                                platform::RecordFile::Access::Read) != platform::kFileOk) {
        FileIsOpen = 0;
        return;
    }
    fileNumber_ = number;
    ScenarioIndexForFile = index;
    if (FileInfoExists != -1) readFileInfo();
    // Set even when the header was damaged. The tables are then empty and IsValidRequest refuses
    // each request.
    FileInfoExists = -1;
    FileIsOpen = -1;
}

void CTransientOutput::readFileInfo() {
    // The readers below append to the lists, so these must start empty.
    ClearFileInfoData();
    // A damaged file holds nothing: every request then answers the marker.
    if (!readHeaderAndLists()) ClearFileInfoData();
}

// Rebuilds the tables from the file in the order writeBlocks wrote them. It returns false as soon
// as a block proves inconsistent, and readFileInfo then discards whatever was filled.
bool CTransientOutput::readHeaderAndLists() {
    platform::RecordFile* file = recordFile(fileNumber_);
    if (!file) return false;
    const int64_t records = file->recordCount();
    // A record that cannot be read counts as 0.
    auto slot = [&](int64_t record) {
        float value = 0;
        return file->read(record, value) ? value : 0.0f;
    };
    int32_t format = 0;
    if (!wholeNumber(slot(1), format)) format = 0;
    formatNumber_ = static_cast<int16_t>(std::clamp<int32_t>(format, -32768, 32767));
    // Format 1 has no header slots, so h stays zero and all counts below come out as 0.
    numGeneralHeaderLines_ = format == 1 ? 0 : format == 2 ? kFormat2HeaderSlots : kHeaderSlots;

    // One entry more than there are slots, so that h[s] is slot s and the code can use the slot
    // numbers directly.
    std::array<float, kHeaderSlots + 1> h{};
    for (int32_t s = 2; s <= numGeneralHeaderLines_; ++s) h[static_cast<size_t>(s)] = slot(s);
    // Slots an older format did not have are set to zero: those from 32, which include the
    // optimized pipes, up to format 2, and the fluid slots from 40 before format 4.
    if (format <= 2)
        for (int32_t s = 32; s <= kHeaderSlots; ++s) h[static_cast<size_t>(s)] = 0;
    if (format < 4)
        for (int32_t s = 40; s <= kHeaderSlots; ++s) h[static_cast<size_t>(s)] = 0;

    bool ok = true;
    // One bad slot clears ok, and from then on each count is 0. The header can thus be read to its
    // end and rejected at a single place.
    auto count = [&](int s, int32_t largest) {
        int32_t value = 0;
        if (!wholeNumber(h[static_cast<size_t>(s)], value) || value < 0 || value > largest) ok = false;
        return ok ? value : 0;
    };
    constexpr int32_t kMostObjects = 32767;
    tables_[0].objects = count(5, kMostObjects);
    const int32_t pipeStatic = count(6, kLastId[0]);
    const int32_t pipeData = count(7, kLastId[0]);
    tables_[1].objects = count(8, kMostObjects);
    const int32_t jctStatic = count(9, kLastId[1]);
    const int32_t jctData = count(10, kLastId[1]);
    std::array<int32_t, kTables> data{};
    data[0] = pipeData;
    data[1] = jctData;
    for (int t : {2, 3, 4, 5}) {
        // Each of these tables has a pair of slots: table 2 uses 11 and 12, table 5 uses 17 and
        // 18.
        tables_[static_cast<size_t>(t)].objects = count(11 + 2 * (t - 2), kMostObjects);
        data[static_cast<size_t>(t)] = count(12 + 2 * (t - 2), kLastId[static_cast<size_t>(t)]);
    }
    tables_[6].objects = count(19, kMostObjects);
    tables_[7].objects = count(20, kMostObjects);
    numDataSets_ = count(21, std::numeric_limits<int32_t>::max());
    atmosphericPressure_ = h[23];
    extendedTime_ = static_cast<int16_t>(count(24, 1));
    goalSeekUsed_ = static_cast<int16_t>(count(25, 1));
    optimizing_ = static_cast<int16_t>(count(26, 1));
    numTimeSteps_ = count(27, std::numeric_limits<int32_t>::max());
    frequency_ = std::max<int32_t>(1, count(28, std::numeric_limits<int32_t>::max()));
    deltaTime_ = h[29];
    startTime_ = h[30];
    stopTime_ = h[31];
    tables_[8].objects = count(32, kMostObjects);
    data[8] = count(33, kLastId[8]);
    int32_t fluidSource = 0;
    // An unreadable value leaves the fluid source at 0 and does not reject the file, since no
    // position depends on it.
    wholeNumber(h[40], fluidSource);
    fluidSource_ = static_cast<int16_t>(std::clamp<int32_t>(fluidSource, -32768, 32767));
    const int32_t fluids = count(41, kMostObjects);
    const int32_t pipeFluid = count(42, kLastId[0]);
    const int32_t jctFluid = count(43, kLastId[1]);
    if (!ok) return false;

    // Every list must lie inside the file.
    int64_t record = numGeneralHeaderLines_ + 1;
    // Reads n ids after checking that the last of them lies in the file: from record 50, three ids
    // end at record 52. A lastId of 0 marks a list of object or fluid numbers, which has no
    // catalogue limit and may hold negative values.
    auto readIds = [&](int32_t n, std::vector<int16_t>& ids, int16_t lastId) {
        if (!ok || record + n - 1 > records) {
            ok = false;
            return;
        }
        for (int32_t i = 0; i < n; ++i) {
            int32_t id = 0;
            if (!wholeNumber(slot(record++), id) || id < -32768 || id > 32767) ok = false;
            // Catalogue ids are used below as indexes into the 153-entry position tables, so each
            // must lie between 1 and lastId.
            if (lastId > 0 && (id < 1 || id > lastId)) ok = false;
            ids.push_back(static_cast<int16_t>(ok ? id : 0));
        }
    };
    readIds(pipeData, tables_[0].dataIds, kLastId[0]);
    readIds(pipeStatic, tables_[0].staticIds, kLastId[0]);
    readIds(jctData, tables_[1].dataIds, kLastId[1]);
    readIds(jctStatic, tables_[1].staticIds, kLastId[1]);
    for (int t : {2, 3, 4, 5, 8})
        readIds(data[static_cast<size_t>(t)], tables_[static_cast<size_t>(t)].dataIds, kLastId[static_cast<size_t>(t)]);
    if (fluids > 0) {
        readIds(fluids, tableFluids_, 0);
        readIds(pipeFluid, pipeFluidIds_, kLastId[0]);
        readIds(jctFluid, jctFluidIds_, kLastId[1]);
    }
    startingSumTagRecord_ = static_cast<int32_t>(record);

    for (int t : {0, 1, 2, 3, 4, 5})
        readIds(tables_[static_cast<size_t>(t)].objects, tables_[static_cast<size_t>(t)].numbers, 0);
    // Goal-seek ids are kept as 32-bit numbers, so they need a reader without the 16-bit limit.
    auto readLongIds = [&](int32_t n, std::vector<int32_t>& ids) {
        if (!ok || record + n - 1 > records) {
            ok = false;
            return;
        }
        for (int32_t i = 0; i < n; ++i) {
            int32_t id = 0;
            if (!wholeNumber(slot(record++), id)) ok = false;
            ids.push_back(id);
        }
    };
    readLongIds(tables_[6].objects, variableIds_);
    readLongIds(tables_[7].objects, goalIds_);
    readIds(tables_[8].objects, tables_[8].numbers, 0);
    startingStaticRecord_ = static_cast<int32_t>(record);
    if (!ok) return false;

    // Rebuilds the same id-to-column lookup that chooseArchivedParameters makes, once all ids have
    // been checked.
    for (Table& table : tables_) {
        table.dataPosition.assign(153, 0);
        table.staticPosition.assign(153, 0);
        for (size_t i = 0; i < table.dataIds.size(); ++i)
            table.dataPosition[static_cast<size_t>(table.dataIds[i])] = static_cast<int16_t>(i + 1);
        for (size_t i = 0; i < table.staticIds.size(); ++i)
            table.staticPosition[static_cast<size_t>(table.staticIds[i])] = static_cast<int16_t>(i + 1);
    }
    const int64_t points = computePointsPerDataSet();
    // The start of the data sets is computed, not stored. With the static block at record 200, 3
    // pipes of 2 static ids and 2 junctions of 1, it is 200 + 6 + 2 = 208.
    const int64_t trans = int64_t{startingStaticRecord_} + int64_t{tables_[0].objects} * pipeStatic +
                          int64_t{tables_[1].objects} * jctStatic;
    if (points > std::numeric_limits<int32_t>::max() || trans > std::numeric_limits<int32_t>::max()) return false;
    // Every saved step's data set must be in the file; a cut file holds nothing that can be trusted.
    const int64_t savedSteps = numTimeSteps_ / std::max<int32_t>(1, frequency_) + 1;
    // With data sets starting at record 208 and 3 sets of 22 values, the file needs 207 + 66 = 273
    // records.
    if (points > 0 && trans - 1 + points * savedSteps > records) return false;
    NumPointsPerCalculationStep = static_cast<int32_t>(points);
    startingTransRecord_ = static_cast<int32_t>(trans);
    return true;
}

// --- reading values ---

int32_t CTransientOutput::goalSeekFilePosition(int32_t ObjectType, int16_t ObjectIndex) const {
    // ObjectIndex is a place in the goal-seek manager's present list, which may differ from the
    // list stored in the file, so the two are matched by id. With manager ids 4, 7, 9 and stored
    // ids 9, 4, index 3 means id 9 at file place 1, and index 2 gives 0 because id 7 is not
    // stored.
    SOLVMOD::TransientOutputSource* from = source();
    if (!from || !from->GoalSeekInUse()) return 0;
    const std::vector<int32_t> manager = ObjectType == 6 ? from->ManagerVariableIds() : from->ManagerGoalIds();
    if (ObjectIndex < 1 || static_cast<size_t>(ObjectIndex) > manager.size()) return 0;
    const std::vector<int32_t>& stored = ObjectType == 6 ? variableIds_ : goalIds_;
    const auto found = std::find(stored.begin(), stored.end(), manager[static_cast<size_t>(ObjectIndex - 1)]);
    return found == stored.end() ? 0 : static_cast<int32_t>(found - stored.begin() + 1);
}

// Decides whether the file holds a value for the object and parameter, without looking at the
// step. The value readers call it before computing a position, because GetValueRecordNumber does
// not check the object index itself.
bool CTransientOutput::IsValidRequest(int32_t ObjectType, int16_t ObjectIndex, int16_t ParamType,
                                      int16_t ObjectFluidID) const {
    auto inTable = [&](int32_t objects) { return ObjectIndex >= 1 && ObjectIndex <= objects; };
    switch (ObjectType) {
        case 0:
        case 1: {
            const Table& table = tables_[static_cast<size_t>(ObjectType)];
            // This range test comes before the conversion to an unsigned index, which a negative
            // id would turn into a huge one.
            if (ParamType < 1 || ParamType > kLastId[static_cast<size_t>(ObjectType)]) return false;
            const size_t id = static_cast<size_t>(ParamType);
            // The position tables are empty until a file is created or read, so their size is
            // tested first. Pipes and junctions may answer from a data set or from the static
            // block.
            return inTable(table.objects) && (table.dataPosition.size() > id) &&
                   (table.dataPosition[id] > 0 || table.staticPosition[id] > 0);
        }
        case 2:
        case 3:
        case 4:
        case 5:
        case 8: {
            const Table& table = tables_[static_cast<size_t>(ObjectType)];
            if (ParamType < 1 || ParamType > kLastId[static_cast<size_t>(ObjectType)]) return false;
            // Unlike pipes and junctions, these tables have no static values to fall back on.
            return inTable(table.objects) && table.dataPosition.size() > static_cast<size_t>(ParamType) &&
                   table.dataPosition[static_cast<size_t>(ParamType)] > 0;
        }
        case 6:
        // Goal-seek objects have one value each, so the parameter id is not examined.
        case 7: return goalSeekFilePosition(ObjectType, ObjectIndex) > 0;
        case 13:
        case 14: {
            // A per-fluid value needs three matches: a kept per-fluid id, a fluid stored in the
            // file, and an object within the pipe or junction table.
            const std::vector<int16_t>& ids = ObjectType == 13 ? pipeFluidIds_ : jctFluidIds_;
            return !tableFluids_.empty() && std::find(ids.begin(), ids.end(), ParamType) != ids.end() &&
                   GetObjIndexFromTag(12, ObjectFluidID) > 0 && inTable(tables_[ObjectType == 13 ? 0 : 1].objects);
        }
        default: return false;
    }
}

// Computes a 1-based record number, and 0 when the parameter is not stored. The object and step
// must already have been checked.
int64_t CTransientOutput::GetValueRecordNumber(int32_t ObjectType, int16_t ObjectIndex, int16_t ParamType,
                                               int32_t step, int16_t ObjectFluidID) const {
    const int32_t frequency = std::max<int32_t>(1, frequency_);
    // The record just before the step's data set. With data sets from record 208, 22 values each
    // and frequency 4, step 8 gives 207 + 22 * 8 / 4 = 251.
    const int64_t base = int64_t{startingTransRecord_} - 1 +
                         static_cast<int64_t>(std::nearbyint(static_cast<double>(NumPointsPerCalculationStep) * step /
                                                             frequency));
    const int64_t offset = tableOffset(ObjectType);
    // Without a parameter the answer is the table's first record, which UpdateReservoirOutput
    // uses. The test precedes the switch, so a goal-seek position too is reached only with a
    // ParamType of at least 1.
    if (ParamType < 1) return base + offset + 1;
    const int64_t pipes = tables_[0].objects;
    const int64_t jcts = tables_[1].objects;
    const int64_t fluids = static_cast<int64_t>(tableFluids_.size());
    switch (ObjectType) {
        case 6:
        case 7: return base + offset + goalSeekFilePosition(ObjectType, ObjectIndex);
        case 13:
        case 14: {
            const std::vector<int16_t>& ids = ObjectType == 13 ? pipeFluidIds_ : jctFluidIds_;
            const int64_t i = std::find(ids.begin(), ids.end(), ParamType) - ids.begin() + 1;
            const int64_t k = GetObjIndexFromTag(12, ObjectFluidID);
            // Skips whole blocks of objects. With 3 pipes and 2 fluids, the second id and first
            // fluid skip 3 * (1 * 2 + 0) = 6 records, so pipe 2 is the eighth value of the block.
            return base + offset + (ObjectType == 13 ? pipes : jcts) * ((i - 1) * fluids + k - 1) + ObjectIndex;
        }
        default: break;
    }
    if (ObjectType < 0 || ObjectType >= kTables) return 0;
    const Table& table = tables_[static_cast<size_t>(ObjectType)];
    const size_t id = static_cast<size_t>(ParamType);
    // One column per parameter: in the second column of a table of 3 objects, object 2 is value 3
    // + 2 = 5 of the table.
    if (id < table.dataPosition.size() && table.dataPosition[id] > 0)
        return base + offset + int64_t{table.dataPosition[id] - 1} * table.objects + ObjectIndex;
    // Static values do not depend on the step. startingStaticRecord_ is itself the first record of
    // the block, whereas base lies one before its data set, hence the extra - 1.
    if (id < table.staticPosition.size() && table.staticPosition[id] > 0) {
        const int64_t q = table.staticPosition[id];
        if (ObjectType == 0) return startingStaticRecord_ + (q - 1) * pipes + ObjectIndex - 1;
        if (ObjectType == 1)
            return startingStaticRecord_ + pipes * static_cast<int64_t>(tables_[0].staticIds.size()) +
                   (q - 1) * jcts + ObjectIndex - 1;
    }
    return 0;
}

int32_t CTransientOutput::stepOf(float time, int32_t step) const {
    // A step of 0 or more takes precedence over the time. A negative step asks the source to
    // convert the time, and without a source step 0 is used.
    if (step >= 0) return step;
    SOLVMOD::TransientOutputSource* from = source();
    return from ? from->TimeToStepIndex(time) : 0;
}

float CTransientOutput::GetSingleValue(int32_t ObjectType, int16_t ObjectIndex, int16_t ParamType, float Time,
                                       int32_t localTimeStep, const std::string& Units, bool ReturnInBaseUnits,
                                       int16_t ObjectFluidID) {
    if (!IsValidRequest(ObjectType, ObjectIndex, ParamType, ObjectFluidID)) return notInFile();
    platform::RecordFile* file = recordFile(fileNumber_);
    // The description can outlast the file after CloseFile(false), so a valid request may meet a
    // closed file; it then answers 0 and not the marker.
    if (FileIsOpen != -1 || !file) return 0;
    const int32_t step = stepOf(Time, localTimeStep);
    // Steps past the run were never written.
    if (step < 0 || step > numTimeSteps_) return notInFile();
    float value = 0;
    // A record that cannot be read or holds no finite number answers the marker, so neither
    // infinity nor NaN reaches a table.
    if (!file->read(GetValueRecordNumber(ObjectType, ObjectIndex, ParamType, step, ObjectFluidID), value) ||
        !std::isfinite(value))
        return notInFile();
    return ReturnInBaseUnits ? value : ConvertFromBaseUnits(value, Units);
}

void CTransientOutput::GetRangeValues(int32_t ObjectType, int16_t ObjectIndex, int16_t ParamType, int32_t& NumPoints,
                                      std::vector<float>& RangeValues, float timeStart, float timeEnd,
                                      int32_t timeStepStart, int32_t timeStepEnd, const std::string& Units,
                                      bool ReturnInBaseUnits) {
    // A refused request leaves NumPoints and RangeValues untouched, so callers must set them
    // beforehand, as GetMaxMinValue does.
    if (!IsValidRequest(ObjectType, ObjectIndex, ParamType, 0) || FileIsOpen != -1) return;
    const int32_t start = std::max<int32_t>(0, stepOf(timeStart, timeStepStart));
    // Steps past the run were never written: the range ends with the run.
    const int32_t end = std::min(stepOf(timeEnd, timeStepEnd), numTimeSteps_);
    if (end < start) return;
    const int32_t frequency = std::max<int32_t>(1, frequency_);
    // One point per saved step, both ends included: steps 0 to 12 at frequency 4 give 12 / 4 + 1 =
    // 4 points.
    NumPoints = CommonNumbers::RoundToLong(static_cast<double>(end - start) / frequency + 1, false);
    // Values are stored from entry 1 to NumPoints; entry 0 stays unused.
    RangeValues.assign(static_cast<size_t>(NumPoints) + 1, 0.0f);
    for (int32_t i = 1; i <= NumPoints; ++i) {
        // Each point is read in base units and converted at most once, in the line below.
        const float value =
            GetSingleValue(ObjectType, ObjectIndex, ParamType, 0, start + (i - 1) * frequency, "", true, 0);
        RangeValues[static_cast<size_t>(i)] = ReturnInBaseUnits ? value : ConvertFromBaseUnits(value, Units);
    }
}

// Finds the lowest value when MaxMin is 0 and the highest otherwise. The comparison is made in
// base units and the one result is converted at the end.
float CTransientOutput::GetMaxMinValue(int32_t ObjectType, int16_t ObjectIndex, int16_t ParamType, int32_t MaxMin,
                                       bool AllTime, float& timeStart, float& timeEnd, int32_t& timeStepStart,
                                       int32_t& timeStepEnd, const std::string& Units, bool ReturnInBaseUnits) {
    // For the whole run the caller's time and step arguments are overwritten, and the steps 0 to
    // numTimeSteps_ then decide the range.
    if (AllTime) {
        timeStepStart = 0;
        timeStepEnd = numTimeSteps_;
        timeStart = 0;
        timeEnd = -1;
    } else {
        // If either step is negative the length comes from the two times, otherwise from the
        // steps. An end before the start returns 0 without reading.
        const int32_t steps = (timeStepStart < 0 || timeStepEnd < 0)
                                  ? stepOf(timeEnd, -1) - stepOf(timeStart, -1) + 1
                                  : timeStepEnd - timeStepStart + 1;
        if (steps <= 0) return 0;
    }
    int32_t numPoints = 0;
    std::vector<float> values;
    GetRangeValues(ObjectType, ObjectIndex, ParamType, numPoints, values, timeStart, timeEnd, timeStepStart,
                   timeStepEnd, "", true);
    // Stays 0 when the range has no points, for instance because the request was refused.
    float result = 0;
    if (numPoints > 0) {
        result = values[1];
        for (int32_t i = 2; i <= numPoints; ++i) {
            const float value = values[static_cast<size_t>(i)];
            if (MaxMin == 0 ? value < result : value > result) result = value;
        }
    }
    return ReturnInBaseUnits ? result : ConvertFromBaseUnits(result, Units);
}
