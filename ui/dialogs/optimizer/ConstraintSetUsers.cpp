// Pipes and junctions seen through their lists of constraint set names.
#include "ui/dialogs/optimizer/ConstraintSetUsers.h"

#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/valves/ValveTables.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>

namespace OptimizerDialogs {

namespace {

// Lets the constraint set pages treat pipes and junctions alike, by wrapping each one in an object
// that lists, renames and removes the set names it refers to. The three builder functions walk the
// model's one-based lists and return the wrappers; junctions go through addJunction, which passes
// over those without a constraint name list. The wrappers hold references, not copies, so a rename
// or removal changes the model at once, and a wrapper must not outlive the pipe or junction behind
// it.
class PipeUser : public ConstraintSetUser {
public:
    explicit PipeUser(CPipe& pipe) : pipe_(pipe) {}
    int16_t NumConstraints() const override { return pipe_.NumConstraints(); }
    std::string ConstraintName(int16_t i) const override { return pipe_.ConstraintName(i); }
    int16_t IndexOf(const std::string& name) const override { return pipe_.GetConstraintIndexForPipe(name); }
    void Rename(int16_t i, const std::string& name) override { pipe_.RenameConstraint(i, name); }
    void Remove(const std::string&, int16_t i) override { pipe_.DeleteConstraint(i); }
    std::string UserText() const override { return pipe_.NumberAndName(true, 3, false); }
    void CheckDefined() override { pipe_.IsPipeDefined(true); }

private:
    CPipe& pipe_;
};

class JunctionUser : public ConstraintSetUser {
public:
    JunctionUser(CJctCommon& jct, const CRawDataManager* rawData, ValveConstraintNames& names, bool keepOrder)
        : jct_(jct), rawData_(rawData), names_(names), keepOrder_(keepOrder) {}
    int16_t NumConstraints() const override { return names_.ConstraintCount(); }
    std::string ConstraintName(int16_t i) const override { return names_.ConstraintName(i); }
    int16_t IndexOf(const std::string& name) const override { return names_.GetConstraintIndexForJunction(name); }
    void Rename(int16_t i, const std::string& name) override { names_.RenameConstraint(i, name); }
    // Only the order-keeping removal needs the name as well as the place. Either way another name
    // may now stand at place i, so a caller walking the list must test i again before moving on.
    void Remove(const std::string& name, int16_t i) override {
        if (keepOrder_) names_.RemoveConstraint(name, i);
        else names_.DeleteConstraint(i);
    }
    std::string UserText() const override { return jct_.NumberAndName(true, 3, false); }
    void CheckDefined() override { jct_.IsJctDefined(rawData_, false, true); }

private:
    CJctCommon& jct_;
    const CRawDataManager* rawData_;
    ValveConstraintNames& names_;
    bool keepOrder_;
};

void addJunction(std::vector<std::unique_ptr<ConstraintSetUser>>& users, const Model& model, CJctCommon* jct,
                 bool keepOrder) {
    if (!jct) return;
    // The cast decides who is a user: a junction whose specific data holds no constraint names
    // gets no wrapper, so the result can be shorter than the junction list.
    if (auto* names = dynamic_cast<ValveConstraintNames*>(jct->SpecificJunctionType()))
        users.push_back(std::make_unique<JunctionUser>(*jct, model.RawData(), *names, keepOrder));
}

}  // namespace

std::vector<std::unique_ptr<ConstraintSetUser>> PipeConstraintSetUsers(const Model& model) {
    std::vector<std::unique_ptr<ConstraintSetUser>> users;
    // Place 0 is unused, so the last usable index is size - 1. With NumPipes 5 and a vector of 4
    // the loop stops at 3; an empty vector gives -1 and no users.
    const int16_t last = std::min<int16_t>(model.PipeList().NumPipes, static_cast<int16_t>(model.PipeList().Pipes.size() - 1));
    for (int16_t i = 1; i <= last; ++i) users.push_back(std::make_unique<PipeUser>(model.PipeList().Pipes[static_cast<size_t>(i)]));
    return users;
}

std::vector<std::unique_ptr<ConstraintSetUser>> TypedJunctionConstraintSetUsers(const Model& model, int16_t jctType) {
    std::vector<std::unique_ptr<ConstraintSetUser>> users;
    const auto& list = model.JunctionList().JctsOfType[static_cast<size_t>(jctType)];
    const int16_t count = model.JunctionList().NumJctsOfType[static_cast<size_t>(jctType)];
    // Stops at the stored count or the end of the vector, whichever comes first. Empty places are
    // dropped in addJunction.
    for (int16_t i = 1; i <= count && static_cast<size_t>(i) < list.size(); ++i)
        addJunction(users, model, list[static_cast<size_t>(i)].get(), false);
    return users;
}

std::vector<std::unique_ptr<ConstraintSetUser>> GeneralJunctionConstraintSetUsers(const Model& model) {
    std::vector<std::unique_ptr<ConstraintSetUser>> users;
    for (int16_t i = 1; i <= model.JunctionList().NumJcts; ++i) {
        CJctCommon* jct = static_cast<size_t>(i) < model.JunctionList().Junctions.size()
                              ? model.JunctionList().Junctions[static_cast<size_t>(i)].get()
                              : nullptr;
        // The null test must come first, because jct is null for a number beyond the vector or an
        // empty place.
        if (jct && jct->JctUsesGeneralConstraints()) addJunction(users, model, jct, true);
    }
    return users;
}

}  // namespace OptimizerDialogs
