#pragma once

#include "meta/user/QXUserBaseData.h"

#include <memory>
#include <typeinfo>
#include <vector>

// The in-memory user data that the screens read in place of the save records.
class QXUserDataManager {
public:
    // Exactly that type: a derived part does not answer for its base.
    template <typename T> T* Get() const {
        for (const std::unique_ptr<QXUserBaseData>& part : m_List) {
            const QXUserBaseData& data = *part;
            if (typeid(data) == typeid(T)) {
                return static_cast<T*>(part.get());
            }
        }
        return nullptr;
    }

    template <typename T> bool Add() {
        if (Get<T>() != nullptr) {
            return false;
        }
        auto part = std::make_unique<T>();
        part->Initialize();
        m_List.push_back(std::move(part));
        return true;
    }

    void Initialize();
    void Release();
    void ResetData();
    void SetupTutorials();
    void Update();

private:
    std::vector<std::unique_ptr<QXUserBaseData>> m_List;
};
