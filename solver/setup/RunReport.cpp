#include "solver/setup/RunReport.h"

namespace SOLVMOD::RunReport {

void ClearRecorded(RunReportRecord& record) {
    record.Messages.clear();
    record.ReferencePressureRows.clear();
}

void AddMessage(RunReportRecord* record, const std::string& line) {
    if (auto* window = Link<RunReportWindow>::get()) {
        window->AddMessage(line);
        return;
    }
    if (record != nullptr) record->Messages.push_back(line);
}

void AddReferencePressureRow(RunReportRecord* record, const std::string& object, const std::string& needed) {
    if (auto* window = Link<RunReportWindow>::get()) {
        window->AddReferencePressureRow(object, needed);
        return;
    }
    if (record != nullptr) record->ReferencePressureRows.push_back(object + " | " + needed);
}

void ShowReferencePressures(RunReportRecord* record, const std::vector<ReferencePressureRow>& rows, bool isSystemCurve,
                            bool isAfterSpecialJctChange, bool closeIterationWindow) {
    if (auto* window = Link<ReferencePressureWindow>::get()) {
        window->Show(record, rows, isSystemCurve, isAfterSpecialJctChange, closeIterationWindow);
        return;
    }
    for (const ReferencePressureRow& row : rows)
        AddReferencePressureRow(record, row.Number + " | " + row.Name, row.Missing);
}

}  // namespace SOLVMOD::RunReport
