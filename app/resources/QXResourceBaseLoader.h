/*
 * Defines the interface that each source in the loader chain implements, with a synchronous load,
 * a load that reports through a callback, and cleanup.
 */
#pragma once

#include "app/resources/QXAsset.h"
#include "app/resources/QXAssetType.h"

#include <functional>
#include <string_view>

// Declared outside the namespace below; inside it, this would name a different class.
class QXResourceLoadProcess;

namespace Module::ResourceLoader {

// One source of resources in the loader chain.
class QXResourceBaseLoader {
public:
    explicit QXResourceBaseLoader(int loaderKind) : m_LoaderKind(loaderKind) {}
    virtual ~QXResourceBaseLoader() = default;

    virtual void UnloadUnused() = 0;
    virtual QXAsset Load(std::string_view path) = 0;
    virtual QXAsset Load(std::string_view path, const QXAssetType& type) = 0;
    virtual void LoadAsync(std::string_view path, const QXAssetType& type,
                           std::function<void(const QXAsset&)> callback) = 0;
    // Optional to override: a loader with nothing to release inherits this empty body.
    virtual void Release() {}

    int GetLoaderKind() const { return m_LoaderKind; }
    void SetLoadProcess(QXResourceLoadProcess* process) { m_LoadProcess = process; }

protected:
    int m_LoaderKind;
    // A raw pointer that this class does not delete; null until SetLoadProcess is called.
    QXResourceLoadProcess* m_LoadProcess = nullptr;
};

} // namespace Module::ResourceLoader
