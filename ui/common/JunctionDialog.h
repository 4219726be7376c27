// What every junction specification dialog has in common, whatever its type: the working copy, the junction it
// edits, its usage, the jump it asks for when it closes. The shared dialog code and the opener reach a dialog
// through this; the dialog's controls they reach by their names.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "files/Model.h"

class CJctCommon;

namespace platform::ui {
class Form;
}

namespace Junction {

// Usage codes of an object dialog.
inline constexpr int32_t kUsageEdit = 0;
inline constexpr int32_t kUsageGlobalTemplate = 1;
inline constexpr int32_t kUsageComponentEntry = 2;
inline constexpr int32_t kUsageReadOnly = 3;
inline constexpr int32_t kUsageCostItem = 4;
inline constexpr int32_t kUsageGoalSeek = 5;

class JunctionDialog {
public:
    virtual ~JunctionDialog() = default;

    // The dialog window itself.
    virtual platform::ui::Form& DialogForm() = 0;
    virtual int32_t FormUsage() const = 0;
    virtual void FormUsage(int32_t usage) = 0;
    // A negative coordinate centres the dialog over the main window.
    virtual void PositionForm(float left, float top) = 0;
    // Component-database entry (usage 2): that library component, shown modally over its editor.
    virtual void ShowCustomJctEdit(platform::ui::Form& parent, int16_t component) = 0;
    // The model whose junction the dialog edits, and whose pipes and junctions its lists and checks read.
    virtual Model DialogModel() const = 0;

    // The working copy; the model junction changes only on OK.
    std::shared_ptr<CJctCommon> FormJctObj;
    // The junction edited, 0 for the scratch junction.
    int16_t CurrentJctIndex = 0;
    // The next object to open when the dialog was left with a jump; a pipe wins over a junction.
    int16_t JumpToJctIndex = 0;
    int16_t JumpToPipeIndex = 0;
    // The raw data set the dialog's curve names ("None" or empty for none).
    std::string RawDataFileName = "None";
};

}  // namespace Junction
