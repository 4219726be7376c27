#include "workspace/CAnnotateMgr.h"

#include "model/pipes/Preferences.h"

#include <algorithm>
#include <ostream>

#include "files/Model.h"
#include "foundation/Geometry.h"
#include "foundation/NumberText.h"
#include "foundation/SectionReader.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceModule.h"
#include "workspace/WorkspaceState.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"

namespace {

constexpr const char* kEol = "\r\n";

// Array index 1 for the workspace, 2 for the visual report, from a window code 1 or 2.
int16_t countIndex(int16_t form) { return form == 2 ? 2 : 1; }

}  // namespace

void CAnnotateMgr::RemoveAllReferenceToScenario(const std::string& ScenarioPathName) {
    for (auto& a : annotations_) a->RemoveScenario(ScenarioPathName);
}

void CAnnotateMgr::SetShownAnnotSameAsScenario(const std::string& FromScenarioPath, const std::string& ToScenarioPath) {
    for (auto& a : annotations_) a->DupShowInScenario(FromScenarioPath, ToScenarioPath);
}

CAnnotation* CAnnotateMgr::Annotation(int16_t i) {
    if (i < 1 || i > NumAnnotations()) return nullptr;
    return annotations_[static_cast<size_t>(i - 1)].get();
}

const CAnnotation* CAnnotateMgr::Annotation(int16_t i) const {
    if (i < 1 || i > NumAnnotations()) return nullptr;
    return annotations_[static_cast<size_t>(i - 1)].get();
}

void CAnnotateMgr::Annotation(int16_t i, const CAnnotation& replacement) {
    if (CAnnotation* a = Annotation(i)) *a = replacement;
}

void CAnnotateMgr::ClearAllAnnotations() {
    ClearImages(0);
    annotations_.clear();
    NumWorkspaceImages = 0;
    NumVRImages = 0;
}

void CAnnotateMgr::ClearImages(int16_t FormType) {
    for (auto& a : annotations_) {
        if ((FormType == 0 || FormType == 1) && a->ImageIndex(1) > 0) {
            a->ImageIndex(1, 0);
            if (NumWorkspaceImages > 0) --NumWorkspaceImages;
        }
        if ((FormType == 0 || FormType == 2) && a->ImageIndex(2) > 0) {
            a->ImageIndex(2, 0);
            if (NumVRImages > 0) --NumVRImages;
        }
    }
}

void CAnnotateMgr::CreateVSDrawObj(const Model& model, int16_t ActiveForm, int16_t AnnotationNumber) {
    if (AnnotationNumber < 1) AnnotationNumber = NumAnnotations();
    CAnnotation* a = Annotation(AnnotationNumber);
    if (!a || (ActiveForm != 1 && ActiveForm != 2)) return;
    if (a->ImageIndex(ActiveForm) != 0) return;
    if (a->OwnerForm != ActiveForm && !a->ShowOnVR) return;
    if (!a->IsAnnotationInScenario(ActiveForm, CurrentScenarioPath(model))) return;
    if (!a->ShowText && !a->ShowTextBox) return;
    if (a->AnchorType == 1 && !WORKMOD::WorkspaceState().JctTagRegister.IsTagInCurrentScenario(model, a->AnchorObjTag)) return;
    if (a->AnchorType == 2 && !WORKMOD::WorkspaceState().PipeTagRegister.IsTagInCurrentScenario(model, a->AnchorObjTag)) return;
    int16_t& count = ActiveForm == 1 ? NumWorkspaceImages : NumVRImages;
    ++count;
    a->ImageIndex(ActiveForm, count);
}

void CAnnotateMgr::DoAnnotationDoubleClick(const Model& model, int16_t ActiveForm, float X, float Y) {
    const int16_t hit = FindAnnotationClick(model, ActiveForm, X, Y);
    if (hit == 0) return;
    WorkspaceActions* actions = WorkspaceActionsLink::get();
    if (!actions || !actions->EditAnnotation(hit)) return;
    actions->UpdateWorkspaceGraphics(0, 0, 0, true, false);
}

CAnnotation& CAnnotateMgr::CreateNew(const Model& model) {
    annotations_.push_back(std::make_unique<CAnnotation>(model.WorkspacePrefs()));
    return *annotations_.back();
}

void CAnnotateMgr::ChangeScenarioName(const std::string& OldName, const std::string& NewName) {
    for (auto& a : annotations_) a->ChangeScenarioName(OldName, NewName);
}

int16_t CAnnotateMgr::FindAnnotationClick(const Model& model, int16_t ActiveForm, float X, float Y) const {
    const float tolerance = 8 * WORKMOD::kTwipsPerPixel;
    const std::string path = CurrentScenarioPath(model);
    for (int16_t i = 1; i <= NumAnnotations(); ++i) {
        const CAnnotation& a = *annotations_[static_cast<size_t>(i - 1)];
        if (a.OwnerForm != ActiveForm || a.Hidden || !a.ShowLine) continue;
        // An annotation that the current scenario does not show cannot be hit (nor dragged) there.
        if (!a.IsAnnotationInScenario(ActiveForm, path)) continue;
        if (COMMON::IsPointNearLine(X, Y, a.TrueLineX1(model), a.TrueLineY1(model), a.TrueLineX2(model), a.TrueLineY2(model), tolerance))
            return i;
    }
    return 0;
}

int16_t CAnnotateMgr::FindAnnotationNumber(int16_t ActiveForm, int16_t VSDrawIndex) const {
    for (int16_t i = 1; i <= NumAnnotations(); ++i)
        if (annotations_[static_cast<size_t>(i - 1)]->ImageIndex(ActiveForm) == VSDrawIndex) return i;
    return 0;
}

void CAnnotateMgr::MoveAnnotation(const Model& model, int16_t AnnotationNumber, float DeltaX, float DeltaY) {
    CAnnotation* a = Annotation(AnnotationNumber);
    if (!a) return;
    if (a->AnchorObjTag > 0) {
        // It moves with its anchor when that moves.
        if (a->AnchorType == 1) {
            const CJctCommon* anchor = model.JunctionAt(WORKMOD::JctIndexByNumberIn(model.JunctionList(), a->AnchorObjTag));
            if (anchor && anchor->Selected) return;
        } else if (a->AnchorType == 2) {
            const CPipe* anchor = model.PipeAt(WORKMOD::PipeIndexByNumberIn(model.PipeList(), a->AnchorObjTag));
            if (anchor && anchor->Selected) return;
        }
    }
    if (!a->LineClicked) {
        a->X1 += DeltaX;
        a->X2 += DeltaX;
        a->Y1 += DeltaY;
        a->Y2 += DeltaY;
        a->CheckLocationProblems(model, 1);
    }
    a->LineX1 += DeltaX;
    a->LineX2 += DeltaX;
    a->LineY1 += DeltaY;
    a->LineY2 += DeltaY;
    a->CheckLocationProblems(model, 2);
}

void CAnnotateMgr::ReadAllAnnotations(const Model& model, std::string& ErrLocation) {
    ErrLocation.clear();
    ClearAllAnnotations();
    std::string value, error;
    int32_t index = 0;
    READMOD::FindSectionValue("NumberOfAnnotations", index, value, error);
    const int32_t count = std::clamp<int32_t>(CommonNumbers::ParseInteger(value), 0, INT16_MAX);
    for (int32_t i = 1; i <= count; ++i) {
        std::string record, lookupError;
        int32_t at = 0;
        const std::string key = "Annotation " + std::to_string(i);
        if (READMOD::FindSectionValue(key, at, record, lookupError) == 0) {
            ErrLocation = lookupError.empty() ? "Can't find variable name " + key : lookupError;
            continue;
        }
        CreateNew(model).ParseData(record);
    }
}

void CAnnotateMgr::SaveAllAnnotations(std::ostream& file) const {
    if (annotations_.empty()) return;
    file << " " << kEol << "[ANNOTATIONS]" << kEol;
    file << "NumberOfAnnotations =" << NumAnnotations() << kEol;
    for (int16_t i = 1; i <= NumAnnotations(); ++i)
        file << "Annotation " << i << " =" << Annotation(i)->BuildData() << kEol;
}

void CAnnotateMgr::ScaleFlipAnotation(int16_t ActiveForm, int16_t AnnotationNumber, int16_t ActionFlag,
                                      bool ScaleHoriz, bool ScaleVert, float HScaleFactor, float VScaleFactor,
                                      float HMovement, float VMovement) {
    CAnnotation* a = Annotation(AnnotationNumber);
    if (!a || a->ImageIndex(countIndex(ActiveForm)) == 0) return;
    const auto pair = [&](float& first, float& second, float factor, float movement, bool box) {
        switch (ActionFlag) {
        case 0:
            first *= factor;
            second *= factor;
            break;
        case 1: {
            const float oldFirst = first;
            const float oldSecond = second;
            if (box) {
                first = 2 * factor - oldSecond;
                second = 2 * factor - oldFirst;
            } else {
                first = 2 * factor - oldFirst;
                second = 2 * factor - oldSecond;
            }
            break;
        }
        case 2:
            first += movement;
            second += movement;
            break;
        default: break;
        }
    };
    if (a->ShowTextBox || a->ShowText) {
        if (ScaleHoriz) pair(a->X1, a->X2, HScaleFactor, HMovement, true);
        if (ScaleVert) pair(a->Y1, a->Y2, VScaleFactor, VMovement, true);
    }
    if (a->ShowLine) {
        if (ScaleHoriz) pair(a->LineX1, a->LineX2, HScaleFactor, HMovement, false);
        if (ScaleVert) pair(a->LineY1, a->LineY2, VScaleFactor, VMovement, false);
    }
}

void CAnnotateMgr::SelectAnnotation(int16_t ActiveForm, int16_t AnnotationNumber) {
    (void)ActiveForm;
    if (CAnnotation* a = Annotation(AnnotationNumber)) a->Selected = true;
}

void CAnnotateMgr::SwitchAndDeleteAnnotation(int16_t AnnotationNumber, int16_t ImageOnly) {
    CAnnotation* a = Annotation(AnnotationNumber);
    if (!a) return;
    if (a->ImageIndex(1) > 0) {
        if (a->Selected) {
            a->Selected = false;
            if (WorkspaceActions* actions = WorkspaceActionsLink::get())
                actions->UpdateWorkspaceGraphics(-1, 4, AnnotationNumber, false, true);
            auto& list = WORKMOD::WorkspaceState().SelectedAnnotations;
            for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedAnnotations; ++i) {
                if (list[static_cast<size_t>(i)] != AnnotationNumber) continue;
                list.erase(list.begin() + i);
                --WORKMOD::WorkspaceState().NumSelectedAnnotations;
                if (WORKMOD::WorkspaceState().NumSelectedAnnotations == 0) list.clear();
                break;
            }
        }
    }
    // Each window's last control goes; its owner takes over the freed control.
    for (int16_t form : {int16_t{1}, int16_t{2}}) {
        if (a->ImageIndex(form) <= 0) continue;
        int16_t& count = form == 1 ? NumWorkspaceImages : NumVRImages;
        if (count >= 2) {
            const int16_t owner = FindAnnotationNumber(form, count);
            if (owner > 0 && owner != AnnotationNumber) Annotation(owner)->ImageIndex(form, a->ImageIndex(form));
        }
        if (count > 0) --count;
        a->ImageIndex(form, 0);
    }
    if (ImageOnly == -1) return;
    // The last annotation takes the freed number.
    const size_t slot = static_cast<size_t>(AnnotationNumber - 1);
    if (slot != annotations_.size() - 1) annotations_[slot] = std::move(annotations_.back());
    annotations_.pop_back();
}
