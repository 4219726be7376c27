/*
 * Applies one coded change to one pipe property and answers with a status number. ChangePipeParams
 * picks the property by its id, checks that the pipe's present geometry, material or loss list
 * lets it apply, and gives the current value and the change code to a CommonNumbers helper. The
 * result is worked out in a local copy and tested before it reaches the pipe, so a nonzero status
 * means the pipe was left as it was. Changes to the cross-section then refresh the diameter and
 * area, and catalogue lookups go through the shared PipesState.
 */
#include <algorithm>

#include "foundation/ChangeCodes.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PipesState.h"

namespace {

// Zero doubles as the starting value handed to the CommonNumbers helpers, so a helper that leaves
// the status alone signals success.
constexpr int32_t kChanged = 0;
constexpr int32_t kUnknownParameter = 2;
constexpr int32_t kNotApplicable = 3;
constexpr int32_t kOutOfRange = 4;
constexpr int32_t kNoSegments = 7;
constexpr int16_t kCylindrical = 0;
constexpr int16_t kNoncylindrical = 2;
constexpr int16_t kDuct = 4;
constexpr int32_t kUserLossId = 800;

bool isUnspecified(const std::string& material) { return material == "(Unspecified)"; }

// Materials are searched from index 1, which leaves 0 free to mean "not found"; callers must test
// for it before indexing. The comparison ignores case.
int16_t materialIndexByName(const std::string& name) {
    // The smaller bound keeps the loop inside the vector if the count runs ahead of it: a count of
    // 3 with only 3 slots stops at index 2. An empty vector gives -1 and the loop does not run.
    const int last = std::min<int>(PipesState().NumPipeMaterials, static_cast<int>(PipesState().PipeMaterials.size()) - 1);
    for (int i = 1; i <= last; ++i)
        if (TextBasics::equalsIgnoringCase(PipesState().PipeMaterials[i].Name(), name)) return static_cast<int16_t>(i);
    return 0;
}

// Applies a real change; the value is stored only when the result passes the test.
template <typename Valid, typename Store>
int32_t changeReal(float current, int32_t code, float x, Valid valid, Store store) {
    int32_t status = kChanged;
    CommonNumbers::ApplySingleParamChange(code, x, current, status);
    if (status != kChanged) return status;
    // The test looks at the result, not at the incoming number: minus 100 percent of 1.2 is
    // refused because it leaves 0, though the same code with 50 gives an accepted 1.8. A NaN fails
    // the comparisons too.
    if (!valid(current)) return kOutOfRange;
    store(current);
    return kChanged;
}

}  // namespace

// Returns 0 when stored, 2 for an unknown id, 3 when the property does not apply to the pipe as it
// stands, 4 when the result is out of range or not in the catalogue, and 7 for a length change
// without segments. Other values come straight from the CommonNumbers helpers.
int32_t CPipe::ChangePipeParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam, int16_t NewIntParam,
                                const std::string& NewStringParam) {
    const auto positive = [](float v) { return v > 0; };
    // Run after the new size, type, diameter or dimension is stored, because both updates take
    // their input from the pipe itself and not from an argument.
    const auto recomputeSection = [this] {
        UpdateOwnDiameterAndArea();
        UpdateAreaAndDependents(DiameterBasis::Own);
    };
    switch (PrameterID) {
        case 1:
            return changeReal(DesignFactorLosses, ChangeCode, NewSingleParam, positive,
                              [this](float v) { DesignFactorLosses = v; });
        case 2:
            return changeReal(DesignFactorHeatTransfer, ChangeCode, NewSingleParam, positive,
                              [this](float v) { DesignFactorHeatTransfer = v; });
        case 3:
            return changeReal(DesignFactor, ChangeCode, NewSingleParam, positive,
                              [this](float v) { DesignFactor = v; });
        case 4:
        case 5: {
            int16_t value = PrameterID == 4 ? SpecialCondition() : OptimizeFlag;
            int32_t status = kChanged;
            CommonNumbers::ApplyIntegerParamChange(ChangeCode, NewIntParam, value, status);
            if (status != kChanged) return status;
            if (PrameterID == 4) {
                if (value != 0 && value != 1) return kOutOfRange;
                SpecialCondition(value);
            } else {
                // The values 1 and 5, which make IsPipeDefined ask for a size range, cannot be set
                // through this id.
                if (value != 0 && value != 2 && value != 3) return kOutOfRange;
                OptimizeFlag = value;
            }
            return kChanged;
        }
        case 6:
            // Unlike the design factors, zero is accepted here; 100 itself is refused.
            return changeReal(ScalingFactor, ChangeCode, NewSingleParam, [](float v) { return v >= 0 && v < 100; },
                              [this](float v) { ScalingFactor = v; });
        case 10: {
            // The store below uses the first and last segment, so an empty list has to be turned
            // away first.
            if (NumLengthSegments() == 0) return kNoSegments;
            return changeReal(LengthTotal(), ChangeCode, NewSingleParam, positive, [this](float total) {
                const int16_t n = NumLengthSegments();
                std::vector<std::pair<float, float>> kept;
                // Lengths and end elevations are copied out because the segment list is cleared
                // and rebuilt from this copy.
                for (int16_t i = 1; i <= n; ++i) kept.emplace_back(LengthSegmentLength(i), LengthSegmentEndElev(i));
                if (n == 1) {
                    // A single segment takes the whole length and keeps its end elevation.
                    kept[0].first = total;
                } else if (total >= LengthTotal()) {
                    // The last segment absorbs the growth: 10, 20 and 30 raised to 65 leave 30 for
                    // the others and 35 for the last, whose end elevation becomes 0. A total equal
                    // to the present one also comes this way.
                    const float others = LengthTotal() - kept.back().first;
                    kept.pop_back();
                    kept.emplace_back(total - others, 0.0f);
                } else {
                    // Whole segments are kept while they fit, and one new segment at elevation 0
                    // takes the rest. Cutting 10, 20, 35 to 15 keeps 10 and adds 5; cutting it to
                    // 30 keeps 10 and 20 and adds a segment of length 0.
                    float sum = 0;
                    size_t keep = 0;
                    while (keep < kept.size() && sum + kept[keep].first <= total) sum += kept[keep++].first;
                    kept.resize(keep);
                    kept.emplace_back(total - sum, 0.0f);
                }
                ClearAllLengthSegments();
                for (const auto& [length, elevation] : kept) AddLengthSegment(length, elevation);
                UpdateTotalLength();
            });
        }
        case 11:
        case 13: {
            if (Geometry() != kCylindrical || isUnspecified(Material)) return kNotApplicable;
            // Works on a copy, so a name the catalogue does not have leaves the pipe's text alone.
            std::string value = PrameterID == 11 ? Size : MaterialType;
            int32_t status = kChanged;
            CommonNumbers::ApplyTextParamChange(ChangeCode, NewStringParam, value, status);
            if (status != kChanged) return status;
            const int16_t m = materialIndexByName(Material);
            if (m == 0) return kOutOfRange;
            const CPipeMaterial& material = PipesState().PipeMaterials[m];
            if (PrameterID == 11) {
                const int16_t s = material.GetSizeIndex(value);
                if (s == 0) return kOutOfRange;
                // Stores the catalogue's spelling, so "8 INCH" becomes "8 inch".
                Size = material.PipeSize(s).Name();
            } else {
                // Types are listed per size, so the present size must be found before the type can
                // be looked up.
                const int16_t s = material.GetSizeIndex(Size);
                if (s == 0) return kOutOfRange;
                const int16_t t = material.PipeSize(s).GetTypeIndex(value);
                if (t == 0) return kOutOfRange;
                MaterialType = material.PipeSize(s).PipeType(t).Name;
            }
            recomputeSection();
            return kChanged;
        }
        case 12: {
            if (Geometry() != kCylindrical || isUnspecified(Material)) return kNotApplicable;
            const int16_t m = materialIndexByName(Material);
            if (m == 0) return kNotApplicable;
            const CPipeMaterial& material = PipesState().PipeMaterials[m];
            // The size is changed as a 1-based position in the material's list: with 4, 6 and 8
            // inch, adding -2 to position 3 selects 4 inch. The range check must come before the
            // position is used to fetch a size.
            int16_t position = material.GetSizeIndex(Size);
            if (position == 0) return kNotApplicable;
            int32_t status = kChanged;
            CommonNumbers::ApplyIntegerParamChange(ChangeCode, NewIntParam, position, status);
            if (status != kChanged) return status;
            if (position < 1 || position > material.NumSizes()) return kOutOfRange;
            Size = material.PipeSize(position).Name();
            recomputeSection();
            return kChanged;
        }
        case 15:
            // Reads as "cylindrical, and the material is either undefined or unspecified"; with a
            // named material the diameter follows from size and type.
            if (Geometry() != kCylindrical || !(!CommonStrings::IsStringDefined(Material) || isUnspecified(Material)))
                return kNotApplicable;
            return changeReal(ID(), ChangeCode, NewSingleParam, positive, [&](float v) {
                ID(v);
                recomputeSection();
            });
        case 16:
        case 17:
        case 18:
        case 19: {
            // Ids 16 and 17 are the two dimensions of geometry 4, while 18 and 19 are the same two
            // fields for geometry 2.
            const int16_t needed = PrameterID <= 17 ? kDuct : kNoncylindrical;
            if (Geometry() != needed) return kNotApplicable;
            const bool first = PrameterID == 16 || PrameterID == 18;
            return changeReal(first ? NonCylinderDimension1() : NonCylinderDimension2(), ChangeCode, NewSingleParam,
                              positive, [&](float v) {
                                  if (first) NonCylinderDimension1(v);
                                  else NonCylinderDimension2(v);
                                  recomputeSection();
                              });
        }
        case 20: {
            bool userForm = false;
            // A lone loss entry may be changed only if it is the user loss, category 0 with id
            // 800. Otherwise a defined loss text blocks the change, since one K could not be
            // spread over its fittings.
            if (addLossObj_.NumAddLosses() == 1) {
                if (addLossObj_.LossCategory(1) != 0 || addLossObj_.LossID(1) != kUserLossId) return kNotApplicable;
                userForm = true;
            } else {
                if (CommonStrings::IsStringDefined(PipeLossString)) return kNotApplicable;
                // Without a list, a positive total stays a plain number, while a zero total is
                // turned into a user loss entry.
                userForm = !(Losses > 0);
            }
            return changeReal(Losses, ChangeCode, NewSingleParam, positive, [&](float k) {
                if (userForm) {
                    // A K of 2.5 is written as "800:1:2.5:-1" and parsed back at once, so the loss
                    // object and the text describe the same entry.
                    PipeLossString = std::to_string(kUserLossId) + ":1:" + CommonNumbers::fileTextOfSingle(k) + ":-1";
                    addLossObj_.ParseLossString(PipeLossString, false);
                } else {
                    PipeLossString.clear();
                }
                Losses = k;
            });
        }
        case 30: {
            // The resistance of model 10 is held where the roughness is and changes the same way.
            const int16_t model = RoughnessType();
            if (model != 0 && model != 1 && model != 3 && model != 4 && model != 10) return kNotApplicable;
            // Undefined roughness units give the out-of-range status even when the number is
            // positive.
            return changeReal(Roughness(), ChangeCode, NewSingleParam,
                              [&](float v) { return CommonStrings::IsStringDefined(RoughnessUnits()) && v > 0; },
                              [&](float v) { Roughness(v); });
        }
        default: return kUnknownParameter;
    }
}
