// The Model Data window: General, Pipes and Junctions sections, each a tab strip over the lists and grids that
// show the model's input data, with its print sections, the arrangement by the view choice, editing an object by
// double-clicking its row and copying a selection as text.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/Model.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"

// The window's primary-window code, which routines shared with the Output window take.
inline constexpr int16_t kModelDataWindowCode = 2;


// The view choices of the main window's Model Data combo (tool 416, and tools 1240 to 1244).
enum class ModelDataView : int16_t {
    GeneralPipesJunctions = 0,
    PipesAndJunctions = 1,
    PipesOnly = 2,
    JunctionsOnly = 3,
    GeneralOnly = 4
};

// What the Model Data window asks of the main window and the workspace. Registered as
// Link<ModelDataWindowShell>; without it the window shows every section and opens no dialog.
class ModelDataWindowShell {
public:
    virtual ~ModelDataWindowShell() = default;
    // The list index of the view combo.
    virtual int16_t ModelDataViewChoice() const = 0;
    virtual bool MainWindowMinimized() const = 0;
    virtual bool IsToolEnabled(int32_t toolId) const = 0;
    virtual int16_t PrimaryWindowActive() const = 0;
    // The main window records which primary window is active (on activation).
    virtual void SetPrimaryWindowActive(int16_t windowCode) = 0;
    // Makes the window the active primary window.
    virtual void SetPrimaryWindow(int16_t windowCode) = 0;
    virtual void UpdateMenusForWindow(int16_t windowCode) = 0;
    virtual void UpdatePrimaryWindowTools() = 0;
    // The workspace's undo and redo states (redo -1 leaves it), then the Edit menu.
    virtual void SetUndoState(int16_t undo, int16_t redo) = 0;
    virtual void UpdateEditMenus() = 0;
    // Picks the model's object on the workspace (the other kind's index 0) and opens its dialog at its default
    // position, following the dialogs' Jump requests.
    virtual void ShowObjectSpecifications(const Model& model, bool isPipe, int16_t index) = 0;
    virtual void UpdateWorkspaceGraphics() = 0;
    virtual void HidePipeHandles() = 0;
    // The optimization summary window fills its list of one special section (0 to 3) of the model and returns it.
    virtual platform::ui::ListBox* OptimizationSummaryList(const Model& model, int16_t index) = 0;
    // The main window's command bar, which sees every key of the window first; null when there is none.
    virtual platform::ui::CommandBar* MainCommandBar() { return nullptr; }
    // The program's folder, with its trailing separator.
    virtual std::string ProgramFolder() const { return {}; }
    virtual void SetToolVisible(int32_t toolId, bool visible) {
        (void)toolId;
        (void)visible;
    }
    // After a new tool layout: the toolbar combos filled again and the recent files read again.
    virtual void SetupAllToolbarCombos() {}
    virtual void ReadRecentFiles() {}
};

// The main window's developer tool, shown before a developer tool layout is loaded.
inline constexpr int32_t kDeveloperTool = 2000;

// The main window's window-layout tool.
inline constexpr int32_t kModelDataLayoutTool = 1208;

struct PrintFormatSection {
    std::string Name;
    bool Use = false;
    int32_t ControlType = 0;  // 0 the model reference block, 1 a list, 2 a grid
};

class InputForm : public platform::ui::Form {
public:
    // The window shows the model it is made with: the document's, whichever file it holds.
    explicit InputForm(Model model);
    const Model& model() const { return model_; }

    platform::ui::TabStrip TBS_MDGeneral{this, "TBS_MDGeneral"};
    platform::ui::ListBox LST_GeneralInput{this, "LST_GeneralInput"};
    platform::ui::ListBox LST_GeneralNotes{this, "LST_GeneralNotes"};
    platform::ui::ListBox LST_GeneralVQK{this, "LST_GeneralVQK"};
    platform::ui::TabStrip TBS_MDPipes{this, "TBS_MDPipes"};
    platform::ui::Grid GRD_PipeInput{this, "GRD_PipeInput"};
    platform::ui::Grid GRD_PipeLossInput{this, "GRD_PipeLossInput"};
    platform::ui::ListBox LST_PipeDetail{this, "LST_PipeDetail"};
    platform::ui::TabStrip TBS_MDJunctions{this, "TBS_MDJunctions"};
    platform::ui::ListBox LST_JunctionTransientInput{this, "LST_JunctionTransientInput"};

    // GRD_JctInputGrid(k) for every offered type code k; null for any other code.
    platform::ui::Grid* GRD_JctInputGrid(int jctType) const;
    // Indexed by type code, null where the program offers no type.
    std::vector<platform::ui::Grid*> JctInputGrids() const;

    // The print sections: general 0..3, pipe 0..2, junction 0..26 (type code - 1), special 0..3.
    static constexpr int NumPrintFormatGeneral = 4;
    static constexpr int NumPrintFormatPipe = 3;
    static constexpr int NumPrintFormatJunction = 27;
    static constexpr int NumPrintFormatSpecial = 4;
    const std::string& PrintFormatGeneralName(int i) const { return general_.at(static_cast<size_t>(i)).Name; }
    int32_t PrintFormatGeneralControlType(int i) const { return general_.at(static_cast<size_t>(i)).ControlType; }
    bool PrintFormatGeneralUse(int i) const { return general_.at(static_cast<size_t>(i)).Use; }
    void PrintFormatGeneralUse(int i, bool on) { general_.at(static_cast<size_t>(i)).Use = on; }
    const std::string& PrintFormatPipeName(int i) const { return pipe_.at(static_cast<size_t>(i)).Name; }
    int32_t PrintFormatPipeControlType(int i) const { return pipe_.at(static_cast<size_t>(i)).ControlType; }
    bool PrintFormatPipeUse(int i) const { return pipe_.at(static_cast<size_t>(i)).Use; }
    void PrintFormatPipeUse(int i, bool on) { pipe_.at(static_cast<size_t>(i)).Use = on; }
    const std::string& PrintFormatJunctionName(int i) const { return junction_.at(static_cast<size_t>(i)).Name; }
    int32_t PrintFormatJunctionControlType(int i) const { return junction_.at(static_cast<size_t>(i)).ControlType; }
    bool PrintFormatJunctionUse(int i) const { return junction_.at(static_cast<size_t>(i)).Use; }
    void PrintFormatJunctionUse(int i, bool on) { junction_.at(static_cast<size_t>(i)).Use = on; }
    const std::string& PrintFormatSpecialName(int i) const { return special_.at(static_cast<size_t>(i)).Name; }
    int32_t PrintFormatSpecialControlType(int i) const { return special_.at(static_cast<size_t>(i)).ControlType; }
    bool PrintFormatSpecialUse(int i) const { return special_.at(static_cast<size_t>(i)).Use; }
    void PrintFormatSpecialUse(int i, bool on) { special_.at(static_cast<size_t>(i)).Use = on; }

    bool PrintReference = true;
    bool PrintIgnoreEmpty = true;
    bool PrintSectionNewPage = false;
    // Kept for printing, -1 until printing sets them.
    int32_t MarginLeft = -1, MarginRight = -1, MarginTop = -1, MarginBottom = -1;
    int32_t Orientation = 0;
    std::string DeviceName;

    // Set by an object dialog opened from this window when its Jump button moved to another object.
    int16_t JumpToPipeIndex = 0;
    int16_t JumpToJctIndex = 0;

    // The control of one print section (sectionType 0 general, 1 pipe, 2 junction, 3 special) in list or grid
    // and its tab strip; the model reference block (general 0) sets special and gives no control.
    void GetInputControl(int sectionType, int index, platform::ui::ListBox*& list, platform::ui::Grid*& grid,
                         platform::ui::TabStrip*& tabStrip, bool& special) const;

private:
    Model model_;
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void Form_QueryUnload(platform::ui::EventArgs& args);
    void Form_KeyDown(platform::ui::EventArgs& args);
    void GeneralListClick();
    void LST_GeneralInput_LostFocus();
    void GridDoubleClick(platform::ui::Grid& grid, int16_t jctType);

    std::array<PrintFormatSection, NumPrintFormatGeneral> general_;
    std::array<PrintFormatSection, NumPrintFormatPipe> pipe_;
    std::array<PrintFormatSection, NumPrintFormatJunction> junction_;
    std::array<PrintFormatSection, NumPrintFormatSpecial> special_;
    std::array<std::unique_ptr<platform::ui::Grid>, 28> jctGrids_;
};

namespace INPUTMOD {

// Shows the control behind the selected tab of one section of the Model Data window.
void ShowSelectedGeneralTab(InputForm& form);
void ShowSelectedPipeTab(InputForm& form);
void ShowSelectedJctTab(InputForm& form);

// Rebuilds every table and list of the window.
void RefreshModelDataWindow(const Model& model, InputForm& form);
// Places the sections by the main window's view choice and shows each shown section's selected control.
void ArrangeModelDataWindow(const Model& model, InputForm& form);
// The junctions' extended-time texts, one entry per line, "No transient data" when none has any.
void FillJctTransientList(const Model& model, InputForm& form);
// After the goal seek variables or goals changed: the Model Data window, when it is the active window, shows
// them at once on its goal seek tab; the workspace is redrawn when it is active, else marked for redrawing.
void ShowGoalSeekChange(const Model& model, InputForm* form);

}  // namespace INPUTMOD
