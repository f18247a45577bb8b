// The save file decode path over arbitrary bytes, under the transform key given by
// the first four bytes: never a crash, and a decoded record encodes and decodes to
// the same record.
#include "meta/save/QXLocalDB.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

template <typename T> void CheckRoundTrip(const std::string& bytes, std::int32_t key) {
    const auto record = QXLocalDB::DecodeSaveData<T>(bytes, key);
    if (!record) {
        return;
    }
    const std::string encoded = QXLocalDB::EncodeSaveData(*record, key, false);
    const auto again = QXLocalDB::DecodeSaveData<T>(encoded, key);
    if (encoded.empty() || !again || QXLocalDB::ToJson(*again) != QXLocalDB::ToJson(*record)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    std::int32_t key = 0;
    if (size >= sizeof key) {
        std::memcpy(&key, data, sizeof key);
        data += sizeof key;
        size -= sizeof key;
    }
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CheckRoundTrip<QXLocalData_Account>(bytes, key);
    CheckRoundTrip<QXLocalData_Purchase>(bytes, key);
    return 0;
}
