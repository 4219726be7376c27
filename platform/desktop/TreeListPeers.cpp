// The tree view and the list view in report mode. Both follow their control's many changes at once when the loop is
// idle: a handler that fills a tree of hundreds of nodes rebuilds it on screen once.
#include <functional>
#include <vector>

#include <wx/listctrl.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include "platform/desktop/DesktopWindows.h"
#include "platform/desktop/MorePeers.h"
#include "platform/ui/ListView.h"
#include "platform/ui/NativeInput.h"
#include "platform/ui/TreeView.h"

namespace platform::desktop {

namespace {

// The node of a tree item: its number is kept as the item's data.
class NodeData : public wxTreeItemData {
public:
    explicit NodeData(int node) : node(node) {}
    int node;
};

// The control holds the truth and the widget follows it. What the person does is vetoed in the
// widget and passed to the control through perform; the control's changes come back through
// changed, which marks the peer dirty, and the next idle brings the widget in line with sync.
class TreePeer : public ControlPeer {
public:
    TreePeer(FormWindow& window, ui::TreeView& tree) : ControlPeer(window, tree) {
        tree_ = new wxTreeCtrl(parentWidgetOf(window, tree), wxID_ANY, placeOf(tree), wxDefaultSize,
                               wxTR_HIDE_ROOT | wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_SINGLE | wxTR_EDIT_LABELS);
        // Every change the person asks for goes to the control first; the tree then shows what the control made of it.
        tree_->Bind(wxEVT_TREE_SEL_CHANGING, [this](wxTreeEvent& e) {
            // While sync applies the control's state this event comes from its own SelectItem,
            // which a veto would stop.
            if (window_.applying()) return;
            e.Veto();
            const int node = nodeOf(e.GetItem());
            if (node > 0) perform([node](ui::TreeView& t) { t.user().click(node); });
        });
        tree_->Bind(wxEVT_TREE_ITEM_EXPANDING, [this](wxTreeEvent& e) { expandAsked(e, true); });
        tree_->Bind(wxEVT_TREE_ITEM_COLLAPSING, [this](wxTreeEvent& e) { expandAsked(e, false); });
        // A double click's first press was a click already: the second one adds the double click alone.
        tree_->Bind(wxEVT_TREE_ITEM_ACTIVATED, [this](wxTreeEvent& e) {
            const int node = nodeOf(e.GetItem());
            if (node <= 0) return;
            perform([node](ui::TreeView& t) {
                if (t.selectedItem() != node) t.user().click(node);
                t.raise(ui::Event::DblClick);
                // The state is read after the DblClick handlers have run, so the toggle starts
                // from what they left. A node without children has nothing to open.
                if (!t.children(node).empty()) t.setExpanded(node, !t.expanded(node));
            });
        });
        tree_->Bind(wxEVT_TREE_BEGIN_LABEL_EDIT, [this](wxTreeEvent& e) {
            auto* tree = static_cast<ui::TreeView*>(control_);
            if (!tree || !tree->labelEdit()) e.Veto();
        });
        tree_->Bind(wxEVT_TREE_END_LABEL_EDIT, [this](wxTreeEvent& e) {
            // The control decides the label (its handlers may refuse or change it); the item shows it after.
            e.Veto();
            // A cancelled edit changed nothing, so neither the control nor the next idle has work
            // to do.
            if (e.IsEditCancelled()) return;
            const int node = nodeOf(e.GetItem());
            const std::string text = toUtf8(e.GetLabel());
            if (node > 0) perform([node, text](ui::TreeView& t) { t.user().editLabel(node, text); });
            // Set even when the control reports no change, so the item's text is compared with the
            // node's again at the next idle.
            dirty_ = true;
        });
        bindKeys(*this, tree_, TypedCharacters::AsKey);
    }
    wxWindow* widget() const override { return tree_; }
    void changed(const ui::Change& change) override {
        // These properties wait for the next idle, since following them means a pass over the
        // nodes. The others are applied at once.
        if (change.property == "Nodes" || change.property == "Text" || change.property == "Image" ||
            change.property == "Expanded" || change.property == "SelectedItem")
            dirty_ = true;
        else
            syncCommon(tree_);
    }
    void idle() override {
        if (dirty_) sync();
    }
    void sync() override {
        auto* tree = static_cast<ui::TreeView*>(control_);
        if (!tree) return;
        // Stays in force until sync returns, so the selection and expansion handlers let the
        // changes made below pass instead of sending them back to the control.
        FormWindow::Applying applying(window_);
        syncCommon(tree_);
        // Cleared before the widget is touched: a change reported while sync runs marks the peer
        // again and is taken up by the next idle.
        dirty_ = false;
        // Must come before the loops below, which look up node n at items_[n - 1]; a rebuild makes
        // those entries anew.
        if (!sameShape(*tree)) rebuild(*tree);
        for (int n = 1; n <= tree->nodeCount(); ++n) {
            const wxTreeItemId item = items_[static_cast<std::size_t>(n - 1)];
            const wxString text = fromUtf8(tree->node(n).text);
            if (tree_->GetItemText(item) != text) tree_->SetItemText(item, text);
        }
        // Parents first, so that an expanded node under a collapsed one keeps its state for when it is shown.
        for (int n = 1; n <= tree->nodeCount(); ++n) {
            const wxTreeItemId item = items_[static_cast<std::size_t>(n - 1)];
            if (!tree_->ItemHasChildren(item)) continue;
            if (tree->expanded(n) && !tree_->IsExpanded(item)) tree_->Expand(item);
            else if (!tree->expanded(n) && tree_->IsExpanded(item)) tree_->Collapse(item);
        }
        const int selected = tree->selectedItem();
        if (selected > 0) {
            const wxTreeItemId item = items_[static_cast<std::size_t>(selected - 1)];
            if (tree_->GetSelection() != item) tree_->SelectItem(item);
        } else if (tree_->GetSelection().IsOk()) {
            // Selected item 0 means that no node is selected, so a selection left in the widget is
            // taken away.
            tree_->UnselectAll();
        }
    }

private:
    // The way by which the person's actions reach the control. The step gets the control as its
    // argument, and the handlers capture the node number by value, because the event object lasts
    // only as long as its handler.
    template <class Step>
    void perform(Step step) {
        act<ui::TreeView>([&](ui::TreeView& t) { ui::NativeInput::performed(t, [&] { step(t); }); });
    }
    void expandAsked(wxTreeEvent& e, bool open) {
        if (window_.applying()) return;
        // The widget does not open or close the item itself: if the control accepts the request,
        // its Expanded change brings the item along at the next idle.
        e.Veto();
        const int node = nodeOf(e.GetItem());
        if (node <= 0) return;
        if (open) perform([node](ui::TreeView& t) { t.user().expand(node); });
        else perform([node](ui::TreeView& t) { t.user().collapse(node); });
    }
    // Gives 0 for an invalid item and for one without data, as the hidden root is. Nodes count
    // from 1, so callers take a number above 0 as a real node.
    int nodeOf(const wxTreeItemId& item) const {
        if (!item.IsOk()) return 0;
        auto* data = static_cast<NodeData*>(tree_->GetItemData(item));
        return data ? data->node : 0;
    }
    // The same nodes under the same parents in the same order as on screen.
    bool sameShape(const ui::TreeView& tree) const { return shape_ == shapeOf(tree); }
    static std::vector<int> shapeOf(const ui::TreeView& tree) {
        std::vector<int> shape;
        std::function<void(const std::vector<int>&)> walk = [&](const std::vector<int>& nodes) {
            shape.push_back(-1);
            for (int n : nodes) {
                shape.push_back(n);
                walk(tree.children(n));
            }
        };
        walk(tree.roots());
        return shape;
    }
    // Deleting the items makes every kept item id stale, so items_ is filled again along with the
    // tree. The new items start collapsed and unselected; sync restores both states afterwards.
    void rebuild(const ui::TreeView& tree) {
        tree_->DeleteAllItems();
        // Sized in advance because the walk goes depth first, not by number: with roots 1 and 2
        // and node 3 under node 1, the entry of node 3 is filled before that of node 2.
        items_.assign(static_cast<std::size_t>(tree.nodeCount()), wxTreeItemId());
        const wxTreeItemId root = tree_->AddRoot("");
        std::function<void(const wxTreeItemId&, const std::vector<int>&)> add = [&](const wxTreeItemId& parent, const std::vector<int>& nodes) {
            for (int n : nodes) {
                // The tree control owns the NodeData and deletes it with the item. The two -1 mean
                // no picture.
                const wxTreeItemId item = tree_->AppendItem(parent, fromUtf8(tree.node(n).text), -1, -1, new NodeData(n));
                items_[static_cast<std::size_t>(n - 1)] = item;
                add(item, tree.children(n));
            }
        };
        add(root, tree.roots());
        shape_ = shapeOf(tree);
    }
    wxTreeCtrl* tree_;
    std::vector<wxTreeItemId> items_;
    std::vector<int> shape_;
    // Starts true so that the first idle fills the new widget.
    bool dirty_ = true;
};

// The list reads the control's items when it paints a row: nothing is copied.
class ReportList : public wxListCtrl {
public:
    ReportList(wxWindow* parent, wxPoint place, ui::ListView* view)
        : wxListCtrl(parent, wxID_ANY, place, wxDefaultSize, wxLC_REPORT | wxLC_VIRTUAL), view(view) {}
    wxString OnGetItemText(long item, long column) const override {
        // The widget may paint before the next idle has given it a new count, so a row past the
        // control's last item is answered with empty text. The view is null once the peer has let
        // go of the control.
        if (!view || item < 0 || item >= view->count()) return {};
        const int i = static_cast<int>(item) + 1;
        // Rows count from 0 and items from 1. Column 0 is the item's own text and column 1 is
        // subitem 1, so the column number needs no shift.
        return fromUtf8(column == 0 ? view->item(i).text : view->subItem(i, static_cast<int>(column)));
    }
    // Not owned; ListViewPeer::released sets it to null.
    ui::ListView* view;
};

// Works as the tree's peer does, with one difference: the toolkit reports a selection after it has
// happened, so there is nothing to veto. The control is told, and the next sync puts right each
// row whose state differs from the control's.
class ListViewPeer : public ControlPeer {
public:
    ListViewPeer(FormWindow& window, ui::ListView& view) : ControlPeer(window, view) {
        auto* list = new ReportList(parentWidgetOf(window, view), placeOf(view), &view);
        list_ = list;
        list_->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& e) {
            // Selections made by sync itself raise this event too and must not reach the control
            // as clicks.
            if (window_.applying()) return;
            const int item = static_cast<int>(e.GetIndex()) + 1;
            auto* view = static_cast<ui::ListView*>(control_);
            // Selecting from the list's own keys or clicks: the control hears of it once per item.
            if (!view || item < 1 || item > view->count() || view->item(item).selected) return;
            perform([item](ui::ListView& v) { v.user().click(item); });
        });
        list_->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent& e) {
            const int item = static_cast<int>(e.GetIndex()) + 1;
            perform([item](ui::ListView& v) {
                // Checked inside the step, against the item count the control has when the step
                // runs.
                if (item < 1 || item > v.count()) return;
                if (!v.item(item).selected) v.user().click(item);
                v.raise(ui::Event::DblClick);
            });
        });
        list_->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& e) {
            const int column = e.GetColumn() + 1;
            // A click beside the columns is reported as column -1, which becomes 0 here and is
            // dropped.
            if (column >= 1) perform([column](ui::ListView& v) { v.user().clickColumn(column); });
        });
        bindKeys(*this, list_, TypedCharacters::AsKey);
    }
    // The widget belongs to its parent window and can outlive this peer; it must not keep a
    // pointer to the control.
    ~ListViewPeer() override { released(); }
    void released() override {
        if (list_) list_->view = nullptr;
    }
    wxWindow* widget() const override { return list_; }
    void changed(const ui::Change&) override { dirty_ = true; }
    void idle() override {
        if (dirty_) sync();
    }
    void sync() override {
        auto* view = static_cast<ui::ListView*>(control_);
        if (!view || !list_) return;
        FormWindow::Applying applying(window_);
        dirty_ = false;
        syncCommon(list_);
        // Columns are made anew only when their number differs. They start empty, and the loop
        // below writes heading, alignment and width for new and kept columns alike.
        if (list_->GetColumnCount() != view->columnCount()) {
            list_->DeleteAllColumns();
            for (int c = 1; c <= view->columnCount(); ++c) list_->AppendColumn("");
        }
        for (int c = 1; c <= view->columnCount(); ++c) {
            const ui::ListViewColumn& column = view->column(c);
            wxListItem heading;
            heading.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_FORMAT);
            heading.SetText(fromUtf8(column.text));
            heading.SetAlign(column.alignment == ui::lvwColumnRight    ? wxLIST_FORMAT_RIGHT
                             : column.alignment == ui::lvwColumnCenter ? wxLIST_FORMAT_CENTRE
                                                                       : wxLIST_FORMAT_LEFT);
            list_->SetColumn(c - 1, heading);
            if (list_->GetColumnWidth(c - 1) != toPixels(column.width)) list_->SetColumnWidth(c - 1, toPixels(column.width));
        }
        // A virtual list is told only how many rows it has. This comes before the selection loop,
        // which addresses rows up to the new count.
        if (list_->GetItemCount() != view->count()) list_->SetItemCount(view->count());
        for (int i = 1; i <= view->count(); ++i) {
            const bool on = view->item(i).selected;
            const bool shown = list_->GetItemState(i - 1, wxLIST_STATE_SELECTED) != 0;
            // Only rows that differ are set. The loop looks at every item, so the cost of a sync
            // grows with the length of the list.
            if (shown != on) list_->SetItemState(i - 1, on ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
        }
        // The widget holds no texts and cannot notice that one changed, so it has to be painted
        // again to ask for them.
        list_->Refresh();
    }

private:
    template <class Step>
    void perform(Step step) {
        act<ui::ListView>([&](ui::ListView& v) { ui::NativeInput::performed(v, [&] { step(v); }); });
    }
    // Becomes null by itself when the toolkit destroys the widget, which is why released and sync
    // test it first.
    wxWeakRef<ReportList> list_;
    bool dirty_ = true;
};

}  // namespace

// Null tells the caller that the control is neither a tree view nor a list view.
std::unique_ptr<ControlPeer> makeTreeListPeer(FormWindow& window, ui::Control& control) {
    if (auto* tree = dynamic_cast<ui::TreeView*>(&control)) return std::make_unique<TreePeer>(window, *tree);
    if (auto* view = dynamic_cast<ui::ListView*>(&control)) return std::make_unique<ListViewPeer>(window, *view);
    return nullptr;
}

}  // namespace platform::desktop
