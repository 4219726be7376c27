// The visual report's text blocks: the lines each pipe and junction shows, their default places beside the
// object, the colour map lookup and the units of input-mode parameters. Printing uses the same builders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/Model.h"

class CJctCommon;
struct VisualReportColorMap;
struct VisualReportControlRecord;

namespace platform::ui {
struct Font;
}

namespace GRAPHICS {

// Where a text block's values come from: the solved model or a results file. The report asks through this
// interface so that its layout is testable without a run.
class VisualReportValues {
public:
    virtual ~VisualReportValues() = default;
    // Each of the model the report writes about. The output-exists flag of the model's output control.
    virtual bool OutputExists(const Model& model) const;
    // The value of a pipe parameter in the units at the step (-1 the current results); inputData asks for the
    // pipe's input data. At or below -0.15e30 when not set.
    virtual double PipeValue(const Model& model, int16_t pipeIndex, int16_t paramId, const std::string& units,
                             bool inputData, int32_t step) const;
    // The text of a text-only pipe parameter, with the model's report digits; mode is the display mode + 1.
    virtual std::string PipeText(const Model& model, int16_t pipeIndex, int16_t paramId, int16_t mode) const;
    virtual double JunctionValue(const Model& model, int16_t jctIndex, int16_t paramId, const std::string& units,
                                 int32_t step) const;
    virtual std::string JunctionText(const Model& model, int16_t jctIndex, int16_t paramId) const;
};

// The values the report reads when no other source is given.
VisualReportValues& SolvedValues();

// The visual report settings of the model's current scenario.
const VisualReportControlRecord* ModelVRSettings(const Model& model);

// The solved values of results a build has just shown, which their owner marks as existing only once that build
// has returned: a report built with them at once shows them.
class JustBuiltValues final : public VisualReportValues {
public:
    bool OutputExists(const Model&) const override { return true; }
};

// What a text block builder needs of the report window: the model whose objects it writes about, the zoom, the
// text font of the drawing area and the values. The settings are the model's current scenario's.
struct VisualReportTextContext {
    Model model;
    const VisualReportControlRecord* settings = ModelVRSettings(model);
    const VisualReportValues* values = &SolvedValues();
    float zoom = 1.0f;
};

// ShowOnVR bits, counted from 1: 1 number, 2 name, 4 data, 5 the object itself.
inline constexpr int16_t kShowVRNumber = 1;
inline constexpr int16_t kShowVRName = 2;
inline constexpr int16_t kShowVRData = 8;
inline constexpr int16_t kShowVRObject = 16;
// Offsets below this are not set; "not set" is written as kVRLabelNotSet.
inline constexpr float kVRLabelUnsetBelow = -999990.0f;
inline constexpr float kVRLabelNotSet = -999999.0f;


// The object (-n pipe n, +n junction n) shows a text block: its ShowOnVR has the data, number or name bit.
bool HasVRTextBlock(const Model& model, int16_t signedIndex);

// The text font of the drawing area: the settings' text font (the model's label font when it names none), at the
// zoom when asked.
platform::ui::Font DataTextFont(const Model& model, const VisualReportControlRecord& settings, float scale);

// A value as a text block line writes it after the abbreviation.
std::string FormatVRValue(double value, int16_t paramId, bool usesUnits, const std::string& units, bool outputExists,
                          int16_t numDigits, bool unitsInLegend);

// Units defined: not "None", "(None)", "NA" or empty.
bool AreVRUnitsDefined(const std::string& units);

// The lines of a text block; when the object has lines and no location yet, its default location is stored.
std::vector<std::string> BuildVRPipeText(int16_t pipeIndex, int32_t step, const VisualReportTextContext& context);
std::vector<std::string> BuildVRJunctionText(int16_t jctIndex, int32_t step, const VisualReportTextContext& context);

// The pipe's colour from the colour map of the current display mode; the workspace pipe colour when no entry
// holds or the map is empty.
int32_t GetVRPipeMapColor(int16_t pipeIndex, int32_t step, const VisualReportTextContext& context);
// The first entry of a colour map whose test the value passes, 0 when none does.
int16_t MatchingColorMapEntry(const VisualReportColorMap& map, float value);

// The current scenario's extended-time results file, open while the report reads a step's values: the output
// build closes it when it is done, so the report's build, drawing and print each open it for themselves. A file
// that was open already (an animated graph) stays open afterwards; one this opened is closed, also on an error.
class VisualReportResultsFile {
public:
    explicit VisualReportResultsFile(const Model& model);
    ~VisualReportResultsFile();
    VisualReportResultsFile(const VisualReportResultsFile&) = delete;
    VisualReportResultsFile& operator=(const VisualReportResultsFile&) = delete;

private:
    bool opened_ = false;
};

// Units of a parameter in input mode: pipe index 0 for the legend.
std::string GetVRPipeParamUnits(const Model& model, int16_t pipeIndex, int16_t paramId,
                                const VisualReportControlRecord& settings);
std::string GetVRJunctionParamUnits(const Model& model, int16_t paramId);
// The units an object's own input carries for a parameter (signed index); "None" when it has none.
std::string GetVRInputUnits(const Model& model, int16_t signedIndex, int16_t paramId);

}  // namespace GRAPHICS
