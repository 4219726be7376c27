// The four small dialogs that change how the workspace is viewed or laid out: how each pipe and junction is shown,
// a typed zoom, the number of pages, and scaling or mirroring; and the sizes used to centre the pipe and junction
// dialogs.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "files/Model.h"
#include "platform/canvas/Canvas.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

// "Display Pipes and Junctions": each list row carries a mark in the column of how the object is shown.
class SelectSpecialResults;

class WorkspaceDisplayForm : public platform::ui::Form {
public:
    explicit WorkspaceDisplayForm(Model model);

    // The results the window's Select Special compares: the run its opener acts on; none when it has no run.
    SelectSpecialResults* SpecialResults = nullptr;

    platform::ui::Frame FRA_Pipes{this, "FRA_Pipes"};
    platform::ui::Frame FRA_Jcts{this, "FRA_Jcts"};
    platform::ui::ListBox LST_ShowPipes{this, "LST_ShowPipes"};
    platform::ui::ListBox LST_ShowJcts{this, "LST_ShowJcts"};
    platform::ui::CommandButton BTN_PShiftLeft{this, "BTN_PShiftLeft"};
    platform::ui::CommandButton BTN_PShiftRight{this, "BTN_PShiftRight"};
    platform::ui::CommandButton BTN_JShiftLeft{this, "BTN_JShiftLeft"};
    platform::ui::CommandButton BTN_JShiftRight{this, "BTN_JShiftRight"};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_SelectPipes{this, "BTN_SelectPipes", {0, 1, 2, 3, 4}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_SelectJcts{this, "BTN_SelectJcts", {0, 1, 2, 3, 4}};
    platform::ui::ControlArray<platform::ui::Label> LBL_PipeHeading{this, "LBL_PipeHeading", {0, 1}};
    platform::ui::ControlArray<platform::ui::Label> LBL_JctHeading{this, "LBL_JctHeading", {0, 1, 2, 3}};
    // Element 0 counts junctions, element 1 pipes.
    platform::ui::ControlArray<platform::ui::Label> LBL_Total{this, "LBL_Total", {0, 1}};
    platform::ui::ControlArray<platform::ui::Label> LBL_TotalNum{this, "LBL_TotalNum", {0, 1}};
    platform::ui::ControlArray<platform::ui::Label> LBL_Shown{this, "LBL_Shown", {0, 1}};
    platform::ui::ControlArray<platform::ui::Label> LBL_ShownNum{this, "LBL_ShownNum", {0, 1}};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

    // The column of a row's mark: 0 … 1 for pipes, 0 … 3 for junctions, −1 when the row has none.
    static int MarkColumn(const std::string& row);
    int ShownJcts() const { return shownJcts_; }
    int ShownPipes() const { return shownPipes_; }

private:
    void ListPipeDisplayStates();
    void ListJctDisplayStates();
    void shift(bool pipes, bool left);
    void selectRows(bool pipes, int index);
    void ok();
    void updateShownLabels();
    static std::vector<int> markStops(const platform::ui::ListBox& list,
                                      platform::ui::ControlArray<platform::ui::Label>& headings, int count);
    int shownJcts_ = 0;
    int shownPipes_ = 0;
    Model model_;
};

// "Custom Zoom": a typed zoom for the workspace (1) or the visual report (5).
class ZoomForm : public platform::ui::Form {
public:
    ZoomForm();

    platform::ui::Label LBL_Zoom{this, "LBL_Zoom"};
    platform::ui::ComboBox CMB_Zoom{this, "CMB_Zoom"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::Label LBL_ActiveForm{this, "LBL_ActiveForm"};

    int16_t SourceFormFlag = 1;

private:
    void FillZoomList();
};

// "Workspace Size": the pages the workspace spans, chosen by a click on a grid of pages.
class SizeForm : public platform::ui::Form {
public:
    SizeForm();
    ~SizeForm() override;

    platform::ui::Label LBL_Hint{this, "LBL_Hint"};
    platform::ui::PictureBox PIC_Size{this, "PIC_Size"};
    platform::ui::Label LBL_Pages{this, "LBL_Pages"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    // What the picture shows: the chosen pages inverted and the page lines.
    platform::canvas::Canvas PageGrid;

    float PagesAcross() const { return pagesAcross_; }
    float PagesDown() const { return pagesDown_; }
    float CellWidth() const { return cellWidth_; }
    float CellHeight() const { return cellHeight_; }

private:
    void InitPageGrid();
    void DrawPageGrid();
    float pagesAcross_ = 1, pagesDown_ = 1, pageMaxAcross_ = 1, pageMaxDown_ = 1;
    float cellWidth_ = 0, cellHeight_ = 0;
};

// "Scale/Flip Workspace": scales or mirrors all or only the selected objects.
class ScaleWSForm : public platform::ui::Form {
public:
    explicit ScaleWSForm(Model model);

    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Action{this, "OPT_Action", {0, 1}};
    platform::ui::CheckBox CHK_Horiz{this, "CHK_Horiz"};
    platform::ui::CheckBox CHK_Vert{this, "CHK_Vert"};
    platform::ui::CheckBox CHK_Select{this, "CHK_Select"};
    platform::ui::Label LBL_Scale{this, "LBL_Scale"};
    platform::ui::ComboBox CMB_Scale{this, "CMB_Scale"};
    platform::ui::Image IMG_ScaleHorizontal{this, "IMG_ScaleHorizontal"};
    platform::ui::Image IMG_ScaleVertical{this, "IMG_ScaleVertical"};
    platform::ui::Image IMG_FlipHorizontal{this, "IMG_FlipHorizontal"};
    platform::ui::Image IMG_FlipVertical{this, "IMG_FlipVertical"};
    platform::ui::Image IMG_ScaleAll{this, "IMG_ScaleAll"};
    platform::ui::Image IMG_Flip{this, "IMG_Flip"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

private:
    void FillScaleList();
    void actionChosen(int index);
    void ok();

    Model model_;
};

namespace WORKMOD {

// The pipe dialog's size in twips, and a junction dialog's by the junction's type (array index).
std::pair<int, int> GetPipeDialogSize();
std::pair<int, int> GetJctDialogSize(const Model& model, int16_t jctIndex);

}  // namespace WORKMOD
