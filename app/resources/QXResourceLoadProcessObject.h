#pragma once

#include "app/resources/QXResourceLoadProcess.h"
#include "engine/core/Ref.h"

class QXResourceLoadTaskRunner;

// Polls engine requests from a task on the object "Resources Process", which
// lives across scene loads.
class QXResourceLoadProcessObject final : public QXResourceLoadProcess {
public:
    static constexpr const char* ObjectName = "Resources Process";

    // Makes the object once; again only when the engine has destroyed it.
    void Initialize() override;
    void StartRequest(QXAssetRequest request, std::function<void(const QXAsset&)> callback) override;

private:
    eng::Ref<QXResourceLoadTaskRunner> m_Runner;
};
