// The pipe's workspace label: its contents, first line and default place; the size and schedule text; the
// status lines of the pipe dialog; and the values handed to the solver at run set-up.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/TextBasics.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipeLabelLinks.h"
#include "model/pipes/Preferences.h"
#include "model/pipes/PipesState.h"

namespace {

// A twip is 1/20 of a point, or 1/1440 inch; 15 to the pixel corresponds to 96 pixels per inch.
constexpr float kTwipsPerPoint = 20;
constexpr float kDefaultTwipsPerPixel = 15;
// Bits of ShowNameNum, so they can be combined: 5 shows number and size.
constexpr int16_t kShowNumber = 1, kShowName = 2, kShowSize = 4, kShowSchedule = 8;

// Splits at newlines and keeps empty pieces. Empty text still gives one line, so the height
// estimate counts at least one.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        result.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return result;
        start = end + 1;
    }
}

// Without a linked surface the width is estimated as half the font size per character of the
// longest line. Four characters at 10 points give 4 * 10 * 20 * 0.5 = 400 twips, or 440 in bold.
float textWidth(const std::string& text, const PipeLabelFont& font) {
    if (auto* surface = PipeLabelSurfaceLink::get()) return surface->TextWidth(text, font);
    size_t widest = 0;
    for (const std::string& line : lines(text)) widest = std::max(widest, line.size());
    const float perCharacter = font.Size * kTwipsPerPoint * 0.5f * (font.Bold ? 1.1f : 1.0f);
    return static_cast<float>(widest) * perCharacter;
}

// The estimate allows 1.2 times the font size per line: two lines at 10 points are 480 twips high.
float textHeight(const std::string& text, const PipeLabelFont& font) {
    if (auto* surface = PipeLabelSurfaceLink::get()) return surface->TextHeight(text, font);
    return static_cast<float>(lines(text).size()) * font.Size * kTwipsPerPoint * 1.2f;
}

std::string junctionText(int16_t number) { return number > 0 ? std::to_string(number) : std::string("NA"); }

// "inch" and what follows it up to the next comma become the inch mark.
std::string sizeText(const std::string& size) {
    // 6 inch nominal, lined becomes 6 ", lined. Without a comma, everything after the inch mark is
    // dropped, and text without inch is returned unchanged.
    const size_t inch = size.find("inch");
    if (inch == std::string::npos) return size;
    const size_t comma = size.find(',', inch);
    return size.substr(0, inch) + "\"" + (comma == std::string::npos ? std::string() : size.substr(comma));
}

std::string scheduleText(const std::string& type) {
    // Text from the first parenthesis on is cut; with none, find gives npos and the whole text is
    // kept. So schedule 40 (std) becomes sch 40 with a trailing space, which GetSizeSchedText
    // trims.
    std::string text = type.substr(0, type.find('('));
    // The search resumes 3 characters on, just past the sch written in place of the word.
    for (size_t at = text.find("schedule"); at != std::string::npos; at = text.find("schedule", at + 3))
        text.replace(at, 8, "sch");
    return text;
}

}  // namespace

// Type 0 asks whether nothing at all is shown. Otherwise a single flag is expected; a combination
// such as 3 gives false even if both bits are set.
bool CPipe::IsTextShownOnWksp(int16_t textType) const {
    switch (textType) {
    case 0: return ShowNameNum == 0;
    case kShowNumber:
    case kShowName:
    case kShowSize:
    case kShowSchedule: return (ShowNameNum & textType) != 0;
    default: return false;
    }
}

bool CPipe::SpecialSymbolsExist() const {
    if (PipeIndex <= 0) return false;
    if (SpecialCondition() > 0) return true;
    const GoalSeekAccess* goalSeek = GoalSeekAccessLink::get();
    return goalSeek && goalSeek->IsGoalSeekInUse() && IsVQKGoal;
}

// Builds the mask from scratch, with 8 always set. If ShowOnWorkspace is 5 and both number and
// name are shown, the result is 8 + 16 + 1 + 2 = 27.
void CPipe::InitShowOnVR() {
    ShowOnVR = 8;
    if (ShowOnWorkspace == 5) ShowOnVR |= 16;
    if (IsTextShownOnWksp(kShowNumber)) ShowOnVR |= 1;
    if (IsTextShownOnWksp(kShowName)) ShowOnVR |= 2;
}

// Always rewrites LabelText, the first line, but moves the label only while it is at its default
// place. The full text with name, size and schedule is built just to measure the room it needs.
void CPipe::UpdateLabel(const WorkspacePreferences& prefs, bool /*UpdateLocation*/) {
    const PipeLabelFont font{WSLabelFontName, WSLabelFontSize, WSLabelFontBold, WSLabelFontItalic};
    const std::string number = std::to_string(Number());
    // With no flags set, the measured text is the label as it stood, so it has to be taken before
    // LabelText is rewritten below.
    std::string text = ShowNameNum != 0 ? std::string() : LabelText;
    const float x1 = Xwksp(1), y1 = Ywksp(1), xn = XEnd(), yn = YEnd();
    const float length = std::sqrt((x1 - xn) * (x1 - xn) + (y1 - yn) * (y1 - yn));
    const auto* surface = PipeLabelSurfaceLink::get();
    const float zoom = surface && surface->Zoom() > 0 ? surface->Zoom() : 1.0f;
    // Both ends coincide, so there is no direction and the divisions by length below would fail.
    // The label goes directly above the point and returns to its default place.
    if (length == 0) {
        LabelText = "P" + number;
        LabelX = 0;
        LabelY = -textHeight(LabelText, font) / zoom;
        WSLabelDefaultLocation = true;
        return;
    }
    // Cosine and sine of the direction from start to end. Screen y grows downward, so y1 - yn
    // makes s positive for a rising pipe: from (0, 100) to (100, 0) both are about 0.707.
    const float c = (xn - x1) / length;
    const float s = (y1 - yn) / length;
    const bool symbols = prefs.FlowDirectionSymbol != 0;
    const float twips = surface ? surface->TwipsPerPixel() : kDefaultTwipsPerPixel;
    // Half the drawn line plus a margin, in workspace units. The thickness grows with zoom but the
    // margin in pixels does not, hence the multiplication inside and the division outside.
    // Thickness 2 at zoom 1 without symbols and 15 twips per pixel gives (2 + 2) * 15 / 2 = 30.
    const float h = (prefs.PipeThickness * zoom + (symbols ? 8.0f : 2.0f)) * twips / 2 / zoom;

    std::string mark;
    if (!symbols) {
        // 0.866 is the sine of 60 degrees: steeper pipes get an up or down mark, flatter ones a
        // blank that the next step turns into > or <. A bent pipe whose label was moved names its
        // junctions instead.
        if (NumVerticies() <= 2 || WSLabelDefaultLocation)
            mark = s > 0.866f ? "^" : s < -0.866f ? "v" : " ";
        else
            mark = " (" + junctionText(UpstreamJctLabel) + ">" + junctionText(DownstreamJctLabel) + ")";
    }
    // The mark stands on the side the flow points to: P5> for a pipe running right, <P5 for one
    // running left.
    if (c > 0) {
        if (mark == " ") mark = ">";
        LabelText = " P" + number + mark + " ";
    } else if (c < 0) {
        if (mark == " ") mark = "<";
        LabelText = " " + mark + "P" + number + " ";
    } else {
        LabelText = " P" + number + (symbols ? std::string() : std::string(y1 < yn ? "v" : "^") + " ");
    }
    if (!WSLabelDefaultLocation) return;

    const bool closedSymbols = prefs.UseClosedSymbols;
    // True when the line climbs to the right on screen, whichever end is the start. This decides
    // which way is perpendicular to the line when the label is pushed off it.
    const bool secondKind = (c > 0 && s > 0) || (c < 0 && s < 0);
    if (IsTextShownOnWksp(kShowNumber)) text = LabelText;
    if (IsTextShownOnWksp(kShowName)) text += (text.empty() ? "" : "\n") + Name();
    const bool size = IsTextShownOnWksp(kShowSize), schedule = IsTextShownOnWksp(kShowSchedule);
    if (size || schedule) text += (text.empty() ? "" : "\n") + GetSizeSchedText(-1, size, schedule);
    const bool closed = closedSymbols && (SpecialCondition() == 1 || ((secondKind || c == 0) && SpecialCondition() == 2));
    if (closed) text += prefs.ClosedSymbolPipes;

    // Text keeps its size on screen at any zoom, so its room around the line is in workspace units the screen's
    // measure over the zoom: measured at 100% only, a label zoomed out stood on its line.
    const float w = textWidth(text, font) / zoom;
    const float ht = textHeight(text, font) / zoom;
    const int16_t count = NumVerticies();
    // The middle vertex, counted from 1: the second of 3, the third of 4 or 5.
    const int16_t k = static_cast<int16_t>(count / 2 + 1);
    float left = 0, top = 0;
    if (c != 0) {
        // Finds how far the label's centre must be from the line for the nearest corner to clear
        // it by about h. On a level line with w = 80, ht = 60 and h = 30: d = 50 + 30 = 80, sin(a)
        // = 0.6 and r = 48. A zero width uses a right angle instead of dividing by zero.
        const float d = std::sqrt(w * w + ht * ht) / 2 + h;
        const float a = std::atan(std::fabs((y1 - yn) / (x1 - xn))) + (w == 0 ? 1.57f : std::atan(ht / w));
        const float r = d * std::sin(a);
        const float ac = std::fabs(c), as = std::fabs(s);
        float cx = (x1 + xn) / 2, cy = (y1 + yn) / 2;
        if (count > 2) {
            const float xk = Xwksp(k), yk = Ywksp(k);
            // Height of the straight line between the ends at the middle vertex. A bend above it
            // gets its label above, one below gets it below, so the label stays outside the bend.
            const float lineY = y1 + (yn - y1) / (xn - x1) * (xk - x1);
            const bool above = yk < lineY;
            const float sign = secondKind ? (above ? -1.0f : 1.0f) : (above ? 1.0f : -1.0f);
            cx = xk + sign * r * as;
            cy = yk + (secondKind ? sign : -sign) * r * ac;
        } else if (secondKind) {
            cx -= r * as;
            cy -= r * ac;
        } else {
            cx += r * as;
            cy -= r * ac;
        }
        left = cx - w / 2;
        top = cy - ht / 2;
    } else if (count > 2) {
        const float xk = Xwksp(k);
        // On a vertical run the label stands beside the pipe, on the side the middle vertex bulges
        // toward.
        left = xk < x1 ? xk - w - h : xk + h;
        top = Ywksp(k) - ht / 2;
    } else {
        const float mx = (x1 + xn) / 2;
        // A pipe running down has its label on the right, one running up on the left.
        left = y1 < yn ? mx + h : mx - w - h;
        top = (y1 + yn) / 2 - ht / 2;
    }
    if (closedSymbols && SpecialCondition() == 1) left += textWidth(prefs.ClosedSymbolPipes, font) / zoom;
    // Stored as an offset from the pipe's centre, not as a workspace position.
    LabelX = left - XCenter();
    LabelY = top - YCenter();
}

// Only -1 makes the two flags passed in count; with another value they are ignored and the pipe's
// own display flags decide. Each part is trimmed before the two are joined with one space.
std::string CPipe::GetSizeSchedText(int16_t UseShownPassedIn, bool ShowSize, bool ShowSched) const {
    const bool size = UseShownPassedIn == -1 ? ShowSize : IsTextShownOnWksp(kShowSize);
    const bool schedule = UseShownPassedIn == -1 ? ShowSched : IsTextShownOnWksp(kShowSchedule);
    const std::string sizePart = TextBasics::trimmed(sizeText(Size));
    const std::string schedulePart = TextBasics::trimmed(scheduleText(MaterialType));
    if (size && schedule) return sizePart + " " + schedulePart;
    if (size) return sizePart;
    if (schedule) return schedulePart;
    return {};
}

std::vector<std::string> CPipe::GetSpecWindowStatusLines() {
    IsPipeDefined(false);
    std::vector<std::string> items;
    int16_t line = 0;
    // The loop relies on the call to move line to the next item, and a value of 0 or less ends it.
    // The limit of 100 items keeps it from running on if that end never comes.
    while (items.size() < 100) {
        std::string text;
        GetPropertyDefinedString(line, 0, true, text);
        if (line <= 0) break;
        items.push_back(TextBasics::trimmed(text));
    }
    if (items.empty()) return {"   All Items Defined"};
    std::vector<std::string> shown;
    for (size_t i = 0; i < items.size(); ++i) shown.push_back(" " + std::to_string(i + 1) + ")   " + items[i]);
    return shown;
}

// Takes copies at run set-up, so a later change to the pipe's special condition does not reach
// SpecialConditionSolver until this is called again.
void CPipe::SetupInitialSolverData(int16_t /*SolverType*/) {
    OutputFlowPipeSteady = OutputFlowPipe;
    SpecialConditionSolver = SpecialCondition();
}
