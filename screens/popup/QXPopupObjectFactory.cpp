/*
 * Turns a popup type into a new popup object by way of a table of template paths indexed by the
 * enum's value. The constructor fills the table, Create looks the path up, and CreateFromPath
 * instantiates the prefab and gives it its name. An empty path stands for a type without a
 * template. The table stores views and not strings, so each path has to outlive the factory, as
 * the string literals here do.
 */
#include "screens/popup/QXPopupObjectFactory.h"

#include "app/resources/QXPrefabUtil.h"
#include "engine/core/Object.h"
#include "screens/popup/QXPopupObject.h"

#include <string>

void QXPopupObjectFactory::Initialize() {
    // Slots that get no path below stay empty. None is such a slot, so Create answers null for it
    // without trying to load anything.
    m_TemplatePaths.fill({});
    FillTemplatePaths();
}

void QXPopupObjectFactory::FillTemplatePaths() {
    const auto set = [this](QXPopupType type, std::string_view path) {
        m_TemplatePaths[static_cast<std::size_t>(type)] = path;
    };
    set(QXPopupType::AppEvaluateRequest, "Prefab/UI/Popup/UIPopup_AppEvaluateRequest");
    set(QXPopupType::CashShopGetResult, "Prefab/UI/Popup/UIPopup_CashShopGetResult");
    set(QXPopupType::Cheat, "Prefab/UI/Popup/UIPopup_Cheat");
    set(QXPopupType::Common, "Prefab/UI/Popup/UIPopup_Common");
    set(QXPopupType::CommonAutoHide, "Prefab/UI/Popup/UIPopup_CommonAutoHide");
    set(QXPopupType::DailyReward, "Prefab/UI/Popup/UIPopup_DailyReward");
    set(QXPopupType::Error, "Prefab/UI/Popup/UIPopup_Error");
    set(QXPopupType::GDPR, "Prefab/UI/Popup/UIPopup_EUGDPR");
    set(QXPopupType::GoldShop, "Prefab/UI/Popup/UIPopup_GoldShop");
    set(QXPopupType::IngamePause, "Prefab/UI/Popup/UIPopup_IngamePause");
    set(QXPopupType::LevelClear, "Prefab/UI/Popup/UIPopup_LevelClear");
    set(QXPopupType::NewBlockIndicator, "Prefab/UI/Popup/UIPopup_NewBlockIndicator");
    set(QXPopupType::OpenHardMode, "Prefab/UI/Popup/UIPopup_OpenHardMode");
    set(QXPopupType::SelectLanguageConfirm, "Prefab/UI/Popup/UIPopup_SelectLanguageConfirm");
    set(QXPopupType::SelectLanguageList, "Prefab/UI/Popup/UIPopup_SelectLanguageList");
    set(QXPopupType::Setting, "Prefab/UI/Popup/UIPopup_Setting");
    set(QXPopupType::Terms, "Prefab/UI/Popup/UIPopup_Terms");
}

std::string_view QXPopupObjectFactory::GetTemplatePath(QXPopupType type) const {
    // The cast also turns a negative value into a very large index, so the one upper bound rejects
    // both ends. MaxCount is 18 and the table has 18 slots, 0 to 17, so it is rejected too.
    const auto index = static_cast<std::size_t>(type);
    return index < m_TemplatePaths.size() ? m_TemplatePaths[index] : std::string_view();
}

QXPopupObject* QXPopupObjectFactory::Create(QXPopupType type) const {
    const std::string_view path = GetTemplatePath(type);
    return path.empty() ? nullptr : CreateFromPath(path);
}

QXPopupObject* QXPopupObjectFactory::CreateFromPath(std::string_view path) {
    QXPopupObject* popup = QXPrefabUtil::Instantiate<QXPopupObject>(path);
    if (popup == nullptr) {
        return nullptr;
    }
    // Named like the template, not as a copy, so that it is found by that name.
    const std::size_t slash = path.rfind('/');
    // "Prefab/UI/Popup/UIPopup_Common" gives the name "UIPopup_Common"; a path without a slash is
    // used whole.
    popup->GetObject().SetName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    popup->GetObject().SetActive(false);
    return popup;
}
