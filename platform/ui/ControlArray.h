// Control arrays: controls sharing one name and one set of handlers, loaded and unloaded at run time.
#pragma once

#include "platform/ui/Control.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::ui {

template <class T>
class ControlArray {
public:
    // The elements placed on the form at design time.
    ControlArray(Form* form, std::string name, std::initializer_list<int> indexes = {0})
        : form_(form), name_(std::move(name)), handlers_(std::make_unique<HandlerList>()) {
        for (int i : indexes) create(i);
    }
    // The elements go in the order they came: a window of thousands of labels hands its memory back in the order it
    // took it.
    ~ControlArray() {
        for (auto& [i, e] : elements_) e.reset();
    }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    T& operator[](int index) {
        T* element = find(index);
        if (!element) throw std::out_of_range(name_ + "(" + std::to_string(index) + ") is not loaded");
        return *element;
    }
    bool exists(int index) const { return find(index) != nullptr; }
    int count() const { return static_cast<int>(elements_.size()); }
    int lbound() const { return elements_.empty() ? 0 : elements_.front().first; }
    int ubound() const { return elements_.empty() ? -1 : elements_.back().first; }
    std::vector<int> indexes() const {
        std::vector<int> result;
        result.reserve(elements_.size());
        for (const auto& [i, e] : elements_) result.push_back(i);
        return result;
    }
    const std::string& name() const { return name_; }

    // A new element: invisible, in the container and of the size of the lowest element, with the
    // array's handlers.
    T& load(int index) {
        if (exists(index)) throw std::invalid_argument(name_ + "(" + std::to_string(index) + ") is already loaded");
        T* model = elements_.empty() ? nullptr : elements_.front().second.get();
        T& element = create(index);
        if (model) {
            element.setContainer(model->container());
            element.Move(model->left(), model->top(), model->width(), model->height());
            element.setFont(model->font());
        }
        element.setVisible(false);
        return element;
    }
    void unload(int index) {
        const auto at = position(index);
        if (at == elements_.end() || at->first != index)
            throw std::out_of_range(name_ + "(" + std::to_string(index) + ") is not loaded");
        if (dense(index)) dense_[static_cast<size_t>(index)] = nullptr;
        // Out of the list before it goes: its destructor then finds the array whole.
        const std::unique_ptr<T> doomed = std::move(at->second);
        elements_.erase(at);
    }

    // A handler for every element, present and later loaded; args.index tells which. The array keeps it once.
    void on(Event event, Handler handler) { handlers_->push_back({event, nextHandlerOrder(), std::move(handler)}); }

    // The elements by rising index, as (index, element) pairs.
    auto begin() { return elements_.begin(); }
    auto end() { return elements_.end(); }

private:
    using Element = std::pair<int, std::unique_ptr<T>>;

    // The first element whose index is not below the given one.
    typename std::vector<Element>::iterator position(int index) {
        return std::lower_bound(elements_.begin(), elements_.end(), index,
                                [](const Element& e, int i) { return e.first < i; });
    }
    T& create(int index) {
        auto element = std::make_unique<T>(form_, name_, index);
        element->arrayHandlers_ = handlers_.get();
        T& result = *element;
        // Elements mostly come by rising index (the workspace numbers its labels as it loads them): they are
        // appended; one that comes between others is put in its place.
        if (elements_.empty() || elements_.back().first < index) elements_.emplace_back(index, std::move(element));
        else elements_.emplace(position(index), index, std::move(element));
        if (dense(index)) {
            if (static_cast<size_t>(index) >= dense_.size()) dense_.resize(static_cast<size_t>(index) + 1, nullptr);
            dense_[static_cast<size_t>(index)] = &result;
        }
        return result;
    }
    // Arrays of thousands (the workspace's labels) are looked up on every redraw: small indexes go straight to
    // their element instead of searching the ordered list, which keeps the order for iteration.
    static constexpr int kDenseLimit = 65536;
    static bool dense(int index) { return index >= 0 && index < kDenseLimit; }
    T* find(int index) const {
        if (dense(index)) return static_cast<size_t>(index) < dense_.size() ? dense_[static_cast<size_t>(index)] : nullptr;
        const auto at = std::lower_bound(elements_.begin(), elements_.end(), index,
                                         [](const Element& e, int i) { return e.first < i; });
        return at == elements_.end() || at->first != index ? nullptr : at->second.get();
    }

    Form* form_;
    std::string name_;
    // Owned apart from the array so that the elements' link to it holds wherever the array object lives.
    std::unique_ptr<HandlerList> handlers_;
    std::vector<Element> elements_;
    std::vector<T*> dense_;
};

}  // namespace platform::ui
