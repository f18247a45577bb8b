#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>

// A loaded resource of any kind: what the loaders hand out and the cache keeps.
// It shares the asset with the engine's own resource table.
class QXAsset {
public:
    QXAsset() = default;
    template <typename T>
    explicit QXAsset(std::shared_ptr<T> asset)
        : m_Object(std::move(asset)),
          m_Type(m_Object ? std::type_index(typeid(T)) : std::type_index(typeid(void))) {}

    explicit operator bool() const { return m_Object != nullptr; }
    std::type_index Type() const { return m_Type; }
    // None when the asset is of another kind.
    template <typename T> std::shared_ptr<T> As() const {
        return m_Type == std::type_index(typeid(T)) ? std::static_pointer_cast<T>(m_Object) : nullptr;
    }
    void Reset() { *this = QXAsset(); }

private:
    std::shared_ptr<void> m_Object;
    std::type_index m_Type = std::type_index(typeid(void));
};
