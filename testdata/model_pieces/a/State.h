#pragma once

#include <memory>
#include <string>
#include <vector>

// A piece of the model: a member of ModelPieces.
struct ThingsModuleState {
    std::vector<int> Things = std::vector<int>(1);
    int NumThings = 0;
    // program-wide: each model would have its own copy.
    bool Shown = true;
    // A member function's body is no member.
    int Count() const { return NumThings; }
};

struct SettingsModuleState {
    // program-wide: the settings file's choice; covers the members below it up to the blank line.
    bool Visible = true;
    std::string Caption{"x"};

    // Not a piece and not marked: two models would share it.
    int Forgotten = 0;
    int Marked = 0;  // program-wide: scratch of one call
    // program-wide:
    int WithoutReason = 0;
    void (*callback)() = nullptr;
};

// program-wide: the whole struct is the program's.
struct ToolsModuleState {
    std::unique_ptr<int> Tool;
    double Scale = 1.0;
};

namespace Inner {
struct ModuleState {
    int Depth = 0;
};
}  // namespace Inner
