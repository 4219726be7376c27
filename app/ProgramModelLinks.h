// The program's objects behind the links that read one model, made for the document's model at start-up and for
// each held model.
#pragma once

#include "app/batch/ModelLinks.h"

namespace StartUp {

class ProgramModelLinksMaker final : public ModelLinksMaker {
public:
    std::unique_ptr<ModelLinks> MakeFor(Model model) override;
};

// The document's model's objects served for the program's life, and the maker installed for held models.
void ConnectModelLinks();

}  // namespace StartUp
