// The "Sort Tables By" dialog: reorders the rows of the pipe output table and of the junction table on the
// selected junction tab by one column, descending or ascending, optionally by absolute value. Whole rows move,
// with their row data and their cell colours; no result and no output setting changes.
#pragma once

#include <memory>

#include <cstdint>
#include <string>

#include "files/Model.h"
#include "platform/Link.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

class OutputForm;
class CancelForm;

// Where a pipe's row in the pipe output table is kept (the pipe's OutputGridRow), so that the pipe finds its row
// again after a sort. The model layer registers it; without it the rows move and nothing else is told.
class PipeOutputRows {
public:
    virtual ~PipeOutputRows() = default;
    virtual void SetPipeOutputGridRow(int16_t pipe, int32_t row) = 0;
};

// The progress window a long sort shows, with its Cancel button: the main window provides it.
class SortProgressWindow {
public:
    virtual ~SortProgressWindow() = default;
    // Loads and shows the window (not modal) with its info text.
    virtual void ShowProgress(const std::string& info) = 0;
    // Lets pending events run and tells whether the user pressed Cancel meanwhile.
    virtual bool CancelPressed() = 0;
    virtual void UnloadProgress() = 0;
};

// The progress window with Cancel (CancelForm), shown without holding up the sort.
class CancelFormSortProgress : public SortProgressWindow {
public:
    CancelFormSortProgress();
    ~CancelFormSortProgress() override;
    void ShowProgress(const std::string& info) override;
    bool CancelPressed() override;
    void UnloadProgress() override;
    // The window, while it is loaded; null otherwise.
    CancelForm* Window() { return window_.get(); }

private:
    std::unique_ptr<CancelForm> window_;
};

// The main window's Arrange command: several scenarios side by side cannot be sorted (a beep and a warning);
// otherwise the dialog is shown modally.
void ShowSortTablesBy(const Model& model, OutputForm& output);

class SortOutputForm : public platform::ui::Form {
public:
    SortOutputForm(Model model, OutputForm& output);

    platform::ui::Frame FRA_Pipe{this, "FRA_Pipe"};
    platform::ui::ListBox LST_PipeSort{this, "LST_PipeSort"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_PipeSort{this, "OPT_PipeSort", {0, 1, 2}};
    platform::ui::CheckBox CHK_PipeAbsolute{this, "CHK_PipeAbsolute"};
    platform::ui::Label LBL_Pipe{this, "LBL_Pipe"};
    platform::ui::Frame FRA_Jct{this, "FRA_Jct"};
    platform::ui::ListBox LST_JctSort{this, "LST_JctSort"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_JctSort{this, "OPT_JctSort", {0, 1, 2}};
    platform::ui::CheckBox CHK_JctAbsolute{this, "CHK_JctAbsolute"};
    platform::ui::Label LBL_Jct{this, "LBL_Jct"};
    platform::ui::CommandButton BTN_Sort{this, "BTN_Sort"};
    platform::ui::CommandButton BTN_Close{this, "BTN_Close"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

private:
    void Form_Load();
    void Form_KeyDown(platform::ui::EventArgs& args);
    void OptionClicked();
    void BTN_Sort_Click();
    // Sorts the body rows of the grid by a column; false when the user cancelled in the progress window.
    bool SortGrid(platform::ui::Grid& grid, int column, bool ascending, bool absolute, bool isJunction);

    Model model_;
    OutputForm& output_;
};
