// Text block lines, default text block places, the colour map lookup and the input-mode units of the visual report.
#include "ui/report/VisualReportText.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "files/OutputControl.h"
#include "foundation/AppGlobals.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/Preferences.h"
#include "platform/Format.h"
#include "platform/ui/Screen.h"
#include "ui/workspace/WorkspaceLabels.h"
#include "workspace/WorkspaceModule.h"
#include "solver/results/CTransientOutput.h"
#include "solver/results/JunctionOutputValues.h"
#include "solver/results/JunctionTextColumns.h"
#include "solver/results/OutputRowLists.h"
#include "solver/results/PipeOutputValues.h"
#include "solver/results/SolvedPipeTextRows.h"
#include "units/ParameterUnitPreferences.h"
#include "model/pipes/PipesState.h"
#include "files/FilesState.h"
#include "files/SettingsRecords.h"
#include "solver/results/ResultsState.h"
#include "solver/network/NetworkSolveData.h"
#include "document/DocumentRun.h"
#include "solver/run/RunState.h"

namespace GRAPHICS {

namespace {

// Results are tested as value > kUnsetAbove, so the -1e30 that PipeValue and JunctionValue return
// for an index out of range counts as unset. A NaN fails the same test.
constexpr double kUnsetAbove = -0.15e30;
constexpr int16_t kReynoldsAverage = 89;
constexpr float kFifteenDegrees = 0.2617994f;

std::string lowered(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char can hold. The change goes byte by byte.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A family outside the list and an empty entry both come back as "None", which AreVRUnitsDefined
// reads as no unit, so callers need no check of their own.
std::string preferredUnit(int16_t family) {
    const auto& units = Units::ActiveParameterPreferences().PreferredUnits;
    if (family < 0 || static_cast<size_t>(family) >= units.size()) return "None";
    const std::string& unit = units[static_cast<size_t>(family)];
    return unit.empty() ? std::string("None") : unit;
}

// Families of the units that input-mode parameters fall back on: length, area, temperature, diameter.
constexpr int16_t kLengthFamily = 0;
constexpr int16_t kAreaFamily = 1;
constexpr int16_t kTemperatureFamily = 7;
constexpr int16_t kDiameterFamily = 10;

// The units of an output-mode line: the output control's choice, else the family's preferred unit.
std::string outputUnits(const COutputParam& p) {
    if (p.UsesUnits == 0) return "None";
    if (p.Units != "None") return p.Units;
    return preferredUnit(p.UnitType);
}

// Folds each nonzero DisplayMode into 1, because the result selects a parameter list or colour
// map. Mode 0 also makes BuildVRPipeText ask for input data.
int16_t modeOf(const VisualReportControlRecord& s) { return s.DisplayMode == 0 ? int16_t{0} : int16_t{1}; }

// An empty name or a size that is not positive falls back on the workspace label font. Bold and
// italic have no such unset state and are taken as passed.
platform::ui::Font labelFont(const Model& model, const std::string& name, float size, bool bold, bool italic) {
    platform::ui::Font font;
    font.name = name.empty() ? model.WorkspacePrefs().LabelFontName : name;
    font.size = size > 0 ? size : model.WorkspacePrefs().LabelFontSize;
    font.bold = bold;
    font.italic = italic;
    return font;
}

float textWidth(const std::string& text, const platform::ui::Font& font) {
    return static_cast<float>(platform::ui::screen().textWidth(text, font));
}
float textHeight(const std::string& text, const platform::ui::Font& font) {
    return static_cast<float>(platform::ui::screen().textHeight(text, font));
}

// Gives 0 for an empty list.
float widestLine(const std::vector<std::string>& lines, const platform::ui::Font& font) {
    float widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, textWidth(line, font));
    return widest;
}

// Works out the top left corner of the block (L, T) and a reference point (Rx, Ry), and stores
// only the difference in VRLabelX and VRLabelY. The text is measured at scale 1 and then
// multiplied by the zoom. The slope of a pipe with at most two vertices decides on which side of
// its workspace label the block stands.
void setPipeDefaultLocation(CPipe& pipe, const std::vector<std::string>& lines, const VisualReportTextContext& c) {
    const platform::ui::Font font = DataTextFont(c.model, *c.settings, 1.0f);
    const float zoom = c.zoom;
    const float H = static_cast<float>(lines.size()) * textHeight("A", font) * zoom;
    const float W = widestLine(lines, font) * zoom;
    const platform::ui::Font wsFont =
        labelFont(c.model, pipe.WSLabelFontName, pipe.WSLabelFontSize, pipe.WSLabelFontBold, pipe.WSLabelFontItalic);
    const float labelWidth = textWidth(pipe.LabelText, wsFont);
    const float labelHeight = textHeight(pipe.LabelText, wsFont);
    const float x1 = pipe.Xwksp(1), y1 = pipe.Ywksp(1), xe = pipe.XEnd(), ye = pipe.YEnd();
    float theta = 0.0f;
    // The two equality cases come first so that the quotient below never divides by zero. fabs
    // keeps the angle between 0 and a right angle whichever way the pipe was drawn; the direction
    // is told apart later by comparing the end points.
    if (y1 == ye) theta = 0.0f;
    else if (x1 == xe) theta = 0.7853982f;
    else theta = static_cast<float>(std::atan(std::fabs((y1 - ye) / (x1 - xe))));
    // Ry is the bottom of the workspace label, and starting T one block height above it makes both
    // bottoms level, since y grows downwards.
    float Rx = 0, Ry = zoom * (pipe.AbsoluteLabelY() + labelHeight);
    float L = 0, T = Ry - H;
    if (pipe.NumVerticies() <= 2) {
        // Sets Rx, L and, for a flat slope, T. Above fifteen degrees the block hangs with its left
        // or right edge on the anchor; at or below that it is nearly centred and rightEdge plays
        // no part.
        const auto slanted = [&](float rx, bool rightEdge) {
            Rx = rx;
            if (theta > kFifteenDegrees) {
                L = rightEdge ? Rx - W : Rx;
            } else {
                // s grows from 0 for a level pipe to about 0.36 at fifteen degrees, moving the
                // block right and up as the pipe steepens. At ten degrees s is about 0.245, so
                // with W = 100 and H = 40 the left edge lies 37.8 left of the anchor instead of
                // 50, and the top rises by 9.8.
                const float s = 1.41f * std::sin(theta);
                L = Rx - (1 - s) * W / 2;
                T = T - s * H;
            }
        };
        // x and y change in the same sense here, whichever end the pipe was drawn from, and the
        // block starts at the left edge of the label. The next two cases are the opposite slope,
        // where the block ends at an anchor at the middle or the right edge of the label.
        if ((xe > x1 && ye > y1) || (x1 > xe && y1 > ye)) {
            slanted(zoom * pipe.AbsoluteLabelX(), false);
        } else if (xe > x1 && y1 > ye) {
            slanted(zoom * (pipe.AbsoluteLabelX() + labelWidth / 2), true);
        } else if (x1 > xe && ye > y1) {
            slanted(zoom * (pipe.AbsoluteLabelX() + labelWidth), true);
        } else if (y1 == ye) {
            Rx = zoom * pipe.AbsoluteLabelX();
            L = Rx - W / 2;
        } else {
            Rx = zoom * pipe.AbsoluteLabelX();
            L = Rx;
        }
    } else {
        // A pipe with more than two vertices has no single slope to go by, so the block takes the
        // corner of the workspace label and is measured from the centre of the pipe. The Ry and T
        // set above are replaced.
        Rx = pipe.XCenter();
        Ry = pipe.YCenter();
        L = pipe.AbsoluteLabelX();
        T = pipe.AbsoluteLabelY();
    }
    // Clamping must come before the subtraction, as it applies to the place itself and not to the
    // offset. With L = -12 and Rx = 30 the stored offset is -30, which puts the block at 0.
    L = std::max(L, 0.0f);
    T = std::max(T, 0.0f);
    pipe.VRLabelX = L - Rx;
    pipe.VRLabelY = T - Ry;
}

// Chooses between three places: the corner of the workspace label when that label is not at its
// default location, a place beside the icon when the label was never moved, and otherwise a place
// aligned with the label by the preferred label location. Sizes are taken at scale 1 without any
// zoom.
void setJunctionDefaultLocation(CJctCommon& jct, const std::vector<std::string>& lines, const VisualReportTextContext& c) {
    const platform::ui::Font font = DataTextFont(c.model, *c.settings, 1.0f);
    const float H = static_cast<float>(lines.size()) * textHeight("A", font);
    const float W = widestLine(lines, font);
    const platform::ui::Font wsFont = labelFont(c.model, jct.WSLabelFontName, jct.WSLabelFontSize, false, false);
    // a becomes the width of the workspace label and e the factor on h that gives its height.
    // Another ShowNameNum leaves both at 0, so the alignment below then works from the label
    // corner alone.
    float a = 0, e = 0;
    switch (jct.ShowNameNum) {
    case 1:
        a = textWidth(jct.LabelText, wsFont), e = 1;
        break;
    case 2:
        a = std::max(textWidth(jct.FirstNameLine, wsFont), textWidth(jct.SecondNameLine, wsFont)), e = 1;
        break;
    case 3:
        a = std::max({textWidth(jct.LabelText, wsFont), textWidth(jct.FirstNameLine, wsFont),
                      textWidth(jct.SecondNameLine, wsFont)});
        e = jct.SecondNameLine.empty() ? 2.0f : 3.0f;
        break;
    default:
        break;
    }
    a = std::round(a);
    const float h = textHeight(jct.JctLabelText(c.model.WorkspacePrefs()), wsFont);
    const float LX = jct.LabelX, LY = jct.LabelY;
    if (!jct.WSLabelDefaultLocation) {
        jct.VRLabelX = LX, jct.VRLabelY = LY;
        return;
    }
    // A label the user never moved has no place in the model (the workspace works it out as it draws), so the
    // report's text stands beside the icon at the preferred place; measured from -999999 it fell back onto the icon.
    if (!WORKMOD::JunctionLabelMoved(jct)) {
        constexpr float kGap = 3 * 15;
        const float side = WORKMOD::GetJctIconSize(c.model, jct, WORKMOD::kVisualReportWindow, false);
        // The icon is put at 0, 0, so the corner that comes back can be stored directly as an
        // offset.
        const WORKMOD::LabelCorner at =
            WORKMOD::LabelBesideIcon(0, 0, side, W, H, kGap, c.model.WorkspacePrefs().JunctionLabelLocation);
        jct.VRLabelX = at.x, jct.VRLabelY = at.y;
        return;
    }
    // Aligns the block with the middle or right edge of the label. With LX = 10, a = 60 and W =
    // 100, centredX is -10 and rightX is -30, so a block wider than the label reaches out to its
    // left.
    const float centredX = LX + a / 2 - W / 2, rightX = LX + a - W;
    // aboveY makes the bottoms of block and label level, so extra lines grow upwards; middleY
    // centres one on the other. With LY = 20, e = 1, h = 12 and H = 36 they are -4 and 8.
    const float aboveY = LY + e * h - H, middleY = LY + e * h / 2 - H / 2;
    // Locations 1 to 3 share the left edge of the label, 5 to 7 its right edge, and 0 and 4 its
    // middle. Any other value leaves VRLabelX as it was, so an unset place is tried again when the
    // text is next built.
    switch (c.model.WorkspacePrefs().JunctionLabelLocation) {
    case 0: jct.VRLabelX = centredX, jct.VRLabelY = aboveY; break;
    case 1: jct.VRLabelX = LX, jct.VRLabelY = aboveY; break;
    case 2: jct.VRLabelX = LX, jct.VRLabelY = middleY; break;
    case 3: jct.VRLabelX = LX, jct.VRLabelY = LY; break;
    case 4: jct.VRLabelX = centredX, jct.VRLabelY = LY; break;
    case 5: jct.VRLabelX = rightX, jct.VRLabelY = LY; break;
    case 6: jct.VRLabelX = rightX, jct.VRLabelY = middleY; break;
    case 7: jct.VRLabelX = rightX, jct.VRLabelY = aboveY; break;
    default: break;
    }
}

std::string closedSymbol(const Model& model) { return TextBasics::trimmed(model.WorkspacePrefs().ClosedSymbolPipes); }

}  // namespace

bool VisualReportValues::OutputExists(const Model& model) const { return model.Files().OutputControl.OutputExists != 0; }

// The values come back in a vector indexed by pipe number, so the one wanted is read at pipeIndex
// and not at 0. A negative index turns into a huge size_t and fails the same bounds test, giving
// -1e30.
double VisualReportValues::PipeValue(const Model& model, int16_t pipeIndex, int16_t paramId, const std::string& units,
                                     bool inputData, int32_t step) const {
    std::vector<double> values;
    const SOLVMOD::RowListsContext rows(model, false, step);
    SOLVMOD::GetPipeOutputValues(DocumentRun().solveParts(), &rows, values, paramId, units, pipeIndex, inputData ? -1 : 0, -1, step, 0, 5);
    return static_cast<size_t>(pipeIndex) < values.size() ? values[static_cast<size_t>(pipeIndex)] : -1e30;
}

// Passes a row list holding just this pipe, so the single cell is its text. The digits come from
// the model's own control record, not from the settings in a caller's text context, and the last
// argument is ignored.
std::string VisualReportValues::PipeText(const Model& model, int16_t pipeIndex, int16_t paramId, int16_t) const {
    std::vector<std::string> cells(1);
    SOLVMOD::PipeTextSettings settings;
    settings.Digits = model.Files().VisualReportControl.NumDigits;
    SOLVMOD::GetPipeTextColumns(SOLVMOD::SolvedPipeTextRows(DocumentRun().solveParts(), {pipeIndex}), cells, paramId, settings);
    return cells.empty() ? std::string() : cells[0];
}

double VisualReportValues::JunctionValue(const Model& model, int16_t jctIndex, int16_t paramId,
                                         const std::string& units, int32_t step) const {
    std::vector<double> values;
    const SOLVMOD::RowListsContext rows(model, false, step);
    SOLVMOD::GetJunctionOutputValues(DocumentRun().solveParts(), &rows, values, paramId, units, jctIndex, -1, step, 0, 5);
    return static_cast<size_t>(jctIndex) < values.size() ? values[static_cast<size_t>(jctIndex)] : -1e30;
}

// The texts are indexed by junction number, and an index beyond them gives an empty string.
std::string VisualReportValues::JunctionText(const Model&, int16_t jctIndex, int16_t paramId) const {
    std::vector<std::string> texts;
    SOLVMOD::GetJunctionStatusValues(DocumentRun().solveParts(), nullptr, texts, paramId, jctIndex, -1);
    return static_cast<size_t>(jctIndex) < texts.size() ? texts[static_cast<size_t>(jctIndex)] : std::string();
}

// Opens the transient output for the lifetime of this object unless it is open already. opened_ is
// set from the state after the attempt, so a failed opening is not followed by a close.
VisualReportResultsFile::VisualReportResultsFile(const Model& model) {
    if (ResultsState().TransientOutput.FileIsOpen) return;
    ResultsState().TransientOutput.OpenFile(model, model.Files().AnalysisType != 0, 0, false);
    opened_ = ResultsState().TransientOutput.FileIsOpen != 0;
}

VisualReportResultsFile::~VisualReportResultsFile() {
    // Closes just what this object opened, so one created while the file was already open leaves
    // it open for its other users.
    if (opened_) ResultsState().TransientOutput.CloseFile(false);
}

// The one instance is built on the first call and lives until the program ends, so its address can
// be kept.
VisualReportValues& SolvedValues() {
    static VisualReportValues values;
    return values;
}

// Points into the model, so it must not outlive it.
const VisualReportControlRecord* ModelVRSettings(const Model& model) { return &model.Files().VisualReportControl; }

// A negative index means the pipe of that number, any other a junction. A missing object has no
// block, and flags in ShowOnVR other than the three tested do not count.
bool HasVRTextBlock(const Model& model, int16_t signedIndex) {
    int16_t show = 0;
    if (signedIndex < 0) {
        const CPipe* pipe = model.PipeAt(-signedIndex);
        if (!pipe) return false;
        show = pipe->ShowOnVR;
    } else {
        const CJctCommon* jct = model.JunctionAt(signedIndex);
        if (!jct) return false;
        show = jct->ShowOnVR;
    }
    return (show & (kShowVRData | kShowVRNumber | kShowVRName)) != 0;
}

// The scale affects the size alone. An empty font name falls back on the workspace label font, but
// the size has no fallback and is used as stored.
platform::ui::Font DataTextFont(const Model& model, const VisualReportControlRecord& settings, float scale) {
    platform::ui::Font font;
    font.name = settings.DataFont.Name.empty() ? model.WorkspacePrefs().LabelFontName : settings.DataFont.Name;
    font.size = settings.DataFont.Size * scale;
    font.bold = settings.DataFont.Bold != 0;
    font.italic = settings.DataFont.Italic != 0;
    return font;
}

// Surrounding blanks and letter case do not matter, so " none " counts as undefined just like an
// empty text.
bool AreVRUnitsDefined(const std::string& units) {
    const std::string u = TextBasics::trimmed(units);
    return !u.empty() && !TextBasics::equalsIgnoringCase(u, "None") && !TextBasics::equalsIgnoringCase(u, "(None)") &&
           !TextBasics::equalsIgnoringCase(u, "NA");
}

std::string FormatVRValue(double value, int16_t paramId, bool usesUnits, const std::string& units, bool outputExists,
                          int16_t numDigits, bool unitsInLegend) {
    // The mask has one digit before the point, so numDigits = 4 gives "0.000E+00". The max keeps
    // the number of zeros from going negative when numDigits is 0.
    if (outputExists && paramId == kReynoldsAverage)
        return platform::formatWithMask(value, "0." + std::string(static_cast<size_t>(std::max<int16_t>(numDigits - 1, 0)), '0') + "E+00");
    // Written as a negated comparison so that a NaN also ends up as not applicable.
    if (!(value > kUnsetAbove)) return lowered(COMMON::GetNotApplicableText());
    const std::string number = CommonNumbers::FormatNumberSignificant(value, value, value, numDigits);
    if (!usesUnits || unitsInLegend) return number;
    return number + " " + units;
}

// Returns the number, the name and then one line for each known parameter. It also has a lasting
// effect: the first time a pipe without a place gets any lines, its default place is written into
// the model. An unknown pipe gives no lines.
std::vector<std::string> BuildVRPipeText(int16_t pipeIndex, int32_t step, const VisualReportTextContext& c) {
    std::vector<std::string> lines;
    CPipe* pipe = c.model.PipeAt(pipeIndex);
    if (!pipe) return lines;
    const VisualReportControlRecord& s = *c.settings;
    const int16_t mode = modeOf(s);
    if (pipe->ShowOnVR & kShowVRNumber) lines.push_back(TextBasics::trimmed(pipe->LabelText));
    if (pipe->ShowOnVR & kShowVRName) lines.push_back(pipe->Name());
    // Must run before the data lines are added, so that the symbol goes in front of the number or
    // name. A pipe that shows data alone gets none.
    if (s.showsClosedSymbols() && !lines.empty() && pipe->SpecialCondition() == 1) lines[0] = closedSymbol(c.model) + lines[0];
    if (pipe->ShowOnVR & kShowVRData) {
        const bool outputExists = c.values->OutputExists(c.model);
        const ParameterIdList& params = s.PipeParams(mode);
        // The list is read from entry 1, and the second test guards against a Count larger than
        // the vector: with Count = 3 and three elements, entries 1 and 2 are read.
        for (int16_t i = 1; i <= params.Count && static_cast<size_t>(i) < params.Ids.size(); ++i) {
            const int16_t id = params.Ids[static_cast<size_t>(i)];
            const COutputParam* p = c.model.Files().PipeOutputParams.param(id);
            if (!p) continue;
            std::string line = p->VRText;
            if (p->TextOnlyOutput != 0) {
                line += c.values->PipeText(c.model, pipeIndex, id, static_cast<int16_t>(mode + 1));
            } else {
                std::string units = outputExists ? outputUnits(*p) : GetVRPipeParamUnits(c.model, pipeIndex, id, s);
                // Without output, a parameter with no defined unit for this pipe gets no value,
                // and its line is just the leading text. With output, a value is always added.
                if (outputExists || AreVRUnitsDefined(units)) {
                    const double value = c.values->PipeValue(c.model, pipeIndex, id, units, mode == 0, step);
                    // As for a junction: a pipe the run left without solution has results it did not solve.
                    if (outputExists && !(value > kUnsetAbove) && pipe->SolutionStatus != 0)
                        line += lowered(OutputLanguage::text(5, "No Solution"));
                    else
                        line += FormatVRValue(value, id, p->UsesUnits != 0 && AreVRUnitsDefined(units), units,
                                              outputExists, s.NumDigits, s.showsUnitsInLegend());
                }
            }
            lines.push_back(line);
        }
    }
    // Comes last because the place depends on the number and width of the finished lines. Once a
    // place is stored, later builds leave it alone, even if the text changes size.
    if (!lines.empty() && pipe->VRLabelX < kVRLabelUnsetBelow) setPipeDefaultLocation(*pipe, lines, c);
    return lines;
}

// Built in the same order as the pipe's text, with the same lasting effect on an unset place, but
// the name can take two lines.
std::vector<std::string> BuildVRJunctionText(int16_t jctIndex, int32_t step, const VisualReportTextContext& c) {
    std::vector<std::string> lines;
    CJctCommon* jct = c.model.JunctionAt(jctIndex);
    if (!jct) return lines;
    const VisualReportControlRecord& s = *c.settings;
    const int16_t mode = modeOf(s);
    if (jct->ShowOnVR & kShowVRNumber) lines.push_back(jct->JctLabelText(c.model.WorkspacePrefs()));
    if (jct->ShowOnVR & kShowVRName) {
        lines.push_back(jct->FirstNameLine);
        if (!jct->SecondNameLine.empty()) lines.push_back(jct->SecondNameLine);
    }
    const int16_t special = jct->SpecialCondition();
    if (s.showsClosedSymbols() && !lines.empty() && (special == 1 || special == 2))
        lines[0] = TextBasics::trimmed(c.model.WorkspacePrefs().ClosedSymbolJunctions) + lines[0];
    if (jct->ShowOnVR & kShowVRData) {
        const bool outputExists = c.values->OutputExists(c.model);
        const ParameterIdList& params = s.JctParams(mode);
        for (int16_t i = 1; i <= params.Count && static_cast<size_t>(i) < params.Ids.size(); ++i) {
            const int16_t id = params.Ids[static_cast<size_t>(i)];
            const COutputParam* p = c.model.Files().JctOutputParams.param(id);
            if (!p) continue;
            std::string line = p->VRText;
            if (p->TextOnlyOutput != 0) {
                line += c.values->JunctionText(c.model, jctIndex, id);
            } else if (outputExists) {
                const std::string units = outputUnits(*p);
                const double value = c.values->JunctionValue(c.model, jctIndex, id, units, step);
                if (!(value > kUnsetAbove) && jct->SolutionStatus != 0)
                    line += lowered(OutputLanguage::text(5, "No Solution"));
                else
                    line += FormatVRValue(value, id, p->UsesUnits != 0 && AreVRUnitsDefined(units), units, true,
                                          s.NumDigits, s.showsUnitsInLegend());
            } else if (AreVRUnitsDefined(GetVRInputUnits(c.model, jctIndex, id))) {
                const std::string units = GetVRJunctionParamUnits(c.model, id);
                const double value = c.values->JunctionValue(c.model, jctIndex, id, units, step);
                line += FormatVRValue(value, id, AreVRUnitsDefined(units), units, false, s.NumDigits,
                                      s.showsUnitsInLegend());
            }
            lines.push_back(line);
        }
    }
    if (!lines.empty() && jct->VRLabelX < kVRLabelUnsetBelow) setJunctionDefaultLocation(*jct, lines, c);
    return lines;
}

// The first entry that holds wins, so the order of the map matters. With "greater than 10" before
// "greater than 5", 12 gives 1, 7 gives 2 and 3 gives 0, meaning no match. Entries count from 1,
// the search ends at the shorter of the two vectors, and a NaN matches nothing.
int16_t MatchingColorMapEntry(const VisualReportColorMap& map, float value) {
    for (int32_t r = 1; r <= map.NumColorMaps; ++r) {
        const auto at = static_cast<size_t>(r);
        if (at >= map.Values.size() || at >= map.Operations.size()) break;
        const float threshold = map.Values[at];
        bool holds = false;
        switch (static_cast<ColorMapOperation>(map.Operations[at])) {
        case ColorMapOperation::Less: holds = value < threshold; break;
        case ColorMapOperation::LessOrEqual: holds = value <= threshold; break;
        case ColorMapOperation::Equal: holds = value == threshold; break;
        case ColorMapOperation::GreaterOrEqual: holds = value >= threshold; break;
        case ColorMapOperation::Greater: holds = value > threshold; break;
        }
        if (holds) return r;
    }
    return 0;
}

// The workspace pipe colour is the fallback in three cases: an empty map, no matching entry, and
// an entry with no colour of its own.
int32_t GetVRPipeMapColor(int16_t pipeIndex, int32_t step, const VisualReportTextContext& c) {
    const VisualReportColorMap& map = c.settings->ColorMap(modeOf(*c.settings));
    if (map.NumColorMaps < 1) return c.model.WorkspacePrefs().PipeColor;
    double value = c.values->PipeValue(c.model, pipeIndex, map.Param, map.Units, false, step);
    if (map.Absolute != 0) value = std::fabs(value);
    // Thresholds are floats, so the value is narrowed before the comparison; otherwise a double
    // 0.1 would not equal a threshold stored as 0.1f.
    const int16_t entry = MatchingColorMapEntry(map, static_cast<float>(value));
    if (entry == 0 || static_cast<size_t>(entry) >= map.Colors.size()) return c.model.WorkspacePrefs().PipeColor;
    return map.Colors[static_cast<size_t>(entry)];
}

// Gives the unit the object itself carries for an input parameter, with negative indices for
// pipes. Missing objects and other parameters give "None".
std::string GetVRInputUnits(const Model& model, int16_t signedIndex, int16_t paramId) {
    if (signedIndex < 0) {
        const CPipe* pipe = model.PipeAt(-signedIndex);
        if (!pipe) return "None";
        switch (paramId) {
        case 102: return pipe->LengthUnits();
        case 103: return pipe->IDUnits();
        // Only geometry 2 has a unit of its own here; other pipes use the preferred area unit.
        case 104: return pipe->Geometry() == 2 ? pipe->NonCylinderDimension1Units() : preferredUnit(kAreaFamily);
        case 107: return pipe->AmbientTemperatureUnits;
        default: return "None";
        }
    }
    const CJctCommon* jct = model.JunctionAt(signedIndex);
    if (jct && paramId == 36) return jct->ElevationUnits();
    return "None";
}

// The unit depends on where it is printed. Beside the value, the pipe's own unit is used; in a
// legend, one unit has to serve all pipes, so the shared one takes its place. PipeValue is then
// asked for that same unit, which keeps number and label in step.
std::string GetVRPipeParamUnits(const Model& model, int16_t pipeIndex, int16_t paramId,
                                const VisualReportControlRecord& settings) {
    const COutputParam* p = model.Files().PipeOutputParams.param(paramId);
    if (!p || p->UsesUnits == 0) return "None";
    std::string units = "None";
    const CPipe* pipe = model.PipeAt(pipeIndex);
    if (pipe) {
        switch (paramId) {
        // The index is negated because GetVRInputUnits would read a positive one as a junction.
        case 102: case 103: case 104: case 107: units = GetVRInputUnits(model, static_cast<int16_t>(-pipeIndex), paramId); break;
        case 130: case 131: units = preferredUnit(kLengthFamily); break;
        default: break;
        }
    }
    // A pipe whose own unit is undefined stays at "None" even with a legend, so it does not borrow
    // a shared unit. A parameter with a positive DisplayOrder uses the unit chosen in the output
    // list, and the others use the preferred unit of their family.
    if (!pipe || (settings.showsUnitsInLegend() && AreVRUnitsDefined(units))) {
        if (p->DisplayOrder > 0) return p->Units;
        switch (paramId) {
        case 102: case 130: case 131: return preferredUnit(kLengthFamily);
        case 103: return preferredUnit(kDiameterFamily);
        case 104: return preferredUnit(kAreaFamily);
        case 107: return preferredUnit(kTemperatureFamily);
        default: return "None";
        }
    }
    return units;
}

// Takes no junction index, so the answer is the same for every junction, with or without a legend.
std::string GetVRJunctionParamUnits(const Model& model, int16_t paramId) {
    const COutputParam* p = model.Files().JctOutputParams.param(paramId);
    if (!p || p->UsesUnits == 0) return "None";
    if (p->DisplayOrder > 0) return p->Units;
    if (paramId == 36 || paramId == 51) return preferredUnit(kLengthFamily);
    return "None";
}

}  // namespace GRAPHICS
