// Valve type and state words of the valve summary and valve extended-time tables.
#include "solver/results/ValveWords.h"

#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "model/junctions/JctType.h"

namespace SOLVMOD {

namespace {

constexpr int16_t kTypeWordGroup = 15;
constexpr int16_t kStateWordGroup = 5;

// Model status codes a valve's solution leaves behind.
enum ModelStatusCode : int16_t {
    ClosedByAnother = 3,
    ClosedByAnotherShort = 4,
    FailedClosed = 5,
    FailedOpen = 6,
    CrackedOpen = 7,
    ReliefNoSolution = 8,
    AddedPressure = 11,
};

std::string stateWord(const char* english) { return OutputLanguage::text(kStateWordGroup, english); }

std::string closedByWord(const ValveRowState& row, bool shortForm) {
    std::string by = row.Live ? (shortForm ? GetClosedByText(row.ClosedBy) : row.ClosedBy)
                              : stateWord("Another Object");
    return stateWord("Closed By") + " " + by;
}

}  // namespace

std::string GetClosedByText(const std::string& closedBy) {
    size_t at = closedBy.find_first_of("JP");
    return closedBy.substr(0, at) + "+";
}

std::optional<std::string> ValveTypeWord(int16_t jctType, int16_t controlValveType) {
    const char* word = nullptr;
    switch (static_cast<JctTypeCode>(jctType)) {
    case JctTypeCode::Valve: word = "REGULAR"; break;
    case JctTypeCode::ControlValve:
        switch (static_cast<ControlValveKind>(controlValveType)) {
        case ControlValveKind::PRV: word = "PRV"; break;
        case ControlValveKind::PSV: word = "PSV"; break;
        case ControlValveKind::FCV: word = "FCV"; break;
        case ControlValveKind::PDCV: word = "PDCV"; break;
        }
        break;
    case JctTypeCode::CheckValve: word = "CHECK"; break;
    case JctTypeCode::ReliefValve: word = "RELIEF"; break;
    case JctTypeCode::ThreeWayValve: word = "THREE-WAY"; break;
    default: break;
    }
    if (!word) return std::nullopt;
    return OutputLanguage::text(kTypeWordGroup, word);
}

std::string ValveStateWord(const ValveRowState& row) {
    const int16_t special = row.SpecialCondition;
    const int16_t status = row.ModelStatus;
    switch (static_cast<JctTypeCode>(row.JctType)) {
    case JctTypeCode::Valve:
        if (special == 1) return stateWord("Closed By User");
        break;
    case JctTypeCode::ControlValve:
        if (status == FailedClosed) return stateWord("Failed Closed");
        if (status == FailedOpen) return stateWord("Failed Open");
        if (status == ClosedByAnother) return closedByWord(row, false);
        if (status == ClosedByAnotherShort) return closedByWord(row, true);
        if (status == AddedPressure) {
            const double flow = row.Live ? row.FirstPipeFlow : 0.0;
            return stateWord(flow >= 0.0 ? "Failed - Had to add pressure"
                                         : "Failed - Reverse Flow/Had to add pressure");
        }
        if (special == 1) return stateWord("Closed By User");
        if (special == 2) return stateWord("Opened By User");
        break;
    case JctTypeCode::CheckValve:
        if (status == FailedClosed) return stateWord("Failed Closed");
        if (special == 1) return stateWord("Closed by User");
        if (special == 2) return stateWord("Opened by User");
        if (row.ValveState == 1) return stateWord("Failed Closed");
        break;
    case JctTypeCode::ReliefValve:
        if (status == CrackedOpen) return stateWord("Cracked Open");
        if (status == ReliefNoSolution) return stateWord("No Solution");
        if (special == 2) return stateWord("Opened by User");
        return stateWord("Closed");
    case JctTypeCode::ThreeWayValve:
        // Special conditions 3 and 4 close one split path only: the row of the other path stays open.
        if (special == 1 || (special == 3 && row.RowEntry > 0) || (special == 4 && row.RowEntry < 0))
            return stateWord("Closed By User");
        break;
    default: break;
    }
    return stateWord("Open");
}

void GetValveTextColumns(const std::vector<ValveRowState>& rows, std::vector<std::string>& texts, int16_t paramId) {
    if (texts.size() < rows.size()) texts.resize(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const ValveRowState& row = rows[i];
        switch (static_cast<ValveTextParam>(paramId)) {
        case ValveTextParam::ValveType:
            if (auto word = ValveTypeWord(row.JctType, row.ControlValveType)) texts[i] = *word;
            break;
        case ValveTextParam::ValveState: texts[i] = ValveStateWord(row); break;
        case ValveTextParam::JunctionName: texts[i] = row.Live ? row.Name : COMMON::GetNotApplicableText(); break;
        default: texts[i] = COMMON::GetNotApplicableText(); break;
        }
    }
}

}  // namespace SOLVMOD
