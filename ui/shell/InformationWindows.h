// The database and superfile reports in the information window, where the user can copy them or send them to a
// file instead of reading them from a message box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/databases/DatabaseConnections.h"
#include "ui/filedialogs/Superfile.h"

namespace SHELL {

// A batch run has no one to close a window: its database reports keep going to the batch log.
class DatabaseInformationOnScreen final : public DatabaseInformationWindow {
public:
    void ShowInformation(const std::string& caption, const std::string& label, int32_t helpTopic,
                         const std::vector<std::string>& lines) override;
};

class SuperfileReportOnScreen final : public SuperfileReportWindow {
public:
    void ShowInformation(const std::string& caption, const std::string& heading,
                         const std::vector<std::string>& lines) override;
};

}  // namespace SHELL
