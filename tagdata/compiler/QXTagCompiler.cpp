/*
 * Reads a text data set completely, checks that every listed category was loaded, and then
 * replaces the binary files at the target. The root goes out first, then the string table, then
 * one file per category.
 */
#include "tagdata/compiler/QXTagCompiler.h"

#include "tagdata/format/QXTagBinaryWriter.h"
#include "tagdata/format/QXTagFiles.h"
#include "tagdata/format/QXTagTextReader.h"

#include <stdexcept>

namespace QXTag {

void QXTagCompiler::Compile(const std::filesystem::path& textRoot, const std::filesystem::path& binaryRoot) {
    // Editor mode keeps every language of the string table.
    QXTagTextReader reader;
    auto root = reader.ReadRootFile(textRoot, TranslateType::ENG, true, 0);
    if (!root) {
        throw std::runtime_error(textRoot.string() + ": the category list is shorter than its count");
    }
    // This check runs before anything is deleted, so a data set with a missing category leaves the
    // existing binary files as they were.
    for (const std::string& name : root->CategoryNameList()) {
        if (!root->GetCategory(name)) {
            throw std::runtime_error(QXTagFiles::Sibling(textRoot, "_" + name).string() +
                                     ": no registered category class in its header");
        }
    }

    const auto outDir = binaryRoot.parent_path();
    std::filesystem::create_directories(outDir);
    const std::string prefix = binaryRoot.filename().string();
    for (const auto& entry : std::filesystem::directory_iterator(outDir)) {
        const std::string name = entry.path().filename().string();
        // Clears files of categories that no longer exist. With the prefix "Tag", the files "Tag"
        // and "Tag_Quest" are removed, while "Tags" stays because the underscore is part of the
        // match.
        if (entry.is_regular_file() && (name == prefix || name.rfind(prefix + "_", 0) == 0)) {
            std::filesystem::remove(entry.path());
        }
    }

    // The string table goes out first: writing the categories in editor mode adds
    // their plain texts to the in-memory table, and those must not ship.
    QXTagBinaryWriter writer;
    QXByteWriter rootBytes;
    writer.WriteRoot(*root, rootBytes);
    QXTagFiles::WriteAll(binaryRoot, rootBytes.Bytes());
    writer.WriteStringTableFile(root->StringManager(), binaryRoot);
    for (int i = 0; i < root->GetCategoryCount(); ++i) {
        const QXTagCategoryData& category = *root->GetCategoryAt(i);
        QXByteWriter bytes;
        writer.WriteCategory(*root, category, bytes);
        QXTagFiles::WriteAll(QXTagFiles::Sibling(binaryRoot, "_" + category.Name), bytes.Bytes());
    }
}

} // namespace QXTag
