#pragma once

#include "puzzle/save/QXStageSaveData.h"

#include <memory>
#include <string>
#include <vector>

// The progress slots of the three stage modes, each one preference entry.
class QXIngameLocalData {
public:
    enum class LocalDataType { NormalStageInfo = 0, HardStageInfo = 1, DailyStageInfo = 2, MaxCount = 3 };

    class LocalData {
    public:
        static constexpr const char* KeyPrefix = "IngameData";

        virtual ~LocalData() = default;
        virtual bool Load() = 0;
        virtual void Save() = 0;
        virtual void ResetData() = 0;
        virtual void ResetAndSave() = 0;

        bool Initialize(LocalDataType type, std::string version);
        void Release() {}
        LocalDataType GetLocalDataType() const { return m_LocalDataType; }
        // The version is part of the key, so a record of an older layout is
        // never read as the current one.
        std::string GetKey() const;

        LocalDataType m_LocalDataType = LocalDataType::NormalStageInfo;
        std::string m_Version = "0.0.0.1";
    };

    class LocalData_StageInfo : public LocalData {
    public:
        struct Data {
            QXStageSaveData SaveStageData;
        };

        // A missing, empty or unreadable entry gives a cleared record; the game
        // goes on with a fresh stage.
        bool Load() override;
        void Save() override;
        void ResetData() override { m_Data->SaveStageData.Clear(); }
        void ResetAndSave() override;
        Data& GetData() { return *m_Data; }

    private:
        std::unique_ptr<Data> m_Data = std::make_unique<Data>();
    };

    static constexpr const char* CurrentVersion = "1.0.0.3";

    static bool Initialize();
    static std::unique_ptr<LocalData> CreateLocalData(LocalDataType type);
    template <typename T> static T* GetLocalData(LocalDataType type) {
        for (const auto& slot : ms_LocalDataList) {
            if (slot->m_LocalDataType == type) {
                return dynamic_cast<T*>(slot.get());
            }
        }
        return nullptr;
    }
    static void Release();
    static void ResetAll();

    static const char* TypeName(LocalDataType type);

private:
    static std::vector<std::unique_ptr<LocalData>> ms_LocalDataList;
};

void to_json(nlohmann::ordered_json& json, const QXIngameLocalData::LocalData_StageInfo::Data& data);
void from_json(const nlohmann::json& json, QXIngameLocalData::LocalData_StageInfo::Data& data);
