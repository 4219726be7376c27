// The model's annotations in order (the position is the annotation's number), the bookkeeping of the drawing
// controls that show them, the operations over several annotations or a window, and the model file's
// "[ANNOTATIONS]" section.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "workspace/CAnnotation.h"

class CAnnotateMgr {
public:
    CAnnotateMgr() = default;
    CAnnotateMgr(const CAnnotateMgr&) = delete;
    CAnnotateMgr& operator=(const CAnnotateMgr&) = delete;

    int16_t NumWorkspaceImages = 0;
    int16_t NumVRImages = 0;

    void RemoveAllReferenceToScenario(const std::string& ScenarioPathName);
    void SetShownAnnotSameAsScenario(const std::string& FromScenarioPath, const std::string& ToScenarioPath);
    // Annotation i (1..NumAnnotations); null outside.
    CAnnotation* Annotation(int16_t i);
    const CAnnotation* Annotation(int16_t i) const;
    void Annotation(int16_t i, const CAnnotation& replacement);
    void ClearAllAnnotations();
    // 0 both windows, 1 the workspace, 2 the visual report.
    void ClearImages(int16_t FormType);
    // Gives an annotation (below 1: the last one) a drawing control index on a window when it needs one.
    void CreateVSDrawObj(const Model& model, int16_t ActiveForm, int16_t AnnotationNumber);
    void DoAnnotationDoubleClick(const Model& model, int16_t ActiveForm, float X, float Y);
    // A new annotation at the end of the list, in the model's label font and workspace colour.
    CAnnotation& CreateNew(const Model& model);
    void ChangeScenarioName(const std::string& OldName, const std::string& NewName);
    int16_t FindAnnotationClick(const Model& model, int16_t ActiveForm, float X, float Y) const;
    int16_t FindAnnotationNumber(int16_t ActiveForm, int16_t VSDrawIndex) const;
    void MoveAnnotation(const Model& model, int16_t AnnotationNumber, float DeltaX, float DeltaY);
    int16_t NumAnnotations() const { return static_cast<int16_t>(annotations_.size()); }
    void ReadAllAnnotations(const Model& model, std::string& ErrLocation);
    void SaveAllAnnotations(std::ostream& file) const;
    // ActionFlag 0 scale, 1 mirror about the axis given in the factor argument, 2 shift.
    void ScaleFlipAnotation(int16_t ActiveForm, int16_t AnnotationNumber, int16_t ActionFlag, bool ScaleHoriz,
                            bool ScaleVert, float HScaleFactor, float VScaleFactor, float HMovement, float VMovement);
    void SelectAnnotation(int16_t ActiveForm, int16_t AnnotationNumber);
    // ImageOnly -1: only the drawing controls go, the annotation stays.
    void SwitchAndDeleteAnnotation(int16_t AnnotationNumber, int16_t ImageOnly);

private:
    std::vector<std::unique_ptr<CAnnotation>> annotations_;
};

