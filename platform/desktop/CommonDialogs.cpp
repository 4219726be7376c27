// The common dialogs on the toolkit's dialogs.
#include "platform/desktop/CommonDialogs.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <wx/colordlg.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/fontdlg.h>
#include <wx/printdlg.h>
#include <wx/timer.h>
#include <wx/weakref.h>
#include <wx/wx.h>

#include "platform/desktop/CommandBarPeer.h"
#include "platform/desktop/DesktopWindows.h"
#include "platform/desktop/MorePeers.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/Form.h"

namespace platform::desktop {

namespace {

// The window in front that asks, so that the dialog stands over it and keeps it waiting.
wxWindow* ownerWindow() { return ownerOfNewDialog(); }

// A pop-up menu opens in the window of the form the person works in (a child window's own, whose entries the main
// window would otherwise take for its menus' and hand to the child before the pop-up hears of them).
wxWindow* popupWindow() {
    if (DesktopWindowSystem* windows = desktopWindows())
        if (ui::Form* active = ui::activeForm())
            if (FormWindow* window = windows->windowOf(*active); window && window->top()) return window->top();
    return ownerWindow();
}

// The forms count paper sizes by the printer driver's codes (1 Letter, 9 A4, ...); the toolkit by its own list.
constexpr std::pair<int, wxPaperSize> kPapers[] = {{1, wxPAPER_LETTER},   {3, wxPAPER_TABLOID}, {5, wxPAPER_LEGAL},
                                                   {7, wxPAPER_EXECUTIVE}, {8, wxPAPER_A3},      {9, wxPAPER_A4},
                                                   {11, wxPAPER_A5}};
wxPaperSize toolkitPaper(int code) {
    for (const auto& [ours, theirs] : kPapers)
        if (ours == code) return theirs;
    return wxPAPER_NONE;
}
// 0 (the form keeps its own) for a paper the forms have no code for.
int paperCode(wxPaperSize paper) {
    for (const auto& [ours, theirs] : kPapers)
        if (theirs == paper) return ours;
    return 0;
}

wxColour colourOf(int32_t bgr) { return screenColour(bgr); }
int32_t bgrOf(const wxColour& c) { return static_cast<int32_t>(c.Red() | (c.Green() << 8) | (c.Blue() << 16)); }

// The command bar that holds the band: the active form's, else any loaded form's.
ui::CommandBar* barWithBand(const std::string& band) {
    std::vector<ui::Form*> forms;
    if (ui::Form* active = ui::activeForm()) forms.push_back(active);
    for (ui::Form* f : ui::loadedForms()) forms.push_back(f);
    for (ui::Form* f : forms)
        for (ui::Control* c : f->controls())
            if (auto* bar = dynamic_cast<ui::CommandBar*>(c); bar && bar->findBand(band)) return bar;
    return nullptr;
}

// The toolkit's place (from 0) of the forms' filter index (from 1) among the filters of "text|pattern|...". A form
// may name a filter its list does not hold (the second of a list of one): the first is shown, as the forms' own
// dialogs do, where the toolkit would stop on the index.
int filterOnScreen(const std::string& filter, int filterIndex) {
    const int pairs = static_cast<int>((std::count(filter.begin(), filter.end(), '|') + 1) / 2);
    return filterIndex >= 1 && filterIndex <= pairs ? filterIndex - 1 : 0;
}

// The toolkit's printer chooser, asked directly. The wrapper's print dialog on this platform runs a print
// operation of its own that has no pages, which the toolkit ends as cancelled whatever the person pressed: Print
// did nothing. The toolkit is loaded with the program, so its functions are found there. Empty when they are not.
struct ChosenPrinter {
    bool asked = false;
    std::optional<ui::PrinterRequest> answer;
};

ChosenPrinter askToolkitPrinter(const ui::PrinterRequest& request) {
    using NewDialog = void* (*)(const char* title, void* parent);
    using SetCapabilities = void (*)(void* dialog, int capabilities);
    using WithSettings = void (*)(void* dialog, void* settings);
    using Run = int (*)(void* dialog);
    using Get = void* (*)(void* object);
    using Name = const char* (*)(void* printer);
    using Flag = int (*)(void* printer);
    using NewSettings = void* (*)();
    using SetCopies = void (*)(void* settings, int copies);
    using Copies = int (*)(void* settings);
    using Setting = const char* (*)(void* settings, const char* key);
    using Release = void (*)(void* object);
    using FileOfUri = char* (*)(const char* uri, char** host, void** error);
    const auto find = [](const char* name) { return dlsym(RTLD_DEFAULT, name); };
    const auto newDialog = reinterpret_cast<NewDialog>(find("gtk_print_unix_dialog_new"));
    const auto setCapabilities = reinterpret_cast<SetCapabilities>(find("gtk_print_unix_dialog_set_manual_capabilities"));
    const auto setSettings = reinterpret_cast<WithSettings>(find("gtk_print_unix_dialog_set_settings"));
    const auto run = reinterpret_cast<Run>(find("gtk_dialog_run"));
    const auto selected = reinterpret_cast<Get>(find("gtk_print_unix_dialog_get_selected_printer"));
    const auto settingsOf = reinterpret_cast<Get>(find("gtk_print_unix_dialog_get_settings"));
    const auto printerName = reinterpret_cast<Name>(find("gtk_printer_get_name"));
    const auto isVirtual = reinterpret_cast<Flag>(find("gtk_printer_is_virtual"));
    const auto newSettings = reinterpret_cast<NewSettings>(find("gtk_print_settings_new"));
    const auto setCopies = reinterpret_cast<SetCopies>(find("gtk_print_settings_set_n_copies"));
    const auto copiesOf = reinterpret_cast<Copies>(find("gtk_print_settings_get_n_copies"));
    const auto setting = reinterpret_cast<Setting>(find("gtk_print_settings_get"));
    const auto destroy = reinterpret_cast<Release>(find("gtk_widget_destroy"));
    const auto unref = reinterpret_cast<Release>(find("g_object_unref"));
    const auto freeText = reinterpret_cast<Release>(find("g_free"));
    const auto fileOfUri = reinterpret_cast<FileOfUri>(find("g_filename_from_uri"));
    if (!newDialog || !setCapabilities || !setSettings || !run || !selected || !settingsOf || !printerName || !isVirtual ||
        !newSettings || !setCopies || !copiesOf || !setting || !destroy || !unref || !freeText || !fileOfUri)
        return {};
    wxWindow* owner = ownerWindow() ? wxGetTopLevelParent(ownerWindow()) : nullptr;
    void* dialog = newDialog(wxString(_("Print")).utf8_str(), owner ? owner->GetHandle() : nullptr);
    if (!dialog) return {};
    // The program makes PDF documents: printing to a file offers that format alone.
    constexpr int kCopies = 1 << 1, kPdf = 1 << 5;
    setCapabilities(dialog, kCopies | kPdf);
    void* initial = newSettings();
    setCopies(initial, std::max(1, request.copies));
    setSettings(dialog, initial);
    unref(initial);
    ChosenPrinter chosen;
    chosen.asked = true;
    constexpr int kResponseOk = -5;
    if (run(dialog) == kResponseOk) {
        if (void* printer = selected(dialog)) {
            ui::PrinterRequest answer = request;
            answer.deviceName = printerName(printer) ? printerName(printer) : "";
            void* settings = settingsOf(dialog);
            if (settings) {
                answer.copies = std::max(1, copiesOf(settings));
                const char* uri = isVirtual(printer) ? setting(settings, "output-uri") : nullptr;
                if (char* file = uri ? fileOfUri(uri, nullptr, nullptr) : nullptr) {
                    answer.outputFile = file;
                    freeText(file);
                }
                unref(settings);
            }
            // A printer that only writes files but gave no file cannot print.
            if (!isVirtual(printer) || !answer.outputFile.empty()) chosen.answer = answer;
        }
    }
    // Its tabs (General, Page Setup, Job ...) are asked for as its pages go, by an accessibility client listening.
    hideNotebookTabsWithin(dialog);
    destroy(dialog);
    return chosen;
}

// What the toolkit's dialog is opened with. A proposed name with a wildcard ("*.svx") is a filter, as the forms'
// common dialog takes it: the toolkit would put it in the name box, and Enter would write a file of that name. The
// name box stays empty and the pattern's filter is chosen, added in front when the list has none.
struct FileDialogStart {
    std::string folder, name, filter;
    int shownFilter = 0;  // from 0
    int added = 0;        // filters put in front of the form's
};

FileDialogStart fileDialogStart(const ui::FileRequest& request) {
    FileDialogStart start{request.initDir, request.fileName, request.filter, 0, 0};
    if (!request.filter.empty()) start.shownFilter = filterOnScreen(request.filter, request.filterIndex);
    if (!ui::isFilePattern(request.fileName)) return start;
    const std::filesystem::path named(request.fileName);
    const std::string pattern = named.filename().string();
    if (named.has_parent_path()) start.folder = named.parent_path().string();
    start.name.clear();
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const std::size_t bar = request.filter.find('|', from);
        parts.push_back(request.filter.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    for (std::size_t pair = 0; 2 * pair + 1 < parts.size(); ++pair)
        if (parts[2 * pair + 1] == pattern) {
            start.shownFilter = static_cast<int>(pair);
            return start;
        }
    start.filter = pattern + "|" + pattern + (request.filter.empty() ? std::string() : "|" + request.filter);
    start.shownFilter = 0;
    start.added = 1;
    return start;
}

// A save chooser's name box selects the whole proposed name each time it takes the focus, as the forms' own dialogs
// do. The toolkit selects the name without its extension: a person who typed "out.txt" over "model.dat" saved
// "out.txt.dat". The handler runs after the toolkit's own selection (connected after it).
void selectWholeNameOnFocus(void* dialog) {
    using Type = unsigned long;
    using Visit = void (*)(void* widget, void* data);
    using ForAll = void (*)(void* container, Visit visit, void* data);
    using TypeOf = Type (*)();
    using IsA = int (*)(void* instance, Type type);
    using Select = void (*)(void* editable, int from, int to);
    using Connect = unsigned long (*)(void* instance, const char* signal, void (*handler)(void*, void*), void* data,
                                      void* destroy, int flags);
    const auto find = [](const char* name) { return dlsym(RTLD_DEFAULT, name); };
    static const auto forAll = reinterpret_cast<ForAll>(find("gtk_container_forall"));
    static const auto containerType = reinterpret_cast<TypeOf>(find("gtk_container_get_type"));
    static const auto entryType = reinterpret_cast<TypeOf>(find("gtk_entry_get_type"));
    static const auto isA = reinterpret_cast<IsA>(find("g_type_check_instance_is_a"));
    static const auto select = reinterpret_cast<Select>(find("gtk_editable_select_region"));
    static const auto connect = reinterpret_cast<Connect>(find("g_signal_connect_data"));
    if (!dialog || !forAll || !containerType || !entryType || !isA || !select || !connect) return;
    constexpr int kConnectAfter = 1;
    struct Walk {
        static void selectAll(void* entry, void*) { select(entry, 0, -1); }
        static void visit(void* widget, void*) {
            if (isA(widget, entryType())) connect(widget, "grab-focus", &Walk::selectAll, nullptr, nullptr, kConnectAfter);
            // Internal children too (the chooser's name box is one).
            if (isA(widget, containerType())) forAll(widget, &Walk::visit, nullptr);
        }
    };
    Walk::visit(dialog, nullptr);
}

// The toolkit's chooser looks at its name box a moment after each change (150 ms), from a timer it leaves standing
// when it is destroyed: a dialog answered and destroyed within that moment (a name typed, then Enter or Escape at
// once; a quick person, a loaded machine) had the timer run on a chooser already taken apart, and the toolkit
// complained on standard error. So a chooser goes a while after it is answered, hidden, once its own timer has run.
class AnsweredChooser : public wxFileDialog {
public:
    AnsweredChooser(wxWindow* owner, const wxString& title, const wxString& folder, const wxString& name,
                    const wxString& filter, long style)
        : wxFileDialog(owner, title, folder, name, filter, style) {
        // Not from inside its own timer's event: the timer goes with it.
        Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            wxTheApp->CallAfter([chooser = wxWeakRef<AnsweredChooser>(this)] {
                if (chooser) delete chooser.get();
            });
        });
    }
    // Let go of by its owner, which may go first (a form unloaded at once): the toolkit's dialog keeps no place among
    // the owner's children, and goes by itself.
    void retire() {
        Hide();
        if (wxWindow* owner = GetParent()) {
            owner->RemoveChild(this);
            SetParent(nullptr);
        }
        goes_.StartOnce(kChoosersOwnWaitMilliseconds * 4);
    }

private:
    static constexpr int kChoosersOwnWaitMilliseconds = 150;
    wxTimer goes_{this};
};

}  // namespace

std::string toolkitFilter(const std::string& filter) {
    std::string shown;
    std::size_t part = 0;
    for (std::size_t from = 0;; ++part) {
        const std::size_t bar = filter.find('|', from);
        const std::string text = filter.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        if (part % 2 == 0) {
            shown += text;
        } else {
            std::string patterns;
            for (std::size_t start = 0;;) {
                const std::size_t semicolon = text.find(';', start);
                const std::string glob = text.substr(start, semicolon == std::string::npos ? std::string::npos : semicolon - start);
                if (!patterns.empty()) patterns += ';';
                if (glob == "*.*") {
                    patterns += '*';
                } else {
                    for (const char c : glob) {
                        const auto letter = static_cast<unsigned char>(c);
                        if (std::isalpha(letter) != 0)
                            patterns += std::string("[") + static_cast<char>(std::tolower(letter)) +
                                        static_cast<char>(std::toupper(letter)) + "]";
                        else
                            patterns += c;
                    }
                }
                if (semicolon == std::string::npos) break;
                start = semicolon + 1;
            }
            shown += patterns;
        }
        if (bar == std::string::npos) return shown;
        shown += '|';
        from = bar + 1;
    }
}

std::optional<ui::FileAnswer> CommonDialogs::file(const ui::FileRequest& request) {
    // The common dialog checks an existing file, a missing one and the replace question itself, as it does without a
    // screen, so the toolkit's dialog asks nothing of its own.
    const long style = request.save ? wxFD_SAVE : wxFD_OPEN;
    const wxString title = fromUtf8(request.title.empty() ? std::string(request.save ? "Save As" : "Open") : request.title);
    // The forms' filters are the toolkit's wildcards already: "text|pattern|text|pattern".
    const FileDialogStart start = fileDialogStart(request);
    const wxString filter = start.filter.empty() ? wxString(wxFileSelectorDefaultWildcardStr) : fromUtf8(toolkitFilter(start.filter));
    auto* chooser = new AnsweredChooser(ownerWindow(), title, fromUtf8(start.folder), fromUtf8(start.name), filter, style);
    const struct Retired {
        AnsweredChooser* chooser;
        ~Retired() { chooser->retire(); }
    } retired{chooser};
    AnsweredChooser& dialog = *chooser;
    if (!start.filter.empty()) dialog.SetFilterIndex(start.shownFilter);
    if (request.save) selectWholeNameOnFocus(dialog.GetHandle());
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    // The filter put in front is none of the form's: with it chosen the form keeps its own index.
    const int chosen = dialog.GetFilterIndex() - start.added;
    return ui::FileAnswer{toUtf8(dialog.GetPath()), chosen >= 0 ? chosen + 1 : 0};
}

std::optional<int32_t> CommonDialogs::color(const ui::ColorRequest& request) {
    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(colourOf(request.color));
    wxColourDialog dialog(ownerWindow(), &data);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    return bgrOf(dialog.GetColourData().GetColour());
}

std::optional<ui::FontAnswer> CommonDialogs::font(const ui::FontRequest& request) {
    wxFontData data;
    wxFont initial = screenFont(request.font);
    if (!request.font.name.empty()) initial.SetFaceName(fromUtf8(request.font.name));
    data.SetInitialFont(initial);
    data.SetColour(colourOf(request.color));
    if (request.minSize > 0 || request.maxSize > 0) data.SetRange(request.minSize, request.maxSize);
    wxFontDialog dialog(ownerWindow(), data);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    const wxFontData& chosen = dialog.GetFontData();
    const wxFont f = chosen.GetChosenFont();
    ui::FontAnswer answer;
    answer.font.name = toUtf8(f.GetFaceName());
    answer.font.size = static_cast<float>(f.GetFractionalPointSize());
    answer.font.bold = f.GetWeight() >= wxFONTWEIGHT_BOLD;
    answer.font.italic = f.GetStyle() == wxFONTSTYLE_ITALIC;
    answer.font.underline = f.GetUnderlined();
    answer.color = bgrOf(chosen.GetColour());
    return answer;
}

std::optional<ui::PrinterRequest> CommonDialogs::printer(const ui::PrinterRequest& request) {
    ui::PrinterRequest answer = request;
    if (request.pageSetup) {
        wxPageSetupDialogData data;
        data.GetPrintData().SetOrientation(request.orientation == 2 ? wxLANDSCAPE : wxPORTRAIT);
        if (!request.deviceName.empty()) data.GetPrintData().SetPrinterName(fromUtf8(request.deviceName));
        if (const wxPaperSize paper = toolkitPaper(request.paperSize); paper != wxPAPER_NONE) data.GetPrintData().SetPaperId(paper);
        // Margins in millimetres on screen, twips in the forms.
        const auto mm = [](double twips) { return static_cast<int>(twips * 25.4 / 1440.0 + 0.5); };
        data.SetMarginTopLeft(wxPoint(mm(request.marginLeft), mm(request.marginTop)));
        data.SetMarginBottomRight(wxPoint(mm(request.marginRight), mm(request.marginBottom)));
        wxPageSetupDialog dialog(ownerWindow(), &data);
        if (dialog.ShowModal() != wxID_OK) return std::nullopt;
        wxPageSetupDialogData& chosen = dialog.GetPageSetupDialogData();
        answer.orientation = chosen.GetPrintData().GetOrientation() == wxLANDSCAPE ? 2 : 1;
        answer.deviceName = toUtf8(chosen.GetPrintData().GetPrinterName());
        answer.paperSize = paperCode(chosen.GetPrintData().GetPaperId());
        const auto twips = [](int millimetres) { return millimetres * 1440.0 / 25.4; };
        answer.marginLeft = twips(chosen.GetMarginTopLeft().x);
        answer.marginTop = twips(chosen.GetMarginTopLeft().y);
        answer.marginRight = twips(chosen.GetMarginBottomRight().x);
        answer.marginBottom = twips(chosen.GetMarginBottomRight().y);
        return answer;
    }
    if (ChosenPrinter chosen = askToolkitPrinter(request); chosen.asked) return chosen.answer;
    wxPrintDialogData data;
    data.SetNoCopies(std::max(1, request.copies));
    if (request.maxPage > 0) {
        data.SetMinPage(request.minPage);
        data.SetMaxPage(request.maxPage);
        data.SetFromPage(request.fromPage);
        data.SetToPage(request.toPage);
        data.EnablePageNumbers(true);
    }
    data.GetPrintData().SetOrientation(request.orientation == 2 ? wxLANDSCAPE : wxPORTRAIT);
    wxPrintDialog dialog(ownerWindow(), &data);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    wxPrintDialogData& chosen = dialog.GetPrintDialogData();
    answer.copies = chosen.GetNoCopies();
    answer.fromPage = chosen.GetFromPage();
    answer.toPage = chosen.GetToPage();
    answer.orientation = chosen.GetPrintData().GetOrientation() == wxLANDSCAPE ? 2 : 1;
    answer.deviceName = toUtf8(chosen.GetPrintData().GetPrinterName());
    return answer;
}

std::optional<std::string> CommonDialogs::folder(ui::FolderBrowser& browser) {
    browser.open();
    // The program's own answer to the folder it starts in (its status text and whether OK may close) is asked
    // again for the folder the person chose: a refused folder lets the person choose again.
    for (;;) {
        wxDirDialog dialog(ownerWindow(), fromUtf8(browser.title()), fromUtf8(browser.selection().path),
                           wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
        if (dialog.ShowModal() != wxID_OK) return std::nullopt;
        const std::string path = toUtf8(dialog.GetPath());
        browser.select({path, path});
        if (browser.okEnabled()) return path;
        wxMessageBox(fromUtf8(browser.statusText().empty() ? std::string("This folder cannot be chosen.") : browser.statusText()),
                     fromUtf8(browser.title()), wxOK | wxICON_WARNING, ownerWindow());
    }
}

int CommonDialogs::popup(const ui::PopupRequest& request) {
    ui::CommandBar* bar = barWithBand(request.band);
    wxWindow* owner = popupWindow();
    if (!bar || !owner) return 0;
    wxMenu* menu = bandMenu(*bar, request.band, 0, [](int, wxMenuItem*) {});
    // The menu opens where the person pressed: at the pointer.
    const wxPoint at = owner->ScreenToClient(wxGetMousePosition());
    const int chosen = owner->GetPopupMenuSelectionFromUser(*menu, at);
    delete menu;
    if (chosen == wxID_NONE || chosen < CommandBarPeer::entryId(0)) return 0;
    return chosen - CommandBarPeer::entryId(0);
}

}  // namespace platform::desktop
