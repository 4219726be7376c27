// Output module utilities.
#include "ui/output/OutputModuleUtilities.h"

#include "foundation/Version.h"

namespace OUTPUT {

namespace {

constexpr int16_t kFirstSection = 1;
constexpr int16_t kLastSection = 21;

}  // namespace

bool IsThermalModelActive() { return true; }

std::string GetModelWindowTitle() { return Version::AppTitle + " Model"; }

void FindPreferenceDatabase(int16_t section, int16_t& source, int16_t& dbIndex) {
    source = 0;
    const PreferenceDatabaseFields* databases = Link<PreferenceDatabaseFields>::get();
    if (!databases || section < kFirstSection || section > kLastSection) return;
    for (int16_t i = 1; i <= databases->NumDatabases(); ++i) {
        const int16_t field = databases->DBField(i, section);
        if (field > 0) {
            source = field;
            dbIndex = i;
            return;
        }
    }
}

}  // namespace OUTPUT
