#pragma once

#include "tagdata/core/QXTagCategoryData.h"
#include "tagdata/strings/QXStringManager.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace QXTag {

// Category files gathered as bytes (for example as they arrive) and read in one go.
class QXTagCategoryBundle {
public:
    using Callback = std::function<void(const std::string& categoryName)>;

    void AddBytes(std::string name, std::string bytes);
    void Initialize(int unused, QXStringManager* strings, Callback callback);
    // Reads every stored entry; a damaged one throws the reader's error.
    void ParseAll();

    std::vector<std::unique_ptr<QXTagCategoryData>>& GetCategories() { return m_Categories; }
    size_t TotalLength() const;
    bool IsEnd() const { return m_IsEnd; }

private:
    std::vector<std::pair<std::string, std::string>> m_Entries;
    std::vector<std::unique_ptr<QXTagCategoryData>> m_Categories;
    QXStringManager* m_Strings = nullptr;
    Callback m_Callback;
    bool m_IsEnd = false;
};

} // namespace QXTag
