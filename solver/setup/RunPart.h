// One part of what a run writes (its network, flow data, solve data, loss tables, report, progress display).
// The run's owner (SOLVMOD::RunState, solver/run/RunState.h) holds every part and points each part's accessor at
// its own copy for as long as it is the current run; the accessors (Network(), Flow(), NetSolve(), ...) are
// inline and read one pointer, so the per-call paths of the solve pay nothing for it. Outside any run (a test
// that sets a network up by hand, a window before the first run) an accessor answers from a standby copy of its
// own; code that wants a part without anything left in it from before holds a RunPart<T>::Fresh.
#pragma once

#include <memory>

namespace SOLVMOD {

template <class T>
class RunPart {
public:
    // One load, no test: the pointer is never null, so the solve's loops keep what they read of the part.
    static T& current() { return *current_; }
    // Points the accessor at part (nullptr: back to the standby copy) and answers what it pointed at before.
    static T* point(T* part) {
        T* previous = current_;
        current_ = part != nullptr ? part : &standby_;
        return previous;
    }

    // A fresh part, current for the life of this object; the part current before comes back at its end.
    class Fresh {
    public:
        Fresh() : part_(std::make_unique<T>()), previous_(point(part_.get())) {}
        ~Fresh() { point(previous_); }
        Fresh(const Fresh&) = delete;
        Fresh& operator=(const Fresh&) = delete;
        T& get() { return *part_; }

    private:
        std::unique_ptr<T> part_;
        T* previous_;
    };

private:
    // The pointer is constant-initialised to the standby copy's address, so no code reads it null.
    static inline T standby_{};
    static inline T* current_ = &standby_;
};

}  // namespace SOLVMOD
