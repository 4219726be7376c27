// The key lines of one scenario settings block (key "= " value), how a block builds, writes, reads and
// looks them up, and the value formats every block shares.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

struct ScenarioKeyLines {
    int32_t Count = 0;
    std::vector<std::string> Keys{std::string()};    // 1..Count
    std::vector<std::string> Values{std::string()};  // 1..Count

    void clear();
    void add(const std::string& key, const std::string& value);
    // The value of the first line whose key equals the text, case ignored; nullptr when none.
    const std::string* find(const std::string& key) const;
    bool operator==(const ScenarioKeyLines& other) const;
};

// Appends the lines of one build: a full build adds every line offered, a difference build only those
// whose value differs from what the scenario inherits.
class KeyLineBuilder {
public:
    explicit KeyLineBuilder(bool fullBuild) : full_(fullBuild) {}
    bool full() const { return full_; }
    // From here on every line is added (a leading level key changed).
    void makeFull() { full_ = true; }
    void always(const std::string& key, const std::string& value) { lines_.add(key, value); }
    // Added in a full build or when it differs; returns whether it was added.
    bool add(const std::string& key, const std::string& value, bool differs) {
        if (!full_ && !differs) return false;
        lines_.add(key, value);
        return true;
    }
    ScenarioKeyLines take() { return std::move(lines_); }

private:
    bool full_;
    ScenarioKeyLines lines_;
};

// Looks a block's keys up through the section reader, in the block's order: each lookup starts after the
// previous hit and wraps once, so keys stored in the usual order are found in one pass.
class KeyLineReader {
public:
    explicit KeyLineReader(const ScenarioKeyLines& lines);
    // Reads the section already loaded into the section reader.
    KeyLineReader() = default;
    bool find(const std::string& key, std::string& value);
    bool has(const std::string& key);

private:
    int32_t index_ = 0;
};

namespace ScenarioValueText {

std::string integer(int32_t value);
std::string real(float value);
std::string realDouble(double value);
std::string boolean(bool value);     // "True" / "False"
std::string flag(bool value);        // "-1" / "0"
std::string valueWithUnits(float value, const std::string& units, const std::string& separator = ",");
// Splits "number,units"; false when the text holds no comma-separated number and units.
bool splitValueAndUnits(const std::string& text, float& value, std::string& units);

}  // namespace ScenarioValueText

// Writes an empty line, the heading and the lines; nothing at all for a block without lines.
void WriteKeyLineSection(std::ostream& file, const ScenarioKeyLines& lines, const std::string& heading);
// Loads the section under the heading (keys upper-cased); a missing section gives no lines.
ScenarioKeyLines ReadKeyLineSection(std::istream& file, const std::string& heading);
// The heading of a block of scenario n: the plain heading for 1, else prefix, n, " -- ", name and "]".
std::string ScenarioSectionHeading(const std::string& plainHeading, const std::string& numberedPrefix,
                                   int16_t scenarioNumber, const std::string& scenarioName);
// Reads a block of scenario n: for 1 the plain heading first, then the numbered heading with number 1.
ScenarioKeyLines ReadScenarioBlock(std::istream& file, const std::string& plainHeading,
                                   const std::string& numberedPrefix, int16_t scenarioNumber,
                                   const std::string& scenarioName);
