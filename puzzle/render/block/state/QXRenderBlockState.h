/*
 * Splits a state into plain methods that the tile calls and virtual hooks that a derived state
 * fills in. The tile calls Enter, then Update each frame until IsDone, then Exit. The base keeps
 * the clock and the done flag, so hooks need only read or set them.
 */
#pragma once

#include "puzzle/render/block/state/QXRenderBlockStateType.h"

class QXCellPosCalculator;
class QXIngameSoundSystem;
class QXRenderBlock;
class QXRenderBlockStateArgs;
class QXUIEffectFactory;

// One state of a render tile's small state machine.
class QXRenderBlockState {
public:
    virtual ~QXRenderBlockState() = default;

    // A busy state holds the stage's next logic step back.
    virtual bool IsBusy() const { return true; }
    virtual void OnInitialize() {}
    virtual void OnRelease() {}
    // Returning false refuses the entry, and the tile then does not make this its current state.
    virtual bool OnEnter(QXRenderBlockStateArgs* args) = 0;
    virtual void OnExit() = 0;
    virtual void OnUpdate() = 0;

    bool Initialize(QXRenderBlock* owner, QXCellPosCalculator* calculator, QXIngameSoundSystem* soundSystem,
                    QXUIEffectFactory* effectFactory);
    void Release();
    bool Enter(QXRenderBlockStateArgs* args);
    void Update();
    void Exit() { OnExit(); }

    // Only raises a flag; the tile sees it after its next Update of the state and calls Exit
    // itself. Enter lowers it again.
    void SetDone() { m_IsDone = true; }
    void ResetElapsed() { m_Elapsed = 0.0f; }
    // Adds the seconds as given, without the speed factor that Update applies.
    void AddElapsed(float seconds) { m_Elapsed += seconds; }
    void SetUseSmoothDeltaTime(bool use) { m_UseSmoothDeltaTime = use; }
    // A state never runs slower than real time.
    void SetSpeed(float speed);

    QXRenderBlockStateType GetType() const { return m_Type; }
    bool IsDone() const { return m_IsDone; }
    float GetElapsed() const { return m_Elapsed; }
    float GetSpeed() const { return m_Speed; }

protected:
    explicit QXRenderBlockState(QXRenderBlockStateType type) : m_Type(type) {}

    // Null before Initialize and after Release.
    QXRenderBlock* Owner() const { return m_Owner; }

private:
    QXRenderBlockStateType m_Type;
    bool m_IsDone = false;
    float m_Elapsed = 0.0f;
    float m_Speed = 1.0f;
    // Chooses which of the two frame times Update adds to the elapsed time.
    bool m_UseSmoothDeltaTime = false;
    QXRenderBlock* m_Owner = nullptr;
    QXCellPosCalculator* m_CellPosCalculator = nullptr;
    QXIngameSoundSystem* m_SoundSystem = nullptr;
    QXUIEffectFactory* m_EffectFactory = nullptr;
};
