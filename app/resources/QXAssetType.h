/*
 * Turns a compile-time asset type into a runtime value that loaders can pass around. Of<T> builds
 * one descriptor per type, holding the type's identity and two functions that load it through the
 * engine.
 */
#pragma once

#include "app/resources/QXAsset.h"
#include "app/resources/QXAssetRequest.h"
#include "engine/resources/Resources.h"

#include <string_view>
#include <typeindex>

// A kind of asset and how the engine loads it, so that loaders can be asked
// for a kind without being templates themselves.
class QXAssetType {
public:
    using LoadFn = QXAsset (*)(std::string_view path);
    using LoadAsyncFn = QXAssetRequest (*)(std::string_view path);

    template <typename T> static const QXAssetType& Of() {
        // Built on first use and kept until the program ends, so the returned reference stays
        // valid. The lambdas capture nothing, which lets them convert to plain function pointers.
        static const QXAssetType type(
            typeid(T), [](std::string_view path) { return QXAsset(eng::Resources::Load<T>(path)); },
            [](std::string_view path) {
                auto request = eng::Resources::LoadAsync<T>(path);
                // The inner lambda holds the request, so it outlives this call until the asset is
                // read.
                return QXAssetRequest{request, [request] { return QXAsset(request->Asset()); }};
            });
        return type;
    }

    std::type_index Type() const { return m_Type; }
    QXAsset LoadFromEngine(std::string_view path) const { return m_Load(path); }
    QXAssetRequest LoadFromEngineAsync(std::string_view path) const { return m_LoadAsync(path); }

private:
    QXAssetType(std::type_index type, LoadFn load, LoadAsyncFn loadAsync)
        : m_Type(type), m_Load(load), m_LoadAsync(loadAsync) {}

    std::type_index m_Type;
    LoadFn m_Load;
    LoadAsyncFn m_LoadAsync;
};
