// What a run tells the user while it sets up and solves: lines of the iteration window's message list and rows
// of the Reference Pressure Needed grid. The window registers itself through Link<RunReportWindow>; without it
// (batch runs, tests) the lines and rows are recorded here.
#pragma once

#include "platform/Link.h"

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

struct RunReportRecord;

// The Reference Pressure Needed window, shown modally with the junctions the check found. The flags choose its
// explanation: a system curve being made, or a special junction state change that isolated part of the network;
// closeIterationWindow asks for the iteration window to be closed first (the check ran during a run). record is
// the report of the run the check ran for (none: a caller whose run keeps no report), for a window that keeps the
// rows rather than showing them.
class ReferencePressureWindow {
public:
    virtual ~ReferencePressureWindow() = default;
    virtual void Show(RunReportRecord* record, const std::vector<ReferencePressureRow>& rows, bool isSystemCurve,
                      bool isAfterSpecialJctChange, bool closeIterationWindow) = 0;
};

// The lines and rows a run recorded while no window was registered: a part of the run's state (RunState).
struct RunReportRecord {
    std::vector<std::string> Messages;
    std::vector<std::string> ReferencePressureRows;  // "object | needed"
};

namespace RunReport {

// Each entry records, while no window shows what it tells, in the run's record handed (none: a caller whose run
// keeps no report, such as parts a test built by hand; the line is only shown).
void AddMessage(RunReportRecord* record, const std::string& line);
void AddReferencePressureRow(RunReportRecord* record, const std::string& object, const std::string& needed);
// Shows the rows through Link<ReferencePressureWindow>; without one each row is recorded as with
// AddReferencePressureRow.
void ShowReferencePressures(RunReportRecord* record, const std::vector<ReferencePressureRow>& rows, bool isSystemCurve,
                            bool isAfterSpecialJctChange, bool closeIterationWindow);
// Empties the lines and rows of the record handed.
void ClearRecorded(RunReportRecord& record);

}  // namespace RunReport

}  // namespace SOLVMOD
