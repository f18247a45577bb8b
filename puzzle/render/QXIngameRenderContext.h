#pragma once

#include "engine/core/Ref.h"

class IQXIngameRenderProcess;
class QX3MBoard;
class QXCellPosCalculator;
class QXIngameActorManager;
class QXIngameInfoData;
class QXIngameRenderCoroutineObject;
class QXIngameSoundSystem;
class QXRenderBlockManager;
class QXUIEffectFactory;
class QXUIIngameMain;

// The stage objects the render manager shares with every render processor. None
// of them is owned here.
struct QXIngameRenderContext {
    IQXIngameRenderProcess* RenderProcess = nullptr;
    QX3MBoard* Board = nullptr;
    QXRenderBlockManager* RenderBlockManager = nullptr;
    QXCellPosCalculator* CellPosCalculator = nullptr;
    QXUIIngameMain* IngameMain = nullptr;
    QXIngameActorManager* ActorManager = nullptr;
    QXIngameInfoData* InfoData = nullptr;
    QXIngameSoundSystem* SoundSystem = nullptr;
    QXUIEffectFactory* EffectFactory = nullptr;
    eng::Ref<QXIngameRenderCoroutineObject> TaskHost;
};
