#pragma once

#include "app/scene/QXSceneBaseFramework.h"
#include "meta/category/QXFieldType.h"

// A developer's way into one stage: the first scene after the boot, it reads
// the save store as the intro would and goes straight to the in-game scene
// with that stage's setting data. Until the field exists it also stands in for
// it, so leaving a stage starts the next one. It names no engine scene of its own.
class QXSceneFramework_DevStage : public QXSceneFramework::QXSceneBaseFramework {
public:
    // The stage the next entry opens; the manager registers the entry once one is set.
    static void SetStage(QXFieldType fieldType, int level);
    static bool IsRequested() { return ms_IsRequested; }

    void OnCreate() override {}
    void OnInitialize(const QXSceneFramework::QXSceneArgumentPtr& /*argument*/) override {}
    void OnFillLoadList(QXLoadFunctionDataList& /*loadList*/) override {}
    eng::Task OnLoadDone() override;
    void OnUpdate() override {}
    void OnLateUpdate() override {}
    void OnRelease() override {}

private:
    static inline QXFieldType ms_FieldType = QXFieldType::Normal;
    static inline int ms_Level = 1;
    static inline bool ms_IsRequested = false;
    static inline bool ms_IsEntered = false;
};
