// What a run tells the user while it sets up and solves: lines of the iteration window's message list and rows
// of the Reference Pressure Needed grid. The window registers itself through Link<RunReportWindow>; without it
// (batch runs, tests) the lines and rows are recorded here.
#pragma once

#include "platform/Link.h"
#include "solver/setup/RunPart.h"

#include <string>
#include <vector>

namespace SOLVMOD {

class RunReportWindow {
public:
    virtual ~RunReportWindow() = default;
    // Appends a line to the message list, scrolls to it and lets pending window events run.
    virtual void AddMessage(const std::string& line) = 0;
    // Adds a row (object text, what it needs) to the Reference Pressure Needed grid.
    virtual void AddReferencePressureRow(const std::string& object, const std::string& needed) = 0;
};

// One junction of the Reference Pressure Needed list: its number, its name and the side whose pressure is missing,
// each as the grid shows it.
struct ReferencePressureRow {
    std::string Number;
    std::string Name;
    std::string Missing;
};

// The Reference Pressure Needed window, shown modally with the junctions the check found. The flags choose its
// explanation: a system curve being made, or a special junction state change that isolated part of the network;
// closeIterationWindow asks for the iteration window to be closed first (the check ran during a run).
class ReferencePressureWindow {
public:
    virtual ~ReferencePressureWindow() = default;
    virtual void Show(const std::vector<ReferencePressureRow>& rows, bool isSystemCurve, bool isAfterSpecialJctChange,
                      bool closeIterationWindow) = 0;
};

// The lines and rows a run recorded while no window was registered: a part of the run's state (RunPart.h).
struct RunReportRecord {
    std::vector<std::string> Messages;
    std::vector<std::string> ReferencePressureRows;  // "object | needed"
};

namespace RunReport {

// Each entry records, while no window shows what it tells, in the run's record handed (none: the current run's,
// for callers not yet handed their run; the entries without a record do the same).
void AddMessage(const std::string& line);
void AddMessage(RunReportRecord* record, const std::string& line);
void AddReferencePressureRow(const std::string& object, const std::string& needed);
void AddReferencePressureRow(RunReportRecord* record, const std::string& object, const std::string& needed);
// Shows the rows through Link<ReferencePressureWindow>; without one each row is recorded as with
// AddReferencePressureRow.
void ShowReferencePressures(const std::vector<ReferencePressureRow>& rows, bool isSystemCurve,
                            bool isAfterSpecialJctChange, bool closeIterationWindow);
void ShowReferencePressures(RunReportRecord* record, const std::vector<ReferencePressureRow>& rows, bool isSystemCurve,
                            bool isAfterSpecialJctChange, bool closeIterationWindow);
// The lines and rows recorded while no window is registered ("object | needed" for a row).
inline std::vector<std::string>& RecordedMessages() { return RunPart<RunReportRecord>::current().Messages; }
inline std::vector<std::string>& RecordedReferencePressureRows() {
    return RunPart<RunReportRecord>::current().ReferencePressureRows;
}
void ClearRecorded();
// Empties the lines and rows of the record handed.
void ClearRecorded(RunReportRecord& record);

}  // namespace RunReport

}  // namespace SOLVMOD
