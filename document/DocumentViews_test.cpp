#include "document/DocumentViews.h"
#include "foundation/ModelDocument.h"

#include "platform/Link.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

namespace {

// A view that writes down what it was told, under its name, in one log shared by every view of a test.
class LoggingView : public DocumentView {
public:
    LoggingView(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void DocumentChanged(DocumentChange change) override {
        log_.push_back(name_ + ":" + std::to_string(static_cast<int>(change)));
        if (onChange) onChange();
    }
    std::function<void()> onChange;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

std::string told(const char* name, DocumentChange change) {
    return std::string(name) + ":" + std::to_string(static_cast<int>(change));
}

TEST(DocumentViews, EveryShownViewIsToldEachChangeOnceInTheOrderShown) {
    DocumentViews views;
    Link<DocumentAnnouncer>::Scoped installed(&views);
    std::vector<std::string> log;
    LoggingView workspace("workspace", log), output("output", log);
    DocumentViews::Shown a(workspace, views), b(output, views);
    views.Add(workspace);  // shown twice, told once
    AnnounceDocumentChange(DocumentChange::Opened);
    AnnounceDocumentChange(DocumentChange::ScenarioLoaded);
    EXPECT_EQ(log, (std::vector<std::string>{told("workspace", DocumentChange::Opened), told("output", DocumentChange::Opened),
                                             told("workspace", DocumentChange::ScenarioLoaded),
                                             told("output", DocumentChange::ScenarioLoaded)}));
}

TEST(DocumentViews, AViewNoLongerShownIsNotTold) {
    DocumentViews views;
    Link<DocumentAnnouncer>::Scoped installed(&views);
    std::vector<std::string> log;
    LoggingView kept("kept", log);
    DocumentViews::Shown shown(kept, views);
    {
        LoggingView gone("gone", log);
        DocumentViews::Shown briefly(gone, views);
    }
    AnnounceDocumentChange(DocumentChange::UnitsChanged);
    EXPECT_EQ(log, std::vector<std::string>{told("kept", DocumentChange::UnitsChanged)});
}

TEST(DocumentViews, AViewRemovedByAnotherWhileAChangeIsToldIsNotTold) {
    DocumentViews views;
    std::vector<std::string> log;
    LoggingView first("first", log), second("second", log);
    views.Add(first);
    views.Add(second);
    first.onChange = [&] { views.Remove(second); };
    views.Announce(DocumentChange::Closed);
    EXPECT_EQ(log, std::vector<std::string>{told("first", DocumentChange::Closed)});
}

TEST(DocumentViews, ReplacingTheDocumentTellsTheViewsTheModelBeforeIsGone) {
    DocumentViews views;
    Link<DocumentAnnouncer>::Scoped installed(&views);
    std::vector<std::string> log;
    LoggingView view("view", log);
    DocumentViews::Shown shown(view, views);
    Document().ModelName = "before.svx";
    ReplaceDocument();
    EXPECT_EQ(Document().ModelName, "Untitled");
    EXPECT_EQ(log, std::vector<std::string>{told("view", DocumentChange::Closed)});
}

}  // namespace
