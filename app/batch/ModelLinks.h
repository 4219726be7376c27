// The objects behind the links that read one model: its results source and run settings, the cost tables, the
// optimizer's and goal seek's objects. Each model has its own, made with it, and the links serve them while that
// model is in use. The program's start-up makes the document's and installs the maker (the design tools live above
// the batch); without a maker a held model's steps find the links as they are.
#pragma once

#include "files/Model.h"

#include <memory>

// The links serving one model's objects; what they served before comes back when this ends.
class ServedModelLinks {
public:
    virtual ~ServedModelLinks() = default;
};

class ModelLinks {
public:
    virtual ~ModelLinks() = default;
    // The links serve these objects for the life of the answer. Serves nest: the inner one ends first.
    virtual std::unique_ptr<ServedModelLinks> Serve() = 0;
};

class ModelLinksMaker {
public:
    virtual ~ModelLinksMaker() = default;
    virtual std::unique_ptr<ModelLinks> MakeFor(Model model) = 0;
};
