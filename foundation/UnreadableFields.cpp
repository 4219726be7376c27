// The list of number fields that did not read, and the check of each number field's text.
#include "foundation/UnreadableFields.h"

#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace READMOD {

namespace {

struct UnreadableState {
    std::string object;
    std::vector<UnreadableField> fields;
};

UnreadableState& state() {
    static UnreadableState s;
    return s;
}

}  // namespace

double LargestNumberOf(NumberKind kind) {
    switch (kind) {
    case NumberKind::Integer: return 32767.0;
    case NumberKind::Long: return 2147483647.0;
    case NumberKind::Single: return std::numeric_limits<float>::max();
    case NumberKind::Double: break;
    }
    return std::numeric_limits<double>::max();
}

bool IsReadableNumber(std::string_view text, NumberKind kind) {
    text = TextBasics::trimmedView(text);
    if (const auto plain = CommonNumbers::plainWrittenNumber(text)) return std::fabs(*plain) <= LargestNumberOf(kind);
    const auto value = CommonNumbers::doubleFromLocaleText(CommonNumbers::FileTextToNumberText(text));
    return value && std::isfinite(*value) && std::fabs(*value) <= LargestNumberOf(kind);
}

ReadingObject::ReadingObject(std::string name) : previous_(std::exchange(state().object, std::move(name))) {}

ReadingObject::~ReadingObject() { state().object = std::move(previous_); }

const std::vector<UnreadableField>& UnreadableFields() { return state().fields; }

void ClearUnreadableFields() { state().fields.clear(); }

std::string DescribeUnreadableField(const UnreadableField& field) {
    return field.Object + ", field " + std::to_string(field.Field) + ": \"" + field.Text +
           "\" is not a number that can be used; " + field.Used + " used";
}

void CheckNumberField(std::string_view record, int32_t fieldStart, std::string_view text, double used, NumberKind kind) {
    UnreadableState& s = state();
    // A file damaged throughout names its first fields; more would bury them.
    constexpr size_t kMostListed = 1000;
    if (s.object.empty() || s.fields.size() >= kMostListed) return;
    const std::string_view trimmed = TextBasics::trimmedView(text);
    if (trimmed.empty() || IsReadableNumber(trimmed, kind)) return;
    UnreadableField field{s.object, GetFieldNumberAt(record, fieldStart, ','), std::string(trimmed),
                          CommonNumbers::fileTextOfNumber(used)};
    // A scenario load reads the same records again.
    const bool known = std::any_of(s.fields.begin(), s.fields.end(), [&](const UnreadableField& f) {
        return f.Object == field.Object && f.Field == field.Field && f.Text == field.Text;
    });
    if (!known) s.fields.push_back(std::move(field));
}

}  // namespace READMOD
