// The Data Format window of the table imports.
#include "ui/common/DataFormatForm.h"

#include <fstream>

#include "files/settings/GeneralPreferences.h"
#include "files/settings/SettingsState.h"
#include "platform/LineReading.h"
#include "platform/ui/Screen.h"
#include "ui/common/DialogLinks.h"

using namespace platform::ui;

DataFormatForm::DataFormatForm() : Form("DataFormatForm", "Data Format") {
    setKeyPreview(true);
    LBL_FileContents.setCaption("&File Contents:");
    LBL_Contents.setCaption("Co&ntents:");
    FRA_Separator.setCaption("Se&parator");
    const char* captions[] = {"Co&mma", "&Space", "&Tab"};
    for (int i = 0; i < 3; ++i) {
        OPT_Separator[i].setCaption(captions[i]);
        OPT_Separator[i].setContainer(&FRA_Separator);
        OPT_Separator[i].on(Event::Click, [this, i](EventArgs&) { Separator = static_cast<int16_t>(i); });
    }
    // The stored separator starts at comma, and so does the choice shown.
    OPT_Separator[0].setValue(true);
    CHK_IgnoreFirstLine.setCaption("&Ignore First Line (Header)");
    CHK_IgnoreFirstLine.on(Event::Click, [this](EventArgs&) {
        IgnoreFirstLine = CHK_IgnoreFirstLine.value() != 0 ? int16_t{-1} : int16_t{0};
    });
    BTN_OK.setCaption("&OK");
    BTN_OK.setDefault(true);
    BTN_Cancel.setCaption("&Cancel");
    BTN_Cancel.setCancel(true);
    BTN_OK.on(Event::Click, [this](EventArgs&) { Hide(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) {
        Cancelled = true;
        Hide();
    });
    // The close box cancels too.
    on(Event::QueryUnload, [this](EventArgs& e) {
        if (e.mode != vbFormControlMenu) return;
        Cancelled = true;
        e.cancel = true;
        Hide();
    });
    on(Event::KeyDown, [this](EventArgs& e) { Form_KeyDown(e); });
}

void DataFormatForm::FillFileContents(const std::string& fileName) {
    LST_FileContents.Clear();
    std::ifstream in = platform::openRegularFile(fileName);
    if (!in) return;
    const int limit = IOFILES::SettingsState().GeneralPreferences.MaxDataPointsInTables + 2;
    std::string line;
    for (int read = 0; read < limit && std::getline(in, line); ++read) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        LST_FileContents.AddItem(line);
    }
}

void DataFormatForm::ShowCompressorFormat(const std::string& fileName, const std::string& formatText) {
    const int previous = screen().mousePointer();
    screen().setMousePointer(vbDefault);
    FillFileContents(fileName);
    LBL_Contents.setCaption("Contents: " + formatText);
    try {
        Show(vbModal);
    } catch (...) {
        screen().setMousePointer(previous);
        throw;
    }
    screen().setMousePointer(previous);
}

void DataFormatForm::Form_KeyDown(EventArgs& e) {
    if ((e.keyCode == 'K' || e.keyCode == 'k') && (e.shift & vbCtrlMask)) {
        e.keyCode = 0;
        DialogLinks::shell().ShowWindowsCalculator();
    }
}
