#include "files/settings/WindowLayout.h"

#include <string>
#include <vector>

#include "files/settings/SettingsFile.h"
#include "files/settings/SettingsState.h"
#include "foundation/Fields.h"
#include "platform/Link.h"

namespace IOFILES {

namespace {

constexpr const char* kKeys[kLayoutWindows] = {"MDI LAYOUT", "WS LAYOUT", "MD LAYOUT",
                                               "OP LAYOUT",  "GR LAYOUT", "VR LAYOUT"};

WindowPlacement currentPlacement(int16_t window) {
    if (const WindowLayoutTarget* target = Link<WindowLayoutTarget>::get()) return target->Placement(window);
    return IOFILES::SettingsState().WindowLayout[window];
}

void place(int16_t window, const WindowPlacement& placement) {
    IOFILES::SettingsState().WindowLayout[window] = placement;
    if (WindowLayoutTarget* target = Link<WindowLayoutTarget>::get()) target->Place(window, placement);
}

std::vector<std::string> splitFields(const std::string& value) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t comma = value.find(',', start);
        fields.push_back(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return fields;
        start = comma + 1;
    }
}

bool windowLayoutParses(const std::string& field, int16_t& value) {
    int32_t start = 1;
    int16_t status = 0;
    READMOD::ParseNextIntegerField(field, start, 0, value, status);
    return status == 0;
}

bool windowLayoutParses(const std::string& field, int32_t& value) {
    int32_t start = 1;
    int16_t status = 0;
    READMOD::ParseNextLongField(field, start, 0, value, status);
    return status == 0;
}

}  // namespace

void Read_INI_Layout() {
    IOFILES::SettingsState().LayoutLoaded = 0;
    const LoadedSettingsSection section = LoadSettingsSection("[Layout]");
    if (!section.opened || section.count <= 0) return;
    std::string status;
    for (int16_t window = 0; window < kLayoutWindows; ++window) {
        std::string value;
        if (!SettingsText(kKeys[window], value, status)) continue;
        WindowPlacement placement = currentPlacement(window);
        const std::vector<std::string> fields = splitFields(value);
        int16_t state = placement.State;
        if (!fields.empty() && windowLayoutParses(fields[0], state)) placement.State = state;
        // A minimized or maximized window keeps its normal placement for when it is restored.
        if (placement.State == 0) {
            int32_t* targets[] = {&placement.Left, &placement.Top, &placement.Width, &placement.Height};
            for (size_t i = 0; i < 4 && i + 1 < fields.size(); ++i) {
                int32_t number = 0;
                if (windowLayoutParses(fields[i + 1], number)) *targets[i] = number;
            }
        }
        place(window, placement);
        if (window > 0) IOFILES::SettingsState().LayoutLoaded = -1;
    }
}

bool WriteWindowLayout() {
    std::vector<std::string> lines;
    for (int16_t window = 0; window < kLayoutWindows; ++window) {
        const WindowPlacement p = currentPlacement(window);
        lines.push_back(std::string(kKeys[window]) + "=" + std::to_string(p.State) + "," + std::to_string(p.Left) +
                        "," + std::to_string(p.Top) + "," + std::to_string(p.Width) + "," + std::to_string(p.Height));
    }
    return ReplaceSettingsSection("[Layout]", lines, false, SettingsWriteFailure::Silent);
}

}  // namespace IOFILES
