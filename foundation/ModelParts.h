// A model as a value: the pieces of the open model that the modules keep (its pipes, junctions, scenarios,
// records, results file and document) gathered in one holder, so that several models can live in one process
// beside their runs. The modules keep reading their own state through their accessors; while a holder is in use
// its pieces are the ones the accessors answer, and when the use ends they go back into the holder untouched by
// whatever model is in use next. Exchanging the pieces (rather than pointing each accessor at a holder) leaves the
// modules' accessors as they are: the run's loops read them without a test or an extra load.
#pragma once

#include <cassert>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

class ModelParts {
public:
    // One piece of what the modules keep for the open model: how a holder's own piece starts, and how a held piece
    // trades places with the one the module's accessor answers.
    struct Kind {
        std::function<std::shared_ptr<void>()> make;
        std::function<void(void* held)> exchange;
    };

    // A holder whose pieces start as make says (the pieces of a model not yet opened).
    explicit ModelParts(std::vector<Kind> kinds);
    ModelParts(const ModelParts&) = delete;
    ModelParts& operator=(const ModelParts&) = delete;

    // Makes the holder's model the open one for the life of this object: every module reads and writes the
    // holder's pieces, and what was open before comes back at its end. Uses of different holders nest (the inner
    // ends first); a holder in use cannot be used again until that use ends.
    class Use {
    public:
        explicit Use(ModelParts& parts);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        ModelParts& parts_;
    };

private:
    void exchangeAll();

    std::vector<Kind> kinds_;
    std::vector<std::shared_ptr<void>> held_;
    bool inUse_ = false;
};

namespace model_parts_detail {
// The held member trades places with the one the module's accessor answers.
template <class State, class Member>
std::function<void(void*)> exchangeOf(State& (*state)(), Member State::*member) {
    return [state, member](void* held) {
        using std::swap;
        swap(state().*member, *static_cast<Member*>(held));
    };
}
}  // namespace model_parts_detail

// A member of a module's state as a piece of the model. A member that holds only values starts as a copy of the
// open model's (what the start-up and the settings file put there reaches every holder); one that owns or shares
// objects (FreshModelPart) starts as a fresh state's, so that no two models ever share an object.
template <class State, class Member>
ModelParts::Kind ModelPart(State& (*state)(), Member State::*member) {
    static_assert(std::is_copy_constructible_v<Member>, "a member that owns objects is a FreshModelPart");
    return {[state, member] { return std::static_pointer_cast<void>(std::make_shared<Member>(state().*member)); },
            model_parts_detail::exchangeOf(state, member)};
}

template <class State, class Member>
ModelParts::Kind FreshModelPart(State& (*state)(), Member State::*member) {
    return {[member] {
                // The member as a fresh state initialises it (its own list sizes and defaults), not as its type does.
                auto fresh = std::make_unique<State>();
                return std::static_pointer_cast<void>(std::make_shared<Member>(std::move((*fresh).*member)));
            },
            model_parts_detail::exchangeOf(state, member)};
}

// An object a model owns and every model has from its start (made with the project's objects): a new one of its
// own in each holder.
template <class State, class Object>
ModelParts::Kind OwnedModelPart(State& (*state)(), std::unique_ptr<Object> State::*member) {
    return {[] { return std::static_pointer_cast<void>(std::make_shared<std::unique_ptr<Object>>(std::make_unique<Object>())); },
            model_parts_detail::exchangeOf(state, member)};
}

// A module's whole state as a piece of the model, starting fresh.
template <class State>
ModelParts::Kind FreshModelPart(State& (*state)()) {
    return {[] { return std::static_pointer_cast<void>(std::make_shared<State>()); },
            [state](void* held) {
                using std::swap;
                swap(state(), *static_cast<State*>(held));
            }};
}
