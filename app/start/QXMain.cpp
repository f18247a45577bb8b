/*
 * Runs the boot sequence unless the shared flag QXSystemInfo::m_Initialized says it has already
 * been done. Locale, zone hour, tool mode and tag type are set before the scene manager is
 * created, so the start scene finds them in place.
 */
#include "app/start/QXMain.h"

#include "app/scene/QXSceneFramework_Global.h"
#include "app/scene/load/QXSceneLoadProcess.h"
#include "app/scene/manager/QXSceneFrameworkManager.h"
#include "app/single/SGT.h"
#include "engine/core/Object.h"
#include "engine/templates/Fields.h"
#include "ui/screen/QXResolutionChanger.h"

#include <ctime>

namespace {

// The hours part of the local offset from UTC, truncated toward zero.
int TimeZoneHour() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    std::tm utc{};
    localtime_r(&now, &local);
    gmtime_r(&now, &utc);
    // mktime reads both values as local time, so their difference is the offset. The daylight
    // flags must match, or mktime would shift one side by the daylight hour in summer. At +5:45
    // the difference is 20700 seconds, which gives 5.
    utc.tm_isdst = local.tm_isdst;
    const long offsetSeconds = static_cast<long>(std::difftime(std::mktime(&local), std::mktime(&utc)));
    return static_cast<int>(offsetSeconds / 3600);
}

} // namespace

void QXMain::Describe(eng::Fields& fields) {
    fields("m_StartScene", m_StartScene);
    fields("m_TagLoadType", m_TagLoadType);
    fields("m_IsToolMode", m_IsToolMode);
}

// In Start, once the scene's configured values are in.
void QXMain::Start() {
    if (QXSystemInfo::m_Initialized) {
        eng::Destroy(&GetObject(), SelfDestroySeconds);
        return;
    }
    QXSystemInfo::m_Initialized = true;
    QXResolutionChanger::Create();
    QXSystemInfo::InitLocale();
    QXSystemInfo::SetRegionTimeHour(TimeZoneHour());
    QXSystemInfo::SetToolMode(m_IsToolMode);
    // Must come before SetTagLoadType, so that tool mode passes on Debug in place of Release.
    if (m_IsToolMode && m_TagLoadType == QXTagLoadType::Release) {
        m_TagLoadType = QXTagLoadType::Debug;
    }
    QXSystemInfo::LoadTranslateType();
    QXSystemInfo::SetTagLoadType(m_TagLoadType);
    // With no start scene the process-wide state is set, but no manager is made and this object
    // stays.
    if (m_StartScene == QXSceneDefines::QXSceneType::None) {
        return;
    }
    auto* manager =
        Module::SGT<QXSceneFrameworkManager>::CreateOnObject(eng::Object::Create(ManagerObjectName));
    manager->AddSubFramework(std::make_shared<QXSceneFramework_Global>(), nullptr);
    manager->Initialize<QXSceneLoadProcess>(m_StartScene, nullptr);
    eng::Destroy(&GetObject(), SelfDestroySeconds);
}
