#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

// Lists the resource paths that boot puts into the cache; the counters tell the
// intro's loading bar how far the preload has come.
class QXResourceCacheInitializer : public eng::Component {
public:
    static constexpr const char* TemplatePath = "Prefab/Common/ResourceCacheInitializer";

    void Describe(eng::Fields& fields) override;

    const std::vector<std::string>& GetInitObjectPathList() const { return m_InitObjectPathList; }

    static int GetTotalResourceInitCount() { return ms_TotalResourceInitCount; }
    static void SetTotalResourceInitCount(int count) { ms_TotalResourceInitCount = count; }
    static int GetCurrResourceInitCount() { return ms_CurrResourceInitCount; }
    static void SetCurrResourceInitCount(int count) { ms_CurrResourceInitCount = count; }
    static void IncCurrResourceInitCount() { ++ms_CurrResourceInitCount; }

private:
    std::vector<std::string> m_InitObjectPathList;

    static inline int ms_TotalResourceInitCount = 0;
    static inline int ms_CurrResourceInitCount = 0;
};
