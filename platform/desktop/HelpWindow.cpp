// The help window on wxWidgets: the page's HTML in a wxHtmlWindow; a link within the page moves to its heading, a
// web address opens in the desktop's browser.
#include "platform/desktop/HelpWindow.h"

#include <dlfcn.h>

#include <string>

#include <wx/html/htmlwin.h>
#include <wx/log.h>
#include <wx/wx.h>

#include "platform/Prompt.h"
#include "platform/system/Shell.h"

namespace platform::desktop {

namespace {

class HelpHtml : public wxHtmlWindow {
public:
    explicit HelpHtml(wxTopLevelWindow* parent) : wxHtmlWindow(parent, wxID_ANY), frame_(parent) {}

    void ShowAnchor(const wxString& anchor) { ScrollToAnchor(anchor); }

    void OnLinkClicked(const wxHtmlLinkInfo& link) override {
        const wxString address = link.GetHref();
        if (address.StartsWith("#")) {
            ScrollToAnchor(address.Mid(1));
            return;
        }
        const std::string text = address.utf8_string();
        if (!platform::system::openWithDefaultHandler(text, true))
            platform::MsgBox(platform::system::webAddressNotOpenedText(text), platform::vbInformation,
                             frame_->GetTitle().utf8_string());
    }

private:
    wxTopLevelWindow* frame_;
};

// The page is drawn by the program, so the toolkit knows no text in it: a screen reader, which reads the widget that
// has the focus through the accessibility bus, found nothing to read. The page's title and text are given to that
// widget's accessible object as its name and description, as a native text's would be read. The accessibility
// library is loaded with the toolkit, so its functions are found there.
void tellTheAccessibilityBus(HelpHtml& html, const std::string& title) {
    using AccessibleOf = void* (*)(void* widget);
    using SetText = void (*)(void* accessible, const char* text);
    using RoleFor = int (*)(const char* name);
    using SetRole = void (*)(void* accessible, int role);
    const auto find = [](const char* name) { return dlsym(RTLD_DEFAULT, name); };
    static const auto accessibleOf = reinterpret_cast<AccessibleOf>(find("gtk_widget_get_accessible"));
    static const auto setName = reinterpret_cast<SetText>(find("atk_object_set_name"));
    static const auto setDescription = reinterpret_cast<SetText>(find("atk_object_set_description"));
    static const auto roleFor = reinterpret_cast<RoleFor>(find("atk_role_for_name"));
    static const auto setRole = reinterpret_cast<SetRole>(find("atk_object_set_role"));
    if (!accessibleOf || !setName || !setDescription) return;
    void* widget = html.m_wxwindow ? html.m_wxwindow : html.GetHandle();
    void* accessible = widget ? accessibleOf(widget) : nullptr;
    if (!accessible) return;
    setName(accessible, title.c_str());
    setDescription(accessible, html.ToText().utf8_string().c_str());
    // Read as a document, not as an unnamed drawing area.
    if (roleFor && setRole)
        if (const int document = roleFor("document frame"); document > 0) setRole(accessible, document);
}

// The help window is found by its name: there is one at most, and the toolkit knows it while it stands.
constexpr const char* kHelpWindowName = "stravoHelp";

// A modeless dialog of the main window, not a frame of its own: a window manager gives a new dialog of the window in
// front the input as it gives the program's other dialogs, where a second frame may be left behind the main window.
class HelpFrame : public wxDialog {
public:
    HelpFrame()
        : wxDialog(wxTheApp->GetTopWindow(), wxID_ANY, wxString(), wxDefaultPosition, wxSize(960, 760),
                   wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX | wxMINIMIZE_BOX, kHelpWindowName) {
        html = new HelpHtml(this);
        // Escape closes the help as it closes a dialog.
        Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
            if (e.GetKeyCode() == WXK_ESCAPE) Close();
            else e.Skip();
        });
    }

    HelpHtml* html;
};

HelpFrame* shownHelpWindow() {
    wxWindow* found = wxWindow::FindWindowByName(kHelpWindowName);
    auto* frame = dynamic_cast<HelpFrame*>(found);
    return frame != nullptr && !frame->IsBeingDeleted() ? frame : nullptr;
}

}  // namespace

bool showHelpPage(const platform::system::HelpPage& page) {
    if (!wxTheApp) return false;
    HelpFrame* frame = shownHelpWindow();
    if (!frame) {
        frame = new HelpFrame;
        frame->CentreOnScreen();
    }
    frame->SetTitle(wxString::FromUTF8(page.title));
    {
        // The help's reader names each picture of its own folder it cannot show; one of another address that the
        // toolkit cannot read stands as its empty frame, not as a box of the toolkit's that names no file.
        const wxLogNull quiet;
        frame->html->SetPage(wxString::FromUTF8(page.html));
    }
    tellTheAccessibilityBus(*frame->html, page.title);
    frame->Show();
    frame->Raise();
    frame->html->SetFocus();
    // The page is laid out once the window has its size: the anchor is scrolled to then.
    const wxString anchor = wxString::FromUTF8(page.anchor);
    if (!anchor.empty())
        frame->CallAfter([anchor] {
            if (HelpFrame* shown = shownHelpWindow()) shown->html->ShowAnchor(anchor);
        });
    return true;
}

void closeHelpWindow() {
    if (HelpFrame* frame = shownHelpWindow()) frame->Destroy();
}

}  // namespace platform::desktop
