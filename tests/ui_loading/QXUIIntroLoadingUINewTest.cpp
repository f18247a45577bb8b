/*
 * Drives the intro loading screen through its life: one shared instance is created, fed progress
 * counts, faded out and destroyed. The fade runs over frames, while Destroy empties the instance
 * pointer at once.
 */
#include "tests/ui_root/UIRootTest.h"

#include "toolkit/core/Panel.h"
#include "toolkit/widgets/ProgressBar.h"
#include "ui/loading/QXUIIntroLoadingUINew.h"

namespace {

using QXUIIntroLoadingUINewTest = UIRootTest;

TEST_F(QXUIIntroLoadingUINewTest, TheBarFollowsTheCountAndTheFadePlaysOnce) {
    QXUIIntroLoadingUINew* intro = QXUIIntroLoadingUINew::Create();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(QXUIIntroLoadingUINew::Create(), intro) << "made once";
    EXPECT_TRUE(intro->GetObject().KeepAcrossScenes());
    tk::ProgressBar* bar =
        intro->GetTransform().Find("Progress")->GetObject().GetComponent<tk::ProgressBar>();
    EXPECT_FLOAT_EQ(bar->Value(), 0.0f);

    // The value is done / total held between 0 and 1: 9 of 4 gives 1 and -2 of 4 gives 0. A total
    // of zero counts as finished, so the bar is full.
    const struct {
        int total, done;
        float value;
    } counts[] = {{4, 1, 0.25f}, {4, 9, 1.0f}, {4, -2, 0.0f}, {0, 0, 1.0f}};
    for (const auto& c : counts) {
        intro->OnLoadProgress(c.total, c.done);
        EXPECT_FLOAT_EQ(bar->Value(), c.value) << c.done << " of " << c.total;
    }

    const tk::Panel* panel = intro->GetComponent<tk::Panel>();
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.0f);
    intro->PlayFadeAnimation();
    Frames(40);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f);
    intro->PlayFadeAnimation();
    Frames(2);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f) << "the second call does not replay";

    QXUIIntroLoadingUINew::Destroy();
    EXPECT_EQ(QXUIIntroLoadingUINew::Get(), nullptr);
}

} // namespace
