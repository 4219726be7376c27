/*
 * Works out which rows an object gets in the ancestor display and how they are coloured and
 * bordered. ObjectGenerations gives the rows' contents, oldest first, and each returned path can
 * go to GenerationRowColor, which picks a colour by the distance from the current generation. The
 * colours and change marks come from the shared model data preferences, read at each call, so a
 * changed preference shows only when the rows are coloured again.
 */
#include "ui/modeldata/GenerationRows.h"

#include <algorithm>

#include "files/CScenarioManager.h"
#include "files/ScenarioDifferences.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"
#include "platform/ui/Grid.h"
#include "ui/modeldata/ModelDataPreferences.h"
#include "ui/modeldata/ModelDataState.h"
#include "files/FilesState.h"
#include "files/CScenario.h"

namespace INPUTMOD {

// Walks the current scenario's path from the root, adding one name at a time. The list is empty
// without a scenario manager or current scenario, and ends early at a path that names no scenario.
std::vector<ScenarioGeneration> ObjectGenerations(const Model& model, int16_t objType, int16_t number) {
    std::vector<ScenarioGeneration> generations;
    if (!model.Files().ScenarioManager) return generations;
    const CScenario* current = model.Files().ScenarioManager->Scenario(model.Files().ScenarioManager->CurrentNumber());
    if (!current) return generations;
    const std::string& fullPath = current->FullPath;
    std::string path, data;
    bool found = false;
    size_t start = 0;
    while (true) {
        const size_t at = fullPath.find('/', start);
        const std::string name =
            TextBasics::trimmed(std::string_view(fullPath).substr(start, at == std::string::npos ? std::string::npos : at - start));
        path = path.empty() ? name : path + model.Files().ScenarioManager->ScenarioPathSeparator + name;
        const int16_t index = model.Files().ScenarioManager->GetScenarioIndex(path);
        const CScenario* scenario = index > 0 ? model.Files().ScenarioManager->Scenario(index) : nullptr;
        if (!scenario) break;
        const int16_t line = scenario->FindScenarioArrayIndex(objType, number, 0);
        // A scenario without a line for the object leaves the data as it was, so its row repeats
        // the generation above.
        if (line > 0) {
            data = objType == ScenarioDifferences::kPipe
                       ? model.Files().ScenarioManager->BuildPipeScenarioData(ScenarioDifferences::kMergeWithOrigins, data,
                                                                scenario->ScenarioPipeData(line, false), scenario->Name)
                       : model.Files().ScenarioManager->BuildJctScenarioData(ScenarioDifferences::kMergeWithOrigins, data,
                                                               scenario->ScenarioJctData(line, false), scenario->Name);
            found = true;
        }
        // Generations before the object's first appearance get no row.
        if (found) generations.push_back({scenario->Name, path, data});
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return generations;
}

int32_t GenerationRowColor(const Model& model, const platform::ui::Grid& grid, const std::string& scenarioPath) {
    const int32_t generation = model.Files().ScenarioManager ? model.Files().ScenarioManager->Generation() : 0;
    const std::string separator = model.Files().ScenarioManager ? model.Files().ScenarioManager->ScenarioPathSeparator : std::string("/");
    const int32_t colour = GetScenarioRowColor(scenarioPath, generation, separator);
    return colour == -1 ? grid.backColor() : colour;
}

// The current scenario has the last counted colour. A count below 1, or beyond the list, gives the
// grid's background.
int32_t CurrentRowColor(const platform::ui::Grid& grid) {
    const int32_t n = ModelDataState().ModelDataPrefs.MDNumScenarioColors;
    if (n < 1 || static_cast<size_t>(n) >= ModelDataState().ModelDataPrefs.MDScenarioColors.size()) return grid.backColor();
    return ModelDataState().ModelDataPrefs.MDScenarioColors[static_cast<size_t>(n)];
}

// Sets only the bottom edge, cell by cell, so the other borders stay. Switched off, it returns to
// 1 where the cell has a left border and to 0 elsewhere.
void SetGroupBorder(platform::ui::Grid& grid, int row, bool on) {
    if (row < 0 || row >= grid.rows() || grid.cols() == 0) return;
    for (int col = 0; col < grid.cols(); ++col) {
        platform::ui::CellBorder border = grid.cell(row, col).border;
        border.bottom = on ? 2 : (border.left > 0 ? 1 : 0);
        grid.setCellBorder(row, col, row, col, border);
    }
}

// Returns -1 when the row should keep the grid's background. The count is capped at the list's
// last index, as entry 0 is never used.
int32_t GetScenarioRowColor(const std::string& scenarioPath, int32_t currentGeneration, const std::string& separator) {
    const int32_t n = std::min<int32_t>(ModelDataState().ModelDataPrefs.MDNumScenarioColors,
                                        static_cast<int32_t>(ModelDataState().ModelDataPrefs.MDScenarioColors.size()) - 1);
    if (n <= 0) return -1;
    int32_t depth = 0;
    if (!separator.empty())
        for (size_t at = scenarioPath.find(separator); at != std::string::npos;
             at = scenarioPath.find(separator, at + separator.size()))
            ++depth;
    // Generations between this row and the current one; zero or less takes the last colour.
    const int32_t k = currentGeneration - depth;
    int32_t number = n;
    if (k >= 1) {
        if (n == 1) return -1;
        // Ancestors beyond the colours repeat the cycle without using the current scenario's. With
        // n = 3, k = 1, 2, 3, 4 gives 2, 1, 2, 1.
        number = k <= n - 1 ? n - k : (n - 1) - ((k - 1) % (n - 1));
        if (number < 1) number = 1;
    }
    return ModelDataState().ModelDataPrefs.MDScenarioColors[static_cast<size_t>(number)];
}

}  // namespace INPUTMOD

namespace CommonControls {

// Supplies the change type and colour from the preferences to the longer overload.
void MarkChangedGridCells(platform::ui::Grid& grid, int row, int32_t resetColour) {
    MarkChangedGridCells(grid, row, resetColour, ModelDataState().ModelDataPrefs.MDChangeType, ModelDataState().ModelDataPrefs.MDChangeColor);
}

}  // namespace CommonControls
