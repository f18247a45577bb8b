#pragma once

#include "tagdata/core/QXTagCategoryData.h"
#include "tagdata/core/QXVersionData.h"
#include "tagdata/strings/QXStringManager.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace QXTag {

// One loaded data set: its version, string table and categories. The name list
// (the root file's order), not the category list, drives loading.
class QXTagRootData {
public:
    explicit QXTagRootData(std::string name);
    ~QXTagRootData();

    bool Initialize(TranslateType language, bool editorMode, uint8_t userId);
    void Release();

    // False for none or for a name already present; a bump raises the Minor byte
    // of the version, wrapping without carry.
    bool AddCategory(std::unique_ptr<QXTagCategoryData> category, bool bump);
    bool RemoveCategory(std::string_view name);
    QXTagCategoryData* GetCategory(std::string_view name) const;
    QXTagCategoryData* GetCategoryAt(int index) const;
    int GetCategoryCount() const { return static_cast<int>(m_Categories.size()); }

    const std::string& Name() const { return m_Name; }
    std::vector<std::string>& CategoryNameList() { return m_CategoryNames; }
    const std::vector<std::string>& CategoryNameList() const { return m_CategoryNames; }
    QXStringManager* StringManager() const { return m_StringManager.get(); }
    uint32_t VersionData() const { return m_Version.UID; }
    void SetVersionData(uint32_t version) { m_Version.UID = version; }

private:
    QXVersionData m_Version;
    std::unique_ptr<QXStringManager> m_StringManager;
    std::vector<std::unique_ptr<QXTagCategoryData>> m_Categories;
    std::vector<std::string> m_CategoryNames;
    std::string m_Name;
};

} // namespace QXTag
