// The document's list of views.
#include "document/DocumentViews.h"

#include "files/Model.h"
#include "foundation/ModelDocument.h"

#include <algorithm>

namespace {

// The views show the model in use: the document's, or a held model's while one of its steps runs.
Model shownModel() { return OpenModel(); }

}  // namespace

DocumentViews& OpenDocumentViews() {
    // Never destroyed: a view kept in a static of its own may leave the list at the program's end, after this.
    static DocumentViews* const views = new DocumentViews;
    return *views;
}

void DocumentViews::Add(DocumentView& view) {
    if (std::find(views_.begin(), views_.end(), &view) == views_.end()) views_.push_back(&view);
}

void DocumentViews::Remove(DocumentView& view) { std::erase(views_, &view); }

void DocumentViews::Announce(DocumentChange change) {
    // A view may add or remove views while it is told (a window made or released): the ones listed now are told,
    // each if it is still listed when its turn comes.
    const std::vector<DocumentView*> listed = views_;
    const Model model = shownModel();
    for (DocumentView* view : listed)
        if (std::find(views_.begin(), views_.end(), view) != views_.end()) view->DocumentChanged(model, change);
}

void DocumentViews::AnnounceFor(const ModelDocument& document, DocumentChange change) {
    if (&document == &shownModel().Document()) Announce(change);
}
