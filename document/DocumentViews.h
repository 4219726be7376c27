// The open document's views and the one place that tells them what changed in the model.
#pragma once

#include "foundation/DocumentChanges.h"

#include <vector>

class Model;

// What shows the open model (a window, the status bar, the title): told of every change of the document, it shows
// the model as it is now and keeps nothing of it that a change could leave stale.
class DocumentView {
public:
    virtual ~DocumentView() = default;
    // `model` is the model whose document changed: the one a view shows it from.
    virtual void DocumentChanged(const Model& model, DocumentChange change) = 0;
};

class DocumentViews;
// The open document's list of views, which start-up installs as the document's announcer.
DocumentViews& OpenDocumentViews();

// The document's list of views. A change is announced once, to every view in the order they were added; a view
// added or removed while a change is told is told from the next change on.
class DocumentViews final : public DocumentAnnouncer {
public:
    void Add(DocumentView& view);
    void Remove(DocumentView& view);
    void Announce(DocumentChange change) override;
    // The views show the model in use: a change in another model's document is shown by none.
    void AnnounceFor(const ModelDocument& document, DocumentChange change) override;

    // A view on the document's list for the life of this object.
    class Shown {
    public:
        explicit Shown(DocumentView& view, DocumentViews& views = OpenDocumentViews()) : view_(view), views_(views) {
            views_.Add(view_);
        }
        ~Shown() { views_.Remove(view_); }
        Shown(const Shown&) = delete;
        Shown& operator=(const Shown&) = delete;

    private:
        DocumentView& view_;
        DocumentViews& views_;
    };

private:
    std::vector<DocumentView*> views_;
};
