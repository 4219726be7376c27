// The information window: a list of lines with Copy All and Send To File, shown as plain information (Close) or
// as a question with OK and Cancel or with Yes, No and Cancel. Callers set the caption, the header and question
// labels, the list and HelpTopic, call one show operation, read the answer and unload the window.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

#include <cstdint>
#include <string>
#include <vector>

class InfoForm : public platform::ui::Form {
public:
    InfoForm();

    // The question frame, above the information frame.
    platform::ui::Frame FRM_QuestionControls{this, "FRM_QuestionControls"};
    platform::ui::Label LBL_Question{this, "LBL_Question"};
    platform::ui::Image IMG_Msgbox{this, "IMG_Msgbox"};
    platform::ui::ControlArray<platform::ui::Line> Line1{this, "Line1", {0, 1}};
    platform::ui::CommandButton BTN_Yes{this, "BTN_Yes"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_No{this, "BTN_No"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    // The information frame.
    platform::ui::Frame FRM_InfoControls{this, "FRM_InfoControls"};
    platform::ui::Label LBL_Header{this, "LBL_Header"};
    platform::ui::ListBox LST_Info{this, "LST_Info"};
    platform::ui::CommandButton BTN_Copy{this, "BTN_Copy"};
    platform::ui::CommandButton BTN_File{this, "BTN_File"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::CommandButton BTN_Close{this, "BTN_Close"};

    // The help context of Help; 0 opens the help file at its start page.
    int32_t HelpTopic = 0;
    // The answer of a Yes/No/Cancel question: 6 Yes, 7 No, 0 otherwise. Cancel sets the form's Cancelled.
    int16_t ResponseYesorNo = 0;
    // How much the list grows: 0 normal, 1 larger, 2 largest.
    int16_t SizeInfo = 0;
    // The width, twips, a line of the list may take in the information layout without running past the list's edge
    // (the list's edges and its scroll bar take the rest).
    static int ListTextWidth();
    // 1 information, 2 question; 0 before the first show.
    int16_t DisplayMode() const { return displayMode_; }

    // The information layout with Close, shown modally.
    void ShowData();
    // The question layouts, shown modally.
    void ShowOKCancel();
    void ShowYesNoCancel();
    // Appends lines[1] to lines[numLines] (index 0 unused) to the list, after clearing it when asked; lines
    // beyond the array are skipped.
    void ShowDataWithArray(const std::vector<std::string>& lines, int numLines, bool clearList, bool showFormNow);
    void ShowOKCancelWithArray(const std::vector<std::string>& lines, int numLines, bool clearList);
    void ShowYesNoCancelWithArray(const std::vector<std::string>& lines, int numLines, bool clearList);

    // Loads a window with the caption, header and lines, shows it with Close and unloads it. A window that no one
    // can read (no modal loop) is passed over.
    static void ShowLines(const std::string& caption, const std::string& header, int32_t helpTopic,
                          const std::vector<std::string>& lines);

    // The text Send To File writes: the header, an empty line, then every line of the list, each ended by CR LF.
    std::string FileText() const;

private:
    void Form_Load();
    void Form_Activate();
    void Form_QueryUnload(platform::ui::EventArgs& e);
    void BTN_Yes_Click();
    void BTN_No_Click();
    void BTN_Cancel_Click();
    void BTN_Copy_Click();
    void BTN_File_Click();
    void BTN_Help_Click();
    void designLayout();
    void questionLayout(bool okCancel);
    void fitQuestion();
    void appendLines(const std::vector<std::string>& lines, int numLines, bool clearList);
    // Batch runs: the header and lines go to the program's information lines and nothing waits.
    bool answeredInBatch(bool pressOK);
    void showModal();
    void keepOnScreen();

    int16_t displayMode_ = 0;
};
