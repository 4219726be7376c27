// What the visual report reaches of the main window: its tools, its active primary window and its menus, and the
// model's changed mark. Installed by the application; without it the report draws and keeps its state alone.
#pragma once

#include <cstdint>
#include <string>

class VisualReportSurroundings {
public:
    virtual ~VisualReportSurroundings() = default;
    virtual void SetToolEnabled(int32_t toolId, bool enabled) = 0;
    virtual void SetToolCheck(int32_t toolId, bool checked) = 0;
    virtual int16_t PrimaryWindowActive() const = 0;
    virtual void SetPrimaryWindowActive(int16_t window) = 0;
    // The menus and tools of the active primary window.
    virtual void UpdateMenusForWindow(int16_t window) = 0;
    virtual void MarkModelChanged() = 0;
    // A warning message with the program title as caption.
    virtual void Warn(const std::string& text) = 0;
};
