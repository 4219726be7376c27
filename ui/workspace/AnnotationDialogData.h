// What the annotation dialog writes into an annotation (its OK, Set As Default and global edit all go through
// it), from the values its controls hold; and the rows of an annotation's properties in the copy-data grid.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "workspace/CAnnotation.h"

class Model;

namespace platform::ui {
class Grid;
}

// The dialog's controls as read when it is applied. List positions count from 0.
struct AnnotationDialogValues {
    int16_t ParentFormType = 1;
    // The creating drag's press and release points (a new annotation).
    float AnchorX = 0, AnchorY = 0, StretchX = 0, StretchY = 0;
    // OPT_AnchorTo: 0 workspace, 1 junction, 2 pipe, -1 none chosen; the chosen entries' item data (array indexes),
    // 0 when no entry is chosen.
    int16_t AnchorOption = 0;
    int16_t AnchorJctIndex = 0;
    int16_t AnchorPipeIndex = 0;
    bool ShowText = false;
    std::string Text;
    // Colours: 0 text, 1 box border, 2 box fill, 3 line.
    int32_t Colors[4] = {0, 0, 16777215, 0};
    std::string FontName = "Arial";
    float FontSize = 8;
    bool FontBold = false, FontItalic = false;
    bool ShowTextBox = false;
    int16_t Shape = 0, BorderStyle = 0, BorderThickPosition = 0, RadiusPosition = 1;
    bool ShowLine = false;
    int16_t LineStyle = 0, LineThickPosition = 0;
    bool StartArrow = false, EndArrow = true;
    int16_t ArrowSizePosition = 2;
    bool ShowOnVR = true;
    // OPT_ShowOnlyIn: 0 all scenarios, 1 the current one, 2 the ticked ones; the scenario list's entries with their
    // selection.
    int16_t ShowOnlyInOption = 0;
    std::vector<std::pair<std::string, bool>> ScenarioEntries;
    // The dialog is in global annotation edit (window mode 4).
    bool GlobalEdit = false;
};

// The anchor named and the placement kept are looked up in the model handed.
void ApplyAnnotationDialogData(const Model& model, CAnnotation& target, bool isTemplate, const AnnotationDialogValues& values);

namespace WORKMOD {
// The copy-data grid's rows of an annotation's properties, each with the code the copy reads back.
void FillAnnotationEditGrid(const CAnnotation& annotation, platform::ui::Grid& grid, const std::string& currentScenario);
}  // namespace WORKMOD
