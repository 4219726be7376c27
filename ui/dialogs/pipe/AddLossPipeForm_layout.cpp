// The fittings and losses dialog's layout: each tab's frame and what it holds, the headings and the legend, and
// the frames that follow the current tab.
#include "ui/dialogs/pipe/AddLossPipeForm.h"

#include "foundation/controls/CommonControls.h"
#include "platform/ui/LayoutLists.h"

using namespace platform;
using namespace platform::ui;

namespace {

// A total grows from "0.0" as quantities are typed: its room is laid out for thousands with two decimals.
constexpr int kTotalWidth = 1500;

}  // namespace

// Categories and tabs are numbered differently: category 0 has tab 5, categories 1 to 4 keep their
// own number, and 5 to 7 move up by one to 6 to 8. Tab 0, the summary, belongs to no category. A
// number outside 0 to 7 gives -1, which must not be used as an index; the callers below use the
// result directly and so pass 0 to 7.
int AddLossPipeForm::TabOfCategory(int category) {
    static const int tabs[] = {5, 1, 2, 3, 4, 6, 7, 8};
    return category >= 0 && category <= 7 ? tabs[category] : -1;
}

// Works in three stages: it puts each control into its container and captions it, then describes
// the arrangement as a tree of layout nodes built by the page methods, then hooks up the events. A
// control named in a page must have been given the matching container here, since the two are
// written separately.
void AddLossPipeForm::LayOutTabs() {
    for (int t = 0; t <= 8; ++t) {
        TAB_Losses.placeOnTab(FRM_TabFolder[t], t);
        FRM_TabFolder[t].setCaption("");
    }
    const char* const totalTitles[] = {"Total K for Area Changes:", "Total K for Bends:",
                                       "Total K for Valves:",       "Total K for Check Valves:",
                                       "Total K for Orifices:",     "Total K for Entrances/Exits:",
                                       "Total K for Other Components:"};
    // The control arrays do not all cover the same categories, so the bounds inside this loop
    // matter. Titles and K values stop at 6, because flanges have no K; tables, view frames and
    // source boxes start at 1, because area changes are built from options instead; the K caption
    // exists in use for 1 to 6.
    for (int c = 0; c <= 7; ++c) {
        Frame& folder = FRM_TabFolder[TabOfCategory(c)];
        std::initializer_list<Control*> panel = {&LBL_ItemInfo[c], &LBL_ItemLossHeader[c], &LBL_TotalK[c],
                                                 &IMG_Component[c]};
        for (Control* control : panel) control->setContainer(&folder);
        LBL_ItemInfo[c].setCaption("Selected Item Information:");
        LBL_ItemLossHeader[c].setCaption("Loss (at current pipe ID):");
        // This bound also keeps the index inside totalTitles, which has seven entries for
        // categories 0 to 6.
        if (c <= 6) {
            LBL_TitleTotalK[c].setContainer(&folder);
            LBL_TitleTotalK[c].setCaption(totalTitles[c]);
            LBL_LossK[c].setContainer(&folder);
        }
        if (c >= 1 && c <= 6) LBL_ItemLoss[c].setContainer(&folder);
        if (c >= 1) {
            GRD_AddLoss[c].setContainer(&folder);
            FRA_GridView[c].setContainer(&folder);
            FRM_Source[c].setContainer(&folder);
            FRM_Source[c].setCaption("Loss Source");
            ControlArray<CheckBox>& boxes = *SourceBoxes(c);
            // The boxes sit in the source frame, not directly in the tab's frame. Their indexes
            // are asked for rather than counted, because a category has boxes just for its own
            // sources and the numbering can have gaps, such as 0, 2, 3.
            for (int s : boxes.indexes()) boxes[s].setContainer(&FRM_Source[c]);
        }
    }
    // The type lists belong to one category each, valves (2) and other components (6), so they are
    // placed outside the loop.
    for (Control* control : std::initializer_list<Control*>{&LBL_ValveTypes, &CMB_ValveTypes})
        control->setContainer(&FRM_TabFolder[TabOfCategory(2)]);
    for (Control* control : std::initializer_list<Control*>{&LBL_OtherTypes, &CMB_OtherTypes})
        control->setContainer(&FRM_TabFolder[TabOfCategory(6)]);
    LBL_ValveTypes.setCaption("Valve Ty&pes:");
    LBL_OtherTypes.setCaption("Ty&pes:");

    // Area changes: the builder in its "Available" frame, the list of the pipe's changes below it.
    Frame& areaChanges = FRM_TabFolder[TabOfCategory(0)];
    FRA_Available[0].setContainer(&areaChanges);
    FRA_Available[0].setCaption("Available");
    // These controls go one level deeper than the list below: their container is the "Available"
    // frame, which itself lies in the tab's frame.
    for (Control* control : std::initializer_list<Control*>{
             &FRA_AreaChangeType, &FRA_Shape, &LBL_AreaChangeSource, &LBL_AreaChangeAngle, &CMB_AreaChangeAngle,
             &LBL_AreaChangeAreaRatio, &CMB_AreaChangeAreaRatio, &LBL_Quant[0], &TXT_Quant[0], &BTN_AddLoss[0]})
        control->setContainer(&FRA_Available[0]);
    for (Control* control : std::initializer_list<Control*>{&LST_PipeLosses[0], &BTN_DeleteLoss[0], &LBL_EditQuant[0],
                                                             &TXT_EditQuant[0]})
        control->setContainer(&areaChanges);
    LBL_AreaChangeAngle.setCaption("Angle:");
    LBL_AreaChangeAreaRatio.setCaption("Area &Ratio  A/A(pipe):");
    LBL_Quant[0].setCaption("&Quanity");
    // A new area change starts with a quantity of one, so it can be added without typing a number.
    TXT_Quant[0].setText("1");

    // Summary tab.
    for (Control* control : std::initializer_list<Control*>{
             &LBL_SummaryHeading[0], &LBL_SummaryHeading[1], &LBL_SummaryHeading[2], &LST_Summary, &LBL_AdditionalLoss,
             &TXT_AdditionalLoss, &LBL_TitleTotalLossFactor, &LBL_TotalLossFactor, &BTN_DeleteSummary, &BTN_Clear,
             &BTN_Editor, &FRA_PipeInfo})
        control->setContainer(&FRM_TabFolder[0]);
    // In a caption a single ampersand marks the access key, so the one meant to be read is
    // doubled.
    const char* const headings[] = {"All Fittings && Losses in Pipe:", "K", "Quantity"};
    for (int i = 0; i <= 2; ++i) LBL_SummaryHeading[i].setCaption(headings[i]);
    LBL_AdditionalLoss.setCaption("Additional &K Factor:");
    LBL_TitleTotalLossFactor.setCaption("Total K Factor:");
    const char* const infoTitles[] = {"Number:", "Name:", "Specs:", "Diameter:", "Base Area:"};
    for (int i = 0; i <= 4; ++i) {
        LBL_PipeInfoTitle[i].setContainer(&FRA_PipeInfo);
        LBL_PipeInfoTitle[i].setCaption(infoTitles[i]);
    }
    for (Control* control : std::initializer_list<Control*>{&LBL_PipeNumber, &LBL_PipeName, &LBL_PipeSpec,
                                                             &LBL_PipeDiameter, &LBL_BaseArea})
        control->setContainer(&FRA_PipeInfo);

    // After the first entry the legend comes in pairs, abbreviations and then their meanings. The
    // foot row below stacks entries 1 and 2, 3 and 4, 5 and 6, so the order here decides what
    // stands under what.
    const char* const legend[] = {"Abbreviations:", "D=  PO=", "Diameter  Percent Open", "AR=  deg.=",
                                  "Area Ratio  degrees", "(C)=  (I)=  (M)=", "Crane  Idelchik  Miller"};
    for (int i = 0; i <= 6; ++i) LBL_Abbreviations[i].setCaption(legend[i]);

    LBL_PipeLosses.setContainer(&areaChanges);
    LBL_PipeLosses.setCaption("Area Changes in Pipe:");
    FRA_AreaChangeType.setCaption("Area Change Type");
    for (int c = 1; c <= 7; ++c) FRA_GridView[c].setCaption("Table View");
    // Flanges carry no K: their page has no total.
    LBL_TotalK[7].setVisible(false);

    // One page is added for each tab in tab order, so the position in this list is the tab number.
    std::vector<LayoutNode> pages;
    for (int t = 0; t <= 8; ++t) {
        int category = -1;
        // Looks up TabOfCategory backwards. Tab 5 finds category 0 and tab 6 finds category 5; tab
        // 0 matches nothing and leaves -1.
        for (int c = 0; c <= 7; ++c)
            if (TabOfCategory(c) == t) category = c;
        // The test for tab 0 has to come first, because its category is -1 and CategoryPage would
        // use that as an index. The tabs from 1 to 8 all have a category.
        LayoutNode content = t == 0 ? SummaryPage() : category == 0 ? AreaChangePage() : CategoryPage(category);
        pages.push_back(column({grow(frame(FRM_TabFolder[t], {std::move(content)}))}));
    }
    std::vector<LayoutNode> foot{item(LBL_Abbreviations[0])};
    for (int i = 1; i <= 5; i += 2)
        foot.push_back(column({item(LBL_Abbreviations[i]), item(LBL_Abbreviations[i + 1])}));
    // The empty space takes the spare width of the row and so keeps the buttons at the right edge,
    // away from the legend.
    foot.push_back(grow(space(0, 0), true, false));
    foot.push_back(buttons({&BTN_OK, &BTN_Cancel, &BTN_Help}));
    declareLayout(*this, column({grow(tabs(TAB_Losses, std::move(pages))), row(std::move(foot))}));

    on(Event::Load, [this](EventArgs&) {
        CommonControls::CenterForm(*this);
        TAB_Losses.setTab(0);
        // The enabled state is set outright for all nine frames, so the opening state does not
        // depend on choosing tab 0 raising a click.
        for (int t = 0; t <= 8; ++t) FRM_TabFolder[t].setEnabled(t == 0);
    });
    TAB_Losses.on(Event::Click, [this](EventArgs& e) { TAB_Losses_Click(e.previous); });
}

// Keeps one tab frame enabled, the current one, so controls on the other tabs take no input. The
// old frame is disabled before the new one is enabled: if both are the same tab, it ends up
// enabled. Numbers outside 0 to 8 are skipped.
void AddLossPipeForm::TAB_Losses_Click(int previousTab) {
    if (previousTab >= 0 && previousTab <= 8) FRM_TabFolder[previousTab].setEnabled(false);
    const int tab = TAB_Losses.currentTab();
    if (tab >= 0 && tab <= 8) FRM_TabFolder[tab].setEnabled(true);
}

// The pipe's fittings under their headings with what acts on them below; the pipe they belong to beside them.
LayoutNode AddLossPipeForm::SummaryPage() {
    std::vector<LayoutNode> info;
    // Titles and values are paired by position, so this order must match the captions Number,
    // Name, Specs, Diameter, Base Area.
    Label* values[] = {&LBL_PipeNumber, &LBL_PipeName, &LBL_PipeSpec, &LBL_PipeDiameter, &LBL_BaseArea};
    for (int i = 0; i <= 4; ++i) info.push_back(field(LBL_PipeInfoTitle[i], *values[i]));
    // The heading widths stand in for the list's columns: leaving gaps aside, "K" begins 5400 in
    // and "Quantity" 6300 in, over a list laid out at 7200. A change to the list's columns needs
    // the same change here.
    return row({grow(column({row({item(LBL_SummaryHeading[0], 5400, -1), item(LBL_SummaryHeading[1], 900, -1),
                                  item(LBL_SummaryHeading[2])}),
                             grow(item(LST_Summary, 7200, 3000)), field(LBL_AdditionalLoss, TXT_AdditionalLoss),
                             field(LBL_TitleTotalLossFactor, LBL_TotalLossFactor),
                             row({item(BTN_DeleteSummary), item(BTN_Clear), item(BTN_Editor)})})),
                wide(frame(FRA_PipeInfo, std::move(info)), 4200)});
}

// The builder of a new area change at the left, the pipe's area changes and the one chosen at the right.
LayoutNode AddLossPipeForm::AreaChangePage() {
    LayoutNode available = frame(FRA_Available[0], {frame(FRA_AreaChangeType, each(OPT_AreaChangeType)),
                                                    frame(FRA_Shape, each(OPT_Shape)), item(LBL_AreaChangeSource),
                                                    field(LBL_AreaChangeAngle, CMB_AreaChangeAngle),
                                                    field(LBL_AreaChangeAreaRatio, CMB_AreaChangeAreaRatio),
                                                    field(LBL_Quant[0], TXT_Quant[0]), item(BTN_AddLoss[0])});
    // The builder keeps its width, and the spare width goes to the list of area changes beside it.
    available.growX = false;
    return row({std::move(available),
                grow(column({item(LBL_PipeLosses), grow(item(LST_PipeLosses[0], 6000, 2400)),
                             row({item(BTN_DeleteLoss[0]), field(LBL_EditQuant[0], TXT_EditQuant[0])}),
                             row({item(LBL_TitleTotalK[0]), item(LBL_TotalK[0], kTotalWidth, -1)}), item(LBL_ItemInfo[0]),
                             item(LBL_ItemLossHeader[0]), item(LBL_LossK[0]), item(IMG_Component[0], 1500, 1500)}))});
}

// What the table shows over it, the catalog's table with the chosen item beside it, the category's total below.
LayoutNode AddLossPipeForm::CategoryPage(int c) {
    std::vector<LayoutNode> over{frame(FRM_Source[c], each(*SourceBoxes(c))),
                                 frame(FRA_GridView[c], {item(OPT_GridCollapseToUsed[c]), item(OPT_GridShowAll[c]),
                                                         item(OPT_GridCollapseAll[c])})};
    if (c == 2) over.push_back(field(LBL_ValveTypes, CMB_ValveTypes));
    if (c == 6) over.push_back(field(LBL_OtherTypes, CMB_OtherTypes));
    std::vector<LayoutNode> chosen{item(LBL_ItemInfo[c]), item(LBL_ItemLossHeader[c])};
    // Flanges (7) get neither this K row nor the total at the bottom, in step with the bounds in
    // LayOutTabs.
    if (c <= 6) chosen.push_back(row({item(LBL_ItemLoss[c]), item(LBL_LossK[c])}));
    chosen.push_back(item(IMG_Component[c], 1500, 1500));
    LayoutNode chosenColumn = column(std::move(chosen));
    // The item panel stays as wide as its content, so that widening the dialog widens the table.
    chosenColumn.growX = false;
    std::vector<LayoutNode> page{row(std::move(over)), grow(row({grow(item(GRD_AddLoss[c], 6600, 3000)), std::move(chosenColumn)}))};
    if (c <= 6) page.push_back(row({item(LBL_TitleTotalK[c]), item(LBL_TotalK[c], kTotalWidth, -1)}));
    return column(std::move(page));
}
