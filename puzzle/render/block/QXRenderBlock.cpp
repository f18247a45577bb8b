/*
 * Moves one tile through its life and forwards display requests to its view. InitializeStates
 * builds the states once, Create takes a view and wires the states up, SetInfo stores what the
 * tile shows and pushes it to the view, and Clear hands the view back so the tile can be used
 * again. Each Update counts the time without a state, enters idle once that wait is long enough,
 * then runs the current state. The stored kind picks which look inside the view receives rotation,
 * warnings and corner marks.
 */
#include "puzzle/render/block/QXRenderBlock.h"

#include "app/time/QXTime.h"
#include "ingame_view/block/QXUIBlock.h"
#include "ingame_view/block/QXUIBlockObject_T_Base.h"
#include "meta/property/QXGamePropertyData.h"
#include "puzzle/board/QX3MBlockUtil.h"
#include "puzzle/board/QXCellPosCalculator.h"
#include "puzzle/match/QXInGameUtil.h"
#include "puzzle/render/block/state/QXRenderBlockStateArgs_Idle.h"
#include "ui/helpers/QXUIUtils.h"

QXRenderBlock::QXRenderBlock() : m_StateManager(std::make_unique<QXRenderBlockStateManager>()) {}

QXRenderBlock::~QXRenderBlock() = default;

// Has to run before Create, because Create can only wire up states that already exist. A cleared
// tile keeps its states, so this need not run again for each use.
bool QXRenderBlock::InitializeStates() {
    m_StateManager->CreateStates();
    return true;
}

bool QXRenderBlock::Create(int id, eng::Transform* parent, QXCellPosCalculator* calculator,
                           QXPlayerInputController* inputController, QXUIBoardInterface* boardInterface,
                           IQXIngameRenderProcess* renderProcess, IBlockInputLocker* inputLocker,
                           QXIngameSoundSystem* soundSystem, QXUIEffectFactory* effectFactory) {
    m_Id = id;
    m_View = QXUIBlock::CreateAndActive();
    m_Parent = parent;
    m_View->SetInfo(id, inputController, calculator, soundSystem, boardInterface, renderProcess, inputLocker);
    m_View->SetLocalPosition(0.0f, 0.0f);
    m_View->SetParent(parent);
    m_CellPosCalculator = calculator;
    // Hands the tile and its services to the states again on each use, since a reused tile may get
    // other pointers than last time.
    m_StateManager->Initialize(this, calculator, soundSystem, effectFactory);
    m_IsVisible = false;
    // Clear leaves m_CurrentState alone, so this call is what keeps a reused tile from carrying on
    // with the state of its previous use.
    Reset();
    return true;
}

// Drops the current state without calling its Exit and restarts the idle wait. A state that needs
// cleanup in OnExit would not get it on this path.
void QXRenderBlock::Reset() {
    m_CurrentState = nullptr;
    if (m_View) {
        m_View->StopAnimation();
        m_View->ResetInfo();
    }
    m_IdleTimer = 0.0f;
}

// Ends one use of the tile but keeps its states, so a later Create can follow without
// InitializeStates. Without a view only the fields are reset, which makes a second call harmless.
void QXRenderBlock::Clear() {
    if (m_View) {
        m_View->SetVisible(false);
        m_View->Clear();
        m_View->DestroyBlockObjectAll();
        // Ownership of the view passes on here, so hiding it and destroying its block objects has
        // to come first.
        QXUIBlock::EnqueueCache(std::move(m_View));
    }
    m_View.reset();
    m_CellPosCalculator = nullptr;
    m_IsNew = false;
    m_IsVisible = false;
    m_IsStatic = false;
    m_Id = 0;
    m_Kind = QXBlockKindType::None;
    m_EdgeLeft = m_EdgeRight = m_EdgeTop = m_EdgeBottom = QXBlockTileType::None;
    m_Rotation = QXBlockRotateType::CW_0;
    m_Region = QXCellRegionType::None;
}

// Ends the tile itself, not just one use: the states are deleted, so m_CurrentState must be nulled
// with them or it would point at freed memory. InitializeStates would have to run again before
// another Create.
void QXRenderBlock::Release() {
    m_StateManager->Release();
    m_CurrentState = nullptr;
    m_Parent = nullptr;
}

// Stores everything before looking at the view, so the getters are right even on a tile without
// one. The four edges are only stored; neither the view nor the look is given them here.
void QXRenderBlock::SetInfo(QXBlockKindType kind, QXBlockTileType left, QXBlockTileType right,
                            QXBlockTileType top, QXBlockTileType bottom, QXBlockRotateType rotation,
                            QXCellRegionType region, int x, int y, bool isStatic, bool isNew) {
    m_Kind = kind;
    m_EdgeLeft = left;
    m_EdgeRight = right;
    m_EdgeTop = top;
    m_EdgeBottom = bottom;
    m_Rotation = rotation;
    m_Region = region;
    m_Cell = {x, y};
    m_IsStatic = isStatic;
    m_IsNew = isNew;
    if (!m_View) {
        return;
    }
    m_View->SetActiveBlockObjectRootObject(true);
    m_View->SetCellInfo(region, x, y, isStatic);
    // Works from m_Kind, m_Rotation and the other fields, not from the parameters, so it must come
    // after the assignments above.
    RefreshBlockObject();
    if (QX3MBlockUtil::IsValidKind(kind)) {
        m_View->UpdateScale();
        m_View->UpdateRotate();
    }
}

// Makes the view match the stored fields. SetInfo calls it, and it can be called alone because it
// takes nothing from its caller.
void QXRenderBlock::RefreshBlockObject() {
    if (!m_View) {
        return;
    }
    const QXUIBlockObjectType type = QXUIUtils::ToUIBlockObjectType(m_Kind);
    // Spares the look of the wanted type and clears the others in the block range, so a tile that
    // changes kind does not show two looks at once.
    m_View->ClearBlockObjectExcludeTypeInRange(type, QXUIBlockObjectType::BlockStart,
                                               QXUIBlockObjectType::BlockEnd);
    // Without a calculator, as after Clear, the size falls back to 0.
    const int cellSize = m_CellPosCalculator != nullptr ? m_CellPosCalculator->GetBoardCellSize() : 0;
    m_View->SetWidgetSize(cellSize);
    // A kind without a look stops here, after the old looks were cleared and the widget was sized,
    // so the tile ends up empty rather than keeping its former look.
    if (type == QXUIBlockObjectType::None) {
        return;
    }
    m_View->ShowBlockObjectType(type);
    if (QXUIBlockObject_T_Base* look = m_View->GetBlockObject(type)) {
        look->SetBlockInfo(m_Kind, m_Rotation, m_Region, m_IsStatic, m_IsNew);
        look->SetSpriteSize(cellSize);
    }
}

// Stores the new rotation at once, while the look turns towards it over the tween's duration.
// GetRotation therefore gives the target angle's value even in the middle of the turn.
void QXRenderBlock::PlayRotate(QXBlockRotateType rotation) {
    m_Rotation = rotation;
    if (!m_View) {
        return;
    }
    if (QXUIBlockObject_T_Base* look = CurrentBlockObject()) {
        const float duration = QXGamePropertyData::GetOrDefault().m_BlockRotateTweenDuration;
        look->PlayRotateTween(duration, QXInGameUtil::RotationToAngle(rotation));
        // Gets the same duration as the tween, so both run for the same time.
        m_View->PlayRotationModeSpriteDepth(duration);
    }
    m_View->UpdateRotate();
}

void QXRenderBlock::SetVisible(bool visible) {
    if (m_View) {
        m_View->SetVisible(visible);
    }
    // Kept even without a view, so IsVisible reports the last request rather than what is on
    // screen.
    m_IsVisible = visible;
}

void QXRenderBlock::SetActive(bool active) {
    if (m_View) {
        m_View->SetActive(active);
    }
}

void QXRenderBlock::SetRootObjectActive(bool active) {
    if (m_View) {
        m_View->SetActiveRootObject(active);
    }
}

void QXRenderBlock::SetLocalPosition(float x, float y) {
    if (m_View) {
        m_View->SetLocalPosition(x, y);
    }
}

// Leaves m_Parent as Create set it, which is what lets RestoreParent undo any number of calls to
// this.
void QXRenderBlock::SetParent(eng::Transform* parent) {
    if (m_View) {
        m_View->SetParent(parent);
    }
}

void QXRenderBlock::RestoreParent() {
    SetParent(m_Parent);
}

void QXRenderBlock::MoveToDragStart() {
    if (m_View) {
        m_View->MoveToDragStartTransform();
    }
}

void QXRenderBlock::SetCornerWidget(int corner, bool on) {
    if (QXUIBlockObject_T_Base* look = CurrentBlockObject()) {
        look->SetActiveCornerWidget(corner, on);
    }
}

void QXRenderBlock::SetWarningWidget(int side, bool on) {
    if (QXUIBlockObject_T_Base* look = CurrentBlockObject()) {
        look->SetActiveWarningWidget(side, on);
    }
}

void QXRenderBlock::SetCenterWarning(bool on) {
    if (m_IsStatic) {
        return;
    }
    if (QXUIBlockObject_T_Base* look = CurrentBlockObject()) {
        look->SetActiveCenterWarningWidget(on);
    }
}

void QXRenderBlock::PlayStageClear() {
    if (QXUIBlockObject_T_Base* look = CurrentBlockObject()) {
        look->HidePinAndBorderAlphaDirect();
        look->ResetBlockSpriteColor();
    }
}

void QXRenderBlock::StopAnimation() {
    if (m_View) {
        m_View->StopAnimation();
    }
    ResetAnimInfo();
}

void QXRenderBlock::ResetAnimInfo() {
    if (m_View) {
        m_View->ResetBlockObjectAnimInfo();
    }
}

void QXRenderBlock::PlayAnimationAll(QXUIBLockAnimationState state, float time, bool flag) {
    if (m_View) {
        m_View->PlayBlockObjectAnimationAll(state, time, flag);
    }
}

void QXRenderBlock::SetGrayMode(bool on) {
    if (!m_View) {
        return;
    }
    if (on) {
        m_View->ActiveGrayMode();
    } else {
        m_View->DeactiveGrayMode();
    }
}

void QXRenderBlock::SetSpriteAlpha(float alpha) {
    if (m_View) {
        m_View->SetSpriteAlpha(alpha);
    }
}

void QXRenderBlock::ResetSpriteAlpha() {
    SetSpriteAlpha(1.0f);
}

void QXRenderBlock::ResetSpriteDepth() {
    if (m_View) {
        m_View->ResetSpriteDepth();
    }
}

bool QXRenderBlock::IsViewActive() const {
    return m_View && m_View->IsActive();
}

glm::vec2 QXRenderBlock::GetLocalPosition() const {
    return m_View ? m_View->GetLocalPosition() : glm::vec2{};
}

glm::vec2 QXRenderBlock::GetWorldPosition() const {
    return m_View ? m_View->GetWorldPosition() : glm::vec2{};
}

// Asks the view for a look only when there is a view and a real type, so callers must be ready for
// null.
QXUIBlockObject_T_Base* QXRenderBlock::GetBlockObject(QXUIBlockObjectType type) const {
    if (!m_View || type == QXUIBlockObjectType::None) {
        return nullptr;
    }
    return m_View->GetBlockObject(type);
}

// Looks the type up anew on each call instead of keeping a pointer, because RefreshBlockObject may
// clear the old look when the kind changes.
QXUIBlockObject_T_Base* QXRenderBlock::CurrentBlockObject() const {
    return GetBlockObject(QXUIUtils::ToUIBlockObjectType(m_Kind));
}

QXRenderBlockStateArgs* QXRenderBlock::GetStateArgs(QXRenderBlockStateType type) const {
    return m_StateManager->GetArgs(type);
}

// Leaves the current state before entering the target, so OnExit of the old one runs before
// OnEnter of the new one. A type without a state is ignored and the current state goes on.
void QXRenderBlock::ChangeState(QXRenderBlockStateType type, QXRenderBlockStateArgs* args, bool force) {
    QXRenderBlockState* target = m_StateManager->GetState(type);
    if (target == nullptr) {
        return;
    }
    const bool isSwitch = target != m_CurrentState;
    if (isSwitch) {
        if (m_CurrentState != nullptr) {
            m_CurrentState->Exit();
        }
    } else if (!force) {
        // Asking for the state that is already current does nothing unless forced. With force it
        // is entered again without an Exit, which restarts its elapsed time.
        return;
    }
    const bool entered = target->Enter(args);
    // From no state, a refused Enter leaves m_CurrentState null, so the tile still counts as
    // stateless.
    if (isSwitch && entered) {
        m_CurrentState = target;
    }
}

void QXRenderBlock::EnterIdle(bool flag, float time) {
    auto* args = dynamic_cast<QXRenderBlockStateArgs_Idle*>(GetStateArgs(QXRenderBlockStateType::Idle));
    if (args != nullptr) {
        // Writes into the one record the tile has for idle. If idle is already current, the record
        // still changes although ChangeState then returns early.
        args->Set(flag, time);
    }
    ChangeState(QXRenderBlockStateType::Idle, args, false);
}

void QXRenderBlock::Update() {
    // The timer goes first, so a tile that enters idle in this frame also gets that state's first
    // Update in the same frame.
    UpdateIdleTimer();
    UpdateState();
}

// Counts only while no state is current. With a start time of 3 seconds and frames of 0.5, the
// sixth frame reaches 3.0 and enters idle.
void QXRenderBlock::UpdateIdleTimer() {
    if (m_CurrentState != nullptr) {
        return;
    }
    m_IdleTimer += QXTime::GetDeltaTime();
    if (m_IdleTimer >= QXGamePropertyData::GetOrDefault().m_BlockIdleAnimationStartTime) {
        // The timer is not reset here, so if idle refuses to be entered the next frame tries
        // again.
        EnterIdle(false, 0.0f);
    }
}

void QXRenderBlock::UpdateState() {
    if (m_CurrentState == nullptr) {
        return;
    }
    m_CurrentState->Update();
    // Checked right after the update, so a state that sets itself done in OnUpdate is left in the
    // same frame. The idle wait then starts again from zero.
    if (m_CurrentState->IsDone()) {
        m_CurrentState->Exit();
        m_CurrentState = nullptr;
        m_IdleTimer = 0.0f;
    }
}

// A tile without a state is not busy, and neither is one in idle, since that state answers false.
bool QXRenderBlock::IsBusy() const {
    return m_CurrentState != nullptr && m_CurrentState->IsBusy();
}
