// The search behind "Suggested Compressors/Fans": which database compressor configurations suit the operating
// point a compressor of the model reached, and in which order they are listed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CJctCompressor;
class CRawDataSet;

namespace CompressorSuggestions {

// The basis compressor's operating point in internal units: pressure rise (psid), volumetric flow (ft3/sec)
// and density (lbm/ft3). A pressure rise of -1 means no basis is chosen.
struct OperatingPoint {
    float DeltaP = -1.0f;
    float Q = 0.0f;
    float Rho = 0.0f;
    // A basis that was never solved or stands at rest gives nothing to compare against.
    bool usable() const;
    // The flow in a unit of mass flow (mass) or of volumetric flow.
    double flowIn(bool mass, const std::string& unit) const;
};

// Reads the basis operating point from the last solution's results; the results layer implements it.
class OperatingPointSource {
public:
    virtual ~OperatingPointSource() = default;
    virtual OperatingPoint OperatingPointOf(int16_t jctIndex) = 0;
};

// One configuration of one database compressor.
struct Candidate {
    std::string Name;
    int16_t Config = 0;
    float RPM = -1.0f;
    float ImpellerDia = -1.0f;
    std::string ImpellerDiaUnits = "None";
    float PressureRise = 0.0f;  // psid at the operating flow
    float BEPFlow = 0.0f;       // ft3/sec; 0 or less when the configuration has no efficiency data
};

// The proximity boxes as the user typed them (per cent).
struct Criteria {
    std::string PressureAtMost = "125";
    std::string PressureAtLeast = "100";
    bool UseBEP = true;
    std::string BEPAtMost = "110";
    std::string BEPAtLeast = "70";
};

enum class SortOption : int { OperatingPoint = 0, BEPProximity = 1, Alphabetical = 2 };

// Text / 100, with exactly "100" widened by one part in a million so a curve through the point still matches.
double CriterionFactor(const std::string& text, bool upper);

// One candidate per configuration of a curve compressor (CompressorType 0); fixed-flow or fixed-pressure
// compressors give none. rawData(i) is configuration i's table (null when none).
std::vector<Candidate> CandidatesOf(CJctCompressor& compressor, const std::string& name,
                                    const std::vector<const CRawDataSet*>& rawData, const OperatingPoint& point);

// The positions (0-based) of the matching candidates in candidate order; none for an unusable point.
std::vector<int> FindMatches(const std::vector<Candidate>& candidates, const OperatingPoint& point,
                             const Criteria& criteria);

// The matches in listing order: closest to 1 first for the two proximity keys (equal keys keep their order),
// by name in character-code order otherwise.
std::vector<int> SortMatches(const std::vector<int>& matches, const std::vector<Candidate>& candidates,
                             const OperatingPoint& point, SortOption option);

// 100 x Qop / BEP flow; negative when it cannot be given.
double PercentOfBEP(const Candidate& candidate, const OperatingPoint& point);

}  // namespace CompressorSuggestions
