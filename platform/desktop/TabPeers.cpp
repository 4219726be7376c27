// Tab strips and tab dialogs: the row of tabs is a notebook without pages; the controls of the tabs stand on the
// form as the headless form places them, shown while their tab is current.
#include <algorithm>
#include <memory>
#include <vector>

#include <dlfcn.h>

#include <wx/notebook.h>

#include "platform/desktop/DesktopWindows.h"
#include "platform/desktop/MorePeers.h"
#include "platform/ui/NativeInput.h"
#include "platform/ui/Tabs.h"

namespace platform::desktop {

namespace {

// The tabs of a strip count from 1 and those of a dialog from 0; a hidden tab has no page on screen.
class TabPeer : public ControlPeer {
public:
    TabPeer(FormWindow& window, ui::Control& control, int firstTab) : ControlPeer(window, control), first_(firstTab) {
        book_ = new TabRow(parentWidgetOf(window, control), placeOf(control));
        book_->Lower();
        // The control decides whether the tab may be chosen; the row then shows the tab it has. The choice waits
        // until the toolkit has finished the switch it was asked for: a veto puts the old tab back once the switch
        // is done, which would undo the row's move to the tab the control chose meanwhile.
        book_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, [this](wxBookCtrlEvent& e) {
            if (window_.applying()) return;
            e.Veto();
            const int page = e.GetSelection();
            if (page < 0 || page >= static_cast<int>(shown_.size())) return;
            const int tab = shown_[static_cast<std::size_t>(page)];
            book_->CallAfter([this, tab, alive = std::weak_ptr<bool>(alive_)] {
                if (alive.expired()) return;
                act<ui::Control>([tab](ui::Control& c) { ui::NativeInput::performed(c, [&] { choose(c, tab); }); });
            });
        });
        bindKeys(*this, book_, TypedCharacters::AsKey);
    }
    wxWindow* widget() const override { return book_; }
    // Only the row of tabs (as high as the theme draws it): what stands below it are the form's own controls. Never
    // given the control's whole height, which would stretch its pages beyond the row. The row does not scroll: the
    // toolkit lays every tab side by side, and a row narrower than all of them leaves its parts a negative size,
    // which it complains of.
    wxSize sizeGiven(wxWindow* widget, wxSize wanted) const override {
        return {std::max(wanted.x, toolkitLeastSize(widget).x), std::max(toPixels(kRowTwips), widget->GetBestSize().y)};
    }
    void sync() override {
        if (!control_) return;
        FormWindow::Applying applying(window_);
        syncCommon(book_);
        syncPages();
        // Tabs that came or changed may take more room than the row had.
        const wxSize row = sizeGiven(book_, wxSize(toPixels(control_->width()), 0));
        if (book_->GetSize() != row) book_->SetSize(row);
    }

private:
    void syncPages() {
        std::vector<int> wanted;
        std::vector<wxString> captions;
        for (int t = first_; t < first_ + count(); ++t) {
            const ui::Tab& tab = tabOf(t);
            if (!tab.visible) continue;
            wanted.push_back(t);
            captions.push_back(labelText(tab.caption));
        }
        if (wanted != shown_) {
            book_->removeAllPages();
            for (const wxString& caption : captions) {
                auto* page = new wxPanel(book_, wxID_ANY, wxDefaultPosition, wxSize(1, 1));
                // The toolkit gives the focus to the page once the tab is chosen: its keys are the tab row's (Escape
                // reaches the form's cancel button).
                bindKeys(*this, page, TypedCharacters::AsKey);
                book_->AddPage(page, caption);
            }
            shown_ = wanted;
        } else {
            // A new page shows its caption without the access-key marks, a changed one as given: both compare
            // and change as the row shows them, or a page switch would put the marks on screen.
            for (std::size_t i = 0; i < captions.size(); ++i) {
                const wxString shown = wxStripMenuCodes(captions[i]);
                if (book_->GetPageText(i) != shown) book_->SetPageText(i, shown);
            }
        }
        for (std::size_t i = 0; i < shown_.size(); ++i)
            if (shown_[i] == current() && book_->GetSelection() != static_cast<int>(i)) book_->ChangeSelection(i);
    }
    // The height of the tab row, as the headless strip keeps its client area below it.
    static constexpr int kRowTwips = 360;
    int count() const {
        if (auto* strip = dynamic_cast<const ui::TabStrip*>(control_)) return strip->count();
        return static_cast<const ui::TabDialog*>(control_)->tabs();
    }
    const ui::Tab& tabOf(int tab) const {
        if (auto* strip = dynamic_cast<const ui::TabStrip*>(control_)) return strip->tab(tab);
        return static_cast<const ui::TabDialog*>(control_)->tab(tab);
    }
    int current() const {
        if (auto* strip = dynamic_cast<const ui::TabStrip*>(control_)) return strip->selectedItem();
        return static_cast<const ui::TabDialog*>(control_)->currentTab();
    }
    static void choose(ui::Control& c, int tab) {
        if (auto* strip = dynamic_cast<ui::TabStrip*>(&c)) strip->user().choose(tab);
        else static_cast<ui::TabDialog&>(c).user().choose(tab);
    }
    int first_;
    TabRow* book_;
    std::vector<int> shown_;
    // Held while the peer lives: a choice waiting for the toolkit is dropped once the peer is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

TabRow::TabRow(wxWindow* parent, const wxPoint& place) : wxNotebook(parent, wxID_ANY, place) {}

TabRow::~TabRow() { removeAllPages(); }

void showNotebookTabs(wxWindow& notebook, bool show) {
    using ShowTabs = void (*)(void*, int);
    static const auto showTabs = reinterpret_cast<ShowTabs>(dlsym(RTLD_DEFAULT, "gtk_notebook_set_show_tabs"));
    if (showTabs && notebook.GetHandle()) showTabs(notebook.GetHandle(), show ? 1 : 0);
}

void hideNotebookTabsWithin(void* widget) {
    using Type = unsigned long;
    using Visit = void (*)(void* widget, void* data);
    using ForAll = void (*)(void* container, Visit visit, void* data);
    using TypeOf = Type (*)();
    using IsA = int (*)(void* instance, Type type);
    using ShowTabs = void (*)(void*, int);
    const auto find = [](const char* name) { return dlsym(RTLD_DEFAULT, name); };
    static const auto forAll = reinterpret_cast<ForAll>(find("gtk_container_forall"));
    static const auto containerType = reinterpret_cast<TypeOf>(find("gtk_container_get_type"));
    static const auto notebookType = reinterpret_cast<TypeOf>(find("gtk_notebook_get_type"));
    static const auto isA = reinterpret_cast<IsA>(find("g_type_check_instance_is_a"));
    static const auto showTabs = reinterpret_cast<ShowTabs>(find("gtk_notebook_set_show_tabs"));
    if (!widget || !forAll || !containerType || !notebookType || !isA || !showTabs) return;
    struct Walk {
        static void visit(void* w, void*) {
            if (isA(w, notebookType())) showTabs(w, 0);
            // Internal children too (a dialog's content area is one).
            if (isA(w, containerType())) forAll(w, &Walk::visit, nullptr);
        }
    };
    Walk::visit(widget, nullptr);
}

void TabRow::removeAllPages() {
    if (GetPageCount() == 0) return;
    showNotebookTabs(*this, false);
    // The pages go from the last to the first: with the first in front none of them is the page in front when it
    // goes but the first, the last to go, so the toolkit switches no page on the way. A switch while a page is taken
    // away unbalanced the toolkit's blocking of the switch handlers ("handler ... is not blocked").
    ChangeSelection(0);
    DeleteAllPages();
    showNotebookTabs(*this, true);
}

std::unique_ptr<ControlPeer> makeTabPeer(FormWindow& window, ui::Control& control) {
    if (dynamic_cast<ui::TabStrip*>(&control)) return std::make_unique<TabPeer>(window, control, 1);
    if (dynamic_cast<ui::TabDialog*>(&control)) return std::make_unique<TabPeer>(window, control, 0);
    return nullptr;
}

}  // namespace platform::desktop
