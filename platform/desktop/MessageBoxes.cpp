// Message and input boxes on the toolkit's dialogs.
#include "platform/desktop/MessageBoxes.h"

#include <iostream>
#include <vector>

#include <wx/artprov.h>
#include <wx/clntdata.h>
#include <wx/statbmp.h>
#include <wx/textdlg.h>
#include <wx/wx.h>

#include "platform/ShownText.h"
#include "platform/desktop/DesktopWindows.h"
#include "platform/ui/Form.h"

namespace platform::desktop {

namespace {

// The window in front that asks, so that the box stands over it and has the focus.
wxWindow* ownerWindow() { return ownerOfNewDialog(); }

// A message often quotes a file name, whose bytes need not be UTF-8: the toolkit would show such a text empty, so it
// is shown with replacement characters, as the window titles and menus show the name.
wxString shown(const std::string& text) {
    const std::string valid = ShownText::withReplacementCharacters(text);
    return wxString::FromUTF8(valid.c_str(), valid.size());
}

wxArtID iconOf(int style) {
    switch (style & 0x70) {
    case platform::vbCritical: return wxART_ERROR;
    case platform::vbQuestion: return wxART_QUESTION;
    case platform::vbExclamation: return wxART_WARNING;
    case platform::vbInformation: return wxART_INFORMATION;
    default: return {};
    }
}

}  // namespace

std::string MessageBoxes::caption(platform::MsgBoxResult button) {
    switch (button) {
    case platform::vbOK: return "OK";
    case platform::vbCancel: return "Cancel";
    case platform::vbAbort: return "&Abort";
    case platform::vbRetry: return "&Retry";
    case platform::vbIgnore: return "&Ignore";
    case platform::vbYes: return "&Yes";
    case platform::vbNo: return "&No";
    }
    return "OK";
}

platform::MsgBoxResult MessageBoxes::message(const platform::MessageRequest& request) {
    const std::vector<platform::MsgBoxResult> buttons = platform::buttonsOf(request.style);
    const platform::MsgBoxResult defaultButton = platform::defaultButtonOf(request.style);
    const std::string title = request.title.empty() ? std::string(wxTheApp ? wxTheApp->GetAppDisplayName().utf8_str() : "")
                                                    : request.title;
    wxDialog box(ownerWindow(), wxID_ANY, shown(title), wxDefaultPosition, wxDefaultSize,
                 wxDEFAULT_DIALOG_STYLE);
    // The text as asked, which its label no longer holds once wrapped into lines.
    box.SetClientObject(new wxStringClientData(shown(request.text)));
    auto* rows = new wxBoxSizer(wxVERTICAL);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    if (const wxArtID icon = iconOf(request.style); !icon.empty())
        top->Add(new wxStaticBitmap(&box, wxID_ANY, wxArtProvider::GetBitmap(icon, wxART_MESSAGE_BOX)), 0, wxALL, 12);
    // A label takes "&" as the mark of an access key and hides it; a message shows every character it holds
    // ("Goal Seek & Control").
    auto* text = new wxStaticText(&box, wxID_ANY, wxControl::EscapeMnemonics(shown(request.text)));
    text->Wrap(480);
    top->Add(text, 1, wxALL | wxALIGN_CENTER_VERTICAL, 12);
    rows->Add(top, 1, wxEXPAND);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    // Escape answers Cancel where the box has it; a box with one button closes with that one.
    const bool hasCancel = std::find(buttons.begin(), buttons.end(), platform::vbCancel) != buttons.end();
    for (platform::MsgBoxResult result : buttons) {
        auto* button = new wxButton(&box, wxID_HIGHEST + 100 + result, wxString::FromUTF8(caption(result).c_str()));
        button->Bind(wxEVT_BUTTON, [&box, result](wxCommandEvent&) { box.EndModal(result); });
        row->Add(button, 0, wxALL, 6);
        if (result == defaultButton) {
            button->SetDefault();
            button->SetFocus();
        }
    }
    box.SetEscapeId(hasCancel ? wxID_HIGHEST + 100 + platform::vbCancel
                              : (buttons.size() == 1 ? wxID_HIGHEST + 100 + buttons.front() : wxID_NONE));
    rows->Add(row, 0, wxEXPAND | wxALL, 6);
    box.SetSizerAndFit(rows);
    box.CentreOnParent();
    const int answer = box.ShowModal();
    // The title bar's close box counts as Escape.
    if (answer == wxID_CANCEL) return hasCancel ? platform::vbCancel : defaultButton;
    return static_cast<platform::MsgBoxResult>(answer);
}

std::optional<std::string> MessageBoxes::input(const platform::InputRequest& request) {
    wxTextEntryDialog box(ownerWindow(), shown(request.prompt), shown(request.title), shown(request.defaultText));
    if (box.ShowModal() != wxID_OK) return std::nullopt;
    return std::string(box.GetValue().utf8_str());
}

void MessageBoxes::beep() { wxBell(); }

void MessageBoxes::logged(const std::string& text) { std::cerr << text << '\n'; }

}  // namespace platform::desktop
