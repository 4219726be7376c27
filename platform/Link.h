// The one form of a link from a lower layer to the implementation a higher layer registers at start-up.
#pragma once

// Each Interface has one slot. A caller that finds no implementation (get() == nullptr) takes its documented
// fallback, so the core runs without the layers above it (batch runs, tests, benchmarks).
template <class Interface>
class Link {
public:
    static Interface* get() { return slot(); }

    static Interface* set(Interface* next) {
        Interface* previous = slot();
        slot() = next;
        return previous;
    }

    // Installs an implementation for one scope and restores whatever was there before, so tests can nest fakes.
    class Scoped {
    public:
        explicit Scoped(Interface* implementation) : previous_(set(implementation)) {}
        ~Scoped() { set(previous_); }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        Interface* previous_;
    };

private:
    static Interface*& slot() {
        static Interface* current = nullptr;
        return current;
    }
};
