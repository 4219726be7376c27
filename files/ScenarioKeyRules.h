// Key descriptions shared by the settings blocks: how one record field is written, compared with the
// inherited record, and read back, by its value format.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "files/ScenarioKeyLines.h"
#include "foundation/NumberText.h"

template <class Record>
struct KeyRule {
    std::string key;
    std::function<std::string(const Record&)> text;
    std::function<bool(const Record&, const Record&)> differs;
    // Stores a found value; false stops the apply with errorText set.
    std::function<bool(Record&, const std::string&, std::string&)> read;
};

namespace KeyRules {

template <class Record, class Field>
KeyRule<Record> integer(const std::string& key, Field Record::*field) {
    return {key, [field](const Record& r) { return ScenarioValueText::integer(r.*field); },
            [field](const Record& a, const Record& b) { return a.*field != b.*field; },
            [field](Record& r, const std::string& v, std::string&) {
                r.*field = static_cast<Field>(CommonNumbers::ParseInteger(v));
                return true;
            }};
}

template <class Record, class Field>
KeyRule<Record> longInteger(const std::string& key, Field Record::*field) {
    return {key, [field](const Record& r) { return ScenarioValueText::integer(static_cast<int32_t>(r.*field)); },
            [field](const Record& a, const Record& b) { return a.*field != b.*field; },
            [field](Record& r, const std::string& v, std::string&) {
                r.*field = static_cast<Field>(CommonNumbers::ParseLong(v));
                return true;
            }};
}

template <class Record>
KeyRule<Record> real(const std::string& key, float Record::*field) {
    return {key, [field](const Record& r) { return ScenarioValueText::real(r.*field); },
            [field](const Record& a, const Record& b) { return a.*field != b.*field; },
            [field](Record& r, const std::string& v, std::string&) {
                r.*field = CommonNumbers::ParseSingle(v, true);
                return true;
            }};
}

template <class Record>
KeyRule<Record> boolean(const std::string& key, bool Record::*field) {
    return {key, [field](const Record& r) { return ScenarioValueText::boolean(r.*field); },
            [field](const Record& a, const Record& b) { return a.*field != b.*field; },
            [field](Record& r, const std::string& v, std::string&) {
                r.*field = CommonNumbers::ParseBoolean(v);
                return true;
            }};
}

template <class Record>
KeyRule<Record> flag(const std::string& key, bool Record::*field) {
    return {key, [field](const Record& r) { return ScenarioValueText::flag(r.*field); },
            [field](const Record& a, const Record& b) { return a.*field != b.*field; },
            [field](Record& r, const std::string& v, std::string&) {
                r.*field = CommonNumbers::ParseBoolean(v);
                return true;
            }};
}

template <class Record>
KeyRule<Record> text(const std::string& key, std::string Record::*field) {
    return {key, [field](const Record& r) { return r.*field; },
            [field](const Record& a, const Record& b) { return a.*field != b.*field; },
            [field](Record& r, const std::string& v, std::string&) {
                r.*field = v;
                return true;
            }};
}

// A value with its unit text; a value that cannot be split stops the apply.
template <class Record>
KeyRule<Record> valueWithUnits(const std::string& key, const std::string& label, float Record::*value,
                               std::string Record::*units, const std::string& separator = ",") {
    return {key,
            [value, units, separator](const Record& r) {
                return ScenarioValueText::valueWithUnits(r.*value, r.*units, separator);
            },
            [value, units](const Record& a, const Record& b) { return a.*value != b.*value || a.*units != b.*units; },
            [value, units, label](Record& r, const std::string& v, std::string& error) {
                float number = 0.0f;
                std::string unitText;
                if (!ScenarioValueText::splitValueAndUnits(v, number, unitText)) {
                    error = "Can't determine value and units for " + label;
                    return false;
                }
                r.*value = number;
                r.*units = unitText;
                return true;
            }};
}

}  // namespace KeyRules

// Builds the lines of the rules in order.
template <class Record>
void BuildKeyRuleLines(KeyLineBuilder& builder, const std::vector<KeyRule<Record>>& rules, const Record& own,
                       const Record& parent) {
    for (const auto& rule : rules) builder.add(rule.key, rule.text(own), rule.differs(own, parent));
}

// Applies the rules found by the reader in order; false when one stopped the apply (errorText set).
template <class Record>
bool ApplyKeyRules(KeyLineReader& reader, const std::vector<KeyRule<Record>>& rules, Record& record,
                   std::string& errorText) {
    for (const auto& rule : rules) {
        std::string value;
        if (!reader.find(rule.key, value)) continue;
        if constexpr (requires { record.ReadTexts.Texts; }) record.ReadTexts.Texts[rule.key] = value;
        if (!rule.read(record, value, errorText)) return false;
    }
    return true;
}
