// How often a run tells of a unit text that the conversion routines do not know.
#pragma once

namespace Units {

// For its lifetime (a run, whose every trial converts the same units again) each warning of an unknown unit is
// shown once; the warnings already shown are forgotten when the last guard goes.
class UnknownUnitsReportedOnce {
public:
    UnknownUnitsReportedOnce();
    ~UnknownUnitsReportedOnce();
    UnknownUnitsReportedOnce(const UnknownUnitsReportedOnce&) = delete;
    UnknownUnitsReportedOnce& operator=(const UnknownUnitsReportedOnce&) = delete;
};

}  // namespace Units
