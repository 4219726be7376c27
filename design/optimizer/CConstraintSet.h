// A named list of constraint parameters: each picks a type of its manager's table and bounds it.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace Optimization {

class CConstraintManager;

class CConstraintSet {
public:
    std::string SetName;

    // Appends a parameter of the type with this code, else of the type with exactly this name; the new count,
    // or 0 (set unchanged) when no type matches.
    int16_t AddConstraintParam(int16_t ParamID, const std::string& ParamName, float ParamValue,
                               const std::string& ParamUnits);
    // The parameter's file line: five blanks, code, name, limit and unit text; empty outside 1..count.
    std::string BuildData(int16_t ParamIndex) const;
    void ClearConstraintParams();

    int16_t NumConstraintParams() const { return static_cast<int16_t>(index_.size()); }
    // Reads outside 1..count answer 0 or the empty text; writes there do nothing.
    int16_t ConstraintIndex(int16_t param) const;
    void ConstraintIndex(int16_t param, int16_t typePosition);
    int16_t ConstraintUnitType(int16_t param) const;
    float ConstraintValue(int16_t param) const;
    void ConstraintValue(int16_t param, float value);
    std::string ConstraintUnits(int16_t param) const;
    void ConstraintUnits(int16_t param, const std::string& units);

    // Reads one parameter line and adds it; ErrFlag holds the status of the last field read.
    void ReadDataLine(std::istream& file, int16_t& ErrFlag);
    void SetLocalManager(const CConstraintManager* SetManager) { manager_ = SetManager; }

private:
    bool holds(int16_t param) const { return param >= 1 && param <= NumConstraintParams(); }

    const CConstraintManager* manager_ = nullptr;
    std::vector<int16_t> index_;
    std::vector<float> value_;
    std::vector<std::string> units_;
};

}  // namespace Optimization
