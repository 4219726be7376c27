// The connected databases and the available-database lists as superfiles carry and reconcile them.
#pragma once

#include "ui/filedialogs/Superfile.h"

class SuperfileDatabaseList final : public SuperfileDatabases {
public:
    AvailableDatabase LocalUserDatabase(std::vector<int16_t>& sectionSwitches) override;
    bool FindDatabaseByDescription(const std::string& description, int16_t& category, std::string& path) override;
    std::vector<AvailableDatabase> ListAvailableDatabases(int16_t level) override;
    std::vector<AvailableDatabase> ReadUserDatabaseList() override;
    void WriteUserDatabaseList(const std::vector<AvailableDatabase>& available,
                               const std::vector<AvailableDatabase>& directory) override;
    std::vector<std::string> SectionHeadings(int16_t section) override;
};
