#include "actionbase.h"

// The base of the history's actions and the composite action.

#include "svgelement.h"
#include "logcategories.h"
#include <QDebug>

CActionBase::~CActionBase()
{
    // An element back in a tree belongs to that tree.
    if (m_pHeld && !m_pHeld->GetParent())
        CSVGElement::DeleteDetachedTree(m_pHeld);
}

void CActionBase::LogStep(const char* className, const char* step)
{
    qCDebug(lcSvg).noquote() << QStringLiteral("%1::%2()").arg(QLatin1String(className), QLatin1String(step));
}

CActionComposite::~CActionComposite()
{
    // Last first: a later action may hold what an earlier one refers to.
    for (auto it = m_actions.rbegin(); it != m_actions.rend(); ++it)
        delete *it;
}

void CActionComposite::AddAction(CActionBase* action)
{
    if (action)
        m_actions.push_back(action);
}

QList<CSVGElement*> CActionComposite::GetChangedPaths()
{
    QList<CSVGElement*> paths;
    for (CActionBase* action : m_actions) {
        if (action->GetKind() == KindDel)
            paths += action->GetChangedPaths();
    }
    return paths;
}

std::wstring CActionComposite::Undo()
{
    for (auto it = m_actions.rbegin(); it != m_actions.rend(); ++it)
        (*it)->Undo();
    return {};
}

std::wstring CActionComposite::Redo()
{
    for (CActionBase* action : m_actions)
        action->Redo();
    return {};
}
