// A window of the test's own, shown and in front for the test's life: a dialog the test closes gives the
// activation back to it, as to the window a person had in front, never to a window an earlier test of the
// program left shown (whose activation would rebuild what the test checks).
#pragma once

#include <string>
#include <utility>

#include "platform/ui/Form.h"

namespace testsupport {

class WindowInFront {
public:
    explicit WindowInFront(std::string name = "frmTestWindowInFront") : form_(std::move(name)) { form_.Show(); }
    ~WindowInFront() { form_.Unload(); }
    WindowInFront(const WindowInFront&) = delete;
    WindowInFront& operator=(const WindowInFront&) = delete;

    platform::ui::Form& form() { return form_; }

private:
    platform::ui::Form form_;
};

}  // namespace testsupport
