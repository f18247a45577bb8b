#pragma once

#include "app/resources/QXResourceBaseLoader.h"

namespace Module::ResourceLoader {

// The engine's resources.
class QXResourceEngineLoader final : public QXResourceBaseLoader {
public:
    static constexpr int Kind = 5;

    QXResourceEngineLoader() : QXResourceBaseLoader(Kind) {}

    void UnloadUnused() override;
    // An object template, or else the file's raw text or bytes.
    QXAsset Load(std::string_view path) override;
    QXAsset Load(std::string_view path, const QXAssetType& type) override;
    void LoadAsync(std::string_view path, const QXAssetType& type,
                   std::function<void(const QXAsset&)> callback) override;
};

} // namespace Module::ResourceLoader
