// Constraint sets: parameters by type position, their file lines and the reading of one line.
#include "design/optimizer/CConstraintSet.h"

#include "design/optimizer/CConstraintManager.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "platform/LineReading.h"

namespace Optimization {

// Keeps a set's parameters in three parallel lists (type position, limit, unit text) and turns
// each parameter into a file line and back. Callers count parameters from 1, and holds() guards
// each access by number before param - 1 is used as the list index. A manager must be set before
// parameters are added or read, because types are looked up there. BuildData writes its fields in
// the order ReadDataLine takes them, and ReadDataLine hands them to AddConstraintParam.
int16_t CConstraintSet::AddConstraintParam(int16_t ParamID, const std::string& ParamName, float ParamValue,
                                           const std::string& ParamUnits) {
    // The count is handed out as int16_t, so 32767 parameters is the most a set can hold; the next
    // add returns 0.
    if (manager_ == nullptr || index_.size() >= 32767) return 0;
    int16_t type = ParamID > 0 ? manager_->GetConstrintIndexFromID(ParamID) : 0;
    // Position 0 means no match, so a code that is zero, negative or unknown falls back to the
    // name.
    if (type == 0) type = manager_->GetConstraintIndexFromName(ParamName);
    if (type == 0) return 0;
    // The three lists must grow together, since one number indexes all of them.
    index_.push_back(type);
    value_.push_back(ParamValue);
    units_.push_back(ParamUnits);
    return NumConstraintParams();
}

std::string CConstraintSet::BuildData(int16_t ParamIndex) const {
    if (!holds(ParamIndex)) return {};
    const size_t at = static_cast<size_t>(ParamIndex - 1);
    const int16_t type = index_[at];
    // Without a manager the line is still built, with code 0 and an empty name.
    const int16_t code = manager_ ? manager_->ConstraintType(type) : 0;
    const std::string name = manager_ ? manager_->ConstraintTypeName(type) : std::string();
    return "     " + std::to_string(code) + "," + name + "," +
           CommonNumbers::NumberToFileText(CommonNumbers::textOfSingle(value_[at])) + "," +
           TextBasics::trimmed(units_[at]);
}

void CConstraintSet::ClearConstraintParams() {
    index_.clear();
    value_.clear();
    units_.clear();
}

int16_t CConstraintSet::ConstraintIndex(int16_t param) const { return holds(param) ? index_[param - 1] : 0; }

void CConstraintSet::ConstraintIndex(int16_t param, int16_t typePosition) {
    if (holds(param)) index_[param - 1] = typePosition;
}

int16_t CConstraintSet::ConstraintUnitType(int16_t param) const {
    if (!holds(param) || manager_ == nullptr) return 0;
    return manager_->ConstraintUnitType(index_[param - 1]);
}

float CConstraintSet::ConstraintValue(int16_t param) const { return holds(param) ? value_[param - 1] : 0.0f; }

void CConstraintSet::ConstraintValue(int16_t param, float value) {
    if (holds(param)) value_[param - 1] = value;
}

std::string CConstraintSet::ConstraintUnits(int16_t param) const {
    return holds(param) ? units_[param - 1] : std::string();
}

void CConstraintSet::ConstraintUnits(int16_t param, const std::string& units) {
    if (holds(param)) units_[param - 1] = units;
}

void CConstraintSet::ReadDataLine(std::istream& file, int16_t& ErrFlag) {
    std::string line;
    bool tooLong = false;
    if (!platform::readBoundedLine(file, line, tooLong)) {
        ErrFlag = READMOD::kPastEnd;
        return;
    }
    // A line ended by CR LF can keep its CR, which would otherwise trail the last field, the
    // units.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // One start position is passed through all four field reads, so they must stay in file order.
    int32_t start = 1;
    int16_t code = 0;
    std::string name, units;
    float value = 0.0f;
    READMOD::ParseNextIntegerField(line, start, 0, code, ErrFlag);
    READMOD::ParseNextStringField(line, start, 0, name, ErrFlag, true);
    READMOD::ParseNextSingleField(line, start, 0, value, ErrFlag);
    READMOD::ParseNextStringField(line, start, 0, units, ErrFlag, true);
    AddConstraintParam(code, name, value, units);
}

}  // namespace Optimization
