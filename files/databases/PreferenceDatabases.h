// The connected database that supplies a preference group, found in the connection list.
#pragma once

#include "files/settings/PreferenceGroups.h"

namespace StartUp {

// The first connection whose flag for the section is above 0 decides: flag 1 gives its file when the file is
// found, flag 2 (held but not in use) leaves the group to the settings file, and later connections are not
// asked.
class ConnectedPreferenceDatabases final : public PreferenceGroupDatabases {
public:
    std::string PreferenceDatabaseFile(int16_t sectionNumber) const override;
};

}  // namespace StartUp
