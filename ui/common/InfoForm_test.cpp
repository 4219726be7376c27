// The information window driven as its callers and a user drive it: layouts, answers, Copy All, Send To File and
// batch runs.
#include "ui/common/InfoForm.h"

#include "platform/ui/Layout.h"

#include <gtest/gtest.h>

#include "foundation/AppGlobals.h"
#include "foundation/Version.h"
#include "platform/system/Clipboard.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TestScript.h"
#include "solver/run/RunStatus.h"
#include "testsupport/TempFolder.h"
#include "foundation/FoundationState.h"

#include <functional>

using namespace platform::ui;

namespace info_form_test {

// Holds plain copies of positions and heights, so that two showings can be compared after the
// windows that gave the numbers have been unloaded.
struct Geometry {
    int formHeight = 0;
    // Counted from the frame that holds the list, not from the window: a long question pushes the
    // frame down and leaves this number unchanged.
    int listTop = 0;
    int listHeight = 0;
    int frameHeight = 0;
    int closeTop = 0;
    int copyTop = 0;
};

// The braces fill Geometry by position, so the order here must follow the order of its fields; all
// six are int, and a swap would compile unnoticed.
Geometry geometryOf(const InfoForm& form) {
    return {form.height(), form.LST_Info.top(), form.LST_Info.height(), form.FRM_InfoControls.height(),
            form.BTN_Close.top(), form.BTN_Copy.top()};
}

enum class Layout { Data, OKCancel, YesNoCancel };

// Shows a filled window in a layout; the action plays the user and must close it. The window is unloaded after.
void showIn(Layout layout, int16_t sizeInfo, const std::string& question, int32_t helpTopic,
            const std::function<void(InfoForm&)>& action, InfoForm* keep = nullptr) {
    // The action must be registered before one of the Show calls below, because it runs while that
    // call waits for the window to close.
    TestScript script;
    script.onModal<InfoForm>(action);
    InfoForm own;
    // A caller that passes keep gets its own window back as the action left it and can check
    // isLoaded, Cancelled or the answer; otherwise a local window is used and unloaded at the end.
    InfoForm& form = keep ? *keep : own;
    form.Load();
    form.SizeInfo = sizeInfo;
    form.HelpTopic = helpTopic;
    form.LBL_Header.setCaption("Details:");
    form.LBL_Question.setCaption(question);
    // The Copy All and Send To File tests expect exactly these two lines back, in this order.
    form.LST_Info.AddItem("first");
    form.LST_Info.AddItem("second");
    switch (layout) {
    case Layout::Data: form.ShowData(); break;
    case Layout::OKCancel: form.ShowOKCancel(); break;
    case Layout::YesNoCancel: form.ShowYesNoCancel(); break;
    }
    if (!keep) form.Unload();
}

// Measures inside the modal action, when the layout has been applied, and then hides the window so
// that the Show call can return.
Geometry shownGeometry(Layout layout, int16_t sizeInfo, const std::string& question = "Go on?") {
    Geometry seen;
    showIn(layout, sizeInfo, question, 0, [&](InfoForm& form) {
        seen = geometryOf(form);
        form.Hide();
    });
    return seen;
}

// Switches batch mode on for one scope, so that a test that ends early cannot leave it on. The
// destructor sets false and not the former value, so two of these must not be nested.
struct BatchModeOn {
    BatchModeOn() { FoundationState().BatchMode = true; }
    ~BatchModeOn() { FoundationState().BatchMode = false; }
};

// A header too wide for one line of the frame stands below the line the frame draws along its top, on lines of its
// own, and the list starts below it: neither runs over the other.
TEST(InfoForm, AHeaderWiderThanTheFrameStandsBelowTheFramesLineOnLinesOfItsOwn) {
    // The short header runs through the same checks, so that room made for a wrapped header cannot
    // upset the ordinary case.
    for (const std::string header : {"Details:", "Quick Reference of Workspace and Specifications Window Keyboard Shortcuts:"}) {
        SCOPED_TRACE(header);
        TestScript script;
        int headerTop = 0, headerBottom = 0, needed = 0, listTop = 0, listBottom = 0, closeTop = 0;
        script.onModal<InfoForm>([&](InfoForm& form) {
            headerTop = form.LBL_Header.top();
            headerBottom = headerTop + form.LBL_Header.height();
            // The height needed is worked out for the label's actual width, so the check follows
            // the layout instead of a fixed number of lines.
            needed = platform::ui::wrappedCaptionHeight(form.LBL_Header, header, form.LBL_Header.width());
            listTop = form.LST_Info.top();
            listBottom = listTop + form.LST_Info.height();
            closeTop = form.BTN_Close.top();
            form.Hide();
        });
        InfoForm form;
        form.Load();
        form.LBL_Header.setCaption(header);
        form.LST_Info.AddItem("first");
        form.ShowData();
        form.Unload();
        // Half the caption spacing stands for the height at which the frame draws its top line;
        // the label may start there but not above it.
        EXPECT_GE(headerTop, platform::ui::spacing::kFrameCaption / 2);
        EXPECT_GE(headerBottom - headerTop, needed);
        EXPECT_GE(listTop, headerBottom);
        EXPECT_LT(listBottom, closeTop);
        EXPECT_GT(listBottom - listTop, 1500) << "the list keeps room for its lines";
    }
}

TEST(InfoForm, DesignedTextsAndStateOnCreation) {
    InfoForm form;
    EXPECT_EQ(form.caption(), "Information");
    EXPECT_EQ(form.LBL_Question.caption(), "Question");
    EXPECT_EQ(form.LBL_Header.caption(), "Information:");
    EXPECT_EQ(form.BTN_Yes.caption(), "&Yes");
    EXPECT_EQ(form.BTN_OK.caption(), "&OK");
    EXPECT_EQ(form.BTN_No.caption(), "&No");
    EXPECT_EQ(form.BTN_Cancel.caption(), "Cancel");
    EXPECT_EQ(form.BTN_Copy.caption(), "Copy &All");
    EXPECT_EQ(form.BTN_File.caption(), "&Send To File...");
    EXPECT_EQ(form.BTN_Help.caption(), "&Help");
    EXPECT_EQ(form.BTN_Close.caption(), "&Close");
    EXPECT_EQ(form.HelpTopic, 0);
    EXPECT_EQ(form.ResponseYesorNo, 0);
    EXPECT_EQ(form.SizeInfo, 0);
    EXPECT_FALSE(form.Cancelled);
    // The captions and zero values above are there from construction, before Load; the horizontal
    // extent of the list is checked on a loaded window.
    form.Load();
    EXPECT_EQ(form.LST_Info.horizontalExtent(), 1800);
}

TEST(InfoForm, InformationLayoutDropsTheQuestionFrameAndClosesWithClose) {
    bool closeHadFocus = false;
    InfoForm form;
    // Both measures are taken before the window is shown, because the information layout changes
    // the height and moves the lower frame up.
    const int designHeight = form.height();
    // The question frame with the margin below it.
    const int questionRoom = form.FRM_InfoControls.top() - form.FRM_QuestionControls.top();
    // The distance must be larger than the frame itself, which proves that there is a margin.
    // Without one, the height check below could not tell whether the margin goes together with the
    // frame.
    ASSERT_GT(questionRoom, form.FRM_QuestionControls.height());
    showIn(Layout::Data, 0, "", 0, [&](InfoForm& f) {
        // Mode 1 is the information layout; the OK/Cancel layout reports 2.
        EXPECT_EQ(f.DisplayMode(), 1);
        EXPECT_FALSE(f.FRM_QuestionControls.visible());
        EXPECT_EQ(f.FRM_InfoControls.top(), f.FRM_QuestionControls.top());
        EXPECT_EQ(f.height(), designHeight - questionRoom);
        EXPECT_TRUE(f.BTN_Close.visible());
        closeHadFocus = f.BTN_Close.hasFocus();
        f.BTN_Close.user().click();
    }, &form);
    EXPECT_TRUE(closeHadFocus);
    // showIn leaves a window passed as keep alone, so it is the click on Close that unloaded this
    // one.
    EXPECT_FALSE(form.isLoaded()) << "Close unloads the window";
}

TEST(InfoForm, AWindowReachingBeyondTheScreenIsMovedBackOntoIt) {
    ScopedScreen screenMetrics(ScreenMetrics{});  // 1920 x 1080 pixels of 15 twips: 28800 x 16200
    InfoForm form;
    form.Load();
    // From here only 800 by 200 twips are left to the screen's right and bottom edges (28800 -
    // 28000 and 16200 - 16000), so the window must move in both directions.
    form.Move(28000, 16000);
    TestScript script;
    script.onModal<InfoForm>([](InfoForm& f) {
        EXPECT_EQ(f.left() + f.width(), 28800);
        EXPECT_EQ(f.top() + f.height(), 16200);
        f.Hide();
    });
    form.ShowData();
    // Hide has left the window loaded, so the same form is placed again and shown a second time.
    // This position needs no correction and must survive to the twip.
    form.Move(100, 200);
    script.onModal<InfoForm>([](InfoForm& f) {
        EXPECT_EQ(f.left(), 100) << "a window on the screen stays where it is";
        EXPECT_EQ(f.top(), 200);
        f.Hide();
    });
    form.ShowData();
}

// SizeInfo 2 makes the list 3000 twips taller in the information layout, 2000 in the OK/Cancel one, nothing in
// the Yes/No/Cancel one; 1 half as much.
TEST(InfoForm, SizeInfoGrowsTheListByLayout) {
    struct Case {
        Layout layout;
        int16_t sizeInfo;
        int growth;
    };
    const Case cases[] = {
        {Layout::Data, 1, 1500},     {Layout::Data, 2, 3000},        {Layout::OKCancel, 1, 1000},
        {Layout::OKCancel, 2, 2000}, {Layout::YesNoCancel, 2, 0},
    };
    for (const Case& c : cases) {
        // Both showings use fresh windows with the same layout and question, so a difference
        // between them comes from SizeInfo alone.
        const Geometry normal = shownGeometry(c.layout, 0);
        const Geometry grown = shownGeometry(c.layout, c.sizeInfo);
        const std::string which = std::to_string(static_cast<int>(c.layout)) + "/" + std::to_string(c.sizeInfo);
        // The list, its frame and the window must gain the same amount: for Data with SizeInfo 2
        // each grows by 3000. If one lagged behind, the list would be cut off or a gap would open.
        EXPECT_EQ(grown.listHeight - normal.listHeight, c.growth) << which;
        EXPECT_EQ(grown.frameHeight - normal.frameHeight, c.growth) << which;
        EXPECT_EQ(grown.formHeight - normal.formHeight, c.growth) << which;
        // The list grows downwards only, so its top stays where it was.
        EXPECT_EQ(grown.listTop, normal.listTop) << which;
        if (c.layout == Layout::Data) {
            EXPECT_EQ(grown.closeTop - normal.closeTop, c.growth) << "the buttons below the list move down";
        } else {
            EXPECT_EQ(grown.copyTop, normal.copyTop) << "the buttons above the list stay";
        }
    }
}

TEST(InfoForm, ALongQuestionGrowsTheWindowAndAShortOneLeavesIt) {
    const Geometry oneLine = shownGeometry(Layout::OKCancel, 0, "Continue?");
    const Geometry twoLines = shownGeometry(Layout::OKCancel, 0, "Continue?\r\nReally?");
    // Two lines need 2 x 198 = 396 twips, which is within the label's 480.
    EXPECT_EQ(twoLines.formHeight, oneLine.formHeight) << "two lines fit the label as designed";
    // Five lines of 198 twips need 990, more than the 480 of the label: it becomes six lines high (1188).
    const Geometry fiveLines = shownGeometry(Layout::OKCancel, 0, "1\r\n2\r\n3\r\n4\r\n5");
    // The window gains 708 twips, exactly what the label gains, so nothing else in the layout
    // stretches.
    EXPECT_EQ(fiveLines.formHeight - oneLine.formHeight, 1188 - 480);
    EXPECT_EQ(fiveLines.listTop, oneLine.listTop) << "the list moves with its frame";
    InfoForm form;
    // The designed margin between the two frames, read before showing; the layout must keep it
    // when the question frame grows.
    const int gap = form.FRM_InfoControls.top() - (form.FRM_QuestionControls.top() + form.FRM_QuestionControls.height());
    showIn(Layout::YesNoCancel, 0, "1\r\n2\r\n3\r\n4\r\n5", 0, [gap](InfoForm& f) {
        EXPECT_EQ(f.LBL_Question.height(), 1188);
        EXPECT_EQ(f.FRM_InfoControls.top(), f.FRM_QuestionControls.top() + f.FRM_QuestionControls.height() + gap);
        // The answer buttons have to move down with the label's lower edge, or the long question
        // would run over them.
        EXPECT_GE(f.BTN_Yes.top(), f.LBL_Question.top() + f.LBL_Question.height());
        f.BTN_No.user().click();
    });
}

TEST(InfoForm, QuestionLayoutsCentreTheirButtonsAndHideClose) {
    auto centre = [](const Control& c) { return c.left() + c.width() / 2; };
    // Topic 0 hides Help and a positive topic shows it, which changes what has to be centred in
    // the lower row of buttons.
    for (int32_t helpTopic : {0, 2516}) {
        showIn(Layout::OKCancel, 0, "Go on?", helpTopic, [&](InfoForm& f) {
            // Button positions count from the frame's left edge, so half the frame's width is the
            // middle to compare them with.
            const int middle = f.FRM_QuestionControls.width() / 2;
            EXPECT_EQ(f.DisplayMode(), 2);
            EXPECT_FALSE(f.BTN_Close.visible());
            EXPECT_FALSE(f.BTN_Yes.visible() || f.BTN_No.visible());
            EXPECT_TRUE(f.BTN_OK.visible() && f.BTN_Cancel.visible());
            // The middle of a pair lies half way between the left edge of the first button and the
            // right edge of the second. One twip is allowed for halving whole numbers.
            EXPECT_NEAR((f.BTN_OK.left() + f.BTN_Cancel.left() + f.BTN_Cancel.width()) / 2, middle, 1);
            EXPECT_EQ(f.BTN_Help.visible(), helpTopic > 0);
            // With Help shown, File is the middle one of three buttons and is centred itself;
            // without Help, Copy and File are centred as a pair.
            if (helpTopic > 0) {
                EXPECT_NEAR(centre(f.BTN_File), middle, 1);
            } else {
                EXPECT_NEAR((f.BTN_Copy.left() + f.BTN_File.left() + f.BTN_File.width()) / 2, middle, 1);
            }
            EXPECT_EQ(f.BTN_Copy.top(), f.BTN_File.top());
            // The + 1 turns the strict comparison into "at most the header's top", so the buttons
            // may touch the header but not overlap it.
            EXPECT_LT(f.BTN_Copy.top() + f.BTN_Copy.height(), f.LBL_Header.top() + 1) << "the buttons stand above the list";
            f.BTN_OK.user().click();
        });
    }
    showIn(Layout::YesNoCancel, 0, "Go on?", 0, [&](InfoForm& f) {
        // The middle button stands in the centre and the gaps on its two sides are equal, which
        // fixes the whole row.
        EXPECT_NEAR(centre(f.BTN_No), f.FRM_QuestionControls.width() / 2, 1);
        EXPECT_EQ(f.BTN_No.left() - (f.BTN_Yes.left() + f.BTN_Yes.width()),
                  f.BTN_Cancel.left() - (f.BTN_No.left() + f.BTN_No.width()));
        EXPECT_FALSE(f.BTN_OK.visible());
        f.BTN_Yes.user().click();
    });
}

TEST(InfoForm, AnswersOfTheQuestionButtonsAndTheCloseBox) {
    struct Case {
        std::string action;
        bool cancelled;
        int16_t response;
    };
    // Yes gives 6 and No gives 7, both with Cancelled false. Cancel and the close box are the same
    // answer to a caller: Cancelled true and response 0.
    const Case cases[] = {{"yes", false, 6}, {"no", false, 7}, {"cancel", true, 0}, {"close box", true, 0}};
    for (const Case& c : cases) {
        InfoForm form;
        // An old answer is planted first, so the 0 expected after Cancel or the close box proves
        // that the response is cleared and not merely left unset.
        form.ResponseYesorNo = 6;
        showIn(Layout::YesNoCancel, 0, "Remove?", 0, [&](InfoForm& f) {
            if (c.action == "yes") f.BTN_Yes.user().click();
            else if (c.action == "no") f.BTN_No.user().click();
            else if (c.action == "cancel") f.BTN_Cancel.user().click();
            else f.user().close();
        }, &form);
        // A question window stays loaded after its answer so that the caller can read the fields;
        // unloading it is the caller's task.
        EXPECT_TRUE(form.isLoaded()) << c.action;
        EXPECT_EQ(form.Cancelled, c.cancelled) << c.action;
        EXPECT_EQ(form.ResponseYesorNo, c.response) << c.action;
        form.Unload();
    }
    InfoForm form;
    showIn(Layout::OKCancel, 0, "Go on?", 0, [](InfoForm& f) { f.BTN_OK.user().click(); }, &form);
    EXPECT_FALSE(form.Cancelled);
}

// Escape closes the information layout as Close does and answers a question with Cancel, also when one window is
// shown in both layouts in turn.
TEST(InfoForm, EscapeClosesTheInformationAndCancelsAQuestion) {
    // The information layout comes both before and after the questions, so Escape must follow the
    // layout of the present showing and not one left over from the showing before.
    const struct {
        Layout layout;
        bool staysLoaded;
    } cases[] = {{Layout::Data, false}, {Layout::YesNoCancel, true}, {Layout::OKCancel, true}, {Layout::Data, false}};
    InfoForm form;
    for (const auto& c : cases) {
        // A question leaves Cancelled true. Without this reset the OK/Cancel case would pass on
        // the value left by the Yes/No/Cancel case.
        form.Cancelled = false;
        showIn(c.layout, 0, "Go on?", 0, [](InfoForm& f) { f.user().pressEscape(); }, &form);
        EXPECT_EQ(form.isLoaded(), c.staysLoaded) << static_cast<int>(c.layout);
        // Escape has unloaded the window in the information layout, so there is no answer to look
        // at.
        if (!c.staysLoaded) continue;
        EXPECT_FALSE(form.visible());
        EXPECT_TRUE(form.Cancelled);
        EXPECT_EQ(form.ResponseYesorNo, 0);
    }
}

TEST(InfoForm, ArraysAppendFromIndexOneAndMayClearFirst) {
    InfoForm form;
    form.Load();
    form.LST_Info.AddItem("kept");
    // The arrays count from 1: the element at index 0 is a filler that must not reach the list.
    const std::vector<std::string> lines{"unused", "a", "b", "c"};
    // A count of 2 takes lines[1] and lines[2], "a" and "b", and puts them behind the line already
    // there, which makes three. The first flag asks for clearing, the second for showing the
    // window.
    form.ShowDataWithArray(lines, 2, false, false);
    ASSERT_EQ(form.LST_Info.listCount(), 3);
    EXPECT_EQ(form.LST_Info.list(1), "a");
    EXPECT_EQ(form.LST_Info.list(2), "b");
    // The count of 10 passes the last index, 3, so after the clearing just "a", "b" and "c"
    // arrive.
    form.ShowDataWithArray(lines, 10, true, false);
    ASSERT_EQ(form.LST_Info.listCount(), 3) << "lines beyond the array are skipped";
    EXPECT_EQ(form.LST_Info.list(0), "a");
    EXPECT_EQ(form.LST_Info.list(2), "c");
    EXPECT_FALSE(form.visible());
}

TEST(InfoForm, HelpOpensTheTopicOrTheHelpFileAndF1PressesIt) {
    namespace sys = platform::system;
    for (int32_t topic : {0, 2516}) {
        // The requests are collected in shared state, so they are cleared before each topic and
        // once more at the end.
        sys::clearHelpRequests();
        showIn(Layout::Data, 0, "", topic, [](InfoForm& f) {
            f.BTN_Help.user().click();
            f.user().key(vbKeyF1);
            f.BTN_Close.user().click();
        });
        // One request comes from the click and one from F1, and both must be the same.
        ASSERT_EQ(sys::helpRequests().size(), 2u) << topic;
        for (const sys::HelpRequest& request : sys::helpRequests()) {
            // A positive topic is opened by its number; topic 0 opens the help file itself and
            // passes 0 as data.
            EXPECT_EQ(request.command, topic > 0 ? sys::HH_HELP_CONTEXT : sys::HH_DISPLAY_TOPIC);
            EXPECT_EQ(request.data, topic);
        }
    }
    sys::clearHelpRequests();
}

TEST(InfoForm, TheNormalPointerShowsWhileTheWindowWaitsAndTheCallersComesBack) {
    screen().setMousePointer(vbHourglass);
    // Starts at a value other than vbDefault, so the check below fails if the action never runs.
    int during = -1;
    showIn(Layout::OKCancel, 0, "Go on?", 0, [&](InfoForm& f) {
        during = screen().mousePointer();
        f.BTN_OK.user().click();
    });
    EXPECT_EQ(during, vbDefault);
    EXPECT_EQ(screen().mousePointer(), vbHourglass);
    // The pointer belongs to the screen that all windows share, so it is put back for the tests
    // that follow.
    screen().setMousePointer(vbDefault);
}

TEST(InfoForm, AClickInTheListRemovesTheSelection) {
    showIn(Layout::Data, 0, "", 0, [](InfoForm& f) {
        // This picks the second line, as indexes count from 0; the window must drop the selection
        // at once, which reads as -1.
        f.LST_Info.user().choose(1);
        EXPECT_EQ(f.LST_Info.listIndex(), -1);
        f.BTN_Close.user().click();
    });
}

TEST(InfoForm, CopyAllJoinsTheLinesWithoutATrailingBreakAndAnEmptyListCopiesNothing) {
    auto& clipboard = platform::system::clipboard();
    // A known text is planted, so that a copy that did nothing can be told from one that replaced
    // the clipboard.
    clipboard.SetText("before");
    showIn(Layout::Data, 0, "", 0, [](InfoForm& f) {
        f.BTN_Copy.user().click();
        f.BTN_Close.user().click();
    });
    EXPECT_EQ(clipboard.GetText(), "first\r\nsecond");
    EXPECT_EQ(screen().mousePointer(), vbDefault);

    clipboard.SetText("before");
    TestScript script;
    script.onModal<InfoForm>([](InfoForm& f) {
        f.BTN_Copy.user().click();
        f.BTN_Close.user().click();
    });
    // This window is set up without showIn, which would add its two lines; the list has to stay
    // empty here.
    InfoForm empty;
    empty.ShowData();
    EXPECT_EQ(clipboard.GetText(), "before");
}

// Records the save dialog's request and answers with a file.
class SaveAnswer : public DialogAnswerer {
public:
    explicit SaveAnswer(std::string path) : path_(std::move(path)) {}
    std::optional<FileAnswer> file(const FileRequest& request) override {
        requests.push_back(request);
        // An empty path plays the user who cancels the save dialog.
        if (path_.empty()) return std::nullopt;
        return FileAnswer{path_, 0};
    }
    // The remaining kinds of dialog play no part in these tests and get no answer.
    std::optional<int32_t> color(const ColorRequest&) override { return std::nullopt; }
    std::optional<FontAnswer> font(const FontRequest&) override { return std::nullopt; }
    std::optional<PrinterRequest> printer(const PrinterRequest&) override { return std::nullopt; }
    std::optional<std::string> folder(FolderBrowser&) override { return std::nullopt; }
    int popup(const PopupRequest&) override { return 0; }
    // Grows by one entry for each save dialog, so the tests can check how often it was opened as
    // well as what it asked for.
    std::vector<FileRequest> requests;

private:
    std::string path_;
};

TEST(InfoForm, SendToFileWritesTheHeaderAnEmptyLineAndEveryLine) {
    testsupport::TempFolder folder;
    // The name is given without an extension, while the file is read back as listing.txt: the
    // extension has to be added on the way.
    const std::string path = (folder / "listing").string();
    auto answer = std::make_shared<SaveAnswer>(path);
    showIn(Layout::Data, 0, "", 2516, [&](InfoForm& f) {
        auto previous = setDialogs(answer);
        f.BTN_File.user().click();
        setDialogs(previous);
        f.BTN_Close.user().click();
    });
    ASSERT_EQ(answer->requests.size(), 1u);
    const FileRequest& request = answer->requests[0];
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.title, "Save Information As");
    EXPECT_EQ(request.filter, "Text (*.txt)|*.txt|Data (*.dat)|*.dat");
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.fileName, "*.txt");
    EXPECT_EQ(request.flags, 2070);
    // The help context is the HelpTopic that showIn was given.
    EXPECT_EQ(request.helpContext, 2516);
    // Every line ends with a break, the last one too, which differs from Copy All.
    EXPECT_EQ(testsupport::readWholeFile(path + ".txt"), "Details:\r\n\r\nfirst\r\nsecond\r\n");
}

TEST(InfoForm, SendToFileCancelledWritesNothingAndSaysNothing) {
    auto answer = std::make_shared<SaveAnswer>("");
    TestScript script;
    script.onModal<InfoForm>([&](InfoForm& f) {
        auto previous = setDialogs(answer);
        f.BTN_File.user().click();
        setDialogs(previous);
        f.BTN_Close.user().click();
    });
    InfoForm form;
    // The window has a line to save, so an empty list cannot be the reason that nothing is
    // written.
    form.LST_Info.AddItem("line");
    form.ShowData();
    // The dialog did open once, so the silence checked next follows from the cancelling and not
    // from a click without effect.
    EXPECT_EQ(answer->requests.size(), 1u);
    EXPECT_TRUE(script.messages().empty());
}

TEST(InfoForm, SendToFileIntoAFolderThatCannotTakeTheFileReportsTheError) {
    testsupport::TempFolder folder;
    // A folder that bears the file's name makes the write fail without relying on access rights.
    std::filesystem::create_directory(folder / "taken.txt");
    auto answer = std::make_shared<SaveAnswer>((folder / "taken.txt").string());
    TestScript script;
    script.onModal<InfoForm>([&](InfoForm& f) {
        auto previous = setDialogs(answer);
        f.BTN_File.user().click();
        setDialogs(previous);
        EXPECT_TRUE(f.visible()) << "the window stays open";
        f.BTN_Close.user().click();
    });
    // The name is already taken, so the question about replacing it comes first; only the answer
    // Yes leads on to the failing save and its message.
    script.expectMessage("already exists").answer(platform::vbYes);
    script.expectMessage("The following error occurred while saving to file:\r\n\r\n      ").answer(platform::vbOK);
    InfoForm form;
    // No lines were added: unlike Copy All, saving goes ahead with an empty list.
    form.ShowData();
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages()[1].style, platform::vbExclamation);
    EXPECT_EQ(script.messages()[1].title, Version::Texts().AppTitle);
    EXPECT_EQ(script.beeps(), 1);
}

TEST(InfoForm, InABatchRunTheLinesGoToTheInformationLinesAndNothingWaits) {
    BatchModeOn batch;
    TestScript script;  // a window that waited would be a failure here
    // The information lines are shared by the whole program, so they are emptied before the test
    // and again after it.
    SOLVMOD::InfoLines().clear();
    InfoForm data;
    data.LBL_Header.setCaption("Header:");
    data.ShowDataWithArray({"", "one", "two"}, 2, true, true);
    // Although the last argument asks for showing, the call returns without a user: the window
    // presses its own Close, which unloads it.
    EXPECT_FALSE(data.isLoaded()) << "Close was pressed";
    InfoForm question;
    question.LBL_Header.setCaption("Asked:");
    question.ShowOKCancelWithArray({"", "three"}, 1, true);
    // OK leaves the window loaded, as it does with a user, so the caller can read Cancelled in a
    // batch run too.
    EXPECT_TRUE(question.isLoaded());
    EXPECT_FALSE(question.visible());
    EXPECT_FALSE(question.Cancelled) << "OK was pressed";
    // Each window appends its header and then its lines, in the order of the calls; the empty
    // fillers at index 0 do not appear.
    const std::vector<std::string> expected{"Header:", "one", "two", "Asked:", "three"};
    EXPECT_EQ(SOLVMOD::InfoLines(), expected);
    SOLVMOD::InfoLines().clear();
}

}  // namespace info_form_test
