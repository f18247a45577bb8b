#pragma once

#include "app/messages/QXMessageReceiver.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "meta/category/QXFieldType.h"

#include <memory>
#include <optional>
#include <string_view>

class QXIngameSettingData;
class QXIngameSoundSystem;
class QXIngameSystem;
class QXLocalDB;
class QXTutorialSystem;
class QXUIEffectFactory;
class QXUIIngameMain;

// Plays one stage straight from the command line, for whoever works on the
// stage's look: it sets up the app-wide services a stage needs, then loads and
// shows the stage as the in-game scene would, without tutorial, ads or popups.
// A restart or next-stage request sets the new stage up in place; leaving the
// stage starts it again.
class QXDevStage : public eng::Component, public QXMessageReceiver {
public:
    static constexpr const char* ObjectName = "DevStage";

    // "normal", "hard", "daily", "dailyrandom" or their numbers.
    static std::optional<QXFieldType> ParseFieldType(std::string_view text);
    // Puts the stand-in into the scene; it boots on the next frames.
    static QXDevStage* Create(QXFieldType fieldType, int level);

    QXDevStage();
    ~QXDevStage() override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnMessageProc(const QXMessagePacket& packet) override;

    bool IsReady() const { return m_IsReady; }
    QXIngameSystem* GetIngameSystem() const { return m_IngameSystem.get(); }

private:
    eng::Task Boot();
    bool BootServices();
    bool LoadStage();
    void PrepareStage();
    void BeginStage();
    void Release();

    QXFieldType m_FieldType = QXFieldType::Normal;
    int m_Level = 1;
    bool m_IsReady = false;
    std::unique_ptr<QXLocalDB> m_LocalDB;
    std::shared_ptr<QXIngameSettingData> m_SettingData;
    std::unique_ptr<QXIngameSystem> m_IngameSystem;
    std::unique_ptr<QXTutorialSystem> m_TutorialSystem;
    std::unique_ptr<QXUIEffectFactory> m_EffectFactory;
    QXIngameSoundSystem* m_SoundSystem = nullptr;
    QXUIIngameMain* m_IngameMain = nullptr;
};
