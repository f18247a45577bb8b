#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace Module::Utils {

// List and array helpers. An array that may be missing is an optional vector;
// an "empty" item is a default-constructed one.
class QXContainer {
public:
    template <typename T> using Array = std::optional<std::vector<T>>;

    // The distinct items in first-occurrence order.
    template <typename T> static void Distinct(std::vector<T>& list) {
        std::vector<T> distinct;
        distinct.reserve(list.size());
        for (const T& item : list) {
            if (std::find(distinct.begin(), distinct.end(), item) == distinct.end()) {
                distinct.push_back(item);
            }
        }
        list = std::move(distinct);
    }

    template <typename T> static void Copy(const std::vector<T>& source, std::vector<T>& destination) {
        if (&source != &destination) {
            destination.assign(source.begin(), source.end());
        }
    }
    // A missing or empty source leaves the destination as it was.
    template <typename T> static void Copy(const Array<T>& source, Array<T>& destination) {
        if (source && !source->empty()) {
            destination = std::vector<T>(*source);
        }
    }

    // Exactly `size` items (a negative size counts as 0); without `keep` every
    // item is emptied.
    template <typename T> static void Resize(std::vector<T>& list, int size, bool keep) {
        const std::size_t wanted = static_cast<std::size_t>(std::max(size, 0));
        if (!keep) {
            list.clear();
        }
        list.resize(wanted);
    }
    // Size 0 gives no array; with `keep` the first items survive.
    template <typename T> static void Resize(Array<T>& array, int size, bool keep) {
        if (size <= 0) {
            array.reset();
            return;
        }
        std::vector<T> resized(static_cast<std::size_t>(size));
        if (keep && array) {
            std::copy_n(array->begin(), std::min(array->size(), resized.size()), resized.begin());
        }
        array = std::move(resized);
    }
};

} // namespace Module::Utils
