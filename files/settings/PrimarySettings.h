// The "[Primary]" section: the command bar's bands, the main window's tooltip and text-style switches, the
// print settings of the five primary windows and whether window positions are saved on exit.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace IOFILES {

inline constexpr int32_t kSaveWindowPositionsTool = 1635;
inline constexpr int16_t kBandDockingProperties = 6;

// The main window's style switches, each applied at once when set.
struct MainWindowStyle {
    bool ShowTooltipsOnJunctions = true;
    bool ShowTooltipsOnToolbars = true;
    bool ShowTooltipsOnToolbox = true;
    int16_t ToolbarsTextStyle = 0;
    bool DockableMainMenu = false;

    bool operator==(const MainWindowStyle&) const = default;
};

// Print settings of one primary window. Windows 2 to 4 (Model Data, Output, Graph Results) keep only the
// margins, orientation and paper size; the Workspace and the Visual Report keep all of them.
struct PrimaryPrintSettings {
    bool AllBW = false;
    bool PrintBWIcons = false;
    int16_t FitToPage = 0;
    bool HCenter = false;
    bool VCenter = false;
    int32_t MarginLeft = 0;
    int32_t MarginRight = 0;
    int32_t MarginTop = 0;
    int32_t MarginBottom = 0;
    int16_t Orientation = 0;
    int16_t PaperSize = 0;
    bool PrintBackgroundPicture = false;
    bool PrintGrid = false;

    bool operator==(const PrimaryPrintSettings&) const = default;
};

// Where the toolbox caption goes on the Workspace window, and what it is placed from.
struct ToolboxLabelGeometry {
    struct Image {
        int32_t Top = 0;
        int32_t Height = 0;
        bool Visible = true;
    };
    std::vector<Image> Images;
    int32_t BackgroundWidth = 0;
    int32_t PixelTwips = 15;
};
struct ToolboxLabelPlacement {
    int32_t Top = 0;
    int32_t Left = 0;
    int32_t Width = 0;

    bool operator==(const ToolboxLabelPlacement&) const = default;
};

// The command bar, the main window and the primary windows, provided by the shell and installed as
// Link<IOFILES::PrimaryWindowsTarget>. Bands are numbered from 0 in the command bar's order. Without a link
// the section is neither read nor written, as there is nothing to take the values from.
class PrimaryWindowsTarget {
public:
    virtual ~PrimaryWindowsTarget() = default;
    virtual int16_t BandCount() const = 0;
    virtual std::string BandName(int16_t band) const = 0;
    // -1 when the bar has no band of that name.
    virtual int16_t FindBand(const std::string& name) const = 0;
    virtual int16_t AddBand(const std::string& name) = 0;
    virtual int32_t BandDocking(int16_t band, int16_t property) const = 0;
    virtual void SetBandDocking(int16_t band, int16_t property, int32_t value) = 0;
    virtual int32_t BandWriteMark(int16_t band) const = 0;
    virtual void SetBandWriteMark(int16_t band, int32_t value) = 0;
    // The whole layout when bandName is empty.
    virtual void SaveBarLayout(const std::string& bandName, const std::string& file) = 0;
    virtual void LoadBandLayout(const std::string& bandName, const std::string& file) = 0;
    virtual void RecalcBarLayout() = 0;
    // Sets the active window's tools again, which puts back the write marks of the inactive windows' bands.
    virtual void UpdatePrimaryWindowTools() = 0;

    virtual MainWindowStyle Style() const = 0;
    virtual void SetStyle(const MainWindowStyle& style) = 0;
    // window 1 to 5
    virtual PrimaryPrintSettings PrintSettings(int16_t window) const = 0;
    virtual void SetPrintSettings(int16_t window, const PrimaryPrintSettings& settings) = 0;
    virtual bool IsToolChecked(int32_t toolId) const = 0;
    virtual void SetToolChecked(int32_t toolId, bool checked) = 0;

    virtual ToolboxLabelGeometry ToolboxGeometry() const = 0;
    virtual void PlaceToolboxLabel(const ToolboxLabelPlacement& placement) = 0;
};


void ReadToolbarAndPrintSettings();
// Silent on failure, as it runs at shutdown.
bool WriteToolbarAndPrintSettings();

ToolboxLabelPlacement ToolboxLabelPosition(const ToolboxLabelGeometry& geometry);
void PositionToolboxLabel();

}  // namespace IOFILES
