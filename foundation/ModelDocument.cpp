#include "foundation/ModelDocument.h"

#include "foundation/DocumentChanges.h"
#include "platform/Link.h"

void ModelDocument::ModelSavedFlag(int16_t flag) {
    if (flag == modelSavedFlag_) return;
    modelSavedFlag_ = flag;
    AnnounceDocumentChange(*this, DocumentChange::SavedFlagMoved);
}

void ReplaceDocument(ModelDocument& document) {
    document = ModelDocument{};
    if (DocumentParts* parts = Link<DocumentParts>::get()) parts->MakePartsAnew();
    AnnounceDocumentChange(DocumentChange::Closed);
}

void AnnounceDocumentChange(DocumentChange change) {
    if (DocumentAnnouncer* announcer = Link<DocumentAnnouncer>::get()) announcer->Announce(change);
}

void AnnounceDocumentChange(const ModelDocument& document, DocumentChange change) {
    if (DocumentAnnouncer* announcer = Link<DocumentAnnouncer>::get()) announcer->AnnounceFor(document, change);
}
