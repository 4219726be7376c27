// Small services of the output module that other parts of the program ask for: whether temperature and heat
// transfer results are handled, the default analysis title, and which connected database supplies a
// preference section.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/Link.h"

namespace OUTPUT {

// Temperatures and heat transfer are always part of the results.
bool IsThermalModelActive();

// The program's title followed by " Model".
std::string GetModelWindowTitle();

// The connected databases as the preference readers see them: databases 1..NumDatabases, each telling for a
// section number of the database section table whether it supplies it (0 no, 1 from the database itself, 2 from
// the settings file). The settings layer registers it as Link<OUTPUT::PreferenceDatabaseFields>.
class PreferenceDatabaseFields {
public:
    virtual ~PreferenceDatabaseFields() = default;
    virtual int16_t NumDatabases() const = 0;
    virtual int16_t DBField(int16_t database, int16_t section) const = 0;
};

// The first connected database that supplies the section: source its field value and dbIndex its number. With
// none, or a section outside 1..21, source is 0 and dbIndex keeps its value.
void FindPreferenceDatabase(int16_t section, int16_t& source, int16_t& dbIndex);

}  // namespace OUTPUT
