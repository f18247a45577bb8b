/*
 * Awake finds the components this one works with and adds its listeners; the two drag listeners
 * switch m_Tracking, and Update goes past its first test only while that is set. Update then takes
 * the first active child lying within half a cell of the panel's middle and announces it through
 * the centre-on-child's own event, whose listener here records it in m_LastCentered. OnDestroy
 * takes the listeners off again.
 */
#include "ui/widgets/UICenterOnChildEx.h"

#include "engine/core/Object.h"
#include "toolkit/core/Panel.h"
#include "toolkit/layout/CenterOnChild.h"
#include "toolkit/layout/Grid.h"
#include "toolkit/layout/ScrollView.h"
#include "toolkit/layout/WrapContent.h"

#include <cmath>

void UICenterOnChildEx::Awake() {
    eng::Ref<UICenterOnChildEx> self(this);
    m_CenterOnChild = eng::Ref<tk::CenterOnChild>(GetComponent<tk::CenterOnChild>());
    if (tk::CenterOnChild* center = m_CenterOnChild.Get(); center != nullptr) {
        m_CenterListener = center->m_OnCenter.Add([self](eng::Object& child) {
            if (self) {
                self->m_LastCentered = eng::Ref<eng::Object>(&child);
            }
        });
    }
    m_Grid = eng::Ref<tk::Grid>(GetComponent<tk::Grid>());
    if (!m_Grid) {
        m_WrapContent = eng::Ref<tk::WrapContent>(GetComponent<tk::WrapContent>());
    }
    m_ScrollView = eng::Ref<tk::ScrollView>(GetComponentInParent<tk::ScrollView>());
    if (tk::ScrollView* scroll = m_ScrollView.Get(); scroll != nullptr) {
        m_DragStartedListener = scroll->m_OnDragStarted.Add([self] {
            if (self) {
                self->m_Tracking = true;
            }
        });
        m_DragFinishedListener = scroll->m_OnDragFinished.Add([self] {
            if (self) {
                self->m_Tracking = false;
            }
        });
    }
}

// A scroll view outlives the item holders rebuilt under it, and must not gather their listeners.
void UICenterOnChildEx::OnDestroy() {
    if (tk::CenterOnChild* center = m_CenterOnChild.Get(); center != nullptr && m_CenterListener >= 0) {
        center->m_OnCenter.Remove(m_CenterListener);
    }
    // Both drag listeners are added together in Awake, so testing the first index covers the
    // second.
    if (tk::ScrollView* scroll = m_ScrollView.Get(); scroll != nullptr && m_DragStartedListener >= 0) {
        scroll->m_OnDragStarted.Remove(m_DragStartedListener);
        scroll->m_OnDragFinished.Remove(m_DragFinishedListener);
    }
}

void UICenterOnChildEx::Update() {
    tk::CenterOnChild* center = m_CenterOnChild.Get();
    tk::ScrollView* scroll = m_ScrollView.Get();
    const tk::Panel* panel = scroll != nullptr ? scroll->GetPanel() : nullptr;
    // Past this test a missing grid means there is a wrap content, so the else branch below can
    // use it unchecked.
    if (!m_Tracking || center == nullptr || panel == nullptr || (!m_Grid && !m_WrapContent)) {
        return;
    }
    glm::vec2 cell;
    if (const tk::Grid* grid = m_Grid.Get(); grid != nullptr) {
        cell = {grid->m_CellWidth, grid->m_CellHeight};
    } else {
        cell = glm::vec2(float(m_WrapContent->m_ItemSize));
    }
    glm::vec3 corners[4];
    panel->WorldCorners(corners);
    const eng::Transform& space = panel->GetTransform();
    // The middle and the items are compared in the panel's own space, so that its scale in the
    // world does not distort the comparison with the cell size.
    const glm::vec3 middle = space.InverseTransformPoint((corners[0] + corners[2]) * 0.5f);
    for (eng::Transform* child : GetTransform().Children()) {
        eng::Object& item = child->GetObject();
        if (!item.ActiveInHierarchy()) {
            continue;
        }
        const glm::vec3 at = space.InverseTransformPoint(child->Position());
        // With a cell 100 wide and the middle at 0, an item at 50 still counts and one at 51 does
        // not; of two items at -50 and 50 the earlier child wins.
        if (std::abs(at.x - middle.x) > cell.x * 0.5f || std::abs(at.y - middle.y) > cell.y * 0.5f) {
            continue;
        }
        // Without this test the event would fire on every update while the same item stays in the
        // middle.
        if (&item != m_LastCentered.Get()) {
            center->SetCenteredObject(&item);
            // The listener added in Awake takes the item as the last centred.
            center->m_OnCenter.Invoke(item);
        }
        return;
    }
}
