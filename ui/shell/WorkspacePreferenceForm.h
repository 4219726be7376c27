// "Workspace Preferences": how the workspace draws and behaves (icon size and source, pipe widths, closed styles,
// grid, labels, drags, arrows, scaling). It edits the workspace record; its caller keeps a copy and puts it back
// when the window reports Cancel.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "files/Model.h"
#include "model/pipes/Preferences.h"
#include "platform/canvas/Canvas.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"
#include "units/controls/NumberWithUnits.h"
#include "ui/workspace/WorkspacePreferencesApply.h"
#include "units/Units.h"

class WorkspacePreferenceForm : public platform::ui::Form {
public:
    // The model whose pipes and junctions make a smaller icon size ask first to move the pipe ends.
    explicit WorkspacePreferenceForm(Model model);
    ~WorkspacePreferenceForm() override;

    platform::ui::TabDialog TAB_ParamPreferences{this, "TAB_ParamPreferences", 4};
    platform::ui::ControlArray<platform::ui::Frame> FRM_TabFolder{this, "FRM_TabFolder", {0, 1, 2, 3}};

    // The frames that group each set of options, by tab.
    platform::ui::Frame FRM_IconSize{this, "FRM_IconSize"};
    platform::ui::Frame FRM_PipeLine{this, "FRM_PipeLine"};
    platform::ui::Frame FRM_JunctionDrag{this, "FRM_JunctionDrag"};
    platform::ui::Frame FRM_DefaultDisplay{this, "FRM_DefaultDisplay"};
    platform::ui::Frame FRM_LabelLocation{this, "FRM_LabelLocation"};
    platform::ui::Frame FRM_LabelDrag{this, "FRM_LabelDrag"};
    platform::ui::Frame FRM_Grid{this, "FRM_Grid"};
    platform::ui::Frame FRM_PipeArrow{this, "FRM_PipeArrow"};

    // Pipes and junctions
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_IconSize{this, "OPT_IconSize", {0, 1, 2, 3}};
    platform::ui::ComboBox CMB_PipeThickness{this, "CMB_PipeThickness"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_PipeThickness{this, "OPT_PipeThickness", {0, 1, 2}};
    platform::ui::TextBox TXT_MinDia{this, "TXT_MinDia"};
    platform::ui::TextBox TXT_MaxDia{this, "TXT_MaxDia"};
    platform::ui::TextBox TXT_MinThick{this, "TXT_MinThick"};
    platform::ui::TextBox TXT_MaxThick{this, "TXT_MaxThick"};
    platform::ui::ComboBox CMB_Units{this, "CMB_Units"};
    platform::ui::ComboBox CMB_ClosedStyle{this, "CMB_ClosedStyle"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_JunctionDrag{this, "OPT_JunctionDrag", {0, 1}};
    platform::ui::ComboBox CMB_IconSource{this, "CMB_IconSource"};
    platform::ui::Label LBL_IconSource{this, "LBL_IconSource"};
    platform::ui::ComboBox CMB_PipeAutoInc{this, "CMB_PipeAutoInc"};
    platform::ui::ComboBox CMB_JctAutoInc{this, "CMB_JctAutoInc"};
    platform::ui::CheckBox CHK_ReverseSelectionBehavior{this, "CHK_ReverseSelectionBehavior"};
    platform::ui::CheckBox CHK_PipeAdjust{this, "CHK_PipeAdjust"};

    // Display options
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_ShowNameNum{this, "OPT_ShowNameNum", {0, 1, 2}};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_JctLabLoc{this, "OPT_JctLabLoc", {0, 1, 2, 3, 4, 5, 6, 7}};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_LabelDrag{this, "OPT_LabelDrag", {0, 1}};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Grid{this, "OPT_Grid", {0, 1, 2, 3}};
    platform::ui::CheckBox CHK_SnapToGrid{this, "CHK_SnapToGrid"};
    platform::ui::CheckBox CHK_ShowGrid{this, "CHK_ShowGrid"};
    platform::ui::ComboBox CMB_GridStyle{this, "CMB_GridStyle"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_PipeArrow{this, "OPT_PipeArrow", {0, 1}};
    platform::ui::ComboBox CMB_PipeArrow{this, "CMB_PipeArrow"};
    platform::ui::TextBox TXT_BackgroundScaling{this, "TXT_BackgroundScaling"};
    platform::ui::CheckBox CHK_ClosedJctOutline{this, "CHK_ClosedJctOutline"};
    platform::ui::CheckBox CHK_Popup{this, "CHK_Popup"};

    // The captions and groups that tell what each list and box above holds.
    platform::ui::Label LBL_PipeThickness{this, "LBL_PipeThickness"};
    platform::ui::Label LBL_Minimum{this, "LBL_Minimum"};
    platform::ui::Label LBL_Maximum{this, "LBL_Maximum"};
    platform::ui::Label LBL_Diameter{this, "LBL_Diameter"};
    platform::ui::Label LBL_Thickness{this, "LBL_Thickness"};
    // The two diameters of the width range share one unit list; the record keeps them in the solver's unit.
    NumberWithUnits minDiameter{"Minimum Diameter", TXT_MinDia, CMB_Units, Units::DiameterUnits};
    NumberWithUnits maxDiameter{"Maximum Diameter", TXT_MaxDia, CMB_Units, Units::DiameterUnits};
    platform::ui::Frame FRM_ClosedOptions{this, "FRM_ClosedOptions"};
    platform::ui::Label LBL_ClosedStyle{this, "LBL_ClosedStyle"};
    platform::ui::Frame FRM_IconSource{this, "FRM_IconSource"};
    platform::ui::Frame FRM_AutoIncrement{this, "FRM_AutoIncrement"};
    platform::ui::Label LBL_PipeAutoInc{this, "LBL_PipeAutoInc"};
    platform::ui::Label LBL_JctAutoInc{this, "LBL_JctAutoInc"};
    platform::ui::Frame FRM_SelectionBox{this, "FRM_SelectionBox"};
    platform::ui::Frame FRM_PipeEndpoints{this, "FRM_PipeEndpoints"};
    platform::ui::Label LBL_GridStyle{this, "LBL_GridStyle"};
    platform::ui::Frame FRM_Symbols{this, "FRM_Symbols"};
    platform::ui::Frame FRM_BackgroundScaling{this, "FRM_BackgroundScaling"};
    platform::ui::Label LBL_BackgroundScaling{this, "LBL_BackgroundScaling"};
    platform::ui::Frame FRM_SpecialGraphics{this, "FRM_SpecialGraphics"};
    platform::ui::Frame FRM_Popup{this, "FRM_Popup"};

    // Colours and fonts; the symbols grid lies on the display options.
    platform::ui::Grid GRD_ColorsDefined{this, "GRD_ColorsDefined"};
    platform::ui::CommandButton BTN_SetColors{this, "BTN_SetColors"};
    platform::ui::CommandButton BTN_SetBackgroundSame{this, "BTN_SetBackgroundSame"};
    platform::ui::CommandButton BTN_Fonts{this, "BTN_Fonts"};
    platform::ui::Label LBL_FontHeader{this, "LBL_FontHeader"};
    platform::ui::Label LBL_Font{this, "LBL_Font"};
    platform::ui::Grid GRD_Symbols{this, "GRD_Symbols"};
    // The sample workspace: its drawing, and its five junction pictures placed over it.
    platform::canvas::Canvas PIC_Sample{8130, 3600};
    // The box on the sample tab that shows the drawing, holding the junction pictures.
    platform::ui::PictureBox PIC_SampleBox{this, "PIC_SampleBox"};
    platform::ui::ControlArray<platform::ui::Image> IMG_SampleJct{this, "IMG_SampleJct", {0, 1, 2, 3, 4}};

    // The small pictures beside the choices: the junction icon at the chosen size, the junction that the label
    // places surround, and one sample line each for the pipe width, the closed style and the grid style.
    platform::ui::Image IMG_IconSize{this, "IMG_IconSize"};
    platform::ui::Image IMG_LabelLocation{this, "IMG_LabelLocation"};
    platform::canvas::Canvas PIC_ThicknessSample{1215, 255};
    platform::canvas::Canvas PIC_ClosedStyleSample{1215, 255};
    platform::canvas::Canvas PIC_GridStyleSample{1215, 255};

    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_AppDefaults{this, "BTN_AppDefaults"};
    platform::ui::CommandButton BTN_SetAsDefault{this, "BTN_SetAsDefault"};
    // 0 "&User Default", 1 "Load P&references..."
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_UserDefault{this, "BTN_UserDefault", {0, 1}};
    platform::ui::CommandButton BTN_SavePreferences{this, "BTN_SavePreferences"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::CheckBox CHK_DB{this, "CHK_DB"};

    // The eleven colours while the window is open, slot by slot (0 junction numbers, 1 pipe numbers, 2 undefined,
    // 3 selection, 4 pipes, 5 base background, 6 closed, 7 grid, 8 child, 9 grandchild, 10 optimized background).
    std::array<int32_t, 11> ColourSlots{};
    // -1 once Cancel (or the close box) ended the window.
    int16_t Cancelled = 0;

    void LoadControls(bool withDatabaseBox);
    // The captions and groups of the first two tabs, and where everything stands.
    void LayOutWindow();
    // The "Color" cells painted from the slots; hidden: the grid is hidden meanwhile.
    void PaintColourCells(bool hidden);
    void FillSymbolsGrid();
    // The sample drawn anew from the window's choices; nothing while the controls are being loaded. Drawing
    // unchecks the Database box: the window no longer shows a database's values.
    void DrawSample();
    // The icon-size picture and the three sample lines from the current choices (also while loading).
    void ShowChoiceSamples();
    // withDatabase: the Database box's choice is carried out (OK only). live: the workspace itself follows the
    // icon source and the snap tool; a record collected only to be written leaves it alone.
    void CollectControls(bool withDatabase, bool live);
    // 0 the settings file, 1 a file the user picks, 2 the database named by the Database box.
    void LoadPreferences(int index);

private:
    void Form_Load();
    void BTN_OK_Click();
    void BTN_Cancel_Click();
    void BTN_AppDefaults_Click();
    void BTN_SetAsDefault_Click();
    void BTN_SavePreferences_Click();
    void gridSizeClicked(int index);
    void showGridClicked();
    void thicknessOptionClicked(int index);
    void arrowOptionClicked();
    void iconSourceClicked();
    // What a user's change does besides itself: the window no longer shows a database's values.
    void changed();
    void focusOK();
    bool readPreferenceFile(const std::string& path);
    void buildColourGrid();
    // The names' column as wide as its widest text, the colours' column the rest of the grid less 7 pixels.
    void sizeColourColumns();
    void setupColourAndSymbolEvents();
    void setColourClicked();
    void setBackgroundSameClicked();
    void fontsClicked();
    void showFontLabel(bool dialogSize);
    // The eight symbols of the grid into the record: blank when "Use" is unchecked.
    void collectSymbols();

    bool loading_ = false;
    bool pressedOnHeader_ = true;  // until the colour grid is first pressed
    bool databaseClicked_ = false;
    Model model_;
};

namespace SHELL {
// Shows the window modally over the main window; false when it was cancelled. The caller keeps the copy that
// Cancel puts back.
bool ShowWorkspacePreferences(const Model& model);

// What applying workspace preferences asks: this window, and the Workspace window's own parts from the
// implementation it was given (none: those parts have nothing to change).
class WorkspacePreferencesWindow final : public WorkspacePreferenceSurroundings {
public:
    explicit WorkspacePreferencesWindow(WorkspacePreferenceSurroundings* workspace) : workspace_(workspace) {}
    bool ShowPreferencesWindow(const Model& model) override { return ShowWorkspacePreferences(model); }
    void ApplyWorkspaceFont() override {
        if (workspace_) workspace_->ApplyWorkspaceFont();
    }
    void ResizeJunctionPictures() override {
        if (workspace_) workspace_->ResizeJunctionPictures();
    }
    void RecolourLabels() override {
        if (workspace_) workspace_->RecolourLabels();
    }

private:
    WorkspacePreferenceSurroundings* workspace_;
};
}  // namespace SHELL
