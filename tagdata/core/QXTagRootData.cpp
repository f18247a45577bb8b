/*
 * Owns a data set's string table and categories and keeps the category name list beside them.
 * Initialize starts from a released state and creates a fresh string table; categories are then
 * added one by one and looked up by name or position. Pointers handed out are borrowed and end
 * with Release or with the removal of their category.
 */
#include "tagdata/core/QXTagRootData.h"

#include <algorithm>

namespace QXTag {

QXTagRootData::QXTagRootData(std::string name)
    : m_StringManager(std::make_unique<QXStringManager>()), m_Name(std::move(name)) {}

QXTagRootData::~QXTagRootData() {
    Release();
}

// Reinitializing drops the loaded categories, but the version, the data set's name and the
// category name list survive, because Release does not touch them.
bool QXTagRootData::Initialize(TranslateType language, bool editorMode, uint8_t userId) {
    Release();
    m_StringManager = std::make_unique<QXStringManager>();
    m_StringManager->Initialize(language, editorMode, userId);
    return true;
}

// A second call finds no string table and no categories and does nothing, which lets the
// destructor follow an explicit Release. StringManager() returns null from here until the next
// Initialize.
void QXTagRootData::Release() {
    if (m_StringManager) {
        m_StringManager->Release();
        m_StringManager.reset();
    }
    for (auto& category : m_Categories) {
        category->Release();
    }
    m_Categories.clear();
}

bool QXTagRootData::AddCategory(std::unique_ptr<QXTagCategoryData> category, bool bump) {
    if (!category || GetCategory(category->Name)) {
        return false;
    }
    // While loading, the name usually stands in the list already and keeps its place there; only
    // an unlisted category is appended.
    if (std::find(m_CategoryNames.begin(), m_CategoryNames.end(), category->Name) == m_CategoryNames.end()) {
        m_CategoryNames.push_back(category->Name);
    }
    m_Categories.push_back(std::move(category));
    if (bump) {
        m_Version.SetMinor(static_cast<uint8_t>(m_Version.Minor() + 1));
    }
    return true;
}

// Only the loaded category goes. Its name stays in the name list, so adding the category again
// does not list it twice.
bool QXTagRootData::RemoveCategory(std::string_view name) {
    if (name.empty()) {
        return false;
    }
    for (auto it = m_Categories.begin(); it != m_Categories.end(); ++it) {
        if ((*it)->Name == name) {
            (*it)->Release();
            // Erasing invalidates the iterator, so the loop must end here.
            m_Categories.erase(it);
            return true;
        }
    }
    return false;
}

QXTagCategoryData* QXTagRootData::GetCategory(std::string_view name) const {
    for (const auto& category : m_Categories) {
        if (category->Name == name) {
            return category.get();
        }
    }
    return nullptr;
}

QXTagCategoryData* QXTagRootData::GetCategoryAt(int index) const {
    if (index < 0 || index >= GetCategoryCount()) {
        return nullptr;
    }
    return m_Categories[static_cast<size_t>(index)].get();
}

} // namespace QXTag
