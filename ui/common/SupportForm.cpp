// The contact information window.
#include "ui/common/SupportForm.h"

#include "files/settings/StartupSettings.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "platform/ui/Layout.h"

using namespace platform::ui;

namespace {

constexpr const char* kLineBreak = "\r\n";
// The distributor's web address line and two more stand above the text that is shown.
constexpr int kWebHeaderLines = 3;
// The same gap as the constructor leaves between LBL_Dist and the button: 5535 - (3120 + 2250) =
// 165. Form_Load uses it when the button moves up.
constexpr int kCloseGap = 165;

// The maker's contact values.
constexpr const char* kCompany = "Corvane Engineering Software";
constexpr const char* kWeb = "www.corvane.example";
constexpr const char* kSalesMail = "sales@corvane.example";
constexpr const char* kSupportMail = "support@corvane.example";
constexpr const char* kPhone = "+1 555 0100";
constexpr const char* kFax = "+1 555 0101";
constexpr const char* kStreet = "100 Example Street, Suite 200";
constexpr const char* kCity = "Springfield, XX 00000";

}  // namespace

SupportForm::SupportForm() : Form("SupportForm", "Contact Information") {
    LBL_1.setCaption("Support in the United States");
    LBL_1.Move(240, 120, 5055, 255);
    LBL_Corvane.Move(240, 435, 5055, 2250);
    LBL_2.setCaption("Local Support for International Users");
    LBL_2.Move(240, 2805, 5055, 255);
    LBL_Dist.Move(240, 3120, 5055, 2250);
    BTN_Close.setCaption("&Close");
    // Being both the cancel and the default button, Close answers Escape as well as Enter.
    BTN_Close.setCancel(true);
    BTN_Close.setDefault(true);
    BTN_Close.Move(2130, 5535, 1275, 375);
    setWidth(5655);
    fitHeightBelow(*this, BTN_Close);

    DialogShell::AttachDialogBehaviour(*this);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    BTN_Close.on(Event::Click, [this](EventArgs&) { Unload(); });
}

std::string SupportForm::GetContactText() {
    const std::string lines[] = {
        kCompany,
        "",
        std::string("Internet: ") + kWeb + ", " + kSalesMail + ", " + kSupportMail,
        "",
        std::string("Phone: ") + kPhone + ", Fax: " + kFax,
        "",
        std::string("Mail: ") + kCompany,
        std::string("         ") + kStreet,
        std::string("         ") + kCity,
    };
    std::string text;
    for (const std::string& line : lines) text += line + kLineBreak;
    return text;
}

std::string SupportForm::DistributorText(const std::string& supportText) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    if (supportText.rfind("http://", 0) != 0) return supportText;
    std::size_t at = 0;
    for (int i = 0; i < kWebHeaderLines; ++i) {
        at = supportText.find(kLineBreak, at);
        if (at == std::string::npos) return supportText;
        // Two is the length of kLineBreak, so the next search starts at the first character of the
        // following line.
        at += 2;
    }
    return supportText.size() - at > 1 ? supportText.substr(at) : supportText;
}

void SupportForm::Form_Load() {
    CommonControls::CenterFormUpperThird(*this);
    LBL_Corvane.setCaption(GetContactText());
    const std::string distributor = IOFILES::ReadSupportFile();
    if (!distributor.empty()) {
        LBL_Dist.setCaption(DistributorText(distributor));
        return;
    }
    // Without distributor text the lower half of the window is hidden and the button moves up
    // under the first label. With the constructor's sizes its top goes from 5535 to 435 + 2250 +
    // 165 = 2850, and the window height must then be fitted again.
    LBL_2.setVisible(false);
    LBL_Dist.setVisible(false);
    BTN_Close.setTop(LBL_Corvane.top() + LBL_Corvane.height() + kCloseGap);
    fitHeightBelow(*this, BTN_Close);
}
