#include "toolkit/core/CallbackList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A listener taken off by its id is not called again, the others still are, in their order; a
// listener that takes another off while the list runs lets that call go on to its end.
TEST(CallbackList, AListenerTakenOffByItsIdIsNotCalledAgain) {
    tk::CallbackList list;
    std::string heard;
    int second = 0;
    list.Add([&] {
        heard += 'a';
        list.Remove(second);
    });
    second = list.Add([&] { heard += 'b'; });
    list.Add([&] { heard += 'c'; });
    list.Invoke();
    EXPECT_EQ(heard, "abc");
    list.Invoke();
    EXPECT_EQ(heard, "abcac");
}

} // namespace
