/*
 * Tells a one-language table entry from one with many languages.
 */
#pragma once

namespace QXTag {

enum class QXStringType { Single = 0, EditorTranslate = 1, MaxCount = 2 };

} // namespace QXTag
