// Comma-separated text as a one-sheet workbook.
#include "platform/spreadsheet/CsvReader.h"

#include "platform/LineReading.h"
#include "platform/spreadsheet/CellReference.h"

#include <filesystem>
#include <fstream>

namespace platform::spreadsheet {

namespace {

constexpr const char* kTooManyCells = "The text has more rows or columns than a worksheet holds";
constexpr const char* kCannotRead = "The file cannot be read";
constexpr const char* kTooLarge = "The file is larger than the reading limit";
constexpr std::size_t kMaxSheetNameCharacters = 31;

bool equalsIgnoringCase(const std::string& text, const char* word) {
    std::size_t i = 0;
    for (; word[i]; ++i) {
        if (i >= text.size()) return false;
        char c = text[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != word[i]) return false;
    }
    return i == text.size();
}

CellValue typedField(const std::string& field) {
    if (field.empty()) return {};
    if (const auto number = parseNumberText(field, false)) return CellValue::number(*number);
    if (equalsIgnoringCase(field, "TRUE")) return CellValue::boolean(true);
    if (equalsIgnoringCase(field, "FALSE")) return CellValue::boolean(false);
    return CellValue::text(field);
}

// The first maxCharacters characters of a UTF-8 text.
std::string firstCharacters(const std::string& text, std::size_t maxCharacters) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool leadByte = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (leadByte && ++characters > maxCharacters) return text.substr(0, i);
    }
    return text;
}

}  // namespace

std::optional<Worksheet> parseCsvText(const std::string& text, const std::string& sheetName, std::string& error) {
    Worksheet sheet(sheetName);
    std::size_t i = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;  // a UTF-8 byte-order mark
    int64_t row = 1;
    int64_t column = 1;
    std::string field;

    auto storeField = [&]() -> bool {
        if (!field.empty()) {
            if (row > kMaxRows || column > kMaxColumns) return false;
            sheet.setCell(static_cast<int32_t>(row), static_cast<int32_t>(column), typedField(field));
        }
        field.clear();
        return true;
    };

    while (i < text.size()) {
        // One field: quoted text first when it opens with a quote, then plain text up to a comma
        // or a line end (text after a closing quote is kept, as spreadsheet programs keep it).
        if (text[i] == '"') {
            ++i;
            while (i < text.size()) {
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
        }
        while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') field += text[i++];
        if (!storeField()) {
            error = kTooManyCells;
            return std::nullopt;
        }
        if (i >= text.size()) break;
        if (text[i] == ',') {
            ++i;
            ++column;
            continue;
        }
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        ++i;
        ++row;
        column = 1;
    }
    return sheet;
}

std::optional<Worksheet> readCsvFile(const std::string& path, std::size_t maxBytes, std::string& error) {
    std::ifstream in = platform::openRegularFile(path);
    if (!in) {
        error = kCannotRead;
        return std::nullopt;
    }
    std::string text;
    char chunk[64 * 1024];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        if (text.size() + static_cast<std::size_t>(in.gcount()) > maxBytes) {
            error = kTooLarge;
            return std::nullopt;
        }
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        error = kCannotRead;
        return std::nullopt;
    }
    const std::string name = firstCharacters(std::filesystem::path(path).stem().string(), kMaxSheetNameCharacters);
    return parseCsvText(text, name, error);
}

}  // namespace platform::spreadsheet
