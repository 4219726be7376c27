/*
 * Resolves, edits, copies and stores one note made of a text box and a line. The stored
 * coordinates are offsets from an anchor point, and every position is worked out on demand from
 * the model handed in, so a moved junction or pipe needs no update here. BuildData and ParseData
 * walk the same fields in the same order, and CopyMeFrom runs one note through both. The scenario
 * list decides visibility together with the hidden flag, the show-in-all flag and the window that
 * owns the note.
 */
#include "workspace/CAnnotation.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/Preferences.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"

namespace {

constexpr int32_t kComma = 0;

// Relies on the default floating-point rounding mode, to nearest with ties to even: 10.5 gives 10
// and 11.5 gives 12.
float roundHalfEven(float value) { return std::nearbyint(value); }

// The sizes must be compared first, because std::equal reads as many characters from b as a has.
// The casts keep characters above 127 from reaching std::tolower as negative values, which it does
// not accept.
bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The first member of a stored pair resolved against an anchor coordinate (the name ending in 1).
float resolvedFirst(float anchor, float first, float second, bool round) {
    float value = anchor + first;
    if (round) value = roundHalfEven(value);
    // Each end is judged by its own sum, so a pair of -300 and 500 without an anchor resolves to 0
    // and 500: the second end stays where it is.
    if (value >= 0) return value;
    // The first end is the smaller one and lies past the origin, so it is put on the origin.
    if (second > first) return 0;
    // Here the first end is the larger or equal one, so the second is negative too and resolves to
    // 0. Offsets -100 and -400 give 300 and 0, which keeps both the extent and the direction.
    return round ? roundHalfEven(first - second) : first - second;
}

// Mirror image of resolvedFirst; the two must stay in step, since callers combine their results
// into one box or line. Offsets -800 and -300 without an anchor give 0 there and 500 here.
float resolvedSecond(float anchor, float first, float second, bool round) {
    float value = anchor + second;
    if (round) value = roundHalfEven(value);
    if (value >= 0) return value;
    if (second > first) return round ? roundHalfEven(second - first) : second - first;
    return 0;
}

// True is written as -1, not 1, in the stored record.
std::string flag(bool value) { return value ? "-1" : "0"; }

}  // namespace

std::string CurrentScenarioPath(const Model& model) {
    return model.Files().ScenarioManager ? model.Files().ScenarioManager->CurrentPathName() : std::string();
}

CAnnotation::CAnnotation() : CAnnotation(WorkspacePreferences{}) {}

// The size is rounded and limited before the cast, because converting a float outside the int16_t
// range is undefined. A size of 11.5 becomes 12.
CAnnotation::CAnnotation(const WorkspacePreferences& prefs)
    : FontName(prefs.LabelFontName),
      FontSize(static_cast<int16_t>(std::clamp(std::nearbyint(prefs.LabelFontSize), 0.0f, 32767.0f))),
      FontBold(prefs.LabelFontBold),
      FontItalic(prefs.LabelFontItalic),
      FillColor(prefs.WorkspaceColor) {}

float CAnnotation::AnchorX(const Model& model) const {
    if (AnchorType == 1) {
        const int16_t index = WORKMOD::JctIndexByNumberIn(model.JunctionList(), AnchorObjTag);
        // Valid indices start at 1, so zero or less means that the tag was not found. The note
        // then falls through to the origin, as if it had no anchor.
        if (index > 0) return model.JunctionList().Junctions[static_cast<size_t>(index)]->ImageLeft();
    } else if (AnchorType == 2) {
        const int16_t index = WORKMOD::PipeIndexByNumberIn(model.PipeList(), AnchorObjTag);
        if (index > 0) return model.PipeList().Pipes[static_cast<size_t>(index)].Xwksp(1);
    }
    return 0;
}

float CAnnotation::AnchorY(const Model& model) const {
    if (AnchorType == 1) {
        const int16_t index = WORKMOD::JctIndexByNumberIn(model.JunctionList(), AnchorObjTag);
        if (index > 0) return model.JunctionList().Junctions[static_cast<size_t>(index)]->ImageTop();
    } else if (AnchorType == 2) {
        const int16_t index = WORKMOD::PipeIndexByNumberIn(model.PipeList(), AnchorObjTag);
        if (index > 0) return model.PipeList().Pipes[static_cast<size_t>(index)].Ywksp(1);
    }
    return 0;
}

// The box coordinates are rounded to whole units while the line coordinates further down are not,
// so a box edge and a line end with equal offsets can differ by up to half a unit.
float CAnnotation::TrueX1(const Model& model) const { return resolvedFirst(AnchorX(model), X1, X2, true); }
float CAnnotation::TrueX2(const Model& model) const { return resolvedSecond(AnchorX(model), X1, X2, true); }
float CAnnotation::TrueY1(const Model& model) const { return resolvedFirst(AnchorY(model), Y1, Y2, true); }
float CAnnotation::TrueY2(const Model& model) const { return resolvedSecond(AnchorY(model), Y1, Y2, true); }
float CAnnotation::TrueLineX1(const Model& model) const { return resolvedFirst(AnchorX(model), LineX1, LineX2, false); }
float CAnnotation::TrueLineX2(const Model& model) const { return resolvedSecond(AnchorX(model), LineX1, LineX2, false); }
float CAnnotation::TrueLineY1(const Model& model) const { return resolvedFirst(AnchorY(model), LineY1, LineY2, false); }
float CAnnotation::TrueLineY2(const Model& model) const { return resolvedSecond(AnchorY(model), LineY1, LineY2, false); }

// Coordinates, owner window, ShowOnVR, Locked and Hidden belong to no group and keep the target's
// values. Codes outside 0..14 are ignored.
void CAnnotation::CopyDataFromGrid(const CAnnotation& source, const std::vector<int16_t>& tickedGroupCodes) {
    for (int16_t code : tickedGroupCodes) {
        switch (code) {
        case 0: ShowText = source.ShowText; break;
        case 1: Text = source.Text; break;
        case 2:
            FontName = source.FontName;
            FontSize = source.FontSize;
            FontBold = source.FontBold;
            FontItalic = source.FontItalic;
            break;
        case 3: TextColor = source.TextColor; break;
        case 4: ShowTextBox = source.ShowTextBox; break;
        case 5:
            Shape = source.Shape;
            BorderStyle = source.BorderStyle;
            BorderThickness = source.BorderThickness;
            CornerRadius = source.CornerRadius;
            break;
        case 6: BorderColor = source.BorderColor; break;
        case 7: FillColor = source.FillColor; break;
        case 8: ShowLine = source.ShowLine; break;
        case 9: LineStyle = source.LineStyle; break;
        case 10: LineThickness = source.LineThickness; break;
        case 11: LineColor = source.LineColor; break;
        case 12:
            ShowStartArrow = source.ShowStartArrow;
            ShowEndArrow = source.ShowEndArrow;
            ArrowSize = source.ArrowSize;
            ArrowStyle = source.ArrowStyle;
            ArrowAngle = source.ArrowAngle;
            break;
        // Only the anchor changes, not the offsets, so the target takes up the same offsets from
        // its new anchor and may appear somewhere else.
        case 13:
            AnchorType = source.AnchorType;
            AnchorObjTag = source.AnchorObjTag;
            break;
        case 14:
            // Clearing the list below would empty the source as well if a note were copied onto
            // itself.
            if (&source == this) break;
            scenarios_.clear();
            ShowInAllScenarios = source.ShowInAllScenarios;
            for (int16_t i = 1; i <= source.NumScenariosShown(); ++i) scenarios_.push_back(source.ScenarioPathName(i));
            break;
        default: break;
        }
    }
}

// Letter case is ignored here, while the other list lookups compare exactly. Only the first match
// is erased.
void CAnnotation::RemoveScenario(const std::string& FullPathName) {
    const auto found = std::find_if(scenarios_.begin(), scenarios_.end(),
                                    [&](const std::string& entry) { return sameIgnoringCase(entry, FullPathName); });
    if (found == scenarios_.end()) return;
    scenarios_.erase(found);
    // Reached only after an entry was really removed; a path that is not listed leaves the flag as
    // it was. When the last entry goes, the note shows in no scenario.
    ShowInAllScenarios = false;
}

bool CAnnotation::IsShownOnWorkspace(const Model& model) const {
    return !Hidden && IsAnnotationInScenario(1, CurrentScenarioPath(model));
}

bool CAnnotation::IsShownOnVR(const Model& model) const {
    return !Hidden && IsAnnotationInScenario(2, CurrentScenarioPath(model));
}

void CAnnotation::DupShowInScenario(const std::string& FromScenarioPath, const std::string& ToScenarioPath) {
    // A note shown everywhere already covers the new scenario, so its list is left alone.
    if (ShowInAllScenarios) return;
    if (std::find(scenarios_.begin(), scenarios_.end(), FromScenarioPath) != scenarios_.end())
        scenarios_.push_back(ToScenarioPath);
}

// Changes the stored offsets for good, whereas the True* methods only adjust what they return.
// Each axis is shifted by its own amount.
void CAnnotation::CheckLocationProblems(const Model& model, int16_t ObjLineOrBoth) {
    const auto shift = [](float& a, float& b, float anchor) {
        const float a1 = a + anchor;
        const float a2 = b + anchor;
        if (a1 < 0 || a2 < 0) {
            // Both ends move by the same distance, so length and direction survive. With the
            // anchor at 300, offsets -500 and -400 stand at -200 and -100; adding 200 makes them
            // -300 and -200, and the lower end lands on 0.
            const float by = -std::min(a1, a2);
            a += by;
            b += by;
        }
    };
    const float ax = AnchorX(model);
    const float ay = AnchorY(model);
    if (ObjLineOrBoth == 0 || ObjLineOrBoth == 1) {
        shift(X1, X2, ax);
        shift(Y1, Y2, ay);
    }
    if (ObjLineOrBoth == 0 || ObjLineOrBoth == 2) {
        shift(LineX1, LineX2, ax);
        shift(LineY1, LineY2, ay);
    }
}

void CAnnotation::AddScenario(const std::string& FullPathName) { scenarios_.push_back(FullPathName); }

namespace {

struct Barb {
    double x, y;
};

// Computes the free end of one arrow-head stroke. Any endPoint other than 1 means the second end
// of the line, and any side other than 1 the opposite stroke.
Barb barb(const Model& model, const CAnnotation& a, int16_t endPoint, int16_t side, float dx, float dy) {
    double x1 = a.TrueLineX1(model), y1 = a.TrueLineY1(model), x2 = a.TrueLineX2(model), y2 = a.TrueLineY2(model);
    // The shift is added after the coordinates were resolved, so it moves one end alone, and the
    // angle below follows the shifted line.
    if (endPoint == 1) {
        x1 += dx;
        y1 += dy;
    } else {
        x2 += dx;
        y2 += dy;
    }
    double theta = 0;
    // A vertical line is split off because the slope would divide by zero. std::atan covers only
    // the right half plane, so half a turn is added for a line that runs to the left.
    if (x1 != x2) {
        theta = std::atan((y2 - y1) / (x2 - x1));
        if (x1 > x2) theta += 3.1415927;
    } else {
        // A line of zero length also lands here and takes the second angle, so the strokes still
        // have a direction.
        theta = y2 > y1 ? 1.57079635 : 4.71238905;
    }
    const double phi = side == 1 ? theta + a.ArrowAngle : theta - a.ArrowAngle;
    // An ArrowSize of 3 makes strokes 300 units long.
    const double length = a.ArrowSize * 100.0;
    // Strokes at the first end run forward along the line, those at the second end run back. For a
    // line from (1000, 1000) to (1000, 3000) with the default angle, side 1 of the second end is
    // at about (1102.6, 2718.1).
    if (endPoint == 1) return {x1 + length * std::cos(phi), y1 + length * std::sin(phi)};
    return {x2 - length * std::cos(phi), y2 - length * std::sin(phi)};
}

}  // namespace

float CAnnotation::ArrowX(const Model& model, int16_t EndPoint, int16_t ArrowSide, float DeltaX, float DeltaY) const {
    return static_cast<float>(barb(model, *this, EndPoint, ArrowSide, DeltaX, DeltaY).x);
}

float CAnnotation::ArrowY(const Model& model, int16_t EndPoint, int16_t ArrowSide, float DeltaX, float DeltaY) const {
    return static_cast<float>(barb(model, *this, EndPoint, ArrowSide, DeltaX, DeltaY).y);
}

// The field order is the file format, and ParseData reads by position, so a field added or moved
// here must change there too. There are 41 fields plus one for each listed scenario. Selection
// state and control numbers are not stored.
std::string CAnnotation::BuildData() const {
    std::vector<std::string> f;
    const auto real = [&](float v) { f.push_back(CommonNumbers::fileTextOfSingle(v)); };
    const auto integer = [&](int32_t v) { f.push_back(std::to_string(v)); };
    const auto text = [&](const std::string& v, bool trim) {
        // Commas inside a text are swapped for a delimiter character, since a raw comma would
        // split the field and shift all that follow.
        f.push_back(CommonStrings::ConvertCommasToDelimiter(trim ? TextBasics::trimmed(v) : v, {}, false));
    };
    f.emplace_back("1.0");
    integer(OwnerForm);
    integer(AnchorType);
    integer(AnchorObjTag);
    f.push_back(flag(ShowOnVR));
    f.push_back(flag(ShowInAllScenarios));
    // The count has to come before the paths, because the reader uses it to know where the list
    // ends.
    integer(NumScenariosShown());
    for (const std::string& path : scenarios_) text(path, true);
    f.push_back(flag(Locked));
    f.push_back(flag(Hidden));
    for (float v : {X1, X2, Y1, Y2}) real(v);
    // A constant that ParseData reads into a local and drops; it must stay, to keep the later
    // fields in place.
    integer(2);
    for (float v : {LineX1, LineX2, LineY1, LineY2}) real(v);
    f.push_back(flag(ShowText));
    integer(TextColor);
    text(FontName, true);
    integer(FontSize);
    f.push_back(flag(FontBold));
    f.push_back(flag(FontItalic));
    // Not trimmed, unlike the paths and the font name, so leading and trailing blanks of the
    // note's text are kept.
    text(Text, false);
    f.push_back(flag(ShowTextBox));
    for (int16_t v : {Shape, BorderStyle, BorderThickness, CornerRadius}) integer(v);
    integer(BorderColor);
    integer(FillColor);
    f.push_back(flag(ShowLine));
    integer(LineStyle);
    integer(LineThickness);
    integer(LineColor);
    f.push_back(flag(ShowStartArrow));
    f.push_back(flag(ShowEndArrow));
    integer(ArrowSize);
    integer(ArrowStyle);
    real(ArrowAngle);
    std::string record;
    for (size_t i = 0; i < f.size(); ++i) record += (i == 0 ? "" : ",") + f[i];
    return record;
}

void CAnnotation::ChangeScenarioName(const std::string& OldName, const std::string& NewName) {
    if (ShowInAllScenarios) return;
    const auto found = std::find(scenarios_.begin(), scenarios_.end(), OldName);
    // The entry is replaced in place, so the order of the list stays. Only the first exact match
    // is renamed.
    if (found != scenarios_.end()) *found = NewName;
}

// Copies by way of the stored record, so members outside it, such as Selected, LineClicked and the
// control numbers, keep this note's own values. Hidden is in the record and has to be saved and
// put back.
void CAnnotation::CopyMeFrom(const CAnnotation& OtherAnnotation) {
    const bool hidden = Hidden;
    ParseData(OtherAnnotation.BuildData());
    Hidden = hidden;
}

bool CAnnotation::IsAnnotationInScenario(int16_t ActiveForm, const std::string& ScenarioName) const {
    if (Hidden) return false;
    if (!ShowInAllScenarios && std::find(scenarios_.begin(), scenarios_.end(), ScenarioName) == scenarios_.end())
        return false;
    if (ActiveForm == OwnerForm) return true;
    // A workspace note may also appear on the report, but a report note never appears on the
    // workspace.
    return OwnerForm == 1 && ShowOnVR;
}

// The position starts at 1 and moves on with each read, so the calls must follow the order of
// BuildData exactly. The readers share one status, which holds the result of the latest read only.
void CAnnotation::ParseData(const std::string& DataString) {
    int32_t start = 1;
    int16_t status = 0;
    // Each reader leaves its member as it was for an empty or missing field.
    const auto integer = [&](int16_t& member) { READMOD::ParseNextIntegerField(DataString, start, kComma, member, status); };
    const auto longInt = [&](int32_t& member) { READMOD::ParseNextLongField(DataString, start, kComma, member, status); };
    const auto real = [&](float& member) { READMOD::ParseNextSingleField(DataString, start, kComma, member, status); };
    const auto boolean = [&](bool& member) { READMOD::ParseNextBooleanField(DataString, start, kComma, member, status); };
    const auto text = [&](std::string& member, bool trim) {
        std::string value;
        READMOD::ParseNextStringField(DataString, start, kComma, value, status, trim);
        // An empty text field clears the member, so copying a note without text also removes the
        // old text. Any status other than these two leaves the member alone.
        if (status == READMOD::kFieldRead) member = CommonStrings::ConvertDelimiterToCommas(value, false);
        else if (status == READMOD::kFieldEmpty) member.clear();
    };
    // A field that does not convert is skipped, so that the later fields keep their places.
    const auto skipOnError = [&](std::string_view) {
        // Must run directly after the read it guards, before another read overwrites the status.
        // It reads the failed field again as plain text to step past it.
        if (status == READMOD::kFieldError) {
            std::string skipped;
            READMOD::ParseNextStringField(DataString, start, kComma, skipped, status, false);
        }
    };
    // Read to move past the first field; nothing below depends on its value.
    float version = 0;
    real(version);
    skipOnError({});
    for (int16_t* member : {&OwnerForm, &AnchorType, &AnchorObjTag}) {
        integer(*member);
        skipOnError({});
    }
    boolean(ShowOnVR);
    skipOnError({});
    boolean(ShowInAllScenarios);
    skipOnError({});
    int16_t shown = 0;
    integer(shown);
    skipOnError({});
    // A damaged count cannot claim more entries than the record still holds.
    const int64_t left = READMOD::CountFieldsFrom(DataString, start);
    // A count of 99 with no fields left becomes 0, and -5 becomes 0 as well.
    const int32_t n = static_cast<int32_t>(std::clamp<int64_t>(shown, 0, left));
    // Done even when the record holds no list, so old entries never mix with the ones read.
    scenarios_.clear();
    for (int32_t i = 0; i < n; ++i) {
        std::string path;
        READMOD::ParseNextStringField(DataString, start, kComma, path, status, true);
        if (status == READMOD::kPastEnd) break;
        scenarios_.push_back(CommonStrings::ConvertDelimiterToCommas(path, true));
    }
    boolean(Locked);
    skipOnError({});
    boolean(Hidden);
    skipOnError({});
    for (float* member : {&X1, &X2, &Y1, &Y2}) {
        real(*member);
        skipOnError({});
    }
    int16_t constant = 0;
    integer(constant);
    skipOnError({});
    for (float* member : {&LineX1, &LineX2, &LineY1, &LineY2}) {
        real(*member);
        skipOnError({});
    }
    boolean(ShowText);
    skipOnError({});
    longInt(TextColor);
    skipOnError({});
    // Read into a copy, because an empty field clears its target: FontName is replaced only when a
    // name was really read.
    std::string font = FontName;
    text(font, true);
    if (status == READMOD::kFieldRead) FontName = TextBasics::trimmed(font);
    integer(FontSize);
    skipOnError({});
    boolean(FontBold);
    skipOnError({});
    boolean(FontItalic);
    skipOnError({});
    text(Text, false);
    boolean(ShowTextBox);
    skipOnError({});
    for (int16_t* member : {&Shape, &BorderStyle, &BorderThickness, &CornerRadius}) {
        integer(*member);
        skipOnError({});
    }
    longInt(BorderColor);
    skipOnError({});
    longInt(FillColor);
    skipOnError({});
    boolean(ShowLine);
    skipOnError({});
    integer(LineStyle);
    skipOnError({});
    integer(LineThickness);
    skipOnError({});
    longInt(LineColor);
    skipOnError({});
    boolean(ShowStartArrow);
    skipOnError({});
    boolean(ShowEndArrow);
    skipOnError({});
    integer(ArrowSize);
    skipOnError({});
    integer(ArrowStyle);
    skipOnError({});
    // No skip is needed after the last field, as nothing follows it.
    real(ArrowAngle);
}

// Slots are numbered from 1, and any other k yields 0.
int16_t CAnnotation::ImageIndex(int16_t k) const {
    if (k < 1 || k > 2) return 0;
    return imageIndex_[k - 1];
}

void CAnnotation::ImageIndex(int16_t k, int16_t value) {
    if (k < 1 || k > 2) return;
    imageIndex_[k - 1] = value;
}

// Numbering starts at 1, and a number outside the list yields an empty string. The result is a
// copy, so it outlives later changes to the list.
std::string CAnnotation::ScenarioPathName(int16_t i) const {
    if (i < 1 || i > NumScenariosShown()) return {};
    return scenarios_[static_cast<size_t>(i - 1)];
}
