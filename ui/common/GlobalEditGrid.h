// The global-edit grid shared by global pipe edit, global junction edit and the copy-data window: five columns
// (outline, tick box, action, parameter, the template's value), group headings that fold, an action list on the
// rows that offer one, ticked rows that tick the rows depending on them, and three views.
#pragma once

#include <cstdint>
#include <string>

#include "files/Model.h"
#include "platform/ui/Grid.h"

class CPipe;
class CJctCommon;
namespace platform::ui {
class TextBox;
}

// What differs between a pipe grid and a junction grid.
class GlobalEditGridRules {
public:
    virtual ~GlobalEditGridRules() = default;
    // The actions the row (of this action-list kind) offers, each text followed by "|".
    virtual std::string ChoiceList(const platform::ui::Grid& grid, int row, int16_t kind) const = 0;
    // The action the user picked for every row of the kind.
    virtual void StoreActionChoice(int16_t kind, const std::string& action) = 0;
    // The next row to tick with the ticked row after the previous answer (0 to start); 0 when none is left.
    virtual int16_t NextDependentRow(const platform::ui::Grid& grid, int16_t row, int16_t previous) const {
        (void)grid, (void)row, (void)previous;
        return 0;
    }
    // What the value column shows while an action of the kind's list is highlighted; false leaves it.
    virtual bool HighlightText(int16_t kind, const std::string& action, std::string& text) const {
        (void)kind, (void)action, (void)text;
        return false;
    }
};

// The rules of a pipe grid for a template pipe; without one the template is the model's scratch pipe Pipes(0).
class PipeEditGridRules : public GlobalEditGridRules {
public:
    explicit PipeEditGridRules(Model model, const CPipe* templatePipe = nullptr)
        : model_(model), template_(templatePipe) {}
    std::string ChoiceList(const platform::ui::Grid& grid, int row, int16_t kind) const override;
    void StoreActionChoice(int16_t kind, const std::string& action) override;
    int16_t NextDependentRow(const platform::ui::Grid& grid, int16_t row, int16_t previous) const override;
    bool HighlightText(int16_t kind, const std::string& action, std::string& text) const override;
    // The kind's list holds "Replace With" only: the template has nothing to add or remove.
    bool Restricted(int16_t kind) const;
    // The pipe whose wall layers the highlighted texts show (null: the template).
    const CPipe* HighlightSource = nullptr;
    // Whether ticking a row ticks the rows that must change with it.
    bool TickDependents = true;

private:
    const CPipe& templatePipe() const;
    Model model_;
    const CPipe* template_;
};

// The rules of a junction grid for a template junction (null: the model's scratch junction Junctions(0)). While the
// common data window is open, its initial pressure and temperature boxes decide whether those rows can add.
class JctEditGridRules : public GlobalEditGridRules {
public:
    explicit JctEditGridRules(Model model, const CJctCommon* templateJct = nullptr)
        : model_(model), template_(templateJct) {}
    std::string ChoiceList(const platform::ui::Grid& grid, int row, int16_t kind) const override;
    void StoreActionChoice(int16_t kind, const std::string& action) override;
    bool Restricted(const platform::ui::Grid& grid, int row, int16_t kind) const;
    // The common window's entry boxes (null when it is not loaded).
    const platform::ui::TextBox* CommonPressureBox = nullptr;
    const platform::ui::TextBox* CommonTemperatureBox = nullptr;
    // Whether the cost-database rows offer only "Replace With" when the template has nothing to add.
    bool CostKindsRestricted = true;

private:
    const CJctCommon* templateJct() const;
    Model model_;
    const CJctCommon* template_;
};

// The editing rules attached to one grid: its edit events are handled here for the window that owns it.
class GlobalEditGrid {
public:
    enum View : int { ShowAll = 0, ShowUserSelected = 1, CollapseAll = 2 };

    GlobalEditGrid(platform::ui::Grid& grid, GlobalEditGridRules& rules);
    GlobalEditGrid(const GlobalEditGrid&) = delete;
    GlobalEditGrid& operator=(const GlobalEditGrid&) = delete;

    // Set while the ticks change in bulk.
    bool Busy = false;
    // The rules in force (a new template brings new rules).
    void Rules(GlobalEditGridRules& rules) { rules_ = &rules; }

    void ShowView(int view);
    // -1 ticks every row, 0 none, 1 inverts.
    void SetChecks(int mode);
    bool AnyRowChecked() const;
    // Auto-sizes the tick column (50 twips extra) and the columns from the parameter on.
    void SizeColumns();
    // The action-list kind of a row (0: no list).
    static int16_t KindOf(const platform::ui::Grid& grid, int row);

private:
    void beforeEdit(platform::ui::EventArgs& e);
    void changeEdit();
    void comboCloseUp(platform::ui::EventArgs& e);
    void afterEdit(platform::ui::EventArgs& e);
    void doubleClick();

    platform::ui::Grid& grid_;
    GlobalEditGridRules* rules_;
    int rememberedRow_ = 0, rememberedCol_ = 0;
};
