// The tools of the main window's command bar read and set by id, the toolbar bands of the five primary
// windows, and the registry of those windows by their window code.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/filedialogs/FileDialogs.h"

class Model;

namespace platform::ui {
class CommandBar;
class Form;
}  // namespace platform::ui

namespace PRIMARY {

// The primary windows by code 1 to 5 (index 0 unused); app/Startup.cpp fills the entries of the windows that
// exist, a window not built yet stays null.
std::array<platform::ui::Form*, 6>& PrimaryWindowForms();
// The window of a code; null for a code outside 1 to 5 and for a window not built yet.
platform::ui::Form* GetPrimaryWindowForm(int16_t windowCode);
platform::ui::Form* GetPrimaryWindowForm(PrimaryWindow window);

// "Workspace", "Model Data", "Output", "Graph Results", "Visual Report"; empty for any other code.
std::string GetPrimaryWindowTitle(int16_t windowCode);
// Band names by band code: 0 "Common", 1 to 5 the window bands, 6 "Optimization", 980 "MainMenu", the menu
// bands 1000 to 2000 and the pop-up bands; empty for any other code.
std::string GetToolCategoryName(int16_t bandCode);
// -1 for the main menu band and the eleven menu bands, else 0.
int16_t IsMenuBandName(const std::string& name);

// Operations on the main window's command bar; each does nothing (or answers 0) when there is no main window
// or the bar holds no such tool. Booleans are -1 and 0; the text argument is accepted and ignored.
void SetToolVisible(int32_t toolId, int16_t visible, const std::string& unused = {});
void SetToolEnabled(int32_t toolId, int16_t enabled, const std::string& unused = {});
void SetToolCheck(int32_t toolId, int16_t checked, const std::string& unused = {});
void ToggleToolCheck(int32_t toolId);
int16_t IsToolEnabled(int32_t toolId);
int16_t IsToolChecked(int32_t toolId);
int16_t IsToolVisible(int32_t toolId);
// Empty band name: the caption wherever the tool stands (a tool has one caption on every band here).
void SetToolCaption(int32_t toolId, const std::string& caption, const std::string& bandName = {});
void SetBandToolGroupStart(const std::string& bandName, int32_t toolId, int16_t groupStart);
std::string GetToolTag(int32_t toolId, const std::string& bandName = {});
void SetToolListIndex(int32_t toolId, int16_t index);
int16_t GetBandToolListIndex(int32_t toolId, int16_t bandCode);
void ReplaceLastComboEntry(int32_t toolId, const std::string& text);
void SetBarToolVisible(platform::ui::CommandBar& bar, int32_t toolId, int16_t visible);
void SetBarToolEnabled(platform::ui::CommandBar& bar, int32_t toolId, int16_t enabled);
// Position from 0 of the first band of that name (case ignored); -1 when none.
int16_t FindBandIndexByName(const std::string& name);

// The tri-state answers of the two decision tables for a window and a tool with `model` shown: -1 show (enable),
// 0 hide (disable), 1 leave the tool as it is.
int16_t GetToolVisibleState(const Model& model, int16_t windowCode, int32_t toolId);
int16_t GetToolEnabledState(const Model& model, int16_t windowCode, int32_t toolId);
// Shows, hides, enables and disables the tools by the decision tables for the window, then the window's own
// checks, separators and captions; records the code as the one the menus were set up for. Nothing while a run
// is in progress.
void UpdateMenusForWindow(int16_t windowCode);
// Shows the active window's toolbar band and "Common" and "Optimization", hides the other window bands.
void UpdatePrimaryWindowTools();
// A different code becomes the active window, then the menus and bands follow; the same code does nothing.
void SetPrimaryWindow(int16_t windowCode);
// The Lock tool (1608) checked for 1 while something is selected, unchecked otherwise; the state is kept for the
// workspace.
void SetLockState(int16_t state);
int16_t LockState();
// Every tool outside the Help, main and developer menus enabled or disabled; disabling keeps the File menu, Save,
// Save As, Exit, the zoom, Find, Last View and the bookmark tools.
void SetAllToolsEnabled(int16_t enabled);
// Every tool of the common, window and optimization bands shown and enabled (outside the error-tolerant mode).
void ShowAllTools();
// The active window's band hidden while the scenario loader replaces the model: the window code, or 0 when
// nothing was hidden; showing it again takes that code.
int16_t HideActiveWindowBand();
void ShowActiveWindowBand(int16_t windowCode);
int16_t GetLockToolState();

}  // namespace PRIMARY
