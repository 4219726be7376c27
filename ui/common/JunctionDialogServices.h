// The shared junction-dialog operations the type dialogs (compressor, valves, components) call but do not own:
// the template controls' load, store and checks, the after-edit update, the grid tools and the transient
// quick graph. The pipe and shared dialog code implements them and sets Link<Junction::DialogServices> at
// start-up; without one a dialog keeps to its own minimal handling and the tools do nothing.
#pragma once

#include "foundation/Link.h"

#include <cstdint>

class CJctCommon;

namespace platform::ui {
class ComboBox;
class Form;
class Grid;
class TextBox;
}  // namespace platform::ui

namespace Junction {

class DialogServices {
public:
    virtual ~DialogServices() = default;
    // Number, name, elevation, initial guesses, design factor, display and icon settings, special condition,
    // transient special condition and notes: from the working copy into the dialog's template controls, and back.
    virtual void LoadJctDialogCommonData(platform::ui::Form& dialog, CJctCommon& working) = 0;
    virtual void ApplyJctDialogCommonData(platform::ui::Form& dialog, CJctCommon& working) = 0;
    // Checks the number box (integer within range, unique in this and other scenarios); true when refused.
    virtual bool ValidateJctNumberText(platform::ui::TextBox& box, int16_t jctIndex) = 0;
    // After OK: the model junction's defined state, status and raw-data links evaluated again.
    virtual void UpdateJctAfterEdit(int16_t jctIndex) = 0;
    // Grid tools of the dialogs' tables.
    virtual void PasteClipboardIntoGrid(platform::ui::Grid& grid) = 0;
    virtual void CopyGridToClipboard(platform::ui::Grid& grid) = 0;
    virtual void ImportGridDataFromFile(platform::ui::Grid& grid) = 0;
    virtual void AskTimeOffset(platform::ui::Grid& grid) = 0;
    // Shows transient data set `set` of the working copy in the quick-graph window.
    virtual void ShowTransientDataGraph(CJctCommon& working, int16_t set) = 0;
    // The transient event panel: the event types a junction type allows (item data = the type's code), and the
    // panel of event `eventNumber` (0 or 1) set up for a type: its operator, unit, location and object lists.
    virtual void FillEventParameterCombo(platform::ui::ComboBox& list, int16_t jctType) = 0;
    virtual void SetupTransientEventPanel(platform::ui::Form& dialog, int16_t eventParameter, int16_t eventNumber) = 0;
    // The copy-data chooser over the dialog: the user picks groups of the other junction (array index and
    // number; fromParent: the parent scenario's junction) to copy into the scratch junction. False when cancelled.
    virtual bool ShowJctSameAs(platform::ui::Form& dialog, int16_t otherIndex, int16_t otherNumber, bool fromParent,
                               CJctCommon& scratch) = 0;
    // The array index of the junction with the next higher number (next lower for a negative direction); 0 when
    // there is none to move to.
    virtual int16_t GetNextJctIndexByNumber(int16_t jctIndex, int16_t direction) {
        (void)jctIndex;
        (void)direction;
        return 0;
    }
    // The icon chooser over a junction dialog: on a choice the dialog's icon picture and the working copy's icon
    // index and rotation take it; false when cancelled.
    virtual bool ChooseJctIcon(platform::ui::Form& dialog, CJctCommon& working) {
        (void)dialog;
        (void)working;
        return false;
    }
};

}  // namespace Junction
