#include "foundation/ModelParts.h"

ModelParts::ModelParts(std::vector<Kind> kinds) : kinds_(std::move(kinds)) {
    held_.reserve(kinds_.size());
    for (const Kind& kind : kinds_) held_.push_back(kind.make());
}

void ModelParts::exchangeAll() {
    for (size_t i = 0; i < kinds_.size(); ++i) kinds_[i].exchange(held_[i].get());
}

ModelParts::Use::Use(ModelParts& parts) : parts_(parts) {
    assert(!parts_.inUse_ && "a model is open once at a time");
    parts_.inUse_ = true;
    parts_.exchangeAll();
}

ModelParts::Use::~Use() {
    // The second exchange of each piece puts the open model's back and the holder's into the holder.
    parts_.exchangeAll();
    parts_.inUse_ = false;
}
