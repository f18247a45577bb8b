/*
 * Defines constructor and destructor where nlohmann::json is complete, as deleting m_Data
 * requires.
 */
#include "engine/scene/SceneLoadOperation.h"

#include <nlohmann/json.hpp>

namespace eng {

SceneLoadOperation::SceneLoadOperation(std::string name, LoadSceneMode mode)
    : m_Name(std::move(name)), m_Mode(mode) {}

SceneLoadOperation::~SceneLoadOperation() = default;

} // namespace eng
