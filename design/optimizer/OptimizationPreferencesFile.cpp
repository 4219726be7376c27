// Writing and reading the optimization control-format file.
#include "design/optimizer/OptimizationPreferencesFile.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "platform/LineReading.h"

namespace Optimization {

namespace {

// The shortest text that reads back to the same value, with "." whatever the locale: plain digits for
// ordinary magnitudes, an exponent for the very large and very small.
std::string optimizationPreferencesFileFileNumber(double value) {
    // Ample for both forms: the fixed form has at most 15 digits before the point, and at 1e-7 it
    // has only a short run of leading zeros before the significant digits.
    char buffer[400];
    const double magnitude = std::fabs(value);
    // Zero needs its own test because it lies below the lower bound. 25000000 and 0.0000001 are
    // written out in full, while 3e20 and -4.5e-20 take the exponent form.
    const bool plain = magnitude == 0.0 || (magnitude >= 1e-7 && magnitude < 1e15);
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, plain ? std::chars_format::fixed : std::chars_format::scientific);
    if (result.ec != std::errc()) return "0";
    std::string text(buffer, result.ptr);
    // to_chars writes a lower-case exponent mark, so 3e20 comes out as "3e+20" and leaves here as
    // "3E+20".
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

bool readLine(std::istream& file, std::string& line) {
    bool tooLong = false;
    if (!platform::readBoundedLine(file, line, tooLong)) return false;
    // The writer ends lines with \r\n. A \r left at the end would make the exact comparison with
    // the heading fail.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// The field's value when the whole field is a number; "." stands for the locale's decimal separator.
std::optional<double> fieldNumber(const std::string& field) {
    // The swap is made in a copy because the conversion expects the locale's own separator: where
    // that is a comma, "0.5" is converted as "0,5".
    std::string text = field;
    const char separator = CommonNumbers::GetDecimalSeparator();
    for (char& c : text)
        if (c == '.') c = separator;
    return CommonNumbers::doubleFromLocaleText(text);
}

std::optional<int16_t> fieldInteger(const std::string& field) {
    const std::optional<double> value = fieldNumber(field);
    // Values outside the 16-bit range count as unreadable, so 40000 stops the reader instead of
    // being stored as a clamped 32767.
    if (!value || *value < -32768.0 || *value > 32767.0) return std::nullopt;
    return CommonNumbers::VariantToIntegerClamped(*value);
}

}  // namespace

std::string OptimizationControlSettingsLine(const OptimizationControlRecord& record) {
    // Both counts go before the values, since nothing else in the line marks where the gradient
    // values end and the genetic ones begin.
    std::string line = std::to_string(record.GeneralStrategy) + "," + std::to_string(record.Method) + "," +
                       std::to_string(record.NumGradientInfo()) + "," + std::to_string(record.NumGeneticInfo());
    // The lists are used from index 1, so element 0 is never written. With 24 gradient and 12
    // genetic values the line has 4 + 24 + 12 = 40 fields.
    for (int16_t i = 1; i <= record.NumGradientInfo(); ++i)
        line += "," + optimizationPreferencesFileFileNumber(record.GradientInfo[static_cast<size_t>(i)].Value);
    for (int16_t i = 1; i <= record.NumGeneticInfo(); ++i)
        line += "," + optimizationPreferencesFileFileNumber(record.GeneticInfo[static_cast<size_t>(i)].Value);
    return line;
}

void WriteOptimizationPreferences(std::ostream& file, const OptimizationControlRecord& record) {
    // The \r\n is spelled out, so the stream must not translate newlines itself, or lines would
    // end in \r\r\n.
    file << Version::Texts().AppTitleWithVersion << " Optimization Preferences\r\n";
    file << kOptimizationPreferencesHeading << "\r\n";
    file << OptimizationControlSettingsLine(record) << "\r\n";
}

void ReadOptimizationPreferences(OptimizationControlRecord& record, std::istream& file) {
    std::string line;
    bool found = false;
    // The whole line must match, case included. The title and whatever else stands before the
    // heading is passed over.
    while (readLine(file, line))
        if (line == kOptimizationPreferencesHeading) {
            found = true;
            break;
        }
    if (!found || !readLine(file, line)) return;
    const std::string data = TextBasics::trimmed(line);

    // The position is shared by all calls of nextField, so the order of the calls below is the
    // order of the fields in the line.
    int32_t position = 1;
    auto nextField = [&](std::string& field) {
        int16_t status = 0;
        READMOD::ParseNextStringField(data, position, 0, field, status, true);
        return status == READMOD::kFieldRead;
    };
    std::string field;
    std::optional<int16_t> value;
    // Each setting is stored as soon as it is read, with no rollback: "1,x,2,1" leaves the
    // strategy at 1 and the method as it was.
    if (!nextField(field) || !(value = fieldInteger(field))) return;
    record.GeneralStrategy = *value;
    if (!nextField(field) || !(value = fieldInteger(field))) return;
    record.Method = *value;
    if (!nextField(field) || !(value = fieldInteger(field))) return;
    const int16_t gradientCount = *value;
    if (!nextField(field) || !(value = fieldInteger(field))) return;
    const int16_t geneticCount = *value;
    // A count smaller than the list is accepted: only the first values are replaced and the rest
    // keep theirs. A count of zero or less skips the loop.
    if (gradientCount > record.NumGradientInfo()) return;
    for (int16_t i = 1; i <= gradientCount; ++i) {
        std::optional<double> number;
        if (!nextField(field) || !(number = fieldNumber(field))) return;
        record.GradientInfo[static_cast<size_t>(i)].Value = *number;
    }
    // Checked only after the gradient values are stored, so a genetic count that is too large
    // still leaves the new gradient values in the record.
    if (geneticCount > record.NumGeneticInfo()) return;
    for (int16_t i = 1; i <= geneticCount; ++i) {
        std::optional<double> number;
        if (!nextField(field) || !(number = fieldNumber(field))) return;
        record.GeneticInfo[static_cast<size_t>(i)].Value = *number;
    }
}

}  // namespace Optimization
