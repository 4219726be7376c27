// The Select Special window: edits a pipe list and a junction list by criteria and by hand. The caller marks the
// objects already chosen in the two lists, shows the window modally and copies the lists back unless cancelled.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/Model.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

// Where the output-property criteria take their values: one output parameter for every pipe or junction, in the
// unit given, indexed by array position; a pipe or junction without a value is not chosen. Whoever opens the window
// hands the results of the run it acts on (SelectSpecial::RunResults), or NoSelectSpecialResults when it has none.
class SelectSpecialResults {
public:
    virtual ~SelectSpecialResults() = default;
    virtual void PipeValues(std::vector<double>& values, int16_t paramId, const std::string& units) = 0;
    virtual void JunctionValues(std::vector<double>& values, int16_t paramId, const std::string& units) = 0;
};

// The results of a caller with no run: no pipe or junction has an output value.
class NoSelectSpecialResults : public SelectSpecialResults {
public:
    void PipeValues(std::vector<double>& values, int16_t, const std::string&) override { values.clear(); }
    void JunctionValues(std::vector<double>& values, int16_t, const std::string&) override { values.clear(); }
};

class SelectSpecialForm : public platform::ui::Form {
public:
    // The results outlive the window.
    SelectSpecialForm(Model model, SelectSpecialResults& results);

    // The model whose pipes and junctions the window lists and selects.
    const Model& model() const { return model_; }
    // The run's results its output-property criteria compare.
    SelectSpecialResults& results() const { return results_; }

    // Selection type codes, kept as the item data of the type list.
    enum SelectionType : int16_t {
        SelectedOnWorkspace = 0,
        ClosedInModel = 2,
        SpecialConditionsSet = 3,
        NumberRange = 4,
        JunctionType = 5,
        SetAsBookmarks = 6,
        PipeInputProperties = 7,
        Groups = 9,
        PipeOutputProperties = 10,
        JunctionOutputProperties = 11,
        OptimizationParameters = 12,
    };

    platform::ui::Label LBL_SelectionType{this, "LBL_SelectionType"};
    platform::ui::ComboBox CMB_SelectionType{this, "CMB_SelectionType"};
    platform::ui::Label LBL_SubSelectionType{this, "LBL_SubSelectionType"};
    platform::ui::ComboBox CMB_SubSelectionType{this, "CMB_SubSelectionType"};
    platform::ui::Label LBL_Range{this, "LBL_Range"};
    platform::ui::Label LBL_From{this, "LBL_From"};
    platform::ui::TextBox TXT_From{this, "TXT_From"};
    platform::ui::Label LBL_To{this, "LBL_To"};
    platform::ui::TextBox TXT_To{this, "TXT_To"};
    platform::ui::ComboBox CMB_Units{this, "CMB_Units"};
    platform::ui::Label LBL_Comment{this, "LBL_Comment"};
    // Element 1 acts on junctions, 2 on pipes.
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_Select{this, "BTN_Select", {1, 2}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_Deselect{this, "BTN_Deselect", {1, 2}};
    platform::ui::Frame FRA_ShowPipes{this, "FRA_ShowPipes"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_DisplayPipes{this, "OPT_DisplayPipes", {0, 1}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_SelectPipes{this, "BTN_SelectPipes", {0, 1, 2}};
    platform::ui::ListBox LST_ShowPipes{this, "LST_ShowPipes"};
    platform::ui::Label LBL_PipeCount{this, "LBL_PipeCount"};
    platform::ui::Frame FRA_ShowJcts{this, "FRA_ShowJcts"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_DisplayJcts{this, "OPT_DisplayJcts", {0, 1}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_SelectJcts{this, "BTN_SelectJcts", {0, 1, 2}};
    platform::ui::ListBox LST_ShowJcts{this, "LST_ShowJcts"};
    platform::ui::Label LBL_JctCount{this, "LBL_JctCount"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

    // 0 both kinds, 1 junctions only, 2 pipes only; other values change nothing.
    int16_t AllowOnlyObjType() const { return allowOnlyObjType_; }
    void AllowOnlyObjType(int16_t value);

    // Selects the entries whose item data are among the first `NumItemArray` values (only positive values
    // unless allowed); nothing is deselected and values without an entry are passed over.
    static void SelectItemsInListFromArray(platform::ui::ListBox& ListLocal, const std::vector<int32_t>& ItemArray,
                                           int32_t NumItemArray, bool AllowSelectNonPositiveItemData);

    // What the criteria of the selection types use: the busy flag held while a type change rebuilds the
    // controls, the numbers the optimization sub-types use, the range switch, the property combo switch, the
    // units placed under the property combo, the Select and Deselect buttons' states and single entries.
    bool Busy = false;
    std::vector<int32_t> OptimizationNumbers;
    void SetRangeVisible(bool visible, bool unitsWanted);
    void SetPropertyComboVisible(bool visible);
    void PlaceUnitsUnderPropertyCombo(const std::string& rangeCaption);
    void SetSelectButtonsEnabled(bool pipeState, bool jctState);
    void SelectPipeEntry(int i, bool selected);
    void SelectJctEntry(int i, bool selected);
    void UpdateCountLabels();

private:
    void fillSelectionTypes();
    void listButton(platform::ui::ListBox& list, int index);
    void displayOption(bool pipes, int index);
    void selectOrDeselect(int16_t objType, bool select);
    int16_t allowOnlyObjType_ = 0;
    Model model_;
    SelectSpecialResults& results_;
};

namespace WORKMOD {

// The callers' protocol for one kind of object, pipes (objType 2) or junctions (1): the window restricted to that
// kind, the given array indexes marked, shown modally over the owner; false when cancelled, else the chosen
// indexes in list order. The output-property criteria compare the results handed.
bool SelectSpecialIndexes(const Model& model, SelectSpecialResults& results, int16_t objType,
                          std::vector<int32_t>& indexes, platform::ui::Form* owner);

}  // namespace WORKMOD

namespace WORKMOD {

// The main window's Select Special command: the workspace's selected pipes and junctions marked in the window, and
// unless it is cancelled, its choice made the workspace's selection and the workspace redrawn. The output-property
// criteria compare the results handed (the command's run).
void ShowSelectSpecialWindow(const Model& model, SelectSpecialResults& results);

}  // namespace WORKMOD
