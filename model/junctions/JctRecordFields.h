// Field writers and readers of the junction types' record parts: every field written as "," and its text,
// numbers in file form; a reader leaves a value as it was when its field is empty or missing.
#pragma once

#include "foundation/CRawDataSet.h"
#include "foundation/Fields.h"
#include "foundation/InternedText.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace JctRecord {

inline std::string field(int32_t value) { return "," + std::to_string(value); }
inline std::string field(float value) { return "," + CommonNumbers::fileTextOfSingle(value); }
inline std::string flagField(bool value) { return "," + CommonNumbers::BoolToFileText(value ? -1 : 0); }
inline std::string textField(const std::string& text) { return "," + TextBasics::trimmed(text); }
// A free text kept as one field: commas become character 21.
// A raw data set with its reference key, as the fields that follow.
inline std::string dataSetField(const CRawDataSet* set) {
    return "," + (set ? set->BuildDataSetData(true) : CRawDataSet().BuildDataSetData(true));
}
inline std::string listField(const std::string& text) {
    return "," + CommonStrings::ConvertCommasToDelimiter(text, {}, true);
}

class Reader {
public:
    Reader(const std::string& record, int32_t& position, int16_t separator, int16_t& errFlag)
        : record_(record), position_(position), separator_(separator), errFlag_(errFlag) {}

    bool integer(int16_t& value) {
        return done([&](int16_t& s) { READMOD::ParseNextIntegerField(record_, position_, separator_, value, s); });
    }
    bool longValue(int32_t& value) {
        return done([&](int16_t& s) { READMOD::ParseNextLongField(record_, position_, separator_, value, s); });
    }
    bool single(float& value) {
        return done([&](int16_t& s) { READMOD::ParseNextSingleField(record_, position_, separator_, value, s); });
    }
    bool boolean(bool& value) {
        return done([&](int16_t& s) { READMOD::ParseNextBooleanField(record_, position_, separator_, value, s); });
    }
    // A boolean written as -1 / 0.
    bool flag(bool& value) {
        int16_t number = value ? -1 : 0;
        const bool ok = integer(number);
        if (ok) value = number != 0;
        return ok;
    }
    // Trimmed; an empty field gives the empty text, a missing one leaves the text. An empty last field (the
    // record ends in its separator) is a field, as one further in is: the empty text this program writes for a
    // text that is empty reads back as empty, never as the text's default.
    bool text(std::string& value) {
        const bool read =
            done([&](int16_t& s) { READMOD::ParseNextStringField(record_, position_, separator_, value, s, true); });
        if (status_ == READMOD::kPastEnd && endsInEmptyField()) {
            value.clear();
            ++position_;
            status_ = READMOD::kFieldEmpty;
            errFlag_ = status_;
        }
        return read;
    }
    // A free text: character 21 back to commas.
    bool listText(std::string& value) {
        std::string raw = value;
        const bool ok = text(raw);
        if (status_ != READMOD::kPastEnd) value = CommonStrings::ConvertDelimiterToCommas(raw, true);
        return ok;
    }
    // The same two into an interned text.
    bool text(InternedText& value) {
        std::string field = value;
        const bool ok = text(field);
        value = field;
        return ok;
    }
    bool listText(InternedText& value) {
        std::string field = value;
        const bool ok = listText(field);
        value = field;
        return ok;
    }
    // A count read from the record, held to the fields the record can still hold.
    int32_t count(int16_t value, int32_t fieldsPerItem = 1) const {
        if (value <= 0) return 0;
        const int64_t left = READMOD::CountFieldsFrom(record_, position_);
        return static_cast<int32_t>(std::min<int64_t>(value, left / std::max(fieldsPerItem, 1) + 1));
    }
    int16_t status() const { return status_; }
    bool pastEnd() const { return status_ == READMOD::kPastEnd; }
    const std::string& record() const { return record_; }
    int32_t& position() { return position_; }

private:
    // Just past a separator that ends the record.
    bool endsInEmptyField() const {
        const std::string separator = CommonStrings::GetSeparatorText(separator_).substr(0, 1);
        return !separator.empty() && position_ >= 2 && static_cast<std::size_t>(position_) == record_.size() + 1 &&
               record_.compare(record_.size() - 1, 1, separator) == 0;
    }

    template <class Read>
    bool done(Read readField) {
        status_ = 0;
        readField(status_);
        errFlag_ = status_;
        return status_ == READMOD::kFieldRead;
    }

    const std::string& record_;
    int32_t& position_;
    int16_t separator_;
    int16_t& errFlag_;
    int16_t status_ = 0;
};

}  // namespace JctRecord
