// The "Checklist" window: the items a model needs before it can run, each with its state and a button that
// opens the dialog completing it.
#pragma once

#include <cstdint>

#include "files/Model.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

class CheckListForm : public platform::ui::Form {
public:
    // The model whose analysis type decides whether the transient control item is asked for.
    explicit CheckListForm(Model model);

    static constexpr int kNormalHeight = 2400;
    static constexpr int kNotReadyHeight = 3400;

    platform::ui::ControlArray<platform::ui::Label> LBL_Check{this, "LBL_Check", {0, 1, 2, 3, 4, 5, 6}};
    platform::ui::ControlArray<platform::ui::Image> IMG_Check{this, "IMG_Check", {0, 1, 2, 3, 4, 5, 6}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_Open{this, "BTN_Open", {0, 1, 2, 3, 4, 5, 6}};
    platform::ui::Image IMG_CheckOn{this, "IMG_CheckOn"};
    platform::ui::Image IMG_CheckOff{this, "IMG_CheckOff"};
    platform::ui::Image IMG_CheckDisabled{this, "IMG_CheckDisabled"};
    platform::ui::Label LBL_NotDefined{this, "LBL_NotDefined"};
    // Under an open Specify Transient Control item: where an extended-time run's settings come from.
    platform::ui::Label LBL_TransientSource{this, "LBL_TransientSource"};
    platform::ui::CommandButton BTN_Close{this, "BTN_Close"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

    // Tall enough for the explanation why the model cannot run (Run Model on a model that is not ready).
    void ModelNotReadyHeight();
    // The item pictures from the main window's check list.
    void RefreshImages();
    // Opens the dialog of an item (0 to 6) through the main window's commands.
    void OpenItem(int16_t item);

private:
    void Form_Load();
    // The open Specify Transient Control item of an extended-time model, with its note, below the others.
    void showOpenTransientItem();
    // The open Specify Cost Settings item, below the others.
    void showOpenCostItem();

    int extraHeight_ = 0;
    Model model_;
};
