#include "app/registry/QXGameComponents.h"

#include "app/input/QXInputLocker.h"
#include "app/resources/QXResourceCacheInitializer.h"
#include "app/sound/QXSoundManager.h"
#include "app/sound/player/QXAudioPlayer.h"
#include "app/sound/player/QXSoundBGMPlayer.h"
#include "app/sound/player/QXSoundEffectPlayer.h"
#include "app/sound/player/QXSoundMultiEffectPlayer.h"
#include "app/sound/player/QXSoundRandomPlayer.h"
#include "app/sound/player/QXSoundUIPlayer.h"
#include "engine/templates/ComponentRegistry.h"
#include "meta/property/QXGamePropertyData.h"
#include "puzzle/render/manager/QXIngameRenderCoroutineObject.h"
#include "puzzle/sound/QXIngameSoundSystem.h"
#include "puzzle/stage/QXBlockPropertyData.h"
#include "puzzle/tables/skill/QXSkillPropertyData.h"
#include "tagdata/game/QXVersion.h"
#include "toolkit/core/ToolkitComponents.h"
#include "ui/helpers/QXAutoDestroy.h"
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

void QXGameComponents::Register() {
    using eng::ComponentRegistry;
    tk::ToolkitComponents::Register();
    ComponentRegistry::Register<QXInputLocker>("QXInputLocker");
    ComponentRegistry::Register<QXResourceCacheInitializer>("QXResourceCacheInitializer");
    ComponentRegistry::Register<QXSoundManager>("QXSoundManager");
    ComponentRegistry::Register<QXAudioPlayer>("QXAudioPlayer");
    ComponentRegistry::Register<QXSoundBGMPlayer>("QXSoundBGMPlayer");
    ComponentRegistry::Register<QXSoundEffectPlayer>("QXSoundEffectPlayer");
    ComponentRegistry::Register<QXSoundMultiEffectPlayer>("QXSoundMultiEffectPlayer");
    ComponentRegistry::Register<QXSoundRandomPlayer>("QXSoundRandomPlayer");
    ComponentRegistry::Register<QXSoundUIPlayer>("QXSoundUIPlayer");
    ComponentRegistry::Register<QXGamePropertyData>("QXGamePropertyData");
    ComponentRegistry::Register<QXIngameRenderCoroutineObject>("QXIngameRenderCoroutineObject");
    ComponentRegistry::Register<QXIngameSoundSystem>("QXIngameSoundSystem");
    ComponentRegistry::Register<QXBlockPropertyData>("QXBlockPropertyData");
    ComponentRegistry::Register<QXSkillPropertyData>("QXSkillPropertyData");
    ComponentRegistry::Register<QXVersion>("QXVersion");
    ComponentRegistry::Register<QXAutoDestroy>("QXAutoDestroy");
    ComponentRegistry::Register<QXFpsChecker>("QXFpsChecker");
    ComponentRegistry::Register<QXUIAnimationAutoHide>("QXUIAnimationAutoHide");
    ComponentRegistry::Register<QXUIAnimationEvent>("QXUIAnimationEvent");
    ComponentRegistry::Register<QXUIAnimationEventAutoHide>("QXUIAnimationEventAutoHide");
    ComponentRegistry::Register<QXUIAssignTransform>("QXUIAssignTransform");
    ComponentRegistry::Register<QXUIFollowObject>("QXUIFollowObject");
    ComponentRegistry::Register<QXUIScrollViewTween>("QXUIScrollViewTween");
    ComponentRegistry::Register<QXUIStringAnimation>("QXUIStringAnimation");
    ComponentRegistry::Register<QXValueAnimation>("QXValueAnimation");
    ComponentRegistry::Register<QXCommonBG>("QXCommonBG");
    ComponentRegistry::Register<QXCommonBGLoader>("QXCommonBGLoader");
    ComponentRegistry::Register<QXUIIntroLoadingUINew>("QXUIIntroLoadingUINew");
    ComponentRegistry::Register<QXUILetterBox>("QXUILetterBox");
    ComponentRegistry::Register<QXUILoading>("QXUILoading");
    ComponentRegistry::Register<QXUILoadingObject>("QXUILoadingObject");
    ComponentRegistry::Register<QXUILoadingObjectCashShopsetter>("QXUILoadingObjectCashShopsetter");
    ComponentRegistry::Register<QXUITitle>("QXUITitle");
    ComponentRegistry::Register<UIReuseGrid>("UIReuseGrid");
    ComponentRegistry::Register<UIReuseScrollView>("UIReuseScrollView");
    ComponentRegistry::Register<QXUIFade>("QXUIFade");
    ComponentRegistry::Register<QXUIRoot>("QXUIRoot");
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
    ComponentRegistry::Register<TweenColorGradient>("TweenColorGradient");
    ComponentRegistry::Register<TweenIntensity>("TweenIntensity");
    ComponentRegistry::Register<TweenVirtualColor>("TweenVirtualColor");
    ComponentRegistry::Register<TweenVirtualPosition>("TweenVirtualPosition");
    ComponentRegistry::Register<TweenVirtualScale>("TweenVirtualScale");
    ComponentRegistry::Register<TweenWaterMover>("TweenWaterMover");
    ComponentRegistry::Register<UISpriteDelayAnimation>("UISpriteDelayAnimation");
    ComponentRegistry::Register<UISpriteSnap>("UISpriteSnap");
    ComponentRegistry::Register<UIButton>("UIButton");
    ComponentRegistry::Register<UIButtonColor>("UIButtonColor");
    ComponentRegistry::Register<UICenterOnChildEx>("UICenterOnChildEx");
    ComponentRegistry::Register<UIGrayScaleConverter>("UIGrayScaleConverter");
    ComponentRegistry::Register<UIGrayScaleListConverter>("UIGrayScaleListConverter");
    ComponentRegistry::Register<UISprite>("UISprite");
}
