// The print option dialogs: "Print Preview/Special" (also "Copy Graphic" and "Export Graphic") chooses the
// orientation, layout, colours and objects of a window's print; "Print Format" chooses the sections of the Model
// Data or Output window to print or export, the formatting options and the font, and the export's format.
#pragma once

#include <cstdint>
#include <string>

#include "files/Model.h"
#include "platform/canvas/Canvas.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

class PrintSectionWindow;

class PrintSpecialForm : public platform::ui::Form {
public:
    // The choices for printing the model (its workspace grid, its preview).
    explicit PrintSpecialForm(Model model);
    ~PrintSpecialForm() override;

    platform::ui::Frame FRM_Orientation{this, "FRM_Orientation"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Orient{this, "OPT_Orient", {0, 1}};
    platform::ui::ControlArray<platform::ui::PictureBox> imgOrient{this, "imgOrient", {0, 1}};
    platform::ui::Frame FRM_Options{this, "FRM_Options"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Type{this, "OPT_Type", {0, 1, 2}};
    platform::ui::ComboBox CMB_Pages{this, "CMB_Pages"};
    platform::ui::Label LBL_Pages{this, "LBL_Pages"};
    platform::ui::CheckBox CHK_Horizontal{this, "CHK_Horizontal"};
    platform::ui::CheckBox CHK_Vertical{this, "CHK_Vertical"};
    platform::ui::Frame FRA_Print{this, "FRA_Print"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_PrintIcons{this, "OPT_PrintIcons", {0, 1}};
    platform::ui::CheckBox CHK_Monochrome{this, "CHK_Monochrome"};
    platform::ui::CheckBox CHK_BackgroundPicture{this, "CHK_BackgroundPicture"};
    platform::ui::CheckBox CHK_PrintGrid{this, "CHK_PrintGrid"};
    platform::ui::Frame FRM_Special{this, "FRM_Special"};
    platform::ui::CheckBox CHK_Hidden{this, "CHK_Hidden"};
    platform::ui::CheckBox CHK_Selected{this, "CHK_Selected"};
    platform::ui::CommandButton BTN_Print{this, "BTN_Print"};
    platform::ui::CommandButton BTN_Preview{this, "BTN_Preview"};
    platform::ui::CommandButton BTN_PrintFormat{this, "BTN_PrintFormat"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

    int16_t PrimaryWindow = 0;
    bool Cancelled = false;
    int16_t Mode() const { return mode_; }

    // The dialog for the main window's active primary window, shown modally: print, copy or export the picture.
    void ShowPrint();
    void ShowCopy();
    void ShowFile();
    // The choices into the preview window's job options and the active window's print set-up.
    void ApplyChoices();
    // Sets the dialog up for a mode without showing it (what the Show procedures do before showing).
    void Prepare(int16_t mode);

private:
    Model model_;
    void layoutClicked(int16_t index);
    void pagesChanged();
    void monochromeClicked();
    void orientationClicked(int16_t index);
    void setFrameEnabled(platform::ui::Frame& frame, bool on);
    // The orientation pictures: a printed sheet upright and on its side, drawn for the boxes' sizes.
    void drawOrientationPages();
    int16_t mode_ = 0;
    bool formatOpen_ = false;
    platform::canvas::Canvas orientPages_[2];
};

// The window a print format dialog serves: its sections, their choices and its text export.
class PrintFormatWindow {
public:
    virtual ~PrintFormatWindow() = default;
    virtual bool IsOutput() const = 0;
    virtual PrintSectionWindow& Sections() = 0;
    virtual void SetSectionUse(int16_t kind, int index, bool use) = 0;
    virtual bool PrintSectionNewPage() const = 0;
    virtual bool PrintIgnoreEmpty() const = 0;
    virtual bool PrintModelDataExtra() const = 0;
    virtual void SetChoices(bool newPage, bool ignoreEmpty, bool modelDataExtra) = 0;
    // The chosen sections as delimited text; false when the file could not be written.
    virtual bool ExportToFile(const std::string& path, const std::string& separator, const std::string& quote) = 0;
};

class PrintFormatForm : public platform::ui::Form {
public:
    // The model whose active scenario names the output file the text is saved to.
    PrintFormatForm(Model model, PrintFormatWindow& window);

    platform::ui::Label LBL_General{this, "LBL_General"};
    platform::ui::Label LBL_Pipes{this, "LBL_Pipes"};
    platform::ui::Label LBL_Junction{this, "LBL_Junction"};
    platform::ui::Label LBL_Special{this, "LBL_Special"};
    platform::ui::ListBox LST_General{this, "LST_General"};
    platform::ui::ListBox LST_Pipes{this, "LST_Pipes"};
    platform::ui::ListBox LST_Junctions{this, "LST_Junctions"};
    platform::ui::ListBox LST_Special{this, "LST_Special"};
    platform::ui::Frame FRM_GeneralOptions{this, "FRM_GeneralOptions"};
    platform::ui::CheckBox CHK_ModelData{this, "CHK_ModelData"};
    platform::ui::Frame FRA_Format{this, "FRA_Format"};
    platform::ui::CheckBox CHK_NewPage{this, "CHK_NewPage"};
    platform::ui::CheckBox CHK_Empty{this, "CHK_Empty"};
    platform::ui::Frame FRA_Font{this, "FRA_Font"};
    platform::ui::CommandButton BTN_Font{this, "BTN_Font"};
    platform::ui::Label LBL_Font{this, "LBL_Font"};
    platform::ui::Frame FRM_Format{this, "FRM_Format"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Format{this, "OPT_Format", {0, 1, 2, 3}};
    platform::ui::CheckBox CHK_Quotes{this, "CHK_Quotes"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::CommonDialog CMDialog{this, "CMDialog"};

    // 0 print content, 1 export to a text file, 2 save to the last file, 3 save to a file chosen.
    int16_t FormatType = 0;
    bool Cancelled = false;

    // Fills the lists and sets the dialog up for FormatType (done on load).
    void Fill();
    // The lists' selection into the window, then by mode: hide, export, or save.
    void BTN_OK_Click();
    // The printer font dialog, then the font label again.
    void BTN_Font_Click();

private:
    void fillLists();
    void fontLabel();
    void exportToFile();
    void pipeListClicked(int entry);
    Model model_;
    PrintFormatWindow& window_;
    bool filling_ = false;
};
