// One note on the workspace or the visual report: a text, an outline around it and a line with arrow heads,
// optionally pinned to a junction or a pipe, shown in all scenarios or in a listed set; stored as one record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Model;
struct WorkspacePreferences;

class CAnnotation {
public:
    // A new annotation in the built-in label font and workspace colour.
    CAnnotation();
    // A new annotation in the label font and workspace colour of a model's preferences.
    explicit CAnnotation(const WorkspacePreferences& prefs);

    int16_t OwnerForm = 1;  // 1 workspace, 2 visual report
    int16_t AnchorType = 0;  // 0 none, 1 junction, 2 pipe
    int16_t AnchorObjTag = 0;
    bool ShowOnVR = true;
    bool ShowInAllScenarios = true;
    int16_t NumScenariosShown() const { return static_cast<int16_t>(scenarios_.size()); }
    bool Locked = false;
    bool Hidden = false;
    float X1 = -9999, X2 = -9999, Y1 = -9999, Y2 = -9999;
    float LineX1 = -9999, LineX2 = -9999, LineY1 = -9999, LineY2 = -9999;
    bool ShowText = false;
    int32_t TextColor = 0;
    std::string FontName;
    int16_t FontSize = 8;
    bool FontBold = false;
    bool FontItalic = false;
    std::string Text;
    bool ShowTextBox = false;
    int16_t Shape = 0;
    int16_t BorderStyle = 0;
    int16_t BorderThickness = 1;
    int16_t CornerRadius = 2;
    int32_t BorderColor = 0;
    int32_t FillColor = 16777215;
    bool ShowLine = false;
    int16_t LineStyle = 0;
    int16_t LineThickness = 1;
    int32_t LineColor = 0;
    bool ShowStartArrow = false;
    bool ShowEndArrow = true;
    int16_t ArrowSize = 3;
    int16_t ArrowStyle = 0;
    float ArrowAngle = 0.34906587f;
    bool Selected = false;
    bool LineClicked = false;

    // The ticked rows of a global-edit grid as their group codes 0..14.
    void CopyDataFromGrid(const CAnnotation& SourceAnnotation, const std::vector<int16_t>& tickedGroupCodes);
    void RemoveScenario(const std::string& FullPathName);
    bool IsShownOnWorkspace(const Model& model) const;
    bool IsShownOnVR(const Model& model) const;
    void DupShowInScenario(const std::string& FromScenarioPath, const std::string& ToScenarioPath);
    // 0 box and line, 1 the box, 2 the line.
    void CheckLocationProblems(const Model& model, int16_t ObjLineOrBoth);
    void AddScenario(const std::string& FullPathName);
    float ArrowX(const Model& model, int16_t EndPoint, int16_t ArrowSide, float DeltaX, float DeltaY) const;
    float ArrowY(const Model& model, int16_t EndPoint, int16_t ArrowSide, float DeltaX, float DeltaY) const;
    std::string BuildData() const;
    void ChangeScenarioName(const std::string& OldName, const std::string& NewName);
    void ClearAllScenarios() { scenarios_.clear(); }
    void CopyMeFrom(const CAnnotation& OtherAnnotation);
    // ActiveForm 1 workspace, 2 visual report.
    bool IsAnnotationInScenario(int16_t ActiveForm, const std::string& ScenarioName) const;
    void ParseData(const std::string& DataString);
    int16_t ImageIndex(int16_t k) const;
    void ImageIndex(int16_t k, int16_t value);
    std::string ScenarioPathName(int16_t i) const;
    float TrueX1(const Model& model) const;
    float TrueX2(const Model& model) const;
    float TrueY1(const Model& model) const;
    float TrueY2(const Model& model) const;
    float TrueLineX1(const Model& model) const;
    float TrueLineX2(const Model& model) const;
    float TrueLineY1(const Model& model) const;
    float TrueLineY2(const Model& model) const;

    // The anchor point in the model handed: the anchoring junction's icon corner or pipe's first vertex, else
    // (0, 0). The stored offsets are relative to it, so every True* position above reads the same model.
    float AnchorX(const Model& model) const;
    float AnchorY(const Model& model) const;

private:
    std::vector<std::string> scenarios_;
    int16_t imageIndex_[2] = {0, 0};
};

// The current scenario's full path ("" without a scenario manager).
std::string CurrentScenarioPath(const Model& model);
