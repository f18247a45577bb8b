/*
 * Tests the HUD's small widgets one at a time, without the HUD around them. Widgets that have a
 * named template come from their own Create(), the others from a short JSON text through Build(),
 * which also connects the fields the test needs. A test then calls the widget directly, runs
 * frames where a clip or movement is involved and reads labels, visibility and components back.
 * The message test and the result file test also create things outside the widget and remove them
 * themselves.
 */
#include "tests/ui_root/UIRootTest.h"

#include "app/messages/QXMessageDelivery.h"
#include "app/messages/QXMessageReceiver.h"
#include "app/single/SGT.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/io/Files.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame_view/hud/widgets/QXIngameClearGrade.h"
#include "ingame_view/hud/widgets/QXUICommonBuffItem.h"
#include "ingame_view/hud/widgets/QXUIIngameDamageFactor.h"
#include "ingame_view/hud/widgets/QXUIIngameGoldInfo.h"
#include "ingame_view/hud/widgets/QXUIIngameLevelTestInfo.h"
#include "ingame_view/hud/widgets/QXUIIngamePossibleMatchInfo.h"
#include "ingame_view/hud/widgets/QXUIIngameSkipBtn.h"
#include "ingame_view/hud/widgets/QXUIPossibleSwapEffect.h"
#include "ingame_view/hud/widgets/QXUIRadialEffect.h"
#include "ingame_view/hud/widgets/QXUISelectSkillIconMover.h"
#include "ingame_view/hud/widgets/QXUIShowEffect.h"
#include "meta/category/item/QXItemData_Hint.h"
#include "meta/user/QXPlayerInvenItemData.h"
#include "tests/support/StubCommand.h"
#include "toolkit/tween/TweenPosition.h"
#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/Label.h"
#include "toolkit/widgets/Slider.h"

#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class HudWidgetTest : public UIRootTest {
protected:
    // Gives the component of type T on the root object of the JSON. Bad JSON and a failed build
    // both end in a null object, reported with the error text, and the caller then gets null.
    template <typename T> static T* Build(const std::string& json) {
        std::string error;
        auto source = eng::ObjectTemplate::Parse(json, "test", error);
        eng::Object* object = source ? eng::Instantiate(*source, nullptr, &error) : nullptr;
        EXPECT_NE(object, nullptr) << error;
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    static std::string LabelOf(const eng::Component& root, const char* path) {
        return root.GetTransform().Find(path)->GetObject().GetComponent<tk::Label>()->Text();
    }
    static bool Shown(const eng::Component& root, const char* path) {
        return root.GetTransform().Find(path)->GetObject().ActiveSelf();
    }
};

TEST_F(HudWidgetTest, EveryNamedTemplateCarriesItsWidget) {
    EXPECT_NE(QXUIPossibleSwapEffect::Create(), nullptr);
    EXPECT_NE(QXUIRadialEffect::Create(), nullptr);
    EXPECT_NE(QXUIIngameLevelTestInfo::Create(), nullptr);
    EXPECT_NE(QXUICommonBuffItem::Create(), nullptr);
    QXUIIngamePossibleMatchInfo* info = QXUIIngamePossibleMatchInfo::Create();
    ASSERT_NE(info, nullptr);
    // The markers have indices 0 to 4. They start hidden and sit under EffectParent, and an index
    // on either side of the range gives null.
    for (int i = 0; i < 5; ++i) {
        QXUIPossibleSwapEffect* marker = info->GetPossibleSwapEffect(i);
        ASSERT_NE(marker, nullptr) << i;
        EXPECT_FALSE(marker->GetActive());
        EXPECT_EQ(marker->GetTransform().Parent(), info->GetTransform().Find("EffectParent"));
    }
    EXPECT_EQ(info->GetPossibleSwapEffect(5), nullptr);
    EXPECT_EQ(info->GetPossibleSwapEffect(-1), nullptr);
    info->SetActivePossibleMatchEffectAll(true);
    // Checks the last marker, so a loop that stops one short is caught.
    EXPECT_TRUE(info->GetPossibleSwapEffect(4)->GetActive());

    // The position goes to the outer object and the angle, in degrees, to the ArrowRotate child
    // inside it, so turning the arrow doesn't move the point it is set at.
    info->SetRotatePossibleMatchArrowGroup({30.0f, 40.0f, 0.0f}, 90.0f);
    const eng::Transform* position = info->GetTransform().Find("ArrowPosition");
    EXPECT_EQ(position->Position(), glm::vec3(30.0f, 40.0f, 0.0f));
    EXPECT_NEAR(position->Find("ArrowRotate")->LocalEulerAngles().z, 90.0f, 0.01f);
    EXPECT_TRUE(
        position->Find("ArrowRotate/Arrow")->GetObject().GetComponent<tk::TweenPosition>()->Enabled());
}

TEST_F(HudWidgetTest, TheDamageFactorShowsAWholePercentTruncatedTowardZero) {
    // The reference "/" names the root itself, so the widget writes to the label beside it.
    auto* factor = Build<QXUIIngameDamageFactor>(R"({"name": "F", "components": [
        {"type": "tk::Label"}, {"type": "QXUIIngameDamageFactor", "m_DamageFactorLabel": {"ref": "/"}}]})");
    // 0.999 is the telling row: 99.9 is cut to "99%", where rounding would show "100%" before the
    // full value is reached.
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.25f, "25%"}, {-0.5f, "-50%"}, {1.5f, "150%"}, {0.999f, "99%"}, {0.0f, "0%"}};
    for (const auto& c : cases) {
        factor->Set(c.value);
        EXPECT_EQ(factor->GetComponent<tk::Label>()->Text(), c.text) << c.value;
    }
}

TEST_F(HudWidgetTest, TheLevelTestProgressIsHeldToItsTotal) {
    QXUIIngameLevelTestInfo* info = QXUIIngameLevelTestInfo::Create();
    ASSERT_NE(info, nullptr);
    // The done count is capped at the total before it is shown: 12 of 10 reads "10/10" and fills
    // the bar, and 2 of 8 gives 0.25. With a total of -2 the capped pair is -2/-2, whose quotient
    // would be 1, so the empty bar must cover negative totals as well as zero.
    const struct {
        int done, total;
        float seconds;
        const char* text;
        float slider;
    } cases[] = {
        {12, 10, 3.5f, "10/10  Time : 3.5", 1.0f},
        {2, 8, 0.25f, "2/8  Time : 0.25", 0.25f},
        {3, 0, 1.0f, "0/0  Time : 1", 0.0f}, // no levels: an empty bar, not a division by zero
        {5, -2, 1.0f, "-2/-2  Time : 1", 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        info->SetProgressValue(c.done, c.total, c.seconds);
        EXPECT_EQ(LabelOf(*info, "Progress"), c.text);
        EXPECT_FLOAT_EQ(info->GetTransform().Find("Slider")->GetObject().GetComponent<tk::Slider>()->Value(),
                        c.slider);
    }
}

TEST_F(HudWidgetTest, TheResultFileOpensAsAFileUrl) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vorla-hud-open-" + std::to_string(::getpid()));
    // The process id in the name keeps runs side by side apart. A folder left behind by an earlier
    // process with the same id is cleared first.
    std::filesystem::remove_all(folder);
    // Stands in for the desktop's opener, so the test records what would be opened without
    // launching a real program.
    const StubCommand opener(folder / "bin", "xdg-open");
    // The space and the "#" are there on purpose. In a URL a bare "#" starts a fragment and would
    // cut the path short, so they must come out as %20 and %23.
    ASSERT_TRUE(eng::Files::WriteAtomic(folder / "level test" / "result#1.txt", "12 of 12 solved"));
    QXUIIngameLevelTestInfo* info = QXUIIngameLevelTestInfo::Create();
    ASSERT_NE(info, nullptr);
    info->OnClickFileOpen();

    // The cancel button is shown first so that SetFileOpenInfo can be seen to swap it for the open
    // button.
    info->ShowCancelBtn();
    EXPECT_TRUE(Shown(*info, "Cancel"));
    info->SetFileOpenInfo((folder / "level test" / "result#1.txt").string());
    EXPECT_TRUE(Shown(*info, "FileOpen"));
    EXPECT_FALSE(Shown(*info, "Cancel"));
    info->GetTransform().Find("FileOpen")->GetObject().GetComponent<tk::Button>()->OnClick();
    // Only the second click had a result to open.
    EXPECT_EQ(opener.WaitForCalls(1), (std::vector<std::vector<std::string>>{
                                          {"file://" + folder.string() + "/level%20test/result%231.txt"}}));
    std::filesystem::remove_all(folder);

    const std::filesystem::path here = std::filesystem::current_path();
    // Compares the two spellings of one file, so the expected URL doesn't depend on the folder the
    // test runs in.
    EXPECT_EQ(QXUIIngameLevelTestInfo::ToFileURL("result.txt"),
              QXUIIngameLevelTestInfo::ToFileURL((here / "result.txt").string()))
        << "a relative path opens from where the game runs";
}

TEST_F(HudWidgetTest, CancelAsksTheLevelTestToStop) {
    struct Receiver : QXMessageReceiver {
        void OnMessageProc(const QXMessagePacket& packet) override { m_Ids.push_back(packet.MessageID); }
        std::vector<int> m_Ids;
    };
    Module::SGT<QXMessageDelivery>::Create()->Initialize();
    Receiver receiver;
    // Registered for this one id, so another message wouldn't end up in the list.
    receiver.RegistReceiver(QXMessagePack::ToId(QXMessagePack::MsgType::CancelSimulateData));
    QXUIIngameLevelTestInfo* info = QXUIIngameLevelTestInfo::Create();
    info->OnClickCancel();
    // Run before the check, so that a message waiting in the queue is handed to the receiver.
    Module::SGT<QXMessageDelivery>::Instance()->Update();
    // The number is written out instead of going through ToId, so renumbering the message type
    // makes this test fail.
    EXPECT_EQ(receiver.m_Ids, std::vector<int>{50004});
    // The receiver is a local, so it is taken off the list before it and the delivery go away.
    receiver.UnregistReceiver(QXMessagePack::ToId(QXMessagePack::MsgType::CancelSimulateData));
    Module::SGT<QXMessageDelivery>::Destroy();
}

TEST_F(HudWidgetTest, ABuffItemShowsBuyCountOrUseByWhatIsHeld) {
    QXUICommonBuffItem* item = QXUICommonBuffItem::Create();
    ASSERT_NE(item, nullptr);
    QXItemData_Hint hint;
    hint.UID = 42;
    QXPlayerInvenItemData entry;
    entry.Initialize(&hint);
    // Joins the names of the visible groups, so one comparison checks all three: two groups on
    // show at once would read "buycount" and fail.
    const auto groups = [&] {
        return std::string(Shown(*item, "Buy") ? "buy" : "") + (Shown(*item, "Count") ? "count" : "") +
               (Shown(*item, "Use") ? "use" : "");
    };

    entry.SetCount(3);
    item->Set(&entry);
    EXPECT_EQ(item->BuffID(), 42u);
    EXPECT_EQ(groups(), "count");
    EXPECT_EQ(LabelOf(*item, "Count/Label"), "3");
    item->Use();
    EXPECT_EQ(groups(), "use");
    EXPECT_TRUE(item->IsUse());
    item->UnUse();
    EXPECT_EQ(groups(), "count");

    entry.SetCount(0);
    // The count was changed on the entry, not through the item, so the item is told to look at it
    // again. With none held, Use() below must have no effect.
    item->UpdateUIState();
    item->Use();
    EXPECT_EQ(groups(), "buy");
    EXPECT_FALSE(item->IsUse());
    EXPECT_FALSE(item->IsExistitem());

    int clicks = 0;
    // Counts the click only if the handler is given this very item, compared by address.
    item->Initialize([&](QXUICommonBuffItem& clicked) { clicks += &clicked == item ? 1 : 0; });
    item->GetComponent<tk::Button>()->OnClick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(HudWidgetTest, TheSkipButtonTakesOnePressPerHandler) {
    auto* skip = Build<QXUIIngameSkipBtn>(R"({"name": "Skip", "components": [{"type": "tk::Widget"},
        {"type": "tk::Button"}, {"type": "QXUIIngameSkipBtn", "m_Button": {"ref": "/"}}]})");
    int skips = 0;
    skip->SetEventHandler([&] { ++skips; });
    skip->OnClickEnter();
    // Called directly, past the disabled button, so the guard against a second press has to be in
    // OnClickEnter itself.
    skip->OnClickEnter();
    EXPECT_EQ(skips, 1);
    EXPECT_FALSE(skip->GetComponent<tk::Button>()->IsEnabled());
    // Hiding and showing makes the button usable again. The test then sets a handler anew before
    // the next press.
    skip->SetActive(false);
    skip->SetActive(true);
    EXPECT_TRUE(skip->GetComponent<tk::Button>()->IsEnabled()) << "shown again, it takes a press again";
    skip->SetEventHandler([&] { ++skips; });
    skip->OnClickEnter();
    EXPECT_EQ(skips, 2);
}

TEST_F(HudWidgetTest, AGroupThatHidesAtTheEndOfItsShowClipKeepsShowingDuringItsHideClip) {
    auto* effect = Build<QXUIShowEffect>(R"({"name": "Group", "components": [{"type": "QXUIShowEffect",
        "m_ShowClip": "Anim/UI/Ingame/IngameShowAnimation", "m_HideClip": "Anim/UI/Ingame/IngameHideAnimation",
        "m_HideTarget": {"ref": "Target"}, "m_SubHideTargetList": [{"ref": "Sub"}], "m_HideEvent": 1}],
        "children": [{"name": "Target"}, {"name": "Sub"}]})");
    // Starts hidden, so the group being active after PlayShow is that call's doing.
    effect->SetActiveImmediata(false);
    effect->PlayShow();
    EXPECT_TRUE(effect->IsActive());
    // The hide at the end of the clip counts as started from the moment PlayShow is called.
    EXPECT_TRUE(effect->IsStartHide());
    Frames(24); // 0.4 s of the 0.5 s clip
    EXPECT_TRUE(Shown(*effect, "Sub"));
    // Brings the total to 32 frames, about 0.53 s, just past the clip's end. The target and the
    // sub list must both be hidden by then.
    Frames(8);
    EXPECT_FALSE(effect->IsActive()) << "hidden once the show clip has played";
    EXPECT_FALSE(Shown(*effect, "Sub"));

    // Shown again by hand, because the end of the show clip has just hidden it and the hide clip
    // is to start from a visible group.
    effect->SetActiveImmediata(true);
    effect->PlayHide();
    EXPECT_TRUE(effect->GetComponent<eng::AnimationPlayer>()->IsPlaying("IngameHideAnimation"));
    Frames(40);
    EXPECT_TRUE(effect->IsActive()) << "with ShowEnd the hide clip hides nothing";
}

TEST_F(HudWidgetTest, OnlyTheFirstGradeHasAClipOfItsOwn) {
    auto* grade =
        Build<QXIngameClearGrade>(R"({"name": "Grade", "components": [{"type": "eng::AnimationPlayer",
        "m_PlayAutomatically": false}, {"type": "QXIngameClearGrade", "m_Animation": {"ref": "/"}}]})");
    auto* player = grade->GetComponent<eng::AnimationPlayer>();
    // The return value is the length of the clip that was started, so 0 means that nothing plays.
    EXPECT_FLOAT_EQ(grade->PlayAnimation(1), 0.0f);
    EXPECT_FALSE(player->IsPlaying());
    // The name matters here, not the motion: a show clip borrowed from the HUD is added under the
    // name that grade 0 looks for.
    player->AddClip(eng::Resources::Load<eng::AnimationClip>("Anim/UI/Ingame/IngameShowAnimation"),
                    QXIngameClearGrade::ShowStarClipName);
    EXPECT_FLOAT_EQ(grade->PlayAnimation(0), player->Length(QXIngameClearGrade::ShowStarClipName));
    EXPECT_TRUE(player->IsPlaying(QXIngameClearGrade::ShowStarClipName));
    // Asked again now that the player does have a clip, which shows that the 0 belongs to the
    // grade and not to an empty player.
    EXPECT_FLOAT_EQ(grade->PlayAnimation(1), 0.0f);
}

TEST_F(HudWidgetTest, TheGoldCounterBouncesWithoutChangingItsLabelUntilGoldIsAdded) {
    // The tween is disabled in the JSON, so finding it enabled later means a call on the counter
    // started it.
    auto* gold = Build<QXUIIngameGoldInfo>(R"({"name": "Gold", "components": [
        {"type": "QXUIIngameGoldInfo", "m_CurrGradePointLabelAnim": {"ref": "Label"}, "m_Tween": {"ref": "Label"}}],
        "children": [{"name": "Label", "components": [{"type": "tk::Label"},
          {"type": "QXValueAnimation", "m_Label": {"ref": "/Label"}},
          {"type": "tk::TweenPosition", "to": [0, 10, 0], "enabled": false}]}]})");
    ASSERT_NE(gold, nullptr);
    auto* tween = gold->GetTransform().Find("Label")->GetObject().GetComponent<tk::TweenPosition>();
    gold->SetGoldNoDirect(5);
    gold->AddGold(3);
    // 5 + 3, read without running a frame, so the label must already hold the final sum.
    EXPECT_EQ(LabelOf(*gold, "Label"), "8");
    EXPECT_TRUE(tween->Enabled());
    gold->ResetInfo();
    EXPECT_FALSE(tween->Enabled());
    // Stores 20 and starts the bounce but leaves the text alone, so the stored value and the label
    // differ from here on.
    gold->SetGold(20);
    EXPECT_TRUE(tween->Enabled());
    EXPECT_EQ(gold->GetGold(), 20);
    EXPECT_EQ(LabelOf(*gold, "Label"), "0") << "reset shows 0, and SetGold leaves it";
    // Showing the counter sets the stored gold back to 0, so a value has to be set after this
    // call, not before it.
    gold->SetActive(true);
    EXPECT_EQ(gold->GetGold(), 0);
}

TEST_F(HudWidgetTest, TheIconMoverArrivesOnceAndBendsToTheOtherSideWhenFlipped) {
    float sides[2] = {};
    for (const bool flip : {false, true}) {
        auto* mover = Build<QXUISelectSkillIconMover>(
            R"({"name": "Icon", "components": [{"type": "QXUISelectSkillIconMover"}]})");
        int ends = 0;
        // A flight of one second from x = 0 to x = 200. It runs straight along x, so the bend is
        // seen in the control point's y alone.
        mover->StartDirect("Atlas/IngameUI", "IconHint", 1.0f, {0.0f, 0.0f, 0.0f}, {200.0f, 0.0f, 0.0f}, flip,
                           [&] { ++ends; });
        sides[flip ? 1 : 0] = mover->GetControlPoint1().y;
        // Half a second, so the icon must still be on its way. The next 40 frames take it to about
        // 1.17 s, past the end, with frames to spare in which a second end call would show.
        Frames(30);
        EXPECT_TRUE(mover->GetObject().ActiveSelf());
        Frames(40);
        EXPECT_FALSE(mover->GetObject().ActiveSelf()) << "hidden at the end";
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(mover->GetTransform().Position(), glm::vec3(200.0f, 0.0f, 0.0f));
    }
    // The same flight bent to either side: the control points mirror each other across the line of
    // travel.
    EXPECT_EQ(sides[0], -sides[1]);
}

} // namespace
