// Message boxes and input boxes as real dialogs: the style's buttons in their order, its icon and default
// button, the title, and the button pressed as the answer.
#pragma once

#include <optional>
#include <string>

#include "platform/Prompt.h"

namespace platform::desktop {

class MessageBoxes : public platform::Answerer {
public:
    platform::MsgBoxResult message(const platform::MessageRequest& request) override;
    std::optional<std::string> input(const platform::InputRequest& request) override;
    void beep() override;
    void logged(const std::string& text) override;

    // The caption of a button in the box.
    static std::string caption(platform::MsgBoxResult button);
};

}  // namespace platform::desktop
