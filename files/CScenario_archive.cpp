// A scenario's archived results: kept as the objects wrote them, filed with the model, copied and cleared
// with the scenario's results file.
#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "files/CScenario.h"
#include "platform/LineReading.h"
#include "files/CScenarioManager.h"
#include "files/OutputFileNames.h"
#include "files/ScenarioLinks.h"
#include "files/SettingsRecords.h"
#include "platform/Link.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "foundation/Fields.h"
#include "foundation/SectionReader.h"
#include "foundation/TextBasics.h"
#include "platform/FileOperations.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"
#include "files/Model.h"

namespace {

// Lines are written with this ending whatever the platform; the table reader strips a leftover
// carriage return.
constexpr const char* kEol = "\r\n";
// Indexed by the value of ArchiveTable, so the order must match that enumeration. The writer and
// the reader share these keys, and changing one makes tables already saved under it unreadable.
constexpr const char* kCountKeys[kArchiveTables] = {"NumberOfArchiveJcts",      "NumberOfArchivePipes",
                                                    "NumberOfArchiveLegs",      "NumberOfArchiveVariables",
                                                    "NumberOfArchiveGoals",     "NumberOfArchiveOptPipes"};

size_t at(ArchiveTable table) { return static_cast<size_t>(table); }

// True when the key is found. The error text is handed on, and the caller uses it to say where
// reading failed.
bool findKey(const std::string& key, std::string& value, std::string& error) {
    int32_t index = 0;
    return READMOD::FindSectionValue(key, index, value, error) > 0;
}

// Accepts plain digits only, so "-1" and "1e3" give 0. The limit of five digits keeps the sum
// within 32 bits and the result is capped to 16: "99999" becomes 32767, while "123456" is refused
// and gives 0.
int16_t toCount(const std::string& text) {
    const std::string t = TextBasics::trimmed(text);
    if (t.empty() || t.size() > 5) return 0;
    int32_t value = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return static_cast<int16_t>(std::min<int32_t>(value, 32767));
}

// The number at the start of an archive line; 0 when it cannot be read.
int16_t lineNumber(const std::string& line) {
    int32_t position = 1;
    int16_t number = 0, status = 0;
    READMOD::ParseNextIntegerField(line, position, 0, number, status);
    return status == READMOD::kFieldRead ? number : int16_t{0};
}

// The position of the object the line belongs to: the one at `position` when it has the line's number,
// else the object of that number anywhere in the array (0 when none).
template <class NumberAt, class IndexOf>
int16_t targetOf(const std::string& line, int16_t position, NumberAt numberAt, IndexOf indexOf) {
    // A number of 0 means an unreadable or empty line and stops here, before it could match an
    // object that has no number. When objects were reordered since the run, a line for number 12
    // at position 3 fails the direct match and is looked up by number.
    const int16_t number = lineNumber(line);
    if (number == 0) return 0;
    return numberAt(position) == number ? position : indexOf(number);
}

}  // namespace

// Stores one run's results as text lines, one per object, in the last archive set. The first run
// makes set 1; later runs replace the last set unless createNewSet adds another. Without a solver
// the leg table and the run texts are stored empty.
void CScenario::ArchiveData(const Model& model, const ScenarioArchiveRun* solver, bool createNewSet,
                            const std::vector<PipeOptimizedSize>& designs) {
    const PipeListModuleState& pipes = model.PipeList();
    const JunctionsModelModuleState& junctions = model.JunctionList();
    auto& tables = Archive.Lines;
    // An empty archive gets exactly one set whatever createNewSet says, so the first run never
    // leaves an empty set ahead of its own.
    if (Archive.NumArchiveSets == 0) {
        Archive = ScenarioArchive();
        Archive.NumArchiveSets = 1;
    } else if (createNewSet) {
        ++Archive.NumArchiveSets;
        // The earlier sets keep their junction, pipe, leg and summary lines; the optimizer's and goal
        // seek's tables start afresh.
        for (ArchiveTable table : {ArchiveTable::OptPipe, ArchiveTable::VqkVariable, ArchiveTable::VqkGoal}) {
            tables[at(table)].clear();
            Archive.Counts[at(table)] = 0;
        }
    }
    const size_t sets = static_cast<size_t>(Archive.NumArchiveSets);
    // Sets are numbered from 1 outside and stored from 0: with three sets the run goes to index 2.
    const size_t set = sets - 1;
    // Gives every table a slot for every set, including those just cleared, so that store can
    // index with no further check. Earlier sets of a cleared table become empty and read back as
    // blank lines.
    for (auto& table : tables) table.resize(sets);
    Archive.GeneralData.resize(sets);
    Archive.SpecialValve.resize(sets);
    Archive.GenOptData.resize(sets);

    // Fills one table of the current set. lineOf gets positions from 1, and line j lands at index
    // j-1. Counts has one value per table, shared by all sets, so it takes the size of the latest
    // run; ArchiveLine also checks each set's own length.
    auto store = [&](ArchiveTable table, int16_t count, auto lineOf) {
        Archive.Counts[at(table)] = count;
        auto& lines = tables[at(table)][set];
        // Running again without a new set replaces the old lines instead of adding to them.
        lines.clear();
        lines.reserve(static_cast<size_t>(std::max<int16_t>(count, 0)));
        // Kept with the scenario until the next run, each line holds only its text.
        for (int32_t j = 1; j <= count; ++j) lines.push_back(lineOf(j));
        lines.shrink_to_fit();
    };
    // Element 0 of the array is not an object, so the highest usable position is the size less
    // one, and NumJcts is held to that.
    const int16_t numJcts = std::min<int16_t>(junctions.NumJcts, static_cast<int16_t>(junctions.Junctions.size() - 1));
    store(ArchiveTable::Jct, numJcts, [&junctions](int16_t j) {
        const auto& jct = junctions.Junctions[static_cast<size_t>(j)];
        // An empty slot still yields a blank line, so that the lines after it keep their
        // positions.
        return jct ? jct->ArchiveOutput() : std::string();
    });
    const int16_t numPipes = std::min<int16_t>(pipes.NumPipes, static_cast<int16_t>(pipes.Pipes.size() - 1));
    store(ArchiveTable::Pipe, numPipes, [&pipes](int16_t j) { return pipes.Pipes[static_cast<size_t>(j)].ArchiveOutput(); });
    const bool optimized = model.Files().OptimizationControl.Level != 0;
    store(ArchiveTable::OptPipe, optimized ? numPipes : int16_t{0},
          [&designs, &pipes](int16_t j) {
              const CPipe& pipe = pipes.Pipes[static_cast<size_t>(j)];
              // Inside this lambda the name is the index and hides the helper function at().
              const auto at = static_cast<size_t>(j);
              // A design passed in wins only if it was recorded for this pipe; otherwise, or when
              // the list is too short, the pipe's own optimized size is archived.
              return pipe.ArchiveOptimizationOutput(at < designs.size() && designs[at].Recorded ? designs[at]
                                                                                                : pipe.OwnOptimizedSize());
          });
    // The goal seek records' entries, only while goal seek and control is in use.
    const ScenarioGoalSeekResults* goalSeek = Link<ScenarioGoalSeekResults>::get();
    const ScenarioDesignResults* design = Link<ScenarioDesignResults>::get();
    // Both links may be absent. The null tests come first, so GoalSeekInUse is called only on a
    // real object.
    const bool goalSeekInUse = goalSeek != nullptr && design != nullptr && design->GoalSeekInUse(model);
    const std::vector<std::string> variables = goalSeekInUse ? goalSeek->VariableEntries(model) : std::vector<std::string>();
    const std::vector<std::string> goals = goalSeekInUse ? goalSeek->GoalEntries(model) : std::vector<std::string>();
    // Counts are 16-bit, so a longer list is cut at 32767 entries instead of wrapping to a
    // negative count.
    const auto entryCount = [](const std::vector<std::string>& entries) {
        return static_cast<int16_t>(std::min<size_t>(entries.size(), INT16_MAX));
    };
    // store counts from 1 while these entries count from 0, hence the minus one.
    store(ArchiveTable::VqkVariable, entryCount(variables),
          [&](int16_t j) { return variables[static_cast<size_t>(j) - 1]; });
    store(ArchiveTable::VqkGoal, entryCount(goals), [&](int16_t j) { return goals[static_cast<size_t>(j) - 1]; });

    const std::vector<std::string> summary = solver ? solver->RunSummaryTexts() : std::vector<std::string>();
    // A solver may return fewer than three texts; the missing ones are kept as empty strings.
    auto part = [&](size_t k) { return k < summary.size() ? summary[k] : std::string(); };
    Archive.GeneralData[set] = part(0);
    Archive.SpecialValve[set] = part(1);
    Archive.GenOptData[set] = model.Files().OptimizationControl.Level > 0 ? part(2) : std::string();

    store(ArchiveTable::Leg, solver ? solver->GetNumLegs() : int16_t{0},
          [solver](int16_t j) { return solver->ArchiveLegData(j); });
}

// Puts one archived set back into the objects, matching lines by object number so that reordered
// pipes and junctions still get their own results. With legsOnly set, just the solver's legs are
// restored. The solver may be null, in which case only the objects are filled.
void CScenario::UnarchiveData(const Model& model, ScenarioArchiveRun* solver, int16_t setNumber, bool legsOnly) {
    PipeListModuleState& pipes = model.PipeList();
    JunctionsModelModuleState& junctions = model.JunctionList();
    if (Archive.NumArchiveSets == 0) return;
    try {
        if (!legsOnly) {
            auto jctNumber = [&junctions](int16_t i) {
                const auto& jct = junctions.Junctions[static_cast<size_t>(i)];
                // An empty slot reports 0, which targetOf never matches, so the line goes on to
                // the search by number.
                return jct ? jct->Number() : int16_t{0};
            };
            auto pipeNumber = [&pipes](int16_t i) { return pipes.Pipes[static_cast<size_t>(i)].Number(); };
            const int16_t numJcts = std::min<int16_t>(junctions.NumJcts, static_cast<int16_t>(junctions.Junctions.size() - 1));
            const int16_t numPipes = std::min<int16_t>(pipes.NumPipes, static_cast<int16_t>(pipes.Pipes.size() - 1));
            for (int16_t i = 1; i <= numJcts; ++i) {
                // Blank when the set does not exist or has no such line. Its number then reads as
                // 0, no target is found and the object keeps what it had.
                const std::string line = ArchiveLine(ArchiveTable::Jct, i, setNumber);
                const int16_t target = targetOf(line, i, jctNumber, [&junctions](int16_t number) { return WORKMOD::JctIndexByNumberIn(junctions, number); });
                if (target > 0 && junctions.Junctions[static_cast<size_t>(target)]) junctions.Junctions[static_cast<size_t>(target)]->UnarchiveOutput(line);
            }
            for (int16_t i = 1; i <= numPipes; ++i) {
                const std::string line = ArchiveLine(ArchiveTable::Pipe, i, setNumber);
                const int16_t target = targetOf(line, i, pipeNumber, [&pipes](int16_t number) { return WORKMOD::PipeIndexByNumberIn(pipes, number); });
                // The search covers the whole pipe list, so its result is checked against the
                // capped count before it is used as an index.
                if (target > 0 && target <= numPipes) pipes.Pipes[static_cast<size_t>(target)].UnarchiveOutput(line);
            }
            // A pipe this set has no sizing line for has no archived design, whatever an earlier restore left.
            for (int16_t i = 1; i <= numPipes; ++i) pipes.Pipes[static_cast<size_t>(i)].ArchivedOptimum = {};
            // Runs over the archived lines and not the pipes, so i can go past the end of the
            // model. With 12 lines and 10 pipes, the guard in the lambda answers 0 for positions
            // 11 and 12, and those lines are placed by number alone.
            for (int16_t i = 1; i <= Archive.Counts[at(ArchiveTable::OptPipe)]; ++i) {
                const std::string line = ArchiveLine(ArchiveTable::OptPipe, i, setNumber);
                const int16_t target = targetOf(
                    line, i, [&](int16_t k) { return k <= numPipes ? pipeNumber(k) : int16_t{0}; },
                    [&pipes](int16_t number) { return WORKMOD::PipeIndexByNumberIn(pipes, number); });
                if (target > 0 && target <= numPipes) pipes.Pipes[static_cast<size_t>(target)].UnarchiveOptimizationOutput(line);
            }
            if (solver) {
                // Same rule as ArchiveLine: a set number out of range gives an empty text, and the
                // solver is still called with it.
                auto text = [&](const std::vector<std::string>& texts) {
                    return setNumber >= 1 && static_cast<size_t>(setNumber) <= texts.size()
                               ? texts[static_cast<size_t>(setNumber) - 1]
                               : std::string();
                };
                // The numbers 1 to 3 follow the order in which ArchiveData took the parts from
                // RunSummaryTexts.
                solver->UnarchiveRunSummary(1, text(Archive.GeneralData));
                solver->UnarchiveRunSummary(2, text(Archive.SpecialValve));
                solver->UnarchiveRunSummary(3, text(Archive.GenOptData));
            }
        }
        // The count comes from the solver as it is now. Legs beyond those archived get an empty
        // line.
        if (solver)
            for (int16_t j = 1; j <= solver->GetNumLegs(); ++j)
                solver->UnarchiveLegData(j, ArchiveLine(ArchiveTable::Leg, j, setNumber));
    } catch (const std::exception&) {
        // The archive no longer fits the objects: it is dropped, and the run reports why nothing is shown.
        if (solver) solver->SetSolverStatus(-34);
        // With no sets left, ArchiveLine returns nothing for any set number and the next
        // ArchiveData starts afresh. Objects restored before the exception keep their values.
        Archive.NumArchiveSets = 0;
    }
}

// Hands the set's entries to the caller one by one in stored order. Blank ones, which stand for
// positions this set does not have, are skipped, so restore never sees an empty string.
void CScenario::UnarchiveVQKVariableData(int16_t setNumber, const std::function<void(const std::string&)>& restore) const {
    for (int16_t i = 1; i <= Archive.Counts[at(ArchiveTable::VqkVariable)]; ++i) {
        const std::string entry = ArchiveLine(ArchiveTable::VqkVariable, i, setNumber);
        if (!entry.empty()) restore(entry);
    }
}

void CScenario::UnarchiveVQKGoalData(int16_t setNumber, const std::function<void(const std::string&)>& restore) const {
    for (int16_t i = 1; i <= Archive.Counts[at(ArchiveTable::VqkGoal)]; ++i) {
        const std::string entry = ArchiveLine(ArchiveTable::VqkGoal, i, setNumber);
        if (!entry.empty()) restore(entry);
    }
}

// The single point through which the tables are read. Set and position count from 1, and anything
// outside the archive gives an empty string, so callers loop to a shared count without checking
// each set's length.
std::string CScenario::ArchiveLine(ArchiveTable table, int16_t position, int16_t setNumber) const {
    if (setNumber < 1 || setNumber > Archive.NumArchiveSets) return {};
    const auto& sets = Archive.Lines[at(table)];
    if (static_cast<size_t>(setNumber) > sets.size()) return {};
    const auto& lines = sets[static_cast<size_t>(setNumber) - 1];
    // Two limits apply: the shared count belongs to the latest run, and an earlier set may be
    // shorter. If set 1 has 8 lines and the count is 10, positions 9 and 10 of set 1 are blank.
    if (position < 1 || position > Archive.Counts[at(table)] || static_cast<size_t>(position) > lines.size()) return {};
    return std::string(lines[static_cast<size_t>(position) - 1]);
}

void CScenario::ClearAllArchives(bool) {
    Archive = ScenarioArchive();
    std::error_code error;
    // Bound by reference, so the name is cleared last, after the path has been used for the
    // removal.
    const std::string& path = TransientOutputFileNameFullPath();
    // The error-code forms do not throw for a missing or locked file, so clearing the archive goes
    // through either way. The name is cleared only when a results file was found.
    if (!path.empty() && std::filesystem::is_regular_file(path, error)) {
        std::filesystem::remove(path, error);
        TransientOutputFileName("");
    }
}

void CScenario::CopyArchiveDataFrom(int16_t scenarioIndex) {
    const CScenario* other = manager() ? manager()->Scenario(scenarioIndex) : nullptr;
    // Copying from itself must stop here, because the clearing below would wipe the very data to
    // be copied.
    if (other == nullptr || other == this) return;
    // Comes before the copy: it deletes the results file this scenario had and would also empty an
    // archive already copied in.
    ClearAllArchives(false);
    Archive = other->Archive;
    // Needed even after ClearAllArchives, which leaves the name alone when there was no file on
    // disk.
    TransientOutputFileName("");
    const std::string name = OUTPUT::MakeTransientOutputFileName(*manager());
    if (name.empty()) return;  // no free name: the copy has results but no results file
    // The copy gets a name of its own, so that clearing one scenario later does not delete the
    // other's results file.
    TransientOutputFileName(name);
    std::error_code error;
    if (std::filesystem::is_regular_file(other->TransientOutputFileNameFullPath(), error))
        platform::CopyFile(other->TransientOutputFileNameFullPath(), TransientOutputFileNameFullPath());
}

void CScenario::GetArchiveLineForTag(int16_t archiveType, int16_t setNumber, int16_t tagToGet,
                                     std::string& archiveLine, int16_t& returnErrFlag) const {
    // For any other type both outputs are left untouched, so the caller has to set them
    // beforehand.
    if (archiveType != 12) return;
    // Looks for the first sizing line whose leading number is the tag. A hit returns the whole
    // line and flag 0; running through without one gives "None" and flag 1.
    for (int16_t j = 1; j <= Archive.Counts[at(ArchiveTable::OptPipe)]; ++j) {
        const std::string line = ArchiveLine(ArchiveTable::OptPipe, j, setNumber);
        int32_t position = 1;
        int16_t tag = 0, status = 0;
        READMOD::ParseNextIntegerField(line, position, 0, tag, status);
        if (status == READMOD::kFieldRead && tag == tagToGet) {
            archiveLine = line;
            returnErrFlag = 0;
            return;
        }
    }
    archiveLine = "None";
    returnErrFlag = 1;
}

// Writes the number of sets and then three numbered texts for each, in the form "GeneralData 1=
// ...". ReadScenarioArchiveInfo looks up these same keys, so both have to change together.
void CScenario::WriteScenarioArchiveInfo(std::ostream& file) const {
    file << "NumberOfArchiveSets= " << Archive.NumArchiveSets << kEol;
    for (int16_t i = 1; i <= Archive.NumArchiveSets; ++i) {
        auto text = [&](const std::vector<std::string>& texts) {
            return static_cast<size_t>(i) <= texts.size() ? texts[static_cast<size_t>(i) - 1] : std::string();
        };
        file << "GeneralData " << i << "= " << text(Archive.GeneralData) << kEol;
        file << "SpecialValve " << i << "= " << text(Archive.SpecialValve) << kEol;
        file << "GenOptData " << i << "= " << text(Archive.GenOptData) << kEol;
    }
}

void CScenario::WriteScenarioArchiveTable(std::ostream& file, ArchiveTable table) const {
    const int16_t count = Archive.Counts[at(table)];
    file << kCountKeys[at(table)] << "= " << count << kEol;
    for (int16_t s = 1; s <= Archive.NumArchiveSets; ++s)
        for (int16_t j = 1; j <= count; ++j) file << ArchiveLine(table, j, s) << kEol;
}

// Has to run before ReadScenarioArchiveTable, which takes the number of sets from here. A missing
// text does not stop the reading: errLocation keeps the last key that failed and is empty when all
// went well.
void CScenario::ReadScenarioArchiveInfo(std::string& errLocation) {
    errLocation.clear();
    std::string value, error;
    // Without the number of sets nothing else can be placed, so the archive is left as it was.
    if (!findKey("NumberOfArchiveSets", value, error)) {
        errLocation = error.empty() ? std::string("NumberOfArchiveSets") : error;
        return;
    }
    Archive.NumArchiveSets = toCount(value);
    const size_t sets = static_cast<size_t>(Archive.NumArchiveSets);
    // Sized before the loop, so a key that is not found leaves an empty text at its place.
    Archive.GeneralData.assign(sets, {});
    Archive.SpecialValve.assign(sets, {});
    Archive.GenOptData.assign(sets, {});
    for (size_t i = 1; i <= sets; ++i) {
        const std::string n = std::to_string(i);
        if (findKey("GeneralData " + n, value, error)) Archive.GeneralData[i - 1] = TextBasics::trimmed(value);
        else errLocation = "GeneralData " + n;
        if (findKey("SpecialValve " + n, value, error)) Archive.SpecialValve[i - 1] = TextBasics::trimmed(value);
        else errLocation = "SpecialValve " + n;
        // Older files have no optimization text.
        if (findKey("GenOptData " + n, value, error)) Archive.GenOptData[i - 1] = TextBasics::trimmed(value);
    }
}

// Reads back what WriteScenarioArchiveTable wrote: 0 on success, -1 on a bad count or an early end
// of the file.
int16_t CScenario::ReadScenarioArchiveTable(std::istream& file, ArchiveTable table) {
    // Status starts as a failure, so the count is trusted only if the reader sets it to 0.
    int16_t count = 0, status = 1;
    READMOD::ReadKeyedIntegerLine(file, kCountKeys[at(table)], count, status);
    if (status != 0 || count < 0) return -1;
    auto& sets = Archive.Lines[at(table)];
    sets.assign(static_cast<size_t>(Archive.NumArchiveSets), {});
    std::string line;
    for (auto& set : sets)
        for (int16_t j = 0; j < count; ++j) {
            if (!platform::readBoundedLine(file, line)) return -1;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // Blank lines are kept too; dropping one would move every later line to the wrong
            // position.
            set.push_back(TextBasics::trimmed(line));
        }
    for (auto& set : sets) set.shrink_to_fit();
    // Set only when every line has been read, so a table cut short never announces the new count.
    Archive.Counts[at(table)] = count;
    return 0;
}
