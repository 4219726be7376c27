#include "foundation/ModelDocument.h"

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
}
