// "Data Format": before the points of a curve or data table are imported from a text file, the first lines of
// the file beside the columns the import expects, with the separator and whether the first line is a header.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

class DataFormatForm : public platform::ui::Form {
public:
    DataFormatForm();

    platform::ui::Label LBL_FileContents{this, "LBL_FileContents"};
    platform::ui::ListBox LST_FileContents{this, "LST_FileContents"};
    platform::ui::Label LBL_Contents{this, "LBL_Contents"};
    platform::ui::Frame FRA_Separator{this, "FRA_Separator"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Separator{this, "OPT_Separator", {0, 1, 2}};
    platform::ui::CheckBox CHK_IgnoreFirstLine{this, "CHK_IgnoreFirstLine"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};

    // 0 comma, 1 blank, 2 tab: the option last clicked.
    int16_t Separator = 0;
    // -1 when the first line is a header to skip.
    int16_t IgnoreFirstLine = 0;

    // Fills the list with the file's first lines, shows the columns expected ("Contents: " and the format text)
    // and shows the window modally with the default pointer; the caller reads Cancelled, Separator and
    // IgnoreFirstLine and unloads it.
    void ShowCompressorFormat(const std::string& fileName, const std::string& formatText);
    // The list holds the file's lines up to the table limit plus two (a header and one more show that the file
    // is longer than a table takes); a file that cannot be opened leaves it empty.
    void FillFileContents(const std::string& fileName);

private:
    void Form_KeyDown(platform::ui::EventArgs& e);
};
