// CViscosityModel: model table, stock texts, solver values, model text and scenario merge.
#include "fluids/CViscosityModel.h"

#include <array>

#include "foundation/Fields.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "foundation/ScenarioMerge.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"

namespace {

// psi to lbm/(ft s2): 1 lbf/in2 = 144 lbf/ft2 = 144 * 32.174 lbm/(ft s2); the stored divisor is its inverse.
constexpr double kPsiPerLbmPerFtSec2 = 0.0002158399718807119;

// One row of the model table; numConstants sets how many value and units pairs SetViscosityModel
// allocates.
struct ModelRow {
    const char* name;
    int16_t numConstants;
};
// The row position is the model number, so reordering rows changes what a stored number means. The
// counts must cover the constants that recomputeSolverValues reads by number, such as 1 and 2 for
// Power Law.
constexpr std::array<ModelRow, 5> kModels{{
    {"Newtonian", 0},
    {"Paper Stock - Duffy", 2},
    {"Paper Stock - Brecht & Heller", 1},
    {"Power Law", 2},
    {"Bingham Plastic", 2},
}};

// StockTextDuffy looks these up by zero-based position, so an entry inserted in the middle shifts
// the index of every later one.
constexpr std::array<const char*, 21> kStockDuffy{{
    "Bleached kraft pine dried and reslurried - PVC pipe",
    "Bleached kraft pine dried and reslurried - SS pipe",
    "Bleached straw - copper pipe",
    "Bleached sulfite - copper pipe",
    "Hardwood NSSC CSF = 620 - PVC pipe",
    "Kraft - copper pipe",
    "Kraft birch dried and reslurried - PVC pipe",
    "Long-fibered kraft dried and reslurried - PVC pipe",
    "Long-fibered kraft never dried CSF = 260 - PVC pipe",
    "Long-fibered kraft never dried CSF = 550 - PVC pipe",
    "Long-fibered kraft never dried CSF = 650 - PVC pipe",
    "Long-fibered kraft never dried CSF = 725 - PVC pipe",
    "Long-fibered kraft never dried CSF = 725 - SS pipe",
    "Newsprint broke CSF = 75 - PVC pipe",
    "Refiner groundwood CSF = 150 - PVC pipe",
    "Refiner groundwood (hardboard) - PVC pipe",
    "Refiner groundwood (insulating board) - PVC pipe",
    "Stone groundwood CSF = 114 - PVC pipe",
    "Unbeaten aspen sulfite never dried - SS pipe",
    "Unbleached straw - copper pipe",
    "Unbleached sulfite - copper pipe",
}};

constexpr std::array<const char*, 8> kStockBH{{
    "Bleached sulfite - SW, CSF = 560",
    "Pre-steamed groundwood - SW, CSF = 200",
    "Reclaimed fiber",
    "Soda - HW",
    "Stone groundwood - SW, CSF = 70",
    "Unbleached kraft - SW, CSF = 730",
    "Unbleached sulfite - SW, CSF = 640",
    "Unbleached, unrefined sulfite SW",
}};

// The composition records where a field came from.
void recordPipeOrigin(const std::string& scenarioName) {
    // With no origins object linked, nothing is recorded and the merge goes on unchanged.
    if (auto* origins = Link<CommonStrings::ScenarioDataOrigins>::get())
        origins->SetPipeDataOrigin(CViscosityModel::kPipeDataSlot, scenarioName);
}

}  // namespace

CViscosityModel::CViscosityModel() {
    SetViscosityModel(kNewtonian);
    PulpType = 0;
}

// Choosing a model discards the pulp type, constants and units, even when the number is the one
// already held. Power Law, for instance, gets two zeros and two empty units. A number outside the
// table keeps the current count of constants but still blanks them.
void CViscosityModel::SetViscosityModel(int16_t model) {
    model_ = model;
    int32_t n = static_cast<int32_t>(constants_.size());
    if (model >= 0 && model < static_cast<int16_t>(kModels.size())) n = kModels[model].numConstants;
    PulpType = 0;
    constants_.assign(n, 0.0f);
    units_.assign(n, std::string());
}

// Constants are numbered from 1 while the vector starts at 0, so i = 1 reads constants_[0]. A
// number outside the range yields 0 instead of failing.
float CViscosityModel::ViscosityConstant(int32_t i) const {
    if (i < 1 || i > NumViscosityConstants()) return 0.0f;
    return constants_[i - 1];
}

// A number outside the range is ignored, so the model must be set before its constants.
void CViscosityModel::SetViscosityConstant(int32_t i, float value) {
    if (i < 1 || i > NumViscosityConstants()) return;
    constants_[i - 1] = value;
    recomputeSolverValues();
}

std::string CViscosityModel::ViscosityConstantUnits(int32_t i) const {
    if (i < 1 || i > NumViscosityConstants()) return {};
    return units_[i - 1];
}

// Both setters recompute, so a constant's value and units may be set in either order.
void CViscosityModel::SetViscosityConstantUnits(int32_t i, const std::string& units) {
    if (i < 1 || i > NumViscosityConstants()) return;
    units_[i - 1] = units;
    recomputeSolverValues();
}

// Derives the solver values from the constants and their units. All four are zeroed first, so
// nothing from another model survives and a constant without defined units leaves its solver value
// at 0.
void CViscosityModel::recomputeSolverValues() {
    SyBinghamSolver = 0.0f;
    RcBinghamSolver = 0.0f;
    KPowerLawSolver = 0.0f;
    nPowerLawSolver = 0.0f;
    if (model_ == kPowerLaw) {
        if (CommonStrings::IsStringDefined(ViscosityConstantUnits(1)))
            KPowerLawSolver = ViscosityConstant(1) * Units::GetViscosityFactorToLbmPerSecFt(ViscosityConstantUnits(1));
        // Constant 2 is the exponent and needs no units; zero or a negative value leaves the
        // solver value at 0.
        if (ViscosityConstant(2) > 0.0f) nPowerLawSolver = ViscosityConstant(2);
    } else if (model_ == kBinghamPlastic) {
        if (CommonStrings::IsStringDefined(ViscosityConstantUnits(1)))
            RcBinghamSolver = ViscosityConstant(1) * Units::GetViscosityFactorToLbmPerSecFt(ViscosityConstantUnits(1));
        if (CommonStrings::IsStringDefined(ViscosityConstantUnits(2))) {
            // Constant 2 is a stress entered in pressure units. Dividing by the small factor
            // multiplies it by about 4633, so 2 psi becomes roughly 9266 lbm/(ft s2).
            const float psia = Units::ConvertPressure(ViscosityConstant(2), ViscosityConstantUnits(2), "");
            SyBinghamSolver = static_cast<float>(psia / kPsiPerLbmPerFtSec2);
        }
    }
}

// Writes model, pulp type, count, then a value and units for each constant, in the order ParseData
// reads them. Model 4 with pulp type 0 gives "4,0,2,value,units,value,units"; a Newtonian model is
// its number alone.
std::string CViscosityModel::BuildData() const {
    std::string text = std::to_string(model_);
    if (model_ == kNewtonian) return text;
    text += "," + std::to_string(PulpType) + "," + std::to_string(NumViscosityConstants());
    for (int32_t i = 1; i <= NumViscosityConstants(); ++i)
        text += "," + CommonNumbers::fileTextOfSingle(ViscosityConstant(i)) + "," + ViscosityConstantUnits(i);
    return text;
}

void CViscosityModel::ParseData(const std::string& text, int32_t& iPos) {
    int16_t status = 0;
    // A text without a readable model number reads as Newtonian.
    int16_t model = kNewtonian;
    READMOD::ParseNextIntegerField(text, iPos, 0, model, status);
    // This has to precede the remaining reads, because it clears PulpType and sizes the constants
    // that the loop fills.
    SetViscosityModel(model);
    if (model == kNewtonian) return;
    READMOD::ParseNextIntegerField(text, iPos, 0, PulpType, status);
    // The count is read only to move iPos past it; the loop runs on the count the model table
    // gave.
    int16_t ignoredCount = 0;
    READMOD::ParseNextIntegerField(text, iPos, 0, ignoredCount, status);
    for (int32_t i = 1; i <= NumViscosityConstants(); ++i) {
        float value = ViscosityConstant(i);
        READMOD::ParseNextSingleField(text, iPos, 0, value, status);
        SetViscosityConstant(i, value);
        std::string units = ViscosityConstantUnits(i);
        READMOD::ParseNextStringField(text, iPos, 0, units, status, true);
        SetViscosityConstantUnits(i, units);
    }
}

// Copies by writing the other object as text and parsing it here, so a field added to the class is
// carried over only if BuildData and ParseData both handle it. Constants arrive with the precision
// of their file text.
void CViscosityModel::CopyMeFrom(const CViscosityModel& otherViscosityObj) {
    if (&otherViscosityObj == this) return;
    int32_t pos = 1;
    ParseData(otherViscosityObj.BuildData(), pos);
}

// An index of -1 asks for the name of the model currently held; other indexes outside the table
// give an empty string.
std::string CViscosityModel::GetViscText(int16_t index) const {
    if (index == -1) index = model_;
    if (index < 0 || index >= static_cast<int16_t>(kModels.size())) return {};
    return kModels[index].name;
}

std::string CViscosityModel::StockTextDuffy(int16_t index) {
    if (index < 0 || index >= static_cast<int16_t>(kStockDuffy.size())) return {};
    return kStockDuffy[index];
}

std::string CViscosityModel::StockTextBH(int16_t index) {
    if (index < 0 || index >= static_cast<int16_t>(kStockBH.size())) return {};
    return kStockBH[index];
}

// Merges one scenario's viscosity fields with its parent's and returns the merged text, leaving
// this object unchanged. Both positions must end just past this model's fields, because the caller
// gets them back by reference.
std::string CViscosityModel::BuildConfigScenarioData(int16_t actionType, int32_t& iPos,
                                                     const std::string& scenarioString, int32_t& parentPos,
                                                     const std::string& parentString, int32_t sepType,
                                                     int16_t& overallDataSource,
                                                     const std::string& scenarioName) const {
    using namespace CommonStrings;
    std::string out;
    int16_t ownData = 0;
    int16_t source = 0;
    // source is passed to each field merge in turn, so this flag remembers that an earlier field
    // came from the child.
    bool fromChild = false;

    auto readChild = [&](std::string& field) {
        int16_t status = 0;
        READMOD::ParseNextStringField(scenarioString, iPos, sepType, field, status, true);
        return status;
    };
    auto readParent = [&](std::string& field) {
        int16_t status = 0;
        READMOD::ParseNextStringField(parentString, parentPos, sepType, field, status, true);
        return status;
    };
    // Reads one field from each text, keeping the two positions in step, and hands back the
    // child's raw text and status.
    auto mergeOne = [&] {
        std::string child;
        std::string parent;
        const int16_t childStatus = readChild(child);
        const int16_t parentStatus = readParent(parent);
        MergeScenarioField(actionType, out, child, parent, source, ownData, childStatus, parentStatus,
                           kMergeOrdinary);
        if (source == kFromChild) {
            fromChild = true;
            if (actionType == kComposeWithOriginAction) recordPipeOrigin(scenarioName);
        }
        return std::pair{child, childStatus};
    };

    // The model field is merged without mergeOne because the parent's text is needed as well, to
    // choose the branch below.
    std::string childModelField;
    std::string parentModelField;
    const int16_t childStatus = readChild(childModelField);
    const int16_t parentStatus = readParent(parentModelField);
    MergeScenarioField(actionType, out, childModelField, parentModelField, source, ownData, childStatus,
                       parentStatus, kMergeOrdinary);
    if (source == kFromChild) {
        fromChild = true;
        if (actionType == kComposeWithOriginAction) recordPipeOrigin(scenarioName);
    }
    const int16_t parentModel = CommonNumbers::ParseInteger(parentModelField);
    // A child that gives no model field inherits the parent's model.
    const int16_t childModel =
        childStatus == READMOD::kFieldRead ? CommonNumbers::ParseInteger(childModelField) : parentModel;

    // A Newtonian model has no fields after its number, so neither text has anything left to read.
    if (childModel == kNewtonian && parentModel == kNewtonian) {
        // nothing more
    } else if (childModel != parentModel) {
        // The constants of two different models don't correspond, so the child's fields are taken
        // whole instead of merged one by one.
        if (childModel != kNewtonian) {
            std::string field;
            readChild(field);
            out += "," + field;  // pulp type
            readChild(field);
            out += "," + field;  // count
            const int32_t count = CommonNumbers::ParseInteger(field);
            // Each constant takes two fields, value and units, so a count of 2 reads four; the
            // loop stops early if the text ends.
            for (int32_t k = 0; k < count * 2; ++k) {
                if (readChild(field) == READMOD::kPastEnd) break;
                out += "," + field;
            }
        }
        // The parent's fields are read and dropped only to advance parentPos. For a Power Law
        // parent that is six: pulp type, count and four constant fields.
        if (parentModel != kNewtonian) {
            std::string field;
            readParent(field);
            readParent(field);
            const int32_t count = CommonNumbers::ParseInteger(field);
            for (int32_t k = 0; k < count * 2; ++k)
                if (readParent(field) == READMOD::kPastEnd) break;
        }
        if (actionType == kComposeWithOriginAction) recordPipeOrigin(scenarioName);
        fromChild = true;
    } else {
        mergeOne();  // pulp type
        std::string parentCountField;
        // Saved before mergeOne moves parentPos past the count, since mergeOne returns only the
        // child's field.
        const int32_t countPos = parentPos;
        auto [childCountField, childCountStatus] = mergeOne();
        // The parent's count as it stood in the parent text.
        int32_t probe = countPos;
        int16_t status = 0;
        // Rereads the count through probe, so parentPos stays where mergeOne left it.
        READMOD::ParseNextStringField(parentString, probe, sepType, parentCountField, status, true);
        const int16_t parentCount = CommonNumbers::ParseInteger(parentCountField);
        // Without a count of its own, the child uses the parent's, so both sides describe the same
        // number of constants.
        const int16_t childCount = childCountStatus == READMOD::kFieldRead
                                       ? CommonNumbers::ParseInteger(childCountField)
                                       : parentCount;
        UpdateScenarioDataSlot(actionType, 2, kPipeDataSlot, 2, out, childCount, iPos, scenarioString, parentCount,
                               parentPos, parentString, sepType, ownData, scenarioName, kMergeOrdinary, 0);
        if (ownData == 1) fromChild = true;
    }
    // The caller's flag is only ever raised here; when nothing came from the child it keeps its
    // earlier value.
    if (fromChild) overallDataSource = 1;
    return out;
}
