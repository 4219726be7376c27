#include "foundation/ModelDocument.h"

#include "foundation/DocumentChanges.h"

#include <memory>

#include "platform/Link.h"

namespace {

std::unique_ptr<ModelDocument>& openDocument() {
    static std::unique_ptr<ModelDocument> document = std::make_unique<ModelDocument>();
    return document;
}

}  // namespace

ModelDocument& Document() { return *openDocument(); }

void ReplaceDocument() {
    openDocument() = std::make_unique<ModelDocument>();
    if (DocumentParts* parts = Link<DocumentParts>::get()) parts->MakePartsAnew();
    AnnounceDocumentChange(DocumentChange::Closed);
}

void AnnounceDocumentChange(DocumentChange change) {
    if (DocumentAnnouncer* announcer = Link<DocumentAnnouncer>::get()) announcer->Announce(change);
}
