#include "solver/setup/RunReport.h"

namespace SOLVMOD::RunReport {

namespace {

// The record an entry writes: the one handed, else the current run's (callers not yet handed their run).
RunReportRecord& recordOf(RunReportRecord* record) {
    return record != nullptr ? *record : RunPart<RunReportRecord>::current();
}

}  // namespace

void ClearRecorded() { ClearRecorded(recordOf(nullptr)); }

void ClearRecorded(RunReportRecord& record) {
    record.Messages.clear();
    record.ReferencePressureRows.clear();
}

void AddMessage(const std::string& line) { AddMessage(nullptr, line); }

void AddMessage(RunReportRecord* record, const std::string& line) {
    if (auto* window = Link<RunReportWindow>::get()) {
        window->AddMessage(line);
        return;
    }
    recordOf(record).Messages.push_back(line);
}

void AddReferencePressureRow(const std::string& object, const std::string& needed) {
    AddReferencePressureRow(nullptr, object, needed);
}

void AddReferencePressureRow(RunReportRecord* record, const std::string& object, const std::string& needed) {
    if (auto* window = Link<RunReportWindow>::get()) {
        window->AddReferencePressureRow(object, needed);
        return;
    }
    recordOf(record).ReferencePressureRows.push_back(object + " | " + needed);
}

void ShowReferencePressures(const std::vector<ReferencePressureRow>& rows, bool isSystemCurve,
                            bool isAfterSpecialJctChange, bool closeIterationWindow) {
    ShowReferencePressures(nullptr, rows, isSystemCurve, isAfterSpecialJctChange, closeIterationWindow);
}

void ShowReferencePressures(RunReportRecord* record, const std::vector<ReferencePressureRow>& rows, bool isSystemCurve,
                            bool isAfterSpecialJctChange, bool closeIterationWindow) {
    if (auto* window = Link<ReferencePressureWindow>::get()) {
        window->Show(rows, isSystemCurve, isAfterSpecialJctChange, closeIterationWindow);
        return;
    }
    for (const ReferencePressureRow& row : rows)
        AddReferencePressureRow(record, row.Number + " | " + row.Name, row.Missing);
}

}  // namespace SOLVMOD::RunReport
