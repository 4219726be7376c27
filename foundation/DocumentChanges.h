// The changes of the open document that what shows the model must follow, and where they are told.
#pragma once

struct ModelDocument;

// What changed in the open document, for what shows it (the windows, the status bar, the title).
enum class DocumentChange {
    Closed,          // the model before is gone (Open, New, Close): nothing of it may be shown any more
    Opened,          // a model was read from its file
    NewModel,        // an empty "Untitled" model, also after an open that failed
    ScenarioLoaded,  // another scenario is the working model, with its own results or none
    UnitsChanged,    // the output's units changed: its numbers are to be shown again in them
    ResultsMade,     // a run made the results the output shows
    ResultsCleared,  // a change made the results stale and they are gone: nothing of them may be shown any more
    SavedFlagMoved,  // the model was changed since its file, or saved: the title marks a changed model
};

// Where the document's changes are told: the document's list of views (document/DocumentViews.h), installed at
// start-up. Without one (a batch run, a test) nothing is told.
class DocumentAnnouncer {
public:
    virtual ~DocumentAnnouncer() = default;
    virtual void Announce(DocumentChange change) = 0;
    // Tells the change only when it happened in the document these views show: a model held aside has no views.
    virtual void AnnounceFor(const ModelDocument& document, DocumentChange change) = 0;
};

// Tells every view of the open document, once, what changed.
void AnnounceDocumentChange(DocumentChange change);
// The same for a change in that document's model, told only when it is the model the views show.
void AnnounceDocumentChange(const ModelDocument& document, DocumentChange change);
