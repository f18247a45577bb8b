/*
 * Turns gestures on a tile into commands and shows the tile meanwhile. An owner hands over the
 * collaborators with SetInfo and the place with SetCellInfo, and the root item then reports drags
 * and taps. A drag moves the picture alone; the release either sends a swipe or restores the pose
 * saved at drag start, and the recorded cell stays as it was until SetCellInfo is called again.
 * The live views share a static list, through which a drag switches their colliders off and on.
 * Methods that need the clone look it up through m_Root on each call and do nothing, or use plain
 * fields, when it is gone.
 */
#include "ingame_view/block/QXUIBlock.h"

#include "app/resources/QXPrefabComponent.h"
#include "app/resources/QXResourceCache.h"
#include "app/single/utils/QXTransform.h"
#include "engine/core/Object.h"
#include "engine/io/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/task/Waits.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/util/Random.h"
#include "ingame_view/block/IBlockInputLocker.h"
#include "ingame_view/block/QXUIBlockCache.h"
#include "ingame_view/block/QXUIBlockDragDropItem.h"
#include "ingame_view/block/QXUIBlockObject_T_Base.h"
#include "ingame_view/block/QXUIRotateTween.h"
#include "ingame_view/block/QXUITweenRestart.h"
#include "ingame_view/board/QXUIBoardInterface.h"
#include "meta/property/QXGamePropertyData.h"
#include "puzzle/board/QX3MCell.h"
#include "puzzle/board/QXCellPosCalculator.h"
#include "puzzle/command/QXPlayerInputController.h"
#include "puzzle/render/process/IQXIngameRenderProcess.h"
#include "puzzle/sound/QXIngameSoundSystem.h"
#include "toolkit/core/Widget.h"
#include "toolkit/input/EventSystem.h"
#include "toolkit/tween/TweenRotation.h"
#include "toolkit/tween/TweenScale.h"

#include <algorithm>

namespace {

// Widget depth of a carried or turning tile above the tiles at rest.
constexpr int kRaisedDepth = 100;

// Gives null for an empty reference, so callers test one pointer for both a missing part and a
// missing transform.
eng::Transform* TransformOf(const eng::Ref<eng::Object>& object) {
    return object ? &object->GetTransform() : nullptr;
}

} // namespace

QXUIBlock::QXUIBlock() = default;

// Sets m_HadClone for good, so an empty m_Root later means the clone was destroyed and not that
// there never was one. Views made by the default constructor stay out of ms_LiveViews.
QXUIBlock::QXUIBlock(QXUIBlockDragDropItem& root) : m_Root(&root), m_HadClone(true) {
    root.SetView(this);
    m_BlockObjectManager.Initialize(root.m_BlockObjectParent.Get());
    // The looks hang under the transform that SetVisible shifts, so hiding the view carries them
    // along.
    Module::Utils::QXTransform::AttachChild(TransformOf(root.m_BlockObjectRootTransform),
                                            TransformOf(root.m_VisibleTransform));
    // Remembers the parent the clone was born under; SetParent compares against it to skip
    // needless work.
    m_Parent = root.GetTransform().Parent();
    ms_LiveViews.push_back(this);
}

// The list holds raw pointers, so the view must leave it before it dies. Tasks are stopped because
// the depth task holds a reference to this view, and the root's pointer back is cut before its
// object is destroyed. A lost clone leaves just the list to tidy.
QXUIBlock::~QXUIBlock() {
    std::erase(ms_LiveViews, this);
    if (QXUIBlockDragDropItem* root = m_Root.Get()) {
        root->StopAllTasks();
        root->SetView(nullptr);
        eng::Destroy(&root->GetObject());
    }
}

std::unique_ptr<QXUIBlock> QXUIBlock::CreateAndActive() {
    std::unique_ptr<QXUIBlock> view = QXUIBlockCache::Dequeue();
    if (!view) {
        view = CreateInstance();
    }
    // The pool does not touch the active state when it takes or gives a view, so a reused one may
    // still be off.
    view->SetActive(true);
    return view;
}

std::unique_ptr<QXUIBlock> QXUIBlock::CreateInstance() {
    // A factory that returns null falls through to the template.
    if (const QXUIBlockCache::Factory& standIn = QXUIBlockCache::GetFactory()) {
        if (std::unique_ptr<QXUIBlock> made = standIn()) {
            return made;
        }
    }
    const std::shared_ptr<eng::ObjectTemplate> source =
        QXResourceCache::Load<eng::ObjectTemplate>(TemplatePath);
    if (!source) {
        if (!ms_IsMissingTemplateReported) {
            ms_IsMissingTemplateReported = true;
            std::string text = "no tile view template at \"";
            text += TemplatePath;
            text += "\": tiles are not drawn";
            eng::Log::Error(text);
        }
        // A view without a clone, not null, lets CreateAndActive call SetActive without a check.
        return std::make_unique<QXUIBlock>();
    }
    QXUIBlockDragDropItem* root =
        QXPrefabComponent::Instantiate<QXUIBlockDragDropItem>(source.get(), TemplatePath);
    if (root == nullptr) {
        return std::make_unique<QXUIBlock>();
    }
    root->GetObject().SetActive(true);
    // std::make_unique cannot reach the protected constructor, hence the plain new.
    return std::unique_ptr<QXUIBlock>(new QXUIBlock(*root));
}

// The pool's answer is dropped: when the pool is not initialised, the view is destroyed here.
void QXUIBlock::EnqueueCache(std::unique_ptr<QXUIBlock> view) {
    QXUIBlockCache::Enqueue(std::move(view));
}

eng::Object* QXUIBlock::GetViewObject() const {
    QXUIBlockDragDropItem* root = m_Root.Get();
    return root != nullptr ? &root->GetObject() : nullptr;
}

// The pointers are borrowed and must stay valid until Clear or the next SetInfo. Old looks are
// destroyed first, so a reused view does not show its former tile. Region, cell and pinned flag
// keep their earlier values until SetCellInfo sets them.
bool QXUIBlock::SetInfo(int tileId, QXPlayerInputController* inputController, QXCellPosCalculator* calculator,
                        QXIngameSoundSystem* soundSystem, QXUIBoardInterface* boardInterface,
                        IQXIngameRenderProcess* renderProcess, IBlockInputLocker* inputLocker) {
    m_TileId = tileId;
    m_InputController = inputController;
    m_CellPosCalculator = calculator;
    m_SoundSystem = soundSystem;
    m_BoardInterface = boardInterface;
    m_RenderProcess = renderProcess;
    m_InputLocker = inputLocker;
    DestroyBlockObjectAll();
    ResetInfo();
    SetColliderEnable(true);
    return true;
}

// Lets go of the borrowed objects. With no controller, drag start and tap are refused and
// TryDropOnCell returns false. Tile id, cell and looks are left alone.
void QXUIBlock::Clear() {
    m_InputController = nullptr;
    m_CellPosCalculator = nullptr;
    m_SoundSystem = nullptr;
    m_BoardInterface = nullptr;
    m_RenderProcess = nullptr;
    m_InputLocker = nullptr;
    StopAnimation();
}

void QXUIBlock::ResetInfo() {
    SetActiveBlockObjectRootObject(true);
    SetActiveRootObject(true);
    DeactiveGrayMode();
    // Every look there is lies in this range.
    ClearBlockObjectExcludeTypeInRange(QXUIBlockObjectType::None, QXUIBlockObjectType::BlockStart,
                                       QXUIBlockObjectType::PropEnd);
    QXUIBlockDragDropItem* root = m_Root.Get();
    if (root == nullptr) {
        return;
    }
    SetScale(1.0f);
    if (tk::TweenRotation* turn = root->m_twRotate.Get()) {
        // Switched off before the value is set, so that a turn still running cannot write over the
        // upright angle.
        turn->SetEnabled(false);
        turn->SetValue(glm::vec3(0.0f));
    }
    root->StopAllTasks();
}

void QXUIBlock::ActiveGrayMode() {
    m_BlockObjectManager.ActiveGrayModeAll();
}

void QXUIBlock::DeactiveGrayMode() {
    m_BlockObjectManager.DeactiveGrayModeAll();
}

void QXUIBlock::ModSpriteDepth(int delta) {
    m_BlockObjectManager.ModSpriteDepthAll(delta);
}

void QXUIBlock::ResetSpriteDepth() {
    m_BlockObjectManager.ResetSpriteDepthAll();
}

void QXUIBlock::PlayRotationModeSpriteDepth(float duration) {
    QXUIBlockDragDropItem* root = m_Root.Get();
    if (root == nullptr) {
        return;
    }
    // Ends the wait of an earlier turn. With two turns of 0.3 s started 0.2 s apart, the first
    // wait would otherwise lower the tile 0.1 s into the second turn.
    root->StopAllTasks();
    ModSpriteDepth(kRaisedDepth);
    // The view and the time go in as parameters, not captures: the closure dies at the end of this
    // statement, while parameters live on in the coroutine's frame.
    root->StartTask([](QXUIBlock& view, float seconds) -> eng::Task {
        co_await eng::Seconds(seconds);
        view.ResetSpriteDepth();
        if (view.m_RenderProcess != nullptr) {
            view.m_RenderProcess->RefreshTileWidgets(-1);
        }
    }(*this, duration));
}

void QXUIBlock::ClearBlockObjectExcludeTypeInRange(QXUIBlockObjectType keep, QXUIBlockObjectType from,
                                                   QXUIBlockObjectType to) {
    m_BlockObjectManager.HideBlockObjectExcludeTypeInRange(keep, from, to);
}

void QXUIBlock::DestroyBlockObjectAll() {
    m_BlockObjectManager.DestroyBlockObjectAll();
}

QXUIBlockObject_T_Base* QXUIBlock::GetBlockObject(QXUIBlockObjectType type) {
    return m_BlockObjectManager.GetBlockObject<QXUIBlockObject_T_Base>(type);
}

void QXUIBlock::ShowBlockObjectType(QXUIBlockObjectType type) {
    // Without a render process the variant is refused, just as for a tutorial start.
    const bool allowVariant = m_RenderProcess != nullptr && m_RenderProcess->IsNotTutorialStart();
    m_BlockObjectManager.ShowBlockObject(type, false, allowVariant);
}

void QXUIBlock::HideBlockObjectType(QXUIBlockObjectType type) {
    m_BlockObjectManager.HideBlockObject(type);
}

// Snaps instead of gliding: both tweens are switched off and their values set at once. It relies
// on the pose saved by OnDragDropStart; before a first drag that pose is the origin, angle 0 and
// scale 1.
void QXUIBlock::MoveToDragStartTransform() {
    QXUIBlockDragDropItem* root = m_Root.Get();
    if (root == nullptr) {
        return;
    }
    if (eng::Transform* moved = TransformOf(root->m_TransferRoot)) {
        moved->SetLocalPosition(m_DragStartPosition);
    }
    if (tk::TweenRotation* turn = root->m_twRotate.Get()) {
        turn->SetEnabled(false);
        turn->SetValue({0.0f, 0.0f, m_DragStartAngle});
    }
    SetScale(m_DragStartScale);
}

// m_IsActive stands in for the object's own flag when there is no clone; with a clone it is not
// updated, and IsActive reads the object.
void QXUIBlock::SetActive(bool active) {
    if (eng::Object* own = GetViewObject()) {
        own->SetActive(active);
        return;
    }
    m_IsActive = active;
}

bool QXUIBlock::IsActive() const {
    const eng::Object* own = GetViewObject();
    return own != nullptr ? own->ActiveSelf() : m_IsActive;
}

void QXUIBlock::SetActiveRootObject(bool on) {
    if (QXUIBlockDragDropItem* root = m_Root.Get(); root != nullptr && root->m_RootObject) {
        root->m_RootObject->SetActive(on);
    }
}

bool QXUIBlock::GetActiveRootObject() const {
    const QXUIBlockDragDropItem* root = m_Root.Get();
    return root != nullptr && root->m_RootObject && root->m_RootObject->ActiveSelf();
}

void QXUIBlock::SetActiveBlockObjectRootObject(bool on) {
    if (QXUIBlockDragDropItem* root = m_Root.Get(); root != nullptr && root->m_BlockObjectRootTransform) {
        root->m_BlockObjectRootTransform->SetActive(on);
    }
}

// Call this before UpdateRotate and UpdateScale, which choose tilt and size by the region stored
// here. TryDropOnCell also takes it as the place a swipe starts from.
void QXUIBlock::SetCellInfo(QXCellRegionType region, int x, int y, bool pinned) {
    m_Region = region;
    m_Cell = {x, y};
    m_IsStatic = pinned;
    SetColliderEnable(!pinned);
}

// Moves the transfer root, the same transform a drag reads and restores, and puts z back to 0. The
// field is written just when that transform is missing.
void QXUIBlock::SetLocalPosition(float x, float y) {
    QXUIBlockDragDropItem* root = m_Root.Get();
    if (eng::Transform* moved = root != nullptr ? TransformOf(root->m_TransferRoot) : nullptr) {
        moved->SetLocalPosition({x, y, 0.0f});
        return;
    }
    m_LocalPosition = {x, y};
}

glm::vec2 QXUIBlock::GetLocalPosition() const {
    const QXUIBlockDragDropItem* root = m_Root.Get();
    if (const eng::Transform* moved = root != nullptr ? TransformOf(root->m_TransferRoot) : nullptr) {
        return glm::vec2(moved->LocalPosition());
    }
    return m_LocalPosition;
}

glm::vec2 QXUIBlock::GetWorldPosition() const {
    const QXUIBlockDragDropItem* root = m_Root.Get();
    if (const eng::Transform* moved = root != nullptr ? TransformOf(root->m_TransferRoot) : nullptr) {
        return glm::vec2(moved->Position());
    }
    // With no transform there is no parent to add, so the local position serves as the world one.
    return m_LocalPosition;
}

void QXUIBlock::SetParent(eng::Transform* parent) {
    if (parent == m_Parent) {
        return;
    }
    // Recorded even without a clone, so the same parent given twice is ignored there too.
    m_Parent = parent;
    if (eng::Object* own = GetViewObject()) {
        own->GetTransform().SetParent(parent, true);
    }
}

void QXUIBlock::SetName(const std::string& name) {
    if (eng::Object* own = GetViewObject()) {
        own->SetName(name);
    }
}

void QXUIBlock::SetColliderEnable(bool enable) {
    if (QXUIBlockDragDropItem* root = m_Root.Get(); root != nullptr && root->m_DragCollider) {
        root->m_DragCollider->SetEnabled(enable);
    }
}

// Shifts the visible part far away instead of deactivating it, so IsActive and GetLocalPosition
// answer as before.
void QXUIBlock::SetVisible(bool visible) {
    m_IsVisible = visible;
    if (QXUIBlockDragDropItem* root = m_Root.Get()) {
        if (eng::Transform* shown = TransformOf(root->m_VisibleTransform)) {
            shown->SetLocalPosition(visible ? glm::vec3(0.0f) : ms_HiddenPosition);
        }
    }
}

void QXUIBlock::SetWidgetSize(int size) {
    if (QXUIBlockDragDropItem* root = m_Root.Get(); root != nullptr && root->m_DragColliderWidget) {
        root->m_DragColliderWidget->SetDimensions(size, size);
    }
}

void QXUIBlock::StopAnimation() {
    m_BlockObjectManager.StopAnimAll();
}

void QXUIBlock::ResetBlockObjectAnimInfo() {
    m_BlockObjectManager.ResetAnimInfoAll();
}

void QXUIBlock::PlayBlockObjectAnimationAll(QXUIBLockAnimationState state, float time, bool flag) {
    m_BlockObjectManager.PlayAnimationAll(state, time, flag);
}

void QXUIBlock::UpdateRotate() {
    QXUIBlockDragDropItem* root = m_Root.Get();
    tk::TweenRotation* turn = root != nullptr ? root->m_twRotate.Get() : nullptr;
    // Before SetCellInfo has named a region the tilt is left as it is.
    if (turn == nullptr || m_Region == QXCellRegionType::None) {
        return;
    }
    float angle = 0.0f;
    if (m_Region == QXCellRegionType::Space) {
        const float range = QXGamePropertyData::GetOrDefault().m_BlockRotateAngleInSpaceBoard;
        // A fresh tilt on each call: with a range of 10 the angle lies between -10 and 10 degrees.
        angle = eng::Random::Range(-range, range);
    }
    turn->SetEnabled(false);
    turn->SetValue({0.0f, 0.0f, angle});
}

void QXUIBlock::UpdateScale() {
    if (!m_Root) {
        return;
    }
    // Both the region and the calculator are needed. If the scatter scale is 0.7, a scatter tile
    // gets 0.7 and a board tile 1; without a calculator both get 1.
    const bool inSpace = m_Region == QXCellRegionType::Space && m_CellPosCalculator != nullptr;
    SetScale(inSpace ? m_CellPosCalculator->GetSpaceToBoardScale() : 1.0f);
}

void QXUIBlock::SetScale(float scale) {
    QXUIBlockDragDropItem* root = m_Root.Get();
    if (tk::TweenScale* tween = root != nullptr ? root->m_twScale.Get() : nullptr) {
        tween->SetEnabled(false);
        tween->SetValue(glm::vec3(scale));
        // The target must follow, since PlayScaleTween compares against it. Were it left at 1
        // while the tile snaps to 0.7, a later tween to 1 would be skipped and the tile would stay
        // small.
        tween->m_To = glm::vec3(scale);
    }
}

// Reads the present value, which may lie between two sizes while a tween runs. One axis is enough
// because the scales set here are uniform.
float QXUIBlock::GetScale() const {
    const QXUIBlockDragDropItem* root = m_Root.Get();
    const tk::TweenScale* tween = root != nullptr ? root->m_twScale.Get() : nullptr;
    return tween != nullptr ? tween->Value().x : 1.0f;
}

void QXUIBlock::PlayScaleTween(float duration, float scale) {
    QXUIBlockDragDropItem* root = m_Root.Get();
    tk::TweenScale* tween = root != nullptr ? root->m_twScale.Get() : nullptr;
    // Compares the target, not the present size, because OnDragDropMove calls this on each move:
    // without the test the tween would begin anew with every step of the pointer.
    if (tween == nullptr || tween->m_To.x == scale) {
        return;
    }
    // Starting from the present size keeps the tile from jumping when the direction changes
    // halfway. A tile at 0.8 on its way to 1 shrinks from 0.8.
    tween->m_From = tween->Value();
    tween->m_To = glm::vec3(scale);
    tween->SetDuration(duration);
    QXUITweenRestart(*tween);
}

void QXUIBlock::PlayRotateTween(float duration, float angle) {
    QXUIBlockDragDropItem* root = m_Root.Get();
    if (tk::TweenRotation* turn = root != nullptr ? root->m_twRotate.Get() : nullptr) {
        QXUIRotateTween::Play(*turn, duration, angle);
    }
}

// Lost views are dropped from the list first. Pinned ones are skipped, so switching colliders back
// on after a drag cannot make them movable. The carried view is in the list as well and loses its
// collider too.
void QXUIBlock::SetDragCollidersOfMovableViews(bool enable) {
    std::erase_if(ms_LiveViews, [](const QXUIBlock* view) { return view->IsLost(); });
    for (QXUIBlock* view : ms_LiveViews) {
        if (!view->m_IsStatic) {
            view->SetColliderEnable(enable);
        }
    }
}

// Saves the pose, then starts the tweens and the move. That order matters, because the tweens
// change the angle and scale that MoveToDragStartTransform needs. A refused drag returns before
// any picture, collider or depth is touched.
void QXUIBlock::OnDragDropStart() {
    QXUIBlockDragDropItem* root = m_Root.Get();
    if (root == nullptr) {
        return;
    }
    // A view without a controller is waiting in the pool; it takes no gesture either.
    if (m_InputController == nullptr || (m_InputLocker != nullptr && m_InputLocker->IsCantDrag())) {
        if (tk::TouchState* touch = tk::EventSystem::CurrentTouch()) {
            touch->m_PressStarted = false;
        }
        return;
    }
    if (m_InputLocker != nullptr) {
        m_InputLocker->HidePrefabList();
    }
    SetDragCollidersOfMovableViews(false);
    // A turn's pending depth reset would otherwise drop the tile back among its neighbours in the
    // middle of the drag.
    root->StopAllTasks();
    ModSpriteDepth(kRaisedDepth);
    if (const eng::Transform* moved = TransformOf(root->m_TransferRoot)) {
        m_DragStartPosition = moved->LocalPosition();
    }
    if (const eng::Transform* turned = TransformOf(root->m_RotateTransform)) {
        m_DragStartAngle = turned->LocalEulerAngles().z;
    }
    m_DragStartScale = GetScale();
    if (m_SoundSystem != nullptr) {
        m_SoundSystem->PlaySound(QXIngameSoundType::Block_DragStart);
    }
    const float duration = QXGamePropertyData::GetOrDefault().m_BlockDragMoveTweenDuration;
    // A carried tile takes board size and stands upright, whatever tilt and scale it had in the
    // scatter area.
    PlayScaleTween(duration, 1.0f);
    PlayRotateTween(duration, 0.0f);
    if (m_RenderProcess != nullptr) {
        m_RenderProcess->RefreshTileWidgets(m_TileId);
    }
    root->BaseDragDropStart();
}

void QXUIBlock::OnDragDropMove(const glm::vec2& delta) {
    QXUIBlockDragDropItem* root = m_Root.Get();
    if (root == nullptr) {
        return;
    }
    // The root moves first, so the cell lookup below sees the new position.
    root->BaseDragDropMove(delta);
    if (m_BoardInterface != nullptr) {
        // The whole board goes back to its default colours before one cell is marked, so a tile
        // moving from cell (2,3) to (2,4) leaves no mark on (2,3).
        m_BoardInterface->SetDefaultCellColorAll();
    }
    const eng::Transform* moved = TransformOf(root->m_TransferRoot);
    if (m_CellPosCalculator == nullptr || moved == nullptr) {
        return;
    }
    const glm::vec3 at = moved->LocalPosition();
    const QX3MCell* cell = m_CellPosCalculator->FindBoardCellAt(at.x, at.y, at.z);
    const QXGamePropertyData& properties = QXGamePropertyData::GetOrDefault();
    if (cell == nullptr) {
        // Off the board the tile shrinks towards the scatter scale, showing the size it would have
        // there.
        PlayScaleTween(properties.m_BlockDragMoveTweenDuration, m_CellPosCalculator->GetSpaceToBoardScale());
        return;
    }
    if (m_BoardInterface != nullptr) {
        m_BoardInterface->SetCellColor(cell->m_Coord.x, cell->m_Coord.y, properties.m_IngameCellDragColor);
    }
    PlayScaleTween(properties.m_BlockDragMoveTweenDuration, 1.0f);
}

void QXUIBlock::OnDragDropRelease(eng::Object* surface) {
    QXUIBlockDragDropItem* root = m_Root.Get();
    if (root == nullptr) {
        return;
    }
    if (m_InputLocker != nullptr) {
        m_InputLocker->ShowPrefabList();
    }
    root->BaseDragDropRelease(surface);
    // The tests run left to right: a release over nothing or over the tile itself goes back
    // without asking for a cell. After a swipe is sent the view stays where it was dropped. The
    // clean-up below runs in both cases.
    if (surface == nullptr || surface == &root->GetObject() || !TryDropOnCell()) {
        MoveToDragStartTransform();
    }
    ResetSpriteDepth();
    SetDragCollidersOfMovableViews(true);
    if (m_BoardInterface != nullptr) {
        m_BoardInterface->SetDefaultCellColorAll();
    }
    if (m_RenderProcess != nullptr) {
        // Passes -1 where the start of the drag passed this tile's id.
        m_RenderProcess->RefreshTileWidgets(-1);
    }
    if (m_SoundSystem != nullptr) {
        m_SoundSystem->PlaySound(QXIngameSoundType::Block_DragEnd);
    }
}

// Finds the target from the view's own position, not the pointer's, with the same lookup
// OnDragDropMove uses for its marking. True means the swipe was sent, not that the puzzle accepted
// it.
bool QXUIBlock::TryDropOnCell() {
    QXUIBlockDragDropItem* root = m_Root.Get();
    const eng::Transform* moved = root != nullptr ? TransformOf(root->m_TransferRoot) : nullptr;
    if (moved == nullptr || m_CellPosCalculator == nullptr || m_InputController == nullptr) {
        return false;
    }
    const glm::vec3 at = moved->LocalPosition();
    const QX3MCell* cell = m_CellPosCalculator->FindBoardCellAt(at.x, at.y, at.z);
    if (cell != nullptr && cell->m_IsStatic) {
        // A board tile dropped on a pinned cell goes back to where it came from and does not fall
        // through to the scatter area.
        if (m_Region == QXCellRegionType::Board) {
            return false;
        }
        // From the scatter area a pinned cell is no target: the drop counts as off the board.
        cell = nullptr;
    }
    // While locked there is no fallback to the scatter area, so a pinned cell, made null above, is
    // refused too. With focus (2,3) a drop on (2,4) fails; with focus x -1 any board cell that is
    // not pinned will do.
    if (m_InputLocker != nullptr && m_InputLocker->IsLocking()) {
        if (cell == nullptr) {
            return false;
        }
        const QXCoordinate focus = m_InputLocker->GetFocusCell();
        if (focus.x != -1 && !cell->m_Coord.Equals(focus)) {
            return false;
        }
    } else if (cell == nullptr) {
        cell = m_CellPosCalculator->FindNearestSpaceCell(m_TileId, m_Region, at.x, at.y, at.z);
        if (cell == nullptr) {
            return false;
        }
    }
    // The region is compared as well, since both areas number their cells by x and y: from scatter
    // cell (1,1) to board cell (1,1) is a real move, while the same cell in the same region sends
    // nothing.
    if (cell->m_Region == m_Region && cell->m_Coord.Equals(m_Cell)) {
        return false;
    }
    m_InputController->SwipeBlock(m_TileId, m_Region, m_Cell.x, m_Cell.y, cell->m_Region, cell->m_Coord.x,
                                  cell->m_Coord.y);
    return true;
}

// Sends the request without turning the picture itself. The sound follows at once and does not
// wait for the outcome.
void QXUIBlock::OnClickEnter() {
    if (m_InputController == nullptr || (m_InputLocker != nullptr && m_InputLocker->IsCantRotate())) {
        return;
    }
    m_InputController->RotateBlock(m_TileId);
    if (m_SoundSystem != nullptr) {
        m_SoundSystem->PlaySound(QXIngameSoundType::Block_Rotate);
    }
}
