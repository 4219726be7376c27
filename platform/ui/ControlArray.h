// Control arrays: controls sharing one name and one set of handlers, loaded and unloaded at run time.
#pragma once

#include "platform/ui/Control.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::ui {

template <class T>
class ControlArray {
public:
    // The elements placed on the form at design time.
    ControlArray(Form* form, std::string name, std::initializer_list<int> indexes = {0}) : form_(form), name_(std::move(name)) {
        for (int i : indexes) create(i);
    }

    T& operator[](int index) {
        T* element = find(index);
        if (!element) throw std::out_of_range(name_ + "(" + std::to_string(index) + ") is not loaded");
        return *element;
    }
    bool exists(int index) const { return find(index) != nullptr; }
    int count() const { return static_cast<int>(elements_.size()); }
    int lbound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
    int ubound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
    std::vector<int> indexes() const {
        std::vector<int> result;
        for (const auto& [i, e] : elements_) result.push_back(i);
        return result;
    }
    const std::string& name() const { return name_; }

    // A new element: invisible, in the container and of the size of the lowest element, with the
    // array's handlers.
    T& load(int index) {
        if (exists(index)) throw std::invalid_argument(name_ + "(" + std::to_string(index) + ") is already loaded");
        T* model = elements_.empty() ? nullptr : elements_.begin()->second.get();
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
        if (!exists(index)) throw std::out_of_range(name_ + "(" + std::to_string(index) + ") is not loaded");
        elements_.erase(index);
        if (dense(index)) dense_[static_cast<size_t>(index)] = nullptr;
    }

    // A handler for every element, present and later loaded; args.index tells which.
    void on(Event event, Handler handler) {
        handlers_.emplace_back(event, handler);
        for (auto& [i, e] : elements_) e->on(event, handler);
    }

    auto begin() { return elements_.begin(); }
    auto end() { return elements_.end(); }

private:
    T& create(int index) {
        auto element = std::make_unique<T>(form_, name_, index);
        for (const auto& [event, handler] : handlers_) element->on(event, handler);
        T& result = *element;
        elements_[index] = std::move(element);
        if (dense(index)) {
            if (static_cast<size_t>(index) >= dense_.size()) dense_.resize(static_cast<size_t>(index) + 1, nullptr);
            dense_[static_cast<size_t>(index)] = &result;
        }
        return result;
    }
    // Arrays of thousands (the workspace's labels) are looked up on every redraw: small indexes go straight to
    // their element instead of through the ordered map, which keeps the order for iteration.
    static constexpr int kDenseLimit = 65536;
    static bool dense(int index) { return index >= 0 && index < kDenseLimit; }
    T* find(int index) const {
        if (dense(index)) return static_cast<size_t>(index) < dense_.size() ? dense_[static_cast<size_t>(index)] : nullptr;
        const auto at = elements_.find(index);
        return at == elements_.end() ? nullptr : at->second.get();
    }

    Form* form_;
    std::string name_;
    std::map<int, std::unique_ptr<T>> elements_;
    std::vector<T*> dense_;
    std::vector<std::pair<Event, Handler>> handlers_;
};

}  // namespace platform::ui
