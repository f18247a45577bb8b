/*
 * Checks that a fade asked for through QXUIRoot calls back once and holds a named input lock only
 * as long as its cover needs it. The fixture adds a root to the empty world of UIRootTest, and the
 * tests step frames by hand until a callback or a tween reports the end. How far a fade has come
 * is read from the cover's own TweenAlpha, fetched through UIFade(), and what is locked is read
 * from m_Locker.
 */
#include "tests/ui_root/UIRootTest.h"

#include "toolkit/tween/TweenAlpha.h"
#include "ui/root/QXUIFade.h"
#include "ui/root/QXUIFadeType.h"

#include <string>
#include <vector>

namespace {

constexpr int kHome = static_cast<int>(QXUIFadeType::Home);
constexpr int kIngame = static_cast<int>(QXUIFadeType::Ingame);

class QXUIFadeTest : public UIRootTest {
protected:
    void SetUp() override {
        UIRootTest::SetUp();
        m_Root = QXUIRoot::Create();
        ASSERT_NE(m_Root, nullptr);
        Frames();
    }
    bool Held(const char* lock) {
        // A held name refuses a second lock; give it straight back.
        if (m_Locker->DirectLock(lock)) {
            m_Locker->DirectUnLock(lock);
            return false;
        }
        return true;
    }
    // Frames until the callback count changes, with the lock state seen at each frame's end.
    int FramesUntil(const std::function<bool()>& done, int limit = 200) {
        int frames = 0;
        // The limit keeps a fade that never finishes from hanging the run; the expectations after
        // the call then fail instead. A condition that already holds costs no frame and returns 0.
        while (!done() && frames < limit) {
            Frames();
            ++frames;
        }
        return frames;
    }

    QXUIRoot* m_Root = nullptr;
};

TEST_F(QXUIFadeTest, AFadeTypeWithoutACoverCallsBackAtOnceAndLocksNothing) {
    // None of these numbers has a cover. The callback must still come, and within the call itself,
    // or a caller that waits for it to go on would be stuck.
    for (int type : {3, -1, 100}) {
        int calls = 0;
        QXUIRoot::FadeIn(type, [&] { ++calls; });
        EXPECT_EQ(calls, 1) << "type " << type;
        QXUIRoot::FadeOut(type);
        EXPECT_EQ(m_Locker->DirectLockCount(), 0) << "type " << type;
    }
}

TEST_F(QXUIFadeTest, WithoutARootFadeInCallsBackAtOnceAndFadeOutDoesNothing) {
    QXUIRoot::FreeInstance();
    int calls = 0;
    QXUIRoot::FadeIn(kHome, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    QXUIRoot::FadeOut(kHome);
    EXPECT_EQ(m_Locker->DirectLockCount(), 0);
}

TEST_F(QXUIFadeTest, FadeInHoldsItsLockUntilJustAfterTheCallbackOnceTheCoverIsIn) {
    tk::TweenAlpha* cover = m_Root->UIFade()->FadeInTweener(kIngame);
    std::vector<std::string> log;
    QXUIRoot::FadeIn(kIngame, [&] {
        // Records the state from inside the callback, because the order matters here: the cover
        // has stopped, the callback runs, and only then is the lock given back.
        log.push_back(std::string("callback, cover ") + (cover->Enabled() ? "moving" : "in") + ", lock " +
                      (Held(QXUIFade::FadeInLockName) ? "held" : "free"));
    });
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Held(QXUIFade::FadeInLockName));
    EXPECT_TRUE(cover->Enabled());

    const int frames = FramesUntil([&] { return !log.empty(); });
    EXPECT_GT(frames, 1) << "the cover takes its time";
    EXPECT_EQ(log, std::vector<std::string>{"callback, cover in, lock held"});
    EXPECT_FLOAT_EQ(cover->Value(), 1.0f);
    EXPECT_FALSE(Held(QXUIFade::FadeInLockName));
    EXPECT_EQ(m_Locker->DirectLockCount(), 0);
}

TEST_F(QXUIFadeTest, FadeOutHoldsItsLockUntilTheCoverIsGone) {
    int calls = 0;
    QXUIRoot::FadeIn(kHome, [&] { ++calls; });
    // The fade-in has to be complete first, so that the fade-out starts from a covered screen.
    FramesUntil([&] { return calls > 0; });
    tk::TweenAlpha* in = m_Root->UIFade()->FadeInTweener(kHome);
    tk::TweenAlpha* out = m_Root->UIFade()->FadeOutTweener(kHome);

    QXUIRoot::FadeOut(kHome);
    EXPECT_TRUE(Held(QXUIFade::FadeOutLockName));
    EXPECT_FLOAT_EQ(out->Value(), 1.0f) << "the screen stays covered as the fade-out starts";
    // The two covers swap within the one FadeOut call: the fade-in cover drops to 0 as the other
    // starts at 1, before a frame is stepped.
    EXPECT_FLOAT_EQ(in->Value(), 0.0f);
    FramesUntil([&] { return !out->Enabled(); });
    // One frame more, so the lock need not be released in the very frame in which the tween turns
    // itself off.
    Frames();
    EXPECT_FLOAT_EQ(out->Value(), 0.0f);
    EXPECT_FALSE(Held(QXUIFade::FadeOutLockName));
    EXPECT_EQ(m_Locker->DirectLockCount(), 0);
}

TEST_F(QXUIFadeTest, OverlappingFadesBothCallBackAndLeaveNoLock) {
    int first = 0;
    int second = 0;
    QXUIRoot::FadeIn(kHome, [&] { ++first; });
    // Puts the second request in the middle of the first fade.
    Frames(3);
    QXUIRoot::FadeIn(kHome, [&] { ++second; });
    EXPECT_EQ(m_Locker->DirectLockCount(), 1) << "the second request for the same name is refused";
    FramesUntil([&] { return first > 0 && second > 0; });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(m_Locker->DirectLockCount(), 0);
}

TEST_F(QXUIFadeTest, AFadeRestartsACoverThatWasPlayingBackward) {
    tk::TweenAlpha* cover = m_Root->UIFade()->FadeInTweener(kHome);
    cover->PlayReverse();
    int calls = 0;
    QXUIRoot::FadeIn(kHome, [&] { ++calls; });
    EXPECT_TRUE(cover->IsForward());
    // Checked before any frame runs: the fade starts again from 0 and does not go on from where
    // the backward play stood.
    EXPECT_FLOAT_EQ(cover->Value(), 0.0f);
    FramesUntil([&] { return calls > 0; });
    EXPECT_FLOAT_EQ(cover->Value(), 1.0f);
}

} // namespace
