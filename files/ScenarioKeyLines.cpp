// Key lines of the scenario settings blocks: building, lookup, value texts and model-file sections.
#include "files/ScenarioKeyLines.h"

#include "foundation/NumberText.h"
#include "foundation/SectionReader.h"
#include "foundation/TextBasics.h"

#include <algorithm>
#include <cctype>

namespace {

std::string scenarioKeyLinesTrimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

void ScenarioKeyLines::clear() {
    Count = 0;
    Keys.assign(1, std::string());
    Values.assign(1, std::string());
}

void ScenarioKeyLines::add(const std::string& key, const std::string& value) {
    Keys.resize(static_cast<size_t>(Count) + 1);
    Values.resize(static_cast<size_t>(Count) + 1);
    Keys.push_back(key);
    Values.push_back(value);
    ++Count;
}

const std::string* ScenarioKeyLines::find(const std::string& key) const {
    const std::string sought = TextBasics::upperCased(key);
    for (int32_t i = 1; i <= Count && i < static_cast<int32_t>(Keys.size()); ++i)
        if (TextBasics::upperCased(Keys[i]) == sought) return &Values[i];
    return nullptr;
}

bool ScenarioKeyLines::operator==(const ScenarioKeyLines& other) const {
    if (Count != other.Count) return false;
    for (int32_t i = 1; i <= Count; ++i)
        if (Keys[i] != other.Keys[i] || Values[i] != other.Values[i]) return false;
    return true;
}

KeyLineReader::KeyLineReader(const ScenarioKeyLines& lines) {
    // Arrays shorter than the count are never read past: the reader takes what they hold.
    READMOD::SetSectionArrays(lines.Count, lines.Keys, lines.Values);
}

bool KeyLineReader::find(const std::string& key, std::string& value) {
    std::string errorText;
    int32_t index = index_;
    if (READMOD::FindSectionValue(key, index, value, errorText) == 0) return false;
    index_ = index;
    return true;
}

bool KeyLineReader::has(const std::string& key) {
    std::string value;
    return find(key, value);
}

namespace ScenarioValueText {

std::string integer(int32_t value) { return std::to_string(value); }
std::string real(float value) { return CommonNumbers::fileTextOfSingle(value); }
std::string realDouble(double value) { return CommonNumbers::fileTextOfNumber(value); }
std::string boolean(bool value) { return value ? "True" : "False"; }
std::string flag(bool value) { return CommonNumbers::BoolToFileText(value ? -1 : 0); }
std::string valueWithUnits(float value, const std::string& units, const std::string& separator) {
    return real(value) + separator + units;
}

bool splitValueAndUnits(const std::string& text, float& value, std::string& units) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return false;
    const std::string number = scenarioKeyLinesTrimmed(text.substr(0, comma));
    const std::string rest = scenarioKeyLinesTrimmed(text.substr(comma + 1));
    if (number.empty() || rest.empty()) return false;
    if (!CommonNumbers::isNumericText(CommonNumbers::FileTextToNumberText(number))) return false;
    value = CommonNumbers::ParseSingle(number, true);
    units = rest;
    return true;
}

}  // namespace ScenarioValueText

void WriteKeyLineSection(std::ostream& file, const ScenarioKeyLines& lines, const std::string& heading) {
    if (lines.Count <= 0) return;
    file << "\r\n" << heading << "\r\n";
    for (int32_t i = 1; i <= lines.Count; ++i) file << lines.Keys[i] << "= " << lines.Values[i] << "\r\n";
}

ScenarioKeyLines ReadKeyLineSection(std::istream& file, const std::string& heading) {
    ScenarioKeyLines lines;
    int32_t count = 0;
    READMOD::LoadFileSection(file, heading, count);
    if (count <= 0) return lines;
    std::vector<std::string> keys, values;
    READMOD::CopySectionArrays(keys, values);
    for (int32_t i = 1; i <= count && i < static_cast<int32_t>(keys.size()); ++i) lines.add(keys[i], values[i]);
    return lines;
}

std::string ScenarioSectionHeading(const std::string& plainHeading, const std::string& numberedPrefix,
                                   int16_t scenarioNumber, const std::string& scenarioName) {
    if (scenarioNumber == 1) return plainHeading;
    return numberedPrefix + std::to_string(scenarioNumber) + " -- " + scenarioName + "]";
}

ScenarioKeyLines ReadScenarioBlock(std::istream& file, const std::string& plainHeading,
                                   const std::string& numberedPrefix, int16_t scenarioNumber,
                                   const std::string& scenarioName) {
    const std::string numbered = numberedPrefix + std::to_string(scenarioNumber) + " -- " + scenarioName + "]";
    if (scenarioNumber != 1) return ReadKeyLineSection(file, numbered);
    ScenarioKeyLines lines = ReadKeyLineSection(file, plainHeading);
    if (lines.Count == 0) {
        file.clear();
        lines = ReadKeyLineSection(file, numbered);
    }
    return lines;
}
