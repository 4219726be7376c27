/*
 * Checks which views hear of a document change, in what order and with which model. Each test puts
 * logging views on a list of its own, which a scoped link installs as the announcer, then
 * announces a change or replaces a document and compares the log with the entries expected. Views
 * of one test share a log, so the order between them shows. A change announced for a named
 * document gets through only while that document belongs to the model in use.
 */
#include "document/DocumentViews.h"

#include "document/ModelPieces.h"
#include "files/Model.h"
#include "foundation/ModelDocument.h"
#include "platform/Link.h"
#include "testsupport/ModelOfItsOwn.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// A view that writes down what it was told, under its name, in one log shared by every view of a test.
class LoggingView : public DocumentView {
public:
    LoggingView(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void DocumentChanged(const Model& model, DocumentChange change) override {
        log_.push_back(name_ + ":" + std::to_string(static_cast<int>(change)));
        toldModel = model;
        // Runs after the entry and the model are stored, so a callback that alters the list cannot
        // lose this view's own entry.
        if (onChange) onChange();
    }
    std::function<void()> onChange;
    // The model the last change was told of.
    std::optional<Model> toldModel;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

// Builds an entry the way LoggingView does, so the two formats must change together.
std::string told(const char* name, DocumentChange change) {
    return std::string(name) + ":" + std::to_string(static_cast<int>(change));
}

// A list of views of the test's own, installed as the document's.
class DocumentViewsTest : public ::testing::Test {
protected:
    DocumentViews views;
    // Declared after views and so destroyed before it, while the list it points at still exists.
    Link<DocumentAnnouncer>::Scoped installed{&views};
    std::vector<std::string> log;
};

TEST_F(DocumentViewsTest, EveryShownViewIsToldEachChangeOnceInTheOrderShown) {
    LoggingView workspace("workspace", log), output("output", log);
    DocumentViews::Shown a(workspace, views), b(output, views);
    views.Add(workspace);  // shown twice, told once
    AnnounceDocumentChange(DocumentChange::Opened);
    AnnounceDocumentChange(DocumentChange::ScenarioLoaded);
    EXPECT_EQ(log, (std::vector<std::string>{told("workspace", DocumentChange::Opened), told("output", DocumentChange::Opened),
                                             told("workspace", DocumentChange::ScenarioLoaded),
                                             told("output", DocumentChange::ScenarioLoaded)}));
}

TEST_F(DocumentViewsTest, AViewNoLongerShownIsNotTold) {
    LoggingView kept("kept", log);
    DocumentViews::Shown shown(kept, views);
    {
        LoggingView gone("gone", log);
        // Declared after gone, so it leaves the list first and no pointer to a destroyed view
        // stays there.
        DocumentViews::Shown briefly(gone, views);
    }
    AnnounceDocumentChange(DocumentChange::UnitsChanged);
    EXPECT_EQ(log, std::vector<std::string>{told("kept", DocumentChange::UnitsChanged)});
}

TEST_F(DocumentViewsTest, AChangeInAnotherModelsDocumentIsToldToNoView) {
    LoggingView view("view", log);
    DocumentViews::Shown shown(view, views);
    ModelDocument held;
    // The document is compared by address with the open model's; held is another object, so the
    // change is dropped before it reaches a view.
    AnnounceDocumentChange(held, DocumentChange::ScenarioLoaded);
    EXPECT_TRUE(log.empty());
    AnnounceDocumentChange(OpenModel().Document(), DocumentChange::ScenarioLoaded);
    EXPECT_EQ(log, std::vector<std::string>{told("view", DocumentChange::ScenarioLoaded)});
}

TEST_F(DocumentViewsTest, AViewIsToldTheModelWhoseDocumentChanged) {
    LoggingView view("view", log);
    DocumentViews::Shown shown(view, views);
    AnnounceDocumentChange(DocumentChange::Opened);
    ASSERT_TRUE(view.toldModel.has_value());
    EXPECT_TRUE(*view.toldModel == OpenModel());
    // A held model's step: its document's change is told with its model, not the document's.
    testsupport::ModelOfItsOwn held;
    {
        ModelPiecesInUse inUse(held.pieces);
        // Announced inside the scope: once inUse ends, this document is no longer the one in use
        // and the change would be dropped.
        AnnounceDocumentChange(held.pieces.Document, DocumentChange::ScenarioLoaded);
    }
    ASSERT_EQ(log.size(), 2u);
    EXPECT_TRUE(*view.toldModel == held.model);
    EXPECT_FALSE(*view.toldModel == OpenModel());
}

TEST_F(DocumentViewsTest, AViewRemovedByAnotherWhileAChangeIsToldIsNotTold) {
    LoggingView first("first", log), second("second", log);
    DocumentViews::Shown a(first, views), b(second, views);
    // The announcement walks a copy that still holds second, but looks each view up in the current
    // list just before its turn and skips it.
    first.onChange = [&] { views.Remove(second); };
    AnnounceDocumentChange(DocumentChange::Closed);
    EXPECT_EQ(log, std::vector<std::string>{told("first", DocumentChange::Closed)});
}

TEST_F(DocumentViewsTest, ReplacingTheDocumentTellsTheViewsTheModelBeforeIsGone) {
    LoggingView view("view", log);
    DocumentViews::Shown shown(view, views);
    // Named first, so that "Untitled" afterwards proves a reset.
    OpenModel().Document().ModelName = "before.svx";
    ReplaceDocument(OpenModel().Document());
    EXPECT_EQ(OpenModel().Document().ModelName, "Untitled");
    EXPECT_EQ(log, std::vector<std::string>{told("view", DocumentChange::Closed)});
}

}  // namespace
