#include "solver/setup/RunReport.h"

namespace SOLVMOD::RunReport {

void ClearRecorded() {
    RecordedMessages().clear();
    RecordedReferencePressureRows().clear();
}

void AddMessage(const std::string& line) { AddMessage(nullptr, line); }

void AddMessage(RunReportRecord* record, const std::string& line) {
    if (auto* window = Link<RunReportWindow>::get()) {
        window->AddMessage(line);
        return;
    }
    (record != nullptr ? record->Messages : RecordedMessages()).push_back(line);
}

void AddReferencePressureRow(const std::string& object, const std::string& needed) {
    if (auto* window = Link<RunReportWindow>::get()) {
        window->AddReferencePressureRow(object, needed);
        return;
    }
    RecordedReferencePressureRows().push_back(object + " | " + needed);
}

void ShowReferencePressures(const std::vector<ReferencePressureRow>& rows, bool isSystemCurve,
                            bool isAfterSpecialJctChange, bool closeIterationWindow) {
    if (auto* window = Link<ReferencePressureWindow>::get()) {
        window->Show(rows, isSystemCurve, isAfterSpecialJctChange, closeIterationWindow);
        return;
    }
    for (const ReferencePressureRow& row : rows) AddReferencePressureRow(row.Number + " | " + row.Name, row.Missing);
}

}  // namespace SOLVMOD::RunReport
