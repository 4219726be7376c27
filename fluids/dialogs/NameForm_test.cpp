// The name entry dialog driven as its callers and a user drive it.
#include "fluids/dialogs/NameForm.h"

#include <gtest/gtest.h>

#include "foundation/Version.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TestScript.h"

using namespace platform::ui;

namespace {

struct Outcome {
    bool cancelled;
    std::string name;
};

// The callers' protocol: load, caption, heading and text, the refused characters, modal show, read, unload.
Outcome askName(const std::string& initial, const std::string& charsNotAllowed, bool dontAllowOnlyNumeric) {
    NameForm form;
    form.Load();
    form.setCaption("New Scenario Name");
    form.LBL_Header.setCaption("Scenario Name:");
    form.TXT_Name.setText(initial);
    form.CharsNotAllowed = charsNotAllowed;
    form.DontAllowOnlyNumeric = dontAllowOnlyNumeric;
    form.Show(vbModal);
    Outcome outcome{form.Cancelled, form.TXT_Name.text()};
    form.Unload();
    return outcome;
}

TEST(NameForm, DesignedCaptionsAndLoadClearsTheNumericRule) {
    NameForm form;
    EXPECT_EQ(form.caption(), "New Fluid Name");
    EXPECT_EQ(form.LBL_Header.caption(), "&Fluid Name:");
    EXPECT_EQ(form.BTN_OK.caption(), "&OK");
    EXPECT_EQ(form.BTN_Cancel.caption(), "&Cancel");
    EXPECT_FALSE(form.Cancelled);
    form.DontAllowOnlyNumeric = true;
    form.Load();
    EXPECT_FALSE(form.DontAllowOnlyNumeric);
}

TEST(NameForm, ActivationSelectsTheWholeName) {
    TestScript script;
    script.onModal<NameForm>([](NameForm& form) {
        EXPECT_TRUE(form.TXT_Name.hasFocus());
        EXPECT_EQ(form.TXT_Name.selText(), "Base");
        form.BTN_OK.user().click();
    });
    const Outcome outcome = askName("Base", "", false);
    EXPECT_FALSE(outcome.cancelled);
    EXPECT_EQ(outcome.name, "Base");
}

TEST(NameForm, ForbiddenCharacterAnywhereIsRefusedAndTheTextStays) {
    TestScript script;
    script.onModal<NameForm>([&](NameForm& form) {
        form.TXT_Name.user().type("Phase 2\\Hot");
        script.expectMessage().answer(platform::vbOK);
        form.BTN_OK.user().click();
        EXPECT_TRUE(form.visible());
        EXPECT_EQ(form.TXT_Name.text(), "Phase 2\\Hot");
        form.TXT_Name.user().type("Phase 2 Hot");
        form.BTN_OK.user().click();
    });
    const Outcome outcome = askName("", "\\", false);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text, "The name cannot contain any of the following characters: \\");
    EXPECT_EQ(script.messages()[0].style, platform::vbExclamation);
    EXPECT_EQ(script.messages()[0].title, Version::Texts().AppTitle);
    EXPECT_FALSE(outcome.cancelled);
    EXPECT_EQ(outcome.name, "Phase 2 Hot");
}

TEST(NameForm, WithoutForbiddenCharactersTheSameNameIsAccepted) {
    TestScript script;
    script.onModal<NameForm>([](NameForm& form) {
        form.TXT_Name.user().type("Phase 2\\Hot");
        form.BTN_OK.user().click();
    });
    EXPECT_EQ(askName("", "", false).name, "Phase 2\\Hot");
    EXPECT_TRUE(script.messages().empty());
}

TEST(NameForm, BlanksOnlyAreNoNameButSurroundingBlanksAreKept) {
    TestScript script;
    script.onModal<NameForm>([&](NameForm& form) {
        form.TXT_Name.user().type("   ");
        script.expectMessage("No name was entered.").answer(platform::vbOK);
        form.BTN_OK.user().click();
        EXPECT_TRUE(form.visible());
        form.TXT_Name.user().type("  Gas A ");
        form.user().pressEnter();
    });
    const Outcome outcome = askName("", "", false);
    EXPECT_EQ(script.messages().at(0).text, "No name was entered.");
    EXPECT_EQ(outcome.name, "  Gas A ");
}

TEST(NameForm, NumericNamesWhenRefused) {
    struct Case {
        std::string typed;
        bool refused;
    };
    const Case cases[] = {{"123", true}, {" 12.5 ", true}, {"-4", true}, {"12a", false}, {"Set 1", false}};
    for (const Case& c : cases) {
        TestScript script;
        script.onModal<NameForm>([&](NameForm& form) {
            form.TXT_Name.user().type(c.typed);
            if (c.refused) script.expectMessage("only numeric").answer(platform::vbOK);
            form.BTN_OK.user().click();
            if (c.refused) {
                EXPECT_TRUE(form.visible()) << c.typed;
                form.BTN_Cancel.user().click();
            }
        });
        const Outcome outcome = askName("", "", true);
        EXPECT_EQ(outcome.cancelled, c.refused) << c.typed;
        if (c.refused) {
            EXPECT_EQ(script.messages().at(0).text, "The name cannot be only numeric.");
        }
    }
}

TEST(NameForm, NumbersAreNamesWhenNotRefused) {
    TestScript script;
    script.onModal<NameForm>([](NameForm& form) {
        form.TXT_Name.user().type("123");
        form.BTN_OK.user().click();
    });
    EXPECT_EQ(askName("", "", false).name, "123");
}

TEST(NameForm, CancelEscapeAndCloseBoxAllCancel) {
    for (int way = 0; way < 3; ++way) {
        TestScript script;
        script.onModal<NameForm>([way](NameForm& form) {
            form.TXT_Name.user().type("Typed");
            if (way == 0) form.BTN_Cancel.user().click();
            if (way == 1) form.user().pressEscape();
            if (way == 2) form.user().close();
        });
        EXPECT_TRUE(askName("Old", "", false).cancelled) << way;
    }
}

TEST(NameForm, OkAfterAnEarlierCancelClearsCancelled) {
    TestScript script;
    NameForm form;
    form.Load();
    script.onModal<NameForm>([](NameForm& f) { f.BTN_Cancel.user().click(); });
    form.Show(vbModal);
    EXPECT_TRUE(form.Cancelled);
    script.onModal<NameForm>([](NameForm& f) {
        f.TXT_Name.user().type("X");
        f.BTN_OK.user().click();
    });
    form.Show(vbModal);
    EXPECT_FALSE(form.Cancelled);
    form.Unload();
}

// The name given shows whole in its box beside its caption, as Create Disconnected Scenario gives its default name.
TEST(NameForm, TheNameGivenShowsWholeInItsBoxBesideItsCaption) {
    for (const std::string name : {"Fluid", "Disconnected Scenario", "Natural Gas Mixture 2"}) {
        SCOPED_TRACE(name);
        TestScript script;
        int boxWidth = 0, textWidth = 0, captionRight = 0, boxLeft = 0;
        script.onModal<NameForm>([&](NameForm& form) {
            boxWidth = form.TXT_Name.width();
            textWidth = screen().textWidth(form.TXT_Name.text(), form.TXT_Name.font());
            captionRight = form.LBL_Header.left() + form.LBL_Header.width();
            boxLeft = form.TXT_Name.left();
            form.BTN_Cancel.user().click();
        });
        NameForm form;
        form.Load();
        form.setCaption("Create Disconnected Scenario");
        form.LBL_Header.setCaption("Disconnected Scenario &Name:");
        form.TXT_Name.setText(name);
        form.Show(vbModal);
        // A box's inner edges take a few pixels of it.
        EXPECT_GT(boxWidth, textWidth + 8 * screen().twipsPerPixelX());
        EXPECT_LE(captionRight, boxLeft);
        form.Unload();
    }
}

}  // namespace
