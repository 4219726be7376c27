// The run a caller works on, handed through the model's objects to the links the solver installs. The model sits
// below the solver and cannot name its run, so it carries the run as this handle, which only the solver makes and
// opens (solver/network/NetworkRunHandle.h). A default handle is a caller with no run: a link answers as for a
// network with no solution, never with the run the program shows (a caller that means that run hands it).
#pragma once

class RunHandle {
public:
    RunHandle() = default;
    bool empty() const { return run_ == nullptr; }

private:
    explicit RunHandle(const void* run) : run_(run) {}
    const void* run_ = nullptr;
    friend struct RunHandleAccess;
};
