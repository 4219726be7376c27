#include "model/pipes/PIPEMod_lists.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipeSelectionLinks.h"
#include "model/pipes/Preferences.h"
#include "model/pipes/PipesState.h"

namespace PIPEMod {

using TextBasics::equalsIgnoringCase;
using TextBasics::findIgnoringCase;
using TextBasics::trimmed;

namespace {

int lastPipe(const PipeListModuleState& pipes) { return std::min<int>(pipes.NumPipes, static_cast<int>(pipes.Pipes.size()) - 1); }

// Integer conversion as the drawing code has always done it: to the nearest, halves to even.
int16_t roundWidth(double value) { return static_cast<int16_t>(std::nearbyint(value)); }

int16_t smallestNumberedPipe(const PipeListModuleState& pipes) {
    int16_t found = 0;
    for (int i = 1; i <= lastPipe(pipes); ++i) {
        if (found == 0 || pipes.Pipes[i].Number() < pipes.Pipes[found].Number()) found = static_cast<int16_t>(i);
        if (pipes.Pipes[i].Number() == 1) break;
    }
    return found;
}

int16_t largestNumberedPipe(const PipeListModuleState& pipes) {
    int16_t found = 0;
    for (int i = 1; i <= lastPipe(pipes); ++i)
        if (found == 0 || pipes.Pipes[i].Number() > pipes.Pipes[found].Number()) found = static_cast<int16_t>(i);
    return found;
}

// The number text after key up to its first blank, or its first tab when no blank follows; empty when neither.
std::string valueAfterKey(std::string_view text, std::string_view key) {
    const size_t at = findIgnoringCase(text, key);
    if (at == std::string_view::npos) return {};
    const std::string rest = trimmed(text.substr(at + key.size()));
    size_t end = rest.find(' ');
    if (end == std::string::npos) end = rest.find('\t');
    if (end == std::string::npos) return {};
    return rest.substr(0, end);
}

}  // namespace

int16_t GetAdjacentPipeIndex(const PipeListModuleState& pipes, int16_t signedCurrentIndex) {
    const int current = std::abs(signedCurrentIndex);
    if (current < 1 || current > lastPipe(pipes)) return 0;
    const int c = pipes.Pipes[current].Number();
    if (signedCurrentIndex > 0) {
        int best = 30000;
        int16_t bestIndex = 0;
        for (int i = 1; i <= lastPipe(pipes); ++i) {
            const int n = pipes.Pipes[i].Number();
            if (n == c + 1) return static_cast<int16_t>(i);
            if (n > c && n < best) {
                best = n;
                bestIndex = static_cast<int16_t>(i);
            }
        }
        return best > 29999 ? smallestNumberedPipe(pipes) : bestIndex;
    }
    int best = 0;
    int16_t bestIndex = 0;
    for (int i = 1; i <= lastPipe(pipes); ++i) {
        const int n = pipes.Pipes[i].Number();
        if (n == c - 1) return static_cast<int16_t>(i);
        if (n < c && (bestIndex == 0 || n > best)) {
            best = n;
            bestIndex = static_cast<int16_t>(i);
        }
    }
    return bestIndex == 0 || best <= 0 ? largestNumberedPipe(pipes) : bestIndex;
}

bool IsPipeInSelection(int16_t pipeIndex) {
    const auto* workspace = PipeSelectionWorkspaceLink::get();
    if (workspace == nullptr) return false;
    const auto selected = workspace->SelectedPipeIndexes();
    return std::find(selected.begin(), selected.end(), pipeIndex) != selected.end();
}

void DeleteZeroLengthPipes(const PipeListModuleState& pipes) {
    std::vector<int16_t> zeroLength;
    for (int i = 1; i <= lastPipe(pipes); ++i) {
        const CPipe& pipe = pipes.Pipes[i];
        if (pipe.NumVerticies() < 1) continue;
        if (std::hypot(pipe.XEnd() - pipe.Xwksp(1), pipe.YEnd() - pipe.Ywksp(1)) == 0)
            zeroLength.push_back(static_cast<int16_t>(i));
    }
    auto* workspace = PipeSelectionWorkspaceLink::get();
    if (zeroLength.empty() || workspace == nullptr) return;
    workspace->SelectOnlyPipes(zeroLength);
    workspace->DeleteSelection(true);
    workspace->SetSelectionCount(0);
}

int16_t GetPipeDiameterDrawWidth(const PipeListModuleState& pipes, WorkspacePreferences& prefs, int16_t pipeIndex,
                                 float zoom) {
    if (pipeIndex < 1 || pipeIndex > lastPipe(pipes)) return 1;
    const CPipe& pipe = pipes.Pipes[pipeIndex];
    if (pipe.PipeThickness >= 0) return roundWidth(pipe.PipeThickness * static_cast<double>(zoom));
    const double defaultWidth = prefs.PipeThickness;
    const int16_t mode = prefs.VaryThickness;
    double width = defaultWidth * zoom;
    if (mode != 0 && !equalsIgnoringCase(pipe.IDUnits(), "None")) {
        double step = 0, lower = 0;
        if (mode == 1) {
            RefreshPipeDiameterRange(pipes, prefs);
            step = defaultWidth != 0 ? (prefs.MaxPipeDiameterFeet - prefs.MinPipeDiameterFeet) / defaultWidth : 0;
            lower = prefs.MinPipeDiameterFeet;
        } else {
            const double widthSpan = prefs.ThicknessMaxWidth - prefs.ThicknessMinWidth;
            step = widthSpan != 0 ? (prefs.ThicknessMaxDiameter - prefs.ThicknessMinDiameter) / widthSpan : 0;
            lower = prefs.ThicknessMinDiameter;
        }
        if (step > 0) {
            const double diameter = pipe.IDFeet(DiameterBasis::Own);
            double n = roundWidth(std::trunc((diameter - lower) / step) + 1);
            if (mode == 1) {
                n = std::clamp(n, 1.0, std::max(1.0, defaultWidth));
            } else {
                n = std::clamp(n, static_cast<double>(prefs.ThicknessMinWidth),
                               std::max<double>(prefs.ThicknessMinWidth, prefs.ThicknessMaxWidth));
            }
            width = n * zoom;
        }
    }
    return std::max<int16_t>(1, roundWidth(width));
}

int16_t CountPipesToOptimize(const PipeListModuleState& pipes) {
    int16_t count = 0;
    for (int i = 1; i <= lastPipe(pipes); ++i)
        if (pipes.Pipes[i].OptimizeFlag > 1) ++count;
    return count;
}

bool PipeHasLosses(const PipeListModuleState& pipes, int16_t pipeIndex) {
    return pipeIndex >= 1 && pipeIndex <= lastPipe(pipes) && !pipes.Pipes[pipeIndex].PipeLossString.empty();
}

float ParseAreaRatio(std::string_view text) {
    return CommonNumbers::ParseSingle(valueAfterKey(text, "AR="));
}

int16_t ParseAngle(std::string_view text) {
    return CommonNumbers::ParseInteger(valueAfterKey(text, "Angle="));
}

int16_t ParseLossListEntry(std::string_view entry) {
    const size_t tab = entry.rfind('\t');
    if (tab == std::string_view::npos) return 0;
    return CommonNumbers::ParseInteger(trimmed(entry.substr(tab + 1)));
}

int16_t LossSummaryTabForItemData(bool hasCurrentEntry, int32_t itemData, int16_t categoryOfCatalogItem) {
    if (!hasCurrentEntry || itemData == 0) return 0;
    int32_t category = -1;
    if (itemData < -9000) {
        category = 0;
    } else if (itemData < 0) {
        category = -itemData;
    } else {
        category = categoryOfCatalogItem;
    }
    switch (category) {
        case 0: return 5;
        case 1: case 2: case 3: case 4: return static_cast<int16_t>(category);
        case 5: return 6;
        case 6: return 7;
        default: return 0;
    }
}

}  // namespace PIPEMod

#include "model/pipes/ThermalProperties.h"

namespace PIPEMod {

std::string BuildInsulationListSorted() {
    std::vector<std::string> names;
    const int last = std::min<int>(PipesState().NumInsulations, static_cast<int>(PipesState().Insulations.size()) - 1);
    for (int i = 1; i <= last; ++i) names.push_back(PipesState().Insulations[i].Name);
    std::sort(names.begin(), names.end());
    std::string joined;
    for (size_t i = 0; i < names.size(); ++i) joined += (i == 0 ? "" : "|") + names[i];
    return joined;
}

}  // namespace PIPEMod
