/*
 * Fills the engine's component registry with the types that the game's templates refer to by name.
 * Register first hands over to the toolkit's own registration, then adds the game's types one by
 * one, each as a pair of C++ type and string key. It keeps no state of its own; what it leaves
 * behind is in the registry, so it has to run before a template naming one of these types is
 * loaded. The lines are grouped roughly by the folder of each type's header, which makes a missing
 * entry easier to spot.
 */
#include "app/registry/QXGameComponents.h"

#include "app/input/QXInputLocker.h"
#include "app/resources/QXResourceCacheInitializer.h"
#include "app/sound/QXSoundManager.h"
#include "app/sound/QXUISound.h"
#include "app/sound/player/QXAudioPlayer.h"
#include "app/sound/player/QXSoundBGMPlayer.h"
#include "app/sound/player/QXSoundEffectPlayer.h"
#include "app/sound/player/QXSoundMultiEffectPlayer.h"
#include "app/sound/player/QXSoundRandomPlayer.h"
#include "app/sound/player/QXSoundUIPlayer.h"
#include "app/start/QXEmptyScene.h"
#include "app/start/QXMain.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame_view/block/QXUIBlockDragDropItem.h"
#include "ingame_view/block/QXUIBlockObject_T_Kind.h"
#include "ingame_view/block/QXUITutorialBlockObjectReseter.h"
#include "ingame_view/block/marker/QXUIIngameBlockHintObject.h"
#include "ingame_view/block/marker/QXUIIngameBlockNewObject.h"
#include "ingame_view/block/marker/QXUIIngameBlockPinObject.h"
#include "ingame_view/block/warning/QXIngameBlockWarningObject.h"
#include "ingame_view/block/warning/QXUIWidgetDepthController.h"
#include "ingame_view/board/QXUIBoard.h"
#include "ingame_view/board/QXUICellDecorateObject.h"
#include "ingame_view/board/QXUICellObject_Board.h"
#include "ingame_view/board/QXUICellObject_Space.h"
#include "ingame_view/board/extras/QXUIBlockSelectModeGroup.h"
#include "ingame_view/board/extras/QXUIBlockSelectModeObject.h"
#include "ingame_view/board/extras/QXUICellObjectEx.h"
#include "ingame_view/board/extras/QXUICellTypeObjectEx_TutorialLocker.h"
#include "ingame_view/board/extras/QXUIDecoObject.h"
#include "ingame_view/board/extras/QXUIEmptyBlockItem.h"
#include "ingame_view/board/extras/QXUIIngameCellDecoShadow.h"
#include "ingame_view/board/walker/QXUITileMoveObject.h"
#include "ingame_view/board/walker/QXUITileMoveObjectBalloon.h"
#include "ingame_view/effect/QXEffectAutoDeactive.h"
#include "ingame_view/effect/QXEffectRenderQueue.h"
#include "ingame_view/effect/QXUIEffect.h"
#include "ingame_view/effect/kinds/QXUIEffect_BlockDecTurnCount.h"
#include "ingame_view/effect/kinds/QXUIEffect_BlockDestroyed.h"
#include "ingame_view/effect/kinds/QXUIEffect_BlockFillSprite.h"
#include "ingame_view/effect/kinds/QXUIEffect_BlockHit.h"
#include "ingame_view/effect/kinds/QXUIEffect_ChangeTurn.h"
#include "ingame_view/effect/kinds/QXUIEffect_ComboPlus.h"
#include "ingame_view/effect/kinds/QXUIEffect_CommonEffect.h"
#include "ingame_view/effect/kinds/QXUIEffect_CommonEffectExplosion.h"
#include "ingame_view/effect/kinds/QXUIEffect_GimmickBubbleHit.h"
#include "ingame_view/effect/kinds/QXUIEffect_QuestComplete.h"
#include "ingame_view/effect/kinds/QXUIEffect_SimpleDestroy.h"
#include "ingame_view/effect/kinds/QXUIEffect_SimpleDestroyWithRenderQueue.h"
#include "ingame_view/effect/kinds/QXUIEffect_SkillActorDirect.h"
#include "ingame_view/effect/kinds/QXUIEffect_SkillMoveTarget.h"
#include "ingame_view/hud/QXUIIngameMain.h"
#include "ingame_view/hud/widgets/QXIngameClearGrade.h"
#include "ingame_view/hud/widgets/QXUICommonBuffItem.h"
#include "ingame_view/hud/widgets/QXUIIngameDamageFactor.h"
#include "ingame_view/hud/widgets/QXUIIngameFocusBlock.h"
#include "ingame_view/hud/widgets/QXUIIngameGoldInfo.h"
#include "ingame_view/hud/widgets/QXUIIngameLevelTestInfo.h"
#include "ingame_view/hud/widgets/QXUIIngamePossibleMatchInfo.h"
#include "ingame_view/hud/widgets/QXUIIngameSkipBtn.h"
#include "ingame_view/hud/widgets/QXUIIngameTimeLineEffect.h"
#include "ingame_view/hud/widgets/QXUIPossibleSwapEffect.h"
#include "ingame_view/hud/widgets/QXUIRadialEffect.h"
#include "ingame_view/hud/widgets/QXUISelectSkillIconMover.h"
#include "ingame_view/hud/widgets/QXUIShowEffect.h"
#include "ingame_view/hud/widgets/QXUISkillDirectObject.h"
#include "meta/property/QXGamePropertyData.h"
#include "platform/ads/QXAds_EditorBanner.h"
#include "platform/ads/QXUIEditorAds.h"
#include "platform/ads/local/QXLocalAdsScreen.h"
#include "platform/ads/local/QXLocalAdsStrip.h"
#include "platform/device/OpenURLOnClick.h"
#include "platform/device/QXOnlineChecker.h"
#include "platform/device/QXScreenShareComponent.h"
#include "platform/login/QXPlatform.h"
#include "platform/login/QXPlatform_Base.h"
#include "platform/login/QXPlatform_Facebook.h"
#include "platform/push/QXLocalPushRegisterLocker.h"
#include "puzzle/render/manager/QXIngameRenderCoroutineObject.h"
#include "puzzle/sound/QXIngameSoundSystem.h"
#include "puzzle/stage/QXBlockPropertyData.h"
#include "puzzle/tables/skill/QXSkillPropertyData.h"
#include "screens/popup/QXPopupEvHandler.h"
#include "screens/popup/QXPopup_AppEvaluateRequest.h"
#include "screens/popup/QXPopup_Common.h"
#include "screens/popup/QXPopup_CommonAutoHide.h"
#include "screens/popup/QXPopup_EUGDPR.h"
#include "screens/popup/QXPopup_Error.h"
#include "screens/popup/QXPopup_Terms.h"
#include "tagdata/game/QXVersion.h"
#include "toolkit/core/ToolkitComponents.h"
#include "ui/helpers/QXAutoDestroy.h"
#include "ui/helpers/QXExplosionAnimator.h"
#include "ui/helpers/QXFpsChecker.h"
#include "ui/helpers/QXUIAnimationAutoHide.h"
#include "ui/helpers/QXUIAnimationEvent.h"
#include "ui/helpers/QXUIAnimationEventAutoHide.h"
#include "ui/helpers/QXUIAssignTransform.h"
#include "ui/helpers/QXUIFollowObject.h"
#include "ui/helpers/QXUIScrollViewTween.h"
#include "ui/helpers/QXUIStringAnimation.h"
#include "ui/helpers/QXValueAnimation.h"
#include "ui/loading/QXCommonBG.h"
#include "ui/loading/QXCommonBGLoader.h"
#include "ui/loading/QXUIIntroLoadingUINew.h"
#include "ui/loading/QXUILetterBox.h"
#include "ui/loading/QXUILoading.h"
#include "ui/loading/QXUILoadingObject.h"
#include "ui/loading/QXUILoadingObjectCashShopsetter.h"
#include "ui/loading/QXUITitle.h"
#include "ui/reuse/UIReuseGrid.h"
#include "ui/reuse/UIReuseScrollView.h"
#include "ui/root/QXUIFade.h"
#include "ui/root/QXUIRoot.h"
#include "ui/screen/QXBGSpriteScaleResizer.h"
#include "ui/screen/QXResolutionChanger.h"
#include "ui/screen/QXReuseScrollViewResizer.h"
#include "ui/screen/QXScrollViewResizer.h"
#include "ui/screen/QXSpriteResizer.h"
#include "ui/screen/QXUIScaleAdjustInResolution.h"
#include "ui/screen/QXUIScreenSizeSyncer.h"
#include "ui/screen/QXUIWidgetAnchorController.h"
#include "ui/text/QXUITextTranslation.h"
#include "ui/tween/QXAutoPlayTween.h"
#include "ui/tween/TweenColorGradient.h"
#include "ui/tween/TweenIntensity.h"
#include "ui/tween/TweenVirtualColor.h"
#include "ui/tween/TweenVirtualPosition.h"
#include "ui/tween/TweenVirtualScale.h"
#include "ui/tween/TweenWaterMover.h"
#include "ui/tween/UISpriteDelayAnimation.h"
#include "ui/tween/UISpriteSnap.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIButtonColor.h"
#include "ui/widgets/UICenterOnChildEx.h"
#include "ui/widgets/UIGrayScaleConverter.h"
#include "ui/widgets/UIGrayScaleListConverter.h"
#include "ui/widgets/UISprite.h"

// Adding a component takes two edits in this file: the include of its header and a line here. The
// compiler does not compare the string with the type argument, so a mistyped or copied key still
// builds and only shows up when a template asks for the name. Renaming a class in C++ leaves the
// string as it was, and the string has to keep matching what the templates say.
void QXGameComponents::Register() {
    using eng::ComponentRegistry;
    // Game templates mix toolkit and game components, so one call to Register has to cover both
    // sets; without this line a template that names a toolkit type would depend on some other code
    // having registered it.
    tk::ToolkitComponents::Register();
    // From here on no line uses the result of an earlier one; each adds a single type under its
    // own key.
    ComponentRegistry::Register<QXInputLocker>("QXInputLocker");
    ComponentRegistry::Register<QXResourceCacheInitializer>("QXResourceCacheInitializer");
    // These two come from app/sound itself; the player types in its subfolder follow after the
    // start components.
    ComponentRegistry::Register<QXSoundManager>("QXSoundManager");
    ComponentRegistry::Register<QXUISound>("QXUISound");
    // The start components are keyed like any other, so a template can name QXMain or QXEmptyScene
    // directly.
    ComponentRegistry::Register<QXEmptyScene>("QXEmptyScene");
    ComponentRegistry::Register<QXMain>("QXMain");
    // The player types are separate registrations, and having one does not make another available:
    // a template that names "QXSoundMultiEffectPlayer" needs that exact entry, not the one for
    // "QXSoundEffectPlayer".
    ComponentRegistry::Register<QXAudioPlayer>("QXAudioPlayer");
    ComponentRegistry::Register<QXSoundBGMPlayer>("QXSoundBGMPlayer");
    ComponentRegistry::Register<QXSoundEffectPlayer>("QXSoundEffectPlayer");
    ComponentRegistry::Register<QXSoundMultiEffectPlayer>("QXSoundMultiEffectPlayer");
    ComponentRegistry::Register<QXSoundRandomPlayer>("QXSoundRandomPlayer");
    ComponentRegistry::Register<QXSoundUIPlayer>("QXSoundUIPlayer");
    ComponentRegistry::Register<QXUIBlockDragDropItem>("QXUIBlockDragDropItem");
    // The block kinds T_001 to T_024 share one header, QXUIBlockObject_T_Kind.h, so a single
    // include serves all of these lines. The number is part of the key and is padded to three
    // digits: the seventh kind is "QXUIBlockObject_T_007", and "QXUIBlockObject_T_7" would be a
    // different name. A further kind needs its class in that header and its own line here, because
    // nothing in this function loops over the numbers.
    ComponentRegistry::Register<QXUIBlockObject_T_001>("QXUIBlockObject_T_001");
    ComponentRegistry::Register<QXUIBlockObject_T_002>("QXUIBlockObject_T_002");
    ComponentRegistry::Register<QXUIBlockObject_T_003>("QXUIBlockObject_T_003");
    ComponentRegistry::Register<QXUIBlockObject_T_004>("QXUIBlockObject_T_004");
    ComponentRegistry::Register<QXUIBlockObject_T_005>("QXUIBlockObject_T_005");
    ComponentRegistry::Register<QXUIBlockObject_T_006>("QXUIBlockObject_T_006");
    ComponentRegistry::Register<QXUIBlockObject_T_007>("QXUIBlockObject_T_007");
    ComponentRegistry::Register<QXUIBlockObject_T_008>("QXUIBlockObject_T_008");
    ComponentRegistry::Register<QXUIBlockObject_T_009>("QXUIBlockObject_T_009");
    ComponentRegistry::Register<QXUIBlockObject_T_010>("QXUIBlockObject_T_010");
    ComponentRegistry::Register<QXUIBlockObject_T_011>("QXUIBlockObject_T_011");
    ComponentRegistry::Register<QXUIBlockObject_T_012>("QXUIBlockObject_T_012");
    ComponentRegistry::Register<QXUIBlockObject_T_013>("QXUIBlockObject_T_013");
    ComponentRegistry::Register<QXUIBlockObject_T_014>("QXUIBlockObject_T_014");
    ComponentRegistry::Register<QXUIBlockObject_T_015>("QXUIBlockObject_T_015");
    ComponentRegistry::Register<QXUIBlockObject_T_016>("QXUIBlockObject_T_016");
    ComponentRegistry::Register<QXUIBlockObject_T_017>("QXUIBlockObject_T_017");
    ComponentRegistry::Register<QXUIBlockObject_T_018>("QXUIBlockObject_T_018");
    ComponentRegistry::Register<QXUIBlockObject_T_019>("QXUIBlockObject_T_019");
    ComponentRegistry::Register<QXUIBlockObject_T_020>("QXUIBlockObject_T_020");
    ComponentRegistry::Register<QXUIBlockObject_T_021>("QXUIBlockObject_T_021");
    ComponentRegistry::Register<QXUIBlockObject_T_022>("QXUIBlockObject_T_022");
    ComponentRegistry::Register<QXUIBlockObject_T_023>("QXUIBlockObject_T_023");
    // Last of the numbered kinds; the run has no gaps, so the next free number is 025.
    ComponentRegistry::Register<QXUIBlockObject_T_024>("QXUIBlockObject_T_024");
    // The key repeats the class name letter for letter, spelling included; tidying the string
    // alone would part it from the templates that use it.
    ComponentRegistry::Register<QXUITutorialBlockObjectReseter>("QXUITutorialBlockObjectReseter");
    // The marker types for hint, new and pin are keyed separately, so a template picks its marker
    // by naming the type and not by passing a setting to a common one.
    ComponentRegistry::Register<QXUIIngameBlockHintObject>("QXUIIngameBlockHintObject");
    ComponentRegistry::Register<QXUIIngameBlockNewObject>("QXUIIngameBlockNewObject");
    ComponentRegistry::Register<QXUIIngameBlockPinObject>("QXUIIngameBlockPinObject");
    // This name starts with QXIngame while the markers above start with QXUIIngame; the prefix
    // belongs to the key and cannot be inferred from the neighbouring lines.
    ComponentRegistry::Register<QXIngameBlockWarningObject>("QXIngameBlockWarningObject");
    ComponentRegistry::Register<QXUIWidgetDepthController>("QXUIWidgetDepthController");
    // Board types start here: first those in the board folder itself, then its extras, then its
    // walker types.
    ComponentRegistry::Register<QXUIBoard>("QXUIBoard");
    ComponentRegistry::Register<QXUICellDecorateObject>("QXUICellDecorateObject");
    // The part after the underscore tells the two cell objects apart, so a template has to give
    // the full "QXUICellObject_Board" or "QXUICellObject_Space"; there is no entry for a bare
    // "QXUICellObject".
    ComponentRegistry::Register<QXUICellObject_Board>("QXUICellObject_Board");
    ComponentRegistry::Register<QXUICellObject_Space>("QXUICellObject_Space");
    ComponentRegistry::Register<QXUIBlockSelectModeGroup>("QXUIBlockSelectModeGroup");
    ComponentRegistry::Register<QXUIBlockSelectModeObject>("QXUIBlockSelectModeObject");
    // Close to the next key but not a prefix of it: this one reads CellObjectEx, the next
    // CellTypeObjectEx. Copying one line to make the other needs both the type and the string
    // changed.
    ComponentRegistry::Register<QXUICellObjectEx>("QXUICellObjectEx");
    ComponentRegistry::Register<QXUICellTypeObjectEx_TutorialLocker>("QXUICellTypeObjectEx_TutorialLocker");
    ComponentRegistry::Register<QXUIDecoObject>("QXUIDecoObject");
    ComponentRegistry::Register<QXUIEmptyBlockItem>("QXUIEmptyBlockItem");
    ComponentRegistry::Register<QXUIIngameCellDecoShadow>("QXUIIngameCellDecoShadow");
    // Both move objects are registered, so a template can name either the plain type or the
    // balloon one.
    ComponentRegistry::Register<QXUITileMoveObject>("QXUITileMoveObject");
    ComponentRegistry::Register<QXUITileMoveObjectBalloon>("QXUITileMoveObjectBalloon");
    // The key ends in "Deactive", as the class name does, and has to stay that way for templates
    // to match.
    ComponentRegistry::Register<QXEffectAutoDeactive>("QXEffectAutoDeactive");
    ComponentRegistry::Register<QXEffectRenderQueue>("QXEffectRenderQueue");
    // The plain QXUIEffect has an entry of its own beside the specific kinds that follow, so a
    // template may name it directly.
    ComponentRegistry::Register<QXUIEffect>("QXUIEffect");
    // The effect kinds keep the "QXUIEffect_" prefix inside the key. A template that names only
    // the ending, such as "BlockHit", would match nothing registered here.
    ComponentRegistry::Register<QXUIEffect_BlockDecTurnCount>("QXUIEffect_BlockDecTurnCount");
    ComponentRegistry::Register<QXUIEffect_BlockDestroyed>("QXUIEffect_BlockDestroyed");
    ComponentRegistry::Register<QXUIEffect_BlockFillSprite>("QXUIEffect_BlockFillSprite");
    ComponentRegistry::Register<QXUIEffect_BlockHit>("QXUIEffect_BlockHit");
    ComponentRegistry::Register<QXUIEffect_ChangeTurn>("QXUIEffect_ChangeTurn");
    ComponentRegistry::Register<QXUIEffect_ComboPlus>("QXUIEffect_ComboPlus");
    // This key is the beginning of the next one, yet they are two entries for two types; the
    // shorter name does not stand for the longer.
    ComponentRegistry::Register<QXUIEffect_CommonEffect>("QXUIEffect_CommonEffect");
    ComponentRegistry::Register<QXUIEffect_CommonEffectExplosion>("QXUIEffect_CommonEffectExplosion");
    ComponentRegistry::Register<QXUIEffect_GimmickBubbleHit>("QXUIEffect_GimmickBubbleHit");
    ComponentRegistry::Register<QXUIEffect_QuestComplete>("QXUIEffect_QuestComplete");
    ComponentRegistry::Register<QXUIEffect_SimpleDestroy>("QXUIEffect_SimpleDestroy");
    // Differs from the entry above only in its ending, so check both the type argument and the
    // string when editing either line.
    ComponentRegistry::Register<QXUIEffect_SimpleDestroyWithRenderQueue>(
        "QXUIEffect_SimpleDestroyWithRenderQueue");
    ComponentRegistry::Register<QXUIEffect_SkillActorDirect>("QXUIEffect_SkillActorDirect");
    ComponentRegistry::Register<QXUIEffect_SkillMoveTarget>("QXUIEffect_SkillMoveTarget");
    // The main in-game view comes from the hud folder, and the entries down to
    // QXUISkillDirectObject from its widgets subfolder.
    ComponentRegistry::Register<QXUIIngameMain>("QXUIIngameMain");
    // Among these widgets the prefixes vary (QXIngame, QXUIIngame, QXUICommon, plain QXUI), so
    // take the key from the class declaration and not from the pattern of the lines around it.
    ComponentRegistry::Register<QXIngameClearGrade>("QXIngameClearGrade");
    ComponentRegistry::Register<QXUICommonBuffItem>("QXUICommonBuffItem");
    ComponentRegistry::Register<QXUIIngameDamageFactor>("QXUIIngameDamageFactor");
    ComponentRegistry::Register<QXUIIngameFocusBlock>("QXUIIngameFocusBlock");
    ComponentRegistry::Register<QXUIIngameGoldInfo>("QXUIIngameGoldInfo");
    ComponentRegistry::Register<QXUIIngameLevelTestInfo>("QXUIIngameLevelTestInfo");
    ComponentRegistry::Register<QXUIIngamePossibleMatchInfo>("QXUIIngamePossibleMatchInfo");
    ComponentRegistry::Register<QXUIIngameSkipBtn>("QXUIIngameSkipBtn");
    ComponentRegistry::Register<QXUIIngameTimeLineEffect>("QXUIIngameTimeLineEffect");
    ComponentRegistry::Register<QXUIPossibleSwapEffect>("QXUIPossibleSwapEffect");
    ComponentRegistry::Register<QXUIRadialEffect>("QXUIRadialEffect");
    ComponentRegistry::Register<QXUISelectSkillIconMover>("QXUISelectSkillIconMover");
    ComponentRegistry::Register<QXUIShowEffect>("QXUIShowEffect");
    ComponentRegistry::Register<QXUISkillDirectObject>("QXUISkillDirectObject");
    // Property data is registered as a component in the same way as the views, which lets a
    // template name it. Two more such types, for blocks and skills, follow in the puzzle group.
    ComponentRegistry::Register<QXGamePropertyData>("QXGamePropertyData");
    // All three login types are entered under their own names, so a template can name the plain
    // QXPlatform, the _Base type or the Facebook one.
    ComponentRegistry::Register<QXPlatform>("QXPlatform");
    ComponentRegistry::Register<QXPlatform_Base>("QXPlatform_Base");
    ComponentRegistry::Register<QXPlatform_Facebook>("QXPlatform_Facebook");
    // The ad components are registered without any condition, the ones with Editor in their names
    // included, so their keys exist in every build that compiles this function as it stands.
    ComponentRegistry::Register<QXUIEditorAds>("QXUIEditorAds");
    ComponentRegistry::Register<QXAds_EditorBanner>("QXAds_EditorBanner");
    ComponentRegistry::Register<QXLocalAdsScreen>("QXLocalAdsScreen");
    ComponentRegistry::Register<QXLocalAdsStrip>("QXLocalAdsStrip");
    // Has no QX prefix although it belongs to the game; adding one to the string would give a name
    // that no class here carries.
    ComponentRegistry::Register<OpenURLOnClick>("OpenURLOnClick");
    ComponentRegistry::Register<QXOnlineChecker>("QXOnlineChecker");
    ComponentRegistry::Register<QXScreenShareComponent>("QXScreenShareComponent");
    ComponentRegistry::Register<QXLocalPushRegisterLocker>("QXLocalPushRegisterLocker");
    // The puzzle group joins types from the render, sound, stage and tables folders; only those
    // that are components have a line here, not the rest of the puzzle code.
    ComponentRegistry::Register<QXIngameRenderCoroutineObject>("QXIngameRenderCoroutineObject");
    ComponentRegistry::Register<QXIngameSoundSystem>("QXIngameSoundSystem");
    ComponentRegistry::Register<QXBlockPropertyData>("QXBlockPropertyData");
    ComponentRegistry::Register<QXSkillPropertyData>("QXSkillPropertyData");
    // The popup types are keyed one by one, so a new popup whose template names its own class
    // needs a line in this group before that template can be loaded.
    ComponentRegistry::Register<QXPopupEvHandler>("QXPopupEvHandler");
    ComponentRegistry::Register<QXPopup_AppEvaluateRequest>("QXPopup_AppEvaluateRequest");
    // Two entries with a shared beginning: "QXPopup_Common" and "QXPopup_CommonAutoHide" select
    // different classes.
    ComponentRegistry::Register<QXPopup_Common>("QXPopup_Common");
    ComponentRegistry::Register<QXPopup_CommonAutoHide>("QXPopup_CommonAutoHide");
    ComponentRegistry::Register<QXPopup_EUGDPR>("QXPopup_EUGDPR");
    ComponentRegistry::Register<QXPopup_Error>("QXPopup_Error");
    ComponentRegistry::Register<QXPopup_Terms>("QXPopup_Terms");
    // The only entry from the tagdata folder; it is listed like the rest because templates can
    // name it too.
    ComponentRegistry::Register<QXVersion>("QXVersion");
    ComponentRegistry::Register<QXAutoDestroy>("QXAutoDestroy");
    ComponentRegistry::Register<QXExplosionAnimator>("QXExplosionAnimator");
    ComponentRegistry::Register<QXFpsChecker>("QXFpsChecker");
    // Three similar keys follow one another: AnimationAutoHide, AnimationEvent and
    // AnimationEventAutoHide. Each maps to its own class, so a mix-up between the string and the
    // type argument would compile and quietly give a template the wrong behaviour.
    ComponentRegistry::Register<QXUIAnimationAutoHide>("QXUIAnimationAutoHide");
    ComponentRegistry::Register<QXUIAnimationEvent>("QXUIAnimationEvent");
    ComponentRegistry::Register<QXUIAnimationEventAutoHide>("QXUIAnimationEventAutoHide");
    ComponentRegistry::Register<QXUIAssignTransform>("QXUIAssignTransform");
    ComponentRegistry::Register<QXUIFollowObject>("QXUIFollowObject");
    ComponentRegistry::Register<QXUIScrollViewTween>("QXUIScrollViewTween");
    ComponentRegistry::Register<QXUIStringAnimation>("QXUIStringAnimation");
    ComponentRegistry::Register<QXValueAnimation>("QXValueAnimation");
    // The background and its loader are separate components with separate keys; registering one
    // does not bring in the other.
    ComponentRegistry::Register<QXCommonBG>("QXCommonBG");
    ComponentRegistry::Register<QXCommonBGLoader>("QXCommonBGLoader");
    ComponentRegistry::Register<QXUIIntroLoadingUINew>("QXUIIntroLoadingUINew");
    ComponentRegistry::Register<QXUILetterBox>("QXUILetterBox");
    ComponentRegistry::Register<QXUILoading>("QXUILoading");
    ComponentRegistry::Register<QXUILoadingObject>("QXUILoadingObject");
    // The lower-case "setter" is part of the class name and therefore of the key.
    ComponentRegistry::Register<QXUILoadingObjectCashShopsetter>("QXUILoadingObjectCashShopsetter");
    ComponentRegistry::Register<QXUITitle>("QXUITitle");
    // The reuse types carry no QX prefix, unlike QXReuseScrollViewResizer further down, so the two
    // naming styles should not be mixed when a template is written by hand.
    ComponentRegistry::Register<UIReuseGrid>("UIReuseGrid");
    ComponentRegistry::Register<UIReuseScrollView>("UIReuseScrollView");
    ComponentRegistry::Register<QXUIFade>("QXUIFade");
    ComponentRegistry::Register<QXUIRoot>("QXUIRoot");
    // The screen group adapts names closely: ScrollViewResizer, ReuseScrollViewResizer and
    // SpriteResizer are three entries, and the leading QX is needed for each of them.
    ComponentRegistry::Register<QXBGSpriteScaleResizer>("QXBGSpriteScaleResizer");
    ComponentRegistry::Register<QXResolutionChanger>("QXResolutionChanger");
    ComponentRegistry::Register<QXReuseScrollViewResizer>("QXReuseScrollViewResizer");
    ComponentRegistry::Register<QXScrollViewResizer>("QXScrollViewResizer");
    ComponentRegistry::Register<QXSpriteResizer>("QXSpriteResizer");
    ComponentRegistry::Register<QXUIScaleAdjustInResolution>("QXUIScaleAdjustInResolution");
    ComponentRegistry::Register<QXUIScreenSizeSyncer>("QXUIScreenSizeSyncer");
    ComponentRegistry::Register<QXUIWidgetAnchorController>("QXUIWidgetAnchorController");
    ComponentRegistry::Register<QXUITextTranslation>("QXUITextTranslation");
    ComponentRegistry::Register<QXAutoPlayTween>("QXAutoPlayTween");
    // The tween types apart from QXAutoPlayTween have no QX prefix. They are still named without a
    // namespace here, unlike the toolkit's registration at the top, which is called through tk.
    ComponentRegistry::Register<TweenColorGradient>("TweenColorGradient");
    ComponentRegistry::Register<TweenIntensity>("TweenIntensity");
    ComponentRegistry::Register<TweenVirtualColor>("TweenVirtualColor");
    ComponentRegistry::Register<TweenVirtualPosition>("TweenVirtualPosition");
    ComponentRegistry::Register<TweenVirtualScale>("TweenVirtualScale");
    ComponentRegistry::Register<TweenWaterMover>("TweenWaterMover");
    ComponentRegistry::Register<UISpriteDelayAnimation>("UISpriteDelayAnimation");
    ComponentRegistry::Register<UISpriteSnap>("UISpriteSnap");
    // The basic widgets use short, general names such as "UIButton" and "UISprite". These are the
    // names that templates give, so moving a class into a namespace would change the type argument
    // but must leave the string alone.
    ComponentRegistry::Register<UIButton>("UIButton");
    ComponentRegistry::Register<UIButtonColor>("UIButtonColor");
    ComponentRegistry::Register<UICenterOnChildEx>("UICenterOnChildEx");
    ComponentRegistry::Register<UIGrayScaleConverter>("UIGrayScaleConverter");
    ComponentRegistry::Register<UIGrayScaleListConverter>("UIGrayScaleListConverter");
    // A new component can go after this line or, better, into the group of its folder; either way
    // it has to stand inside Register to be known once the call returns.
    ComponentRegistry::Register<UISprite>("UISprite");
}
