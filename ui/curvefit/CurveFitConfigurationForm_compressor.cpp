// The compressor/fan mode of the curve-fit dialog: one configuration entered simply, or several per speed and
// impeller diameter in a tree, kept as copies until the compressor dialog asks for the transfer.
#include "foundation/TextBasics.h"
#include "ui/curvefit/CurveFitConfigurationForm.h"

#include "foundation/NumberText.h"
#include "platform/Format.h"
#include "model/compressors/CJctCompressor.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "units/controls/UnitLists.h"

#include "platform/Prompt.h"
#include "foundation/FoundationState.h"

#include <algorithm>

using namespace platform;
using namespace platform::ui;

namespace {

constexpr int32_t kFlashColor = 0xC0FFFF;

// Either sign is enough: a negative diameter, which accepting stores as -1 when none was given, or
// units that are not defined. Callers test this before diameterText, which formats whatever is
// stored.
bool diameterUnspecified(const CCompressorConfiguration& c) {
    return c.ImpellerDia < 0.0f || !CommonStrings::IsStringDefined(c.ImpellerDiaUnits);
}

// A negative RPM stands for no speed. BuildConfigurationTree uses this text as the key of the
// speed node as well as its caption, so a change in the wording changes the keys too.
std::string speedText(const CCompressorConfiguration& c) {
    return c.RPM < 0.0f ? "Unspecified RPM" : CommonNumbers::textOfSingle(c.RPM) + " RPM";
}

std::string diameterText(const CCompressorConfiguration& c) {
    return CommonNumbers::textOfSingle(c.ImpellerDia) + " " + TextBasics::trimmed(c.ImpellerDiaUnits);
}

}  // namespace

// Returns the number the configuration had in the compressor when the dialog opened. The result is
// 0 for an index outside 1 to NumConfigs, and also for a configuration created here, which is
// stored with 0.
int16_t CurveFitConfigurationForm::OrigainalConfigIndex(int i) const {
    return i >= 1 && i <= NumConfigs ? OrigainalConfigIndexes[static_cast<size_t>(i - 1)] : 0;
}

std::shared_ptr<CRawDataSet> CurveFitConfigurationForm::ConfigRawData(int i) const {
    return i >= 1 && i <= NumConfigs ? ConfigRawDataSets[static_cast<size_t>(i - 1)] : nullptr;
}

// Maps a number from before the edit to the present position, or 0 when that configuration is
// gone. With three loaded and the second deleted the stored numbers are 1 and 3, so 3 gives 2 and
// 2 gives 0.
int16_t CurveFitConfigurationForm::NewConfigNumber(int16_t configNum) const {
    for (int i = 1; i <= NumConfigs; ++i)
        if (OrigainalConfigIndex(i) == configNum) return static_cast<int16_t>(i);
    return 0;
}

// Appends one entry to Configs, ConfigRawDataSets and OrigainalConfigIndexes together. The three
// run in parallel and are read with the same index, so whatever adds to or removes from one must
// do the same to the others.
void CurveFitConfigurationForm::AddPumpConfig(const CJctCompressor& compressor, const CRawDataManager* rawData,
                                              int16_t configNum) {
    const CCompressorConfiguration* source = compressor.CompConfig(configNum);
    // Leaving before anything is appended keeps the three lists the same length.
    if (!source) return;
    CCompressorConfiguration copy;
    int32_t pos = 2;
    int16_t err = 0;
    // The copy is made by writing the source out as text and parsing it back, so the dialog edits
    // an object of its own and Cancel has nothing to undo in the compressor.
    copy.ParseData(source->BuildData(9999), pos, 0, 9999, err);
    Configs.push_back(copy);
    auto raw = std::make_shared<CRawDataSet>();
    // If neither source below supplies data, this empty set with two Y groups is still appended,
    // which keeps the lists aligned.
    raw->ResetNumYGroups(2);
    int16_t tempObjIndex = 0, slot = 0;
    // Without a compressor dialog as owner, slot stays 0 and the data comes from the model's set
    // further down.
    const std::string held = pumpDialog_ ? pumpDialog_->GetRawDataString(configNum, tempObjIndex, slot) : std::string();
    if (slot > 0) {
        // The opening dialog's copy, which holds what the user entered here before.
        CRawDataSet copy;
        int32_t position = 1;
        copy.ParseDataSetData(held, position, true);
        raw->CopyMeFrom(copy);
        raw->TempObjIndex = tempObjIndex;
    } else if (auto shared = source->DataSet(rawData)) {
        raw->CopyMeFrom(*shared);
    }
    ConfigRawDataSets.push_back(raw);
    OrigainalConfigIndexes.push_back(configNum);
    NumConfigs = static_cast<int16_t>(Configs.size());
}

void CurveFitConfigurationForm::ShowPumpData(Form& owner, const std::string& junctionName, CJctCompressor& compressor,
                                             CRawDataManager* rawData, int16_t flowTolType) {
    pumpRawData_ = rawData;
    pumpFlowTolType_ = flowTolType;
    // Null when the owner is another kind of form. It has to be set before AddPumpConfig runs,
    // which asks this dialog for its held data first.
    pumpDialog_ = dynamic_cast<const CurveFitCompressorDialog*>(&owner);
    Load();
    // Held during the whole set-up, so that ConfigurationDetailChanged does not take the filling
    // of controls for user edits. It is cleared just before the modal Show.
    IsLoading = true;
    DialogMode = 1;
    FormObjectName = junctionName;
    JunctionTypeName = "Compressor/Fan";
    HelpContextID = 509;
    ObjectName = junctionName;
    NumConstants = {0, 0, 0};
    CurveFitTypes = {0, 1, 1};
    Configs.clear();
    ConfigRawDataSets.clear();
    OrigainalConfigIndexes.clear();
    NumConfigs = 0;
    ConfigurationStatus = 0;

    ArrangeForMode(CurveFitMode::Compressor, {CurveFitType::Polynomial, CurveFitType::InterpolatedXY});
    FRM_Runout.setVisible(true);
    FRM_BEP.setVisible(true);
    BTN_CreateQuadratic.setVisible(false);

    // OPT_Flow has four options but a compressor's flow type is taken over here for 0 and 1. Any
    // other value leaves the choice as ArrangeForMode set it, as does a unit missing from its list
    // below.
    if (compressor.FlowType >= 0 && compressor.FlowType <= 1) OPT_Flow[compressor.FlowType].setValue(true);
    if (const int i = CMB_FlowUnits.indexOf(compressor.FlowUnits); i >= 0) CMB_FlowUnits.setListIndex(i);
    if (compressor.PressureType >= 0 && compressor.PressureType <= 1) OPT_Pressure[compressor.PressureType].setValue(true);
    if (const int i = CMB_PressureUnits.indexOf(compressor.PressureUnits); i >= 0) CMB_PressureUnits.setListIndex(i);
    if (compressor.PowerType >= 0 && compressor.PowerType <= 1) OPT_EffPower[compressor.PowerType].setValue(true);
    if (const int i = CMB_EffPowerUnits.indexOf(compressor.PowerUnits); i >= 0) CMB_EffPowerUnits.setListIndex(i);
    OPT_BEP[0].setValue(true);

    SelectCurveFitType(CurveFitType::Polynomial);
    const int16_t n = compressor.NumConfigs();
    // A single configuration counts as multiple once it has a speed: one at 1750 RPM opens in the
    // tree, one stored with -1 opens in the simple entry. CompConfig(1) is read only after n == 1
    // is known.
    const bool multiple = n >= 2 || (n == 1 && compressor.CompConfig(1)->RPM >= 0.0f);
    if (multiple) {
        for (int16_t i = 1; i <= n; ++i) AddPumpConfig(compressor, rawData, i);
        // Set before the option handler runs, because the handler builds the tree and highlights
        // this index. While loading, the handler replaces it only when there is exactly one
        // configuration, and then with 1.
        CurrentConfigIndex = compressor.CurrentConfig;
        OPT_ConfigurationMethod[1].setValue(true);
        OPT_ConfigurationMethod_Click(1);
        // The simple entry holds one configuration, so the way back is closed here.
        // BTN_Delete_Click opens it again when at most one is left.
        OPT_ConfigurationMethod[0].setEnabled(false);
    } else {
        OPT_ConfigurationMethod[0].setValue(true);
        OPT_ConfigurationMethod_Click(0);
        if (n >= 1) {
            // The copy is the sole entry in Configs whatever its number in the compressor, hence
            // index 1 on the next line. Its former number is kept in OrigainalConfigIndexes.
            AddPumpConfig(compressor, rawData, compressor.CurrentConfig > 0 ? compressor.CurrentConfig : 1);
            CurrentConfigIndex = 1;
        } else {
            RawDataObj = CRawDataSet();
            RawDataObj.ResetNumYGroups(2);
            CurrentConfigIndex = 0;
            GraphMaxX = -1.0f;
        }
    }
    // Catches a compressor with no current configuration or with a number beyond the copies. The
    // form then starts blank, and in the tree mode the entry stays disabled until a leaf is picked
    // or Create is pressed.
    if (CurrentConfigIndex < 1 || CurrentConfigIndex > NumConfigs) {
        CurrentConfigIndex = 0;
        ClearConfigurationEntry();
        FillConstantsGrid();
        SetConfigurationStatus(0);
        if (multiple) EnableConfigurationEntry(false);
    } else {
        LoadConfigurationIntoForm();
        // Status as this code uses it: 0 nothing pending, 1 entered but not fitted, 2 fitted but
        // not accepted, 3 details changed since, 4 stored configuration shown unchanged. It must
        // follow the load, which leaves the status at 0.
        SetConfigurationStatus(4);
    }
    for (int i = 0; i < LST_CurveFitComponents.listCount(); ++i) LST_CurveFitComponents.setSelected(i, true);
    ShowGraphTabsWithData();
    IsLoading = false;
    UpdateEquationPicture();
    Show(vbModal, &owner);
}

void CurveFitConfigurationForm::OPT_ConfigurationMethod_Click(int index) {
    if (index == 1) {
        // Pending work in the simple entry is accepted before the tree takes over. Accepting ends
        // with status 0, so any other status afterwards means it was refused or failed, and the
        // option goes back to simple.
        if (!IsLoading && ConfigurationStatus != 0) {
            BTN_Accept_Click();
            if (ConfigurationStatus != 0) {
                OPT_ConfigurationMethod[0].setValue(true);
                return;
            }
        }
        ShowConfigurationTree(true);
        ConfigurationMethod = 1;
        // A lone configuration is selected at once. With none or several, the user has to pick a
        // leaf first, except during loading, when ShowPumpData has already chosen the index.
        if (NumConfigs == 1) {
            CurrentConfigIndex = 1;
            EnableConfigurationEntry(true);
        } else if (!IsLoading) {
            CurrentConfigIndex = 0;
            EnableConfigurationEntry(false);
        }
        BuildConfigurationTree();
        // After a user's click this also loads the highlighted configuration. During loading it
        // just marks the node, since ShowPumpData fills the form itself.
        HighlightCurrentConfig(!IsLoading);
        if (!IsLoading) StartCreateButtonFlash(true);
    } else {
        ShowConfigurationTree(false);
        EnableConfigurationEntry(true);
        ConfigurationMethod = 0;
    }
}

void CurveFitConfigurationForm::EnableConfigurationEntry(bool on) {
    for (Control* c : {static_cast<Control*>(&TXT_ConfigName), static_cast<Control*>(&CMB_RPM),
                       static_cast<Control*>(&CMB_ImpellerDia), static_cast<Control*>(&CMB_ImpellerDiaUnits),
                       static_cast<Control*>(&GRD_Data), static_cast<Control*>(&LBL_CurveOrder),
                       static_cast<Control*>(&CMB_CurveOrder), static_cast<Control*>(&BTN_PerformCurveFit),
                       static_cast<Control*>(&LST_CurveFitType), static_cast<Control*>(&LST_CurveFitComponents)})
        c->setEnabled(on);
    // Accept depends on the status at the moment of this call, so the order of this call and
    // SetConfigurationStatus matters to callers.
    BTN_Accept.setEnabled(on && (ConfigurationStatus == 2 || ConfigurationStatus == 3));
    ABR_Local.setToolEnabled(4, on);
    if (on && LST_CurveFitComponents.listCount() > 0) LST_CurveFitComponents.setSelected(0, true);
}

// Blanks the entry fields and the table but leaves CurrentConfigIndex and RawDataObj alone. It
// ends with status 0, so a caller that wants another status sets it afterwards, as
// BTN_Create_Click does with 1 and a node click with 4.
void CurveFitConfigurationForm::ClearConfigurationEntry() {
    // The former value is restored rather than false, because this also runs inside ShowPumpData,
    // where loading must go on.
    const bool wasLoading = IsLoading;
    IsLoading = true;
    TXT_ConfigName.setText("");
    CMB_RPM.setText("");
    CMB_ImpellerDia.setText("");
    if (CMB_ImpellerDiaUnits.listCount() == 0) Units::FillDiameterUnitsList(units_, CMB_ImpellerDiaUnits);
    if (CMB_CurveOrder.listCount() >= 3) CMB_CurveOrder.setListIndex(2);
    CurveFitTypes[1] = CurveFitTypes[2] = CurveFitType::Polynomial;
    NumConstants[1] = NumConstants[2] = 0;
    IsLoading = wasLoading;
    // Row 0 and column 0 are left out, as they hold no entered data.
    for (int r = 1; r < GRD_Data.rows(); ++r)
        for (int c = 1; c < GRD_Data.cols(); ++c) GRD_Data.setTextMatrix(r, c, "");
    SetDataGridHeadings();
    SetConfigurationStatus(0);
    // The graphs of the entry just cleared have nothing left to show.
    ShowGraphTabsWithData();
}

// Builds three levels: the object, its speeds, and the diameters under each speed. A leaf's tag is
// its 1-based index in Configs and the other nodes carry "0", so the tree must be rebuilt whenever
// indexes shift.
void CurveFitConfigurationForm::BuildConfigurationTree() {
    TVW_PumpConfigs.Clear();
    TVW_PumpConfigs.Add("", tvwLast, FormObjectName, FormObjectName);
    TVW_PumpConfigs.setTag(TVW_PumpConfigs.find(FormObjectName), "0");
    std::vector<bool> placed(static_cast<size_t>(NumConfigs), false);
    // Each pass opens a speed node and gathers later configurations of the same speed. For 1750,
    // 3500 and 1750 RPM, the first pass places 1 and 3, the second places 2, and the third is
    // skipped.
    for (int i = 1; i <= NumConfigs; ++i) {
        if (placed[static_cast<size_t>(i - 1)]) continue;
        const CCompressorConfiguration& first = Configs[static_cast<size_t>(i - 1)];
        const std::string speed = speedText(first);
        const int speedNode = TVW_PumpConfigs.Add(FormObjectName, tvwChild, speed, speed);
        TVW_PumpConfigs.setTag(speedNode, "0");
        // Numbers the leaves without a diameter so that their keys differ under one speed. If the
        // first leaf has none, the texts run "Unspecified Dia", "Unspecified Dia. 2"; if it has
        // one, the later leaves start at "Unspecified Dia. 1".
        int counter = diameterUnspecified(first) ? 2 : 1;
        bool firstLeaf = true;
        for (int j = i; j <= NumConfigs; ++j) {
            const CCompressorConfiguration& c = Configs[static_cast<size_t>(j - 1)];
            // Speeds are compared exactly. Configurations accepted without a speed share the value
            // -1 and so gather under one "Unspecified RPM" node.
            if (placed[static_cast<size_t>(j - 1)] || c.RPM != first.RPM) continue;
            placed[static_cast<size_t>(j - 1)] = true;
            std::string text;
            if (!diameterUnspecified(c)) text = diameterText(c);
            else if (firstLeaf) text = "Unspecified Dia";
            else text = "Unspecified Dia. " + std::to_string(counter++);
            firstLeaf = false;
            const int leaf = TVW_PumpConfigs.Add(speed, tvwChild, speed + " " + text, text);
            TVW_PumpConfigs.setTag(leaf, std::to_string(j));
        }
    }
    for (int node = 1; node <= TVW_PumpConfigs.nodeCount(); ++node) TVW_PumpConfigs.setExpanded(node, true);
    HighlightCurrentConfig(false);
}

void CurveFitConfigurationForm::HighlightCurrentConfig(bool selectConfig) {
    // Index 0 means no configuration is chosen; the tree's selection is then left as it is.
    if (CurrentConfigIndex == 0) return;
    for (int node = 1; node <= TVW_PumpConfigs.nodeCount(); ++node)
        if (TVW_PumpConfigs.node(node).tag == std::to_string(CurrentConfigIndex) &&
            TVW_PumpConfigs.children(node).empty()) {
            TVW_PumpConfigs.setSelectedItem(node);
            if (selectConfig) TVW_PumpConfigs_NodeClick(node);
            return;
        }
}

void CurveFitConfigurationForm::TVW_PumpConfigs_NodeClick(int node) {
    // The object and the speed nodes hold no configuration, so a click on them blanks and locks
    // the entry. The parent test catches the object node when it has no children.
    if (!TVW_PumpConfigs.children(node).empty() || TVW_PumpConfigs.parent(node) == 0) {
        ClearConfigurationEntry();
        CurrentConfigIndex = 0;
        EnableConfigurationEntry(false);
        return;
    }
    CurrentConfigIndex = static_cast<int16_t>(CommonNumbers::ParseInteger(TVW_PumpConfigs.node(node).tag));
    LoadConfigurationIntoForm();
    // Needed after the load, whose clearing step sets the status to 0.
    SetConfigurationStatus(4);
}

// Copies the chosen configuration into the controls and the working fields, not the other way
// round; edits reach Configs through AcceptCompressorConfiguration. Callers set the status
// afterwards.
void CurveFitConfigurationForm::LoadConfigurationIntoForm() {
    if (CurrentConfigIndex < 1 || CurrentConfigIndex > NumConfigs) return;
    EnableConfigurationEntry(true);
    ClearConfigurationEntry();
    const bool wasLoading = IsLoading;
    IsLoading = true;
    CMB_RPM.Clear();
    CMB_ImpellerDia.Clear();
    // Offers the speeds and diameters already in use. Duplicates are found by their text, so two
    // configurations at 1750 RPM give one list entry.
    for (const CCompressorConfiguration& c : Configs) {
        if (c.RPM > 0.0f && CMB_RPM.indexOf(CommonNumbers::textOfSingle(c.RPM)) < 0)
            CMB_RPM.AddItem(CommonNumbers::textOfSingle(c.RPM));
        if (c.ImpellerDia > 0.0f && CMB_ImpellerDia.indexOf(CommonNumbers::textOfSingle(c.ImpellerDia)) < 0)
            CMB_ImpellerDia.AddItem(CommonNumbers::textOfSingle(c.ImpellerDia));
    }
    const CCompressorConfiguration& c = Configs[static_cast<size_t>(CurrentConfigIndex - 1)];
    TXT_ConfigName.setText(c.ConfigName);
    // "Unspecified" is the exact word AcceptCompressorConfiguration reads back as no speed or no
    // diameter; the texts must change together.
    CMB_RPM.setText(c.RPM < 0.0f ? "Unspecified" : CommonNumbers::textOfSingle(c.RPM));
    // A unit the list does not offer (a hidden one a stored value still uses) is added when it is a diameter
    // unit; anything else leaves the diameter unspecified.
    if (diameterUnspecified(c) ||
        !Units::ValidateUnitCombo(units_, CMB_ImpellerDiaUnits, Units::DiameterUnits, TextBasics::trimmed(c.ImpellerDiaUnits), true)) {
        CMB_ImpellerDia.setText("Unspecified");
    } else {
        CMB_ImpellerDia.setText(CommonNumbers::textOfSingle(c.ImpellerDia));
    }
    TXT_RunoutFlowRate.setText(c.RunoutFlow > 0.0f ? CommonNumbers::textOfSingle(c.RunoutFlow) : "");
    // The units decide, not the value: defined units mean the user gave a best-efficiency point.
    if (CommonStrings::IsStringDefined(c.BEPUserUnits)) {
        OPT_BEP[1].setValue(true);
        TXT_BEP.setText(CommonNumbers::textOfSingle(c.BEPUser));
    } else {
        OPT_BEP[0].setValue(true);
    }
    // The form works on its own copy, so the stored set stays as it was until the entry is
    // accepted.
    RawDataObj = CRawDataSet();
    if (auto raw = ConfigRawData(CurrentConfigIndex)) RawDataObj.CopyMeFrom(*raw);
    const int columns = RawDataObj.NumYGroups();
    for (int j = 1; j <= std::min<int>(RawDataObj.NumDataPoints(), GRD_Data.rows() - 1); ++j) {
        GRD_Data.setTextMatrix(j, 1, CommonNumbers::textOfSingle(RawDataObj.XValue(j)));
        // The table's third column shows Y group 3 when the set has three or more groups and group
        // 2 when it has two. With a single group there is no second value and the cell stays
        // blank.
        const int effColumn = columns >= 3 ? 3 : 2;
        const float y1 = RawDataObj.YValue(j, 1);
        const float y2 = columns >= 2 ? RawDataObj.YValue(j, effColumn) : CRawDataSet::kNoResult;
        // A value not above kConvertAbove marks a missing result and is shown as an empty cell
        // instead of a number.
        GRD_Data.setTextMatrix(j, 2, y1 > CRawDataSet::kConvertAbove ? CommonNumbers::textOfSingle(y1) : "");
        GRD_Data.setTextMatrix(j, 3, y2 > CRawDataSet::kConvertAbove ? CommonNumbers::textOfSingle(y2) : "");
    }
    CurveFitTypes[1] = c.CurveFitType;
    CurveFitTypes[2] = c.EffCurveFitType;
    IsLoading = true;
    SelectCurveFitType(c.CurveFitType);
    IsLoading = wasLoading;
    // Constants has room for kMaxConstants values per set, so the stored count is limited before
    // it drives the copy loops.
    NumConstants[1] = std::clamp<int16_t>(c.NumCurveFitConsts, 0, CurveFitMath::kMaxConstants);
    NumConstants[2] = std::clamp<int16_t>(c.NumEffCurveFitConsts, 0, CurveFitMath::kMaxConstants);
    for (int i = 0; i < NumConstants[1]; ++i) Constant(i, 1) = c.CurveFitConstant(static_cast<int16_t>(i));
    for (int i = 0; i < NumConstants[2]; ++i) Constant(i, 2) = c.EffCurveFitConstant(static_cast<int16_t>(i));
    FillConstantsGrid();
    GraphMaxX = c.MaxGraphX;
    // A negative limit means none was stored. It is then worked out from the fitted curve, which
    // needs the constants copied above; with no constants it stays negative and the axis box stays
    // empty.
    if (GraphMaxX < 0.0f && NumConstants[1] > 0) {
        GraphMaxX = static_cast<float>(GetGraphMaxX(NumConstants[1]));
        GraphMinX = static_cast<float>(GetGraphMinX());
    }
    TXT_MaxAxisValue[1].setText(GraphMaxX > 0.0f ? CommonNumbers::textOfSingle(GraphMaxX) : "");
    UpdateCurveGraphs(0);
}

void CurveFitConfigurationForm::StartCreateButtonFlash(bool on) {
    // A preference of zero flashes turns the effect off altogether.
    if (FoundationState().ButtonFlashPrefs.NumFlashes == 0) return;
    createFlashCount_ = 0;
    if (on && !TIM_ButtonFlash.isRunning()) {
        TIM_ButtonFlash.setInterval(250);
        TIM_ButtonFlash.setEnabled(true);
        return;
    }
    TIM_ButtonFlash.setEnabled(false);
    BTN_Create.setBackColor(vbButtonFace);
}

// Alternates the button between two colours and counts the changes to the flash colour, so one
// flash takes two ticks. With three flashes, ticks 1, 3 and 5 light the button and tick 6 stops
// the timer. Ticks while loading, or while the button is hidden or disabled, change nothing.
void CurveFitConfigurationForm::TIM_ButtonFlash_Timer() {
    if (IsLoading || !BTN_Create.visible() || !BTN_Create.enabled()) return;
    if (createFlashCount_ >= FoundationState().ButtonFlashPrefs.NumFlashes) {
        createFlashCount_ = 0;
        TIM_ButtonFlash.setEnabled(false);
        BTN_Create.setBackColor(vbButtonFace);
        return;
    }
    if (BTN_Create.backColor() == vbButtonFace) {
        BTN_Create.setBackColor(kFlashColor);
        ++createFlashCount_;
    } else {
        BTN_Create.setBackColor(vbButtonFace);
    }
}

// Opens a blank entry without adding to Configs. The index 0 set below is what makes
// AcceptCompressorConfiguration append a new configuration, so abandoning the entry leaves no
// empty one behind.
void CurveFitConfigurationForm::BTN_Create_Click() {
    StartCreateButtonFlash(false);
    EnableConfigurationEntry(true);
    ClearConfigurationEntry();
    if (LST_CurveFitType.listIndex() < 0) {
        IsLoading = true;
        SelectCurveFitType(CurveFitType::Polynomial);
        IsLoading = false;
    }
    RawDataObj = CRawDataSet();
    RawDataObj.ResetNumYGroups(2);
    // Must come after ClearConfigurationEntry, which resets the status to 0. With 1, accepting
    // runs the curve fit first.
    SetConfigurationStatus(1);
    CurrentConfigIndex = 0;
    GraphMaxX = -1.0f;
    CMB_RPM.Clear();
    CMB_ImpellerDia.Clear();
    for (const CCompressorConfiguration& c : Configs) {
        if (c.RPM > 0.0f && CMB_RPM.indexOf(CommonNumbers::textOfSingle(c.RPM)) < 0)
            CMB_RPM.AddItem(CommonNumbers::textOfSingle(c.RPM));
        if (c.ImpellerDia > 0.0f && CMB_ImpellerDia.indexOf(CommonNumbers::textOfSingle(c.ImpellerDia)) < 0)
            CMB_ImpellerDia.AddItem(CommonNumbers::textOfSingle(c.ImpellerDia));
    }
}

void CurveFitConfigurationForm::BTN_Delete_Click() {
    const int node = TVW_PumpConfigs.selectedItem();
    // Only a leaf below a speed can be deleted; the object and speed nodes end the call here.
    if (node <= 0 || TVW_PumpConfigs.nodeCount() <= 1 || !TVW_PumpConfigs.children(node).empty() ||
        TVW_PumpConfigs.parent(node) == 0)
        return;
    const int16_t asked = static_cast<int16_t>(CommonNumbers::ParseInteger(TVW_PumpConfigs.node(node).tag));
    if (asked < 1 || asked > NumConfigs) return;
    CurrentConfigIndex = asked;
    const CCompressorConfiguration& c = Configs[static_cast<size_t>(asked - 1)];
    // The text is composed before the erase, after which the reference c no longer stands for this
    // configuration.
    const std::string question = "Are you sure you want to delete the following configuration?\n   " + speedText(c) +
                                 "\n   " + (diameterUnspecified(c) ? std::string("Unspecified Dia.") : diameterText(c));
    if (MsgBox(question, vbQuestion + vbYesNo + vbDefaultButton2) == vbYes) {
        // The same position goes from all three lists to keep them parallel. The compressor itself
        // does not change until XferPumpDataFromForm.
        Configs.erase(Configs.begin() + (asked - 1));
        ConfigRawDataSets.erase(ConfigRawDataSets.begin() + (asked - 1));
        OrigainalConfigIndexes.erase(OrigainalConfigIndexes.begin() + (asked - 1));
        NumConfigs = static_cast<int16_t>(Configs.size());
    }
    if (ConfigurationMethod == 1) {
        // Highlights the configuration that moved into the gap, or the new last one: deleting 2 of
        // 3 marks 2, deleting 3 of 3 also marks 2. The mark is in the tree alone, since the entry
        // is cleared and the index set to 0 below.
        CurrentConfigIndex = std::min<int16_t>(asked, NumConfigs);
        BuildConfigurationTree();
    }
    if (NumConfigs <= 1) OPT_ConfigurationMethod[0].setEnabled(true);
    ClearConfigurationEntry();
    CurrentConfigIndex = 0;
    EnableConfigurationEntry(false);
}

// Returns true when the caller may go on. Power data, an unselected second parameter and an empty
// column pass without a test. With showMessages false a doubtful maximum gives false at once;
// otherwise the user's answer decides.
bool CurveFitConfigurationForm::CheckEfficiencyData(bool showMessages) {
    if (!OPT_EffPower[0].value() || !ParameterSelected(2)) return true;
    const auto points = GetColumnDataPoints(3);
    if (points.empty()) return true;
    float largest = points.front().y;
    for (const auto& p : points) largest = std::max(largest, p.y);
    // Brings the largest entry to percent whatever its unit: 85 with a factor of 0.01, or 0.85
    // with a factor of 1, both give 85.
    const double p = largest * Units::GetPercentFactorToDecimal(CMB_EffPowerUnits.text()) * 100.0;
    if (p > 100.0) {
        if (!showMessages) return false;
        // The decimals grow as the value nears 100, so that the message never seems to reject 100
        // itself: 100.005 is shown with its third decimal, not as 100.00.
        const std::string mask = p >= 101.0 ? "##########000" : p >= 100.01 ? "000.00" : "000.00###";
        const std::string text = "The maximum pump efficiency entered is " + platform::formatWithMask(p, mask) +
                                 "%. The largest possible value is 100%. Do you want to continue?";
        return MsgBox(text, vbQuestion + vbOKCancel) == vbOK;
    }
    // Catches fractions entered under a percent unit: 0.85 with a factor of 0.01 comes out as 0.85
    // percent.
    if (p <= 1.0) {
        if (!showMessages) return false;
        const std::string text = "The maximum pump efficiency entered is " + CommonNumbers::textOfSingle(static_cast<float>(p)) +
                                 "%. Typical pump efficiencies are much larger than this. Do you want to continue?";
        return MsgBox(text, vbQuestion + vbOKCancel) == vbOK;
    }
    return true;
}

// Writes into the configuration at CurrentConfigIndex and does nothing without one, so accepting a
// new entry appends it first. An empty or non-positive run-out is stored as -1 with units "None",
// which the load shows as blank.
void CurveFitConfigurationForm::StoreRunoutAndBEP() {
    if (CurrentConfigIndex < 1 || CurrentConfigIndex > NumConfigs) return;
    CCompressorConfiguration& c = Configs[static_cast<size_t>(CurrentConfigIndex - 1)];
    c.RunoutFlowType = SelectedFlowOption();
    const float runout = CommonNumbers::ParseSingle(TXT_RunoutFlowRate.text());
    if (runout > 0.0f) {
        c.RunoutFlow = runout;
        c.RunoutFlowUnits = CMB_FlowUnits.text();
    } else {
        c.RunoutFlow = -1.0f;
        c.RunoutFlowUnits = "None";
    }
    const float bep = CommonNumbers::ParseSingle(TXT_BEP.text());
    // A number left in the box counts only while the user-value option is chosen.
    if (OPT_BEP[1].value() && bep > 0.0f) {
        c.BEPUser = bep;
        c.BEPUserUnits = CMB_FlowUnits.text();
    } else {
        c.BEPUser = 0.0f;
        c.BEPUserUnits = "None";
    }
}

// Stores the entry in Configs. The questions, the duplicate test and the fit come first, so each
// early return leaves the stored configurations untouched and the entry on screen.
void CurveFitConfigurationForm::AcceptCompressorConfiguration() {
    const std::string rpmText = TextBasics::trimmed(CMB_RPM.text());
    const std::string diaText = TextBasics::trimmed(CMB_ImpellerDia.text());
    const bool noSpeed = rpmText.empty() || rpmText == "Unspecified";
    const bool noDia = diaText.empty() || diaText == "Unspecified";
    const float rpm = noSpeed ? -1.0f : CommonNumbers::ParseSingle(rpmText);
    const float dia = noDia ? -1.0f : CommonNumbers::ParseSingle(diaText);
    const std::string diaUnits = noDia ? "None" : CMB_ImpellerDiaUnits.text();
    if (ConfigurationMethod == 1 && (noSpeed || noDia)) {
        const std::string missing = noSpeed && noDia ? "No RPM or Impeller Diameter were specified."
                                    : noSpeed        ? "No RPM was specified."
                                                     : "No Impeller Diameter was specified.";
        if (MsgBox(missing + " Do you want to accept this configuration?", vbQuestion + vbYesNo) != vbYes) return;
    }
    // Duplicates are sought only when speed and diameter are both given. The unit text must match
    // too, so equal sizes in different units count as different. The entry's own index is skipped,
    // which lets a configuration be accepted again unchanged.
    if (!noSpeed && diaUnits != "None")
        for (int i = 1; i <= NumConfigs; ++i) {
            const CCompressorConfiguration& other = Configs[static_cast<size_t>(i - 1)];
            if (i != CurrentConfigIndex && other.RPM == rpm && other.ImpellerDia == dia &&
                other.ImpellerDiaUnits == diaUnits) {
                MsgBox("The RPM and Impeller Diameter specified is already configured", vbExclamation);
                return;
            }
        }
    if (ConfigurationStatus == 1) {
        FitCalledFromAccept = true;
        BTN_PerformCurveFit_Click();
        FitCalledFromAccept = false;
        // A status still at 1 means the fit gave no result, so nothing is stored.
        if (ConfigurationStatus == 1) return;
    }
    if (CurrentConfigIndex == 0) {
        Configs.emplace_back();
        ConfigRawDataSets.push_back(std::make_shared<CRawDataSet>());
        // The 0 marks a configuration that has no number in the compressor.
        OrigainalConfigIndexes.push_back(0);
        NumConfigs = static_cast<int16_t>(Configs.size());
        CurrentConfigIndex = NumConfigs;
    }
    // Taken after the append above, since growing the vector can move its elements and leave an
    // earlier reference dangling.
    CCompressorConfiguration& c = Configs[static_cast<size_t>(CurrentConfigIndex - 1)];
    c.ConfigName = TextBasics::trimmed(TXT_ConfigName.text());
    c.RPM = rpm;
    c.ImpellerDia = dia;
    c.ImpellerDiaUnits = diaUnits;
    c.MaxGraphX = GraphMaxX;
    StoreRunoutAndBEP();
    c.CurveFitType = CurveFitTypes[1];
    c.EffCurveFitType = CurveFitTypes[2];
    c.NumCurveFitConsts = NumConstants[1];
    for (int i = 0; i < NumConstants[1]; ++i) c.CurveFitConstant(static_cast<int16_t>(i), Constant(i, 1));
    c.NumEffCurveFitConsts = NumConstants[2];
    for (int i = 0; i < NumConstants[2]; ++i) c.EffCurveFitConstant(static_cast<int16_t>(i), Constant(i, 2));
    // Brings RawDataObj up to date with the table before it is copied into the stored set below.
    CopyTableToRawData();
    *ConfigRawDataSets[static_cast<size_t>(CurrentConfigIndex - 1)] = CRawDataSet();
    ConfigRawDataSets[static_cast<size_t>(CurrentConfigIndex - 1)]->CopyMeFrom(RawDataObj);
    if (ConfigurationMethod == 1) {
        BuildConfigurationTree();
        ClearConfigurationEntry();
        CurrentConfigIndex = 0;
        EnableConfigurationEntry(false);
        if (NumConfigs > 1) OPT_ConfigurationMethod[0].setEnabled(false);
        // BuildConfigurationTree has just highlighted the accepted leaf; the mark is removed
        // because the entry is now blank.
        TVW_PumpConfigs.setSelectedItem(0);
    } else {
        BuildConfigurationTree();
        CurrentConfigIndex = 1;
    }
    // Status 0 is how OPT_ConfigurationMethod_Click recognises that accepting succeeded.
    SetConfigurationStatus(0);
}

// Deals with an unfinished entry before the dialog goes on; false keeps it open. For unfitted
// data, No means stay, while for fitted but unaccepted data No means go on without storing it and
// Cancel means stay.
bool CurveFitConfigurationForm::CloseMultipleConfigurations() {
    if (ConfigurationStatus == 1) {
        if (MsgBox("The current data has not been curve fit yet. Do you want to curve fit and accept the data before "
                   "continuing?",
                   vbQuestion + vbYesNo) != vbYes)
            return false;
        FitCalledFromAccept = true;
        BTN_PerformCurveFit_Click();
        if (ConfigurationStatus != 1) BTN_Accept_Click();
        FitCalledFromAccept = false;
        return ConfigurationStatus != 1;
    }
    if (ConfigurationStatus == 2) {
        const MsgBoxResult answer = MsgBox(
            "The current data has not been accepted yet. Do you want to accept the data before continuing?",
            vbQuestion + vbYesNoCancel);
        if (answer == vbCancel) return false;
        if (answer == vbYes) BTN_Accept_Click();
    }
    return true;
}

// Tracks edits to details that do not alter the curve. From 0 or 1 the status becomes 1, so a fit
// is still due; from 2 or 4 it becomes 3, which enables Accept without a new fit; 3 stays.
void CurveFitConfigurationForm::ConfigurationDetailChanged() {
    if (IsLoading || DialogMode != 1) return;
    if (ConfigurationStatus <= 1) SetConfigurationStatus(1);
    else if (ConfigurationStatus == 2 || ConfigurationStatus == 4) SetConfigurationStatus(3);
}

// Writes the dialog's units and configurations into the compressor, replacing what it had. The raw
// data sets are not written here; ConfigRawData and OrigainalConfigIndex give access to them.
void CurveFitConfigurationForm::XferPumpDataFromForm(CJctCompressor& compressor) {
    SetRawDataUnits();
    compressor.FlowType = SelectedFlowOption();
    compressor.FlowUnits = CMB_FlowUnits.text();
    compressor.PressureType = SelectedPressureOption();
    compressor.PressureUnits = CMB_PressureUnits.text();
    compressor.PowerType = OPT_EffPower[1].value() ? 1 : 0;
    compressor.PowerUnits = CMB_EffPowerUnits.text();
    if (ConfigurationMethod == 1) {
        // Read before the list is cleared, then translated to the new numbering. If configuration
        // 1 of 3 was deleted, a current 3 becomes 2; if the current one itself was deleted, the
        // result is 0 and the user is told.
        const int16_t old = compressor.CurrentConfig;
        compressor.ClearConfigs(pumpRawData_);
        compressor.CurrentConfig = NewConfigNumber(old);
        if (compressor.CurrentConfig == 0 && old > 0)
            MsgBox("The current configuration has been deleted. Please choose another pump configuration.",
                   vbExclamation);
        for (int i = 1; i <= NumConfigs; ++i) {
            compressor.AddPumpConfig();
            *compressor.CompConfig(static_cast<int16_t>(i)) = Configs[static_cast<size_t>(i - 1)];
        }
    } else {
        compressor.ClearConfigs(pumpRawData_);
        // The simple entry writes back at most one configuration. If nothing was accepted, the
        // compressor is left with none.
        if (CurrentConfigIndex > 0 && NumConfigs > 0) {
            compressor.AddPumpConfig();
            *compressor.CompConfig(1) = Configs[0];
            compressor.CurrentConfig = 1;
        }
    }
}
