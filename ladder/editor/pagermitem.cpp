/*
 * Builds and searches the menu's tree, in which each node owns its children and a label is both
 * the shown text and the key.
 */
#include "ladder/editor/pagermitem.h"

namespace lumera {

_cl_pagermItem::_cl_pagermItem(const QString &text, int number, _cl_pagermItem *parent)
    : cl_vText(text), cl_vNumber(number), cl_vParent(parent)
{}

_cl_pagermItem *_cl_pagermItem::cl_fAddChild(const QString &text, int number, const QIcon &icon)
{
    // Number 7 with the text "ADD" gives "7>ADD"; number -1 gives "ADD".
    const QString label = number == -1 ? text : QString::number(number) + QLatin1Char('>') + text;
    auto child = std::make_unique<_cl_pagermItem>(label, number, this);
    if (!icon.isNull())
        child->cl_vIcon = std::make_unique<QIcon>(icon);
    _cl_pagermItem *made = child.get();
    // A replaced child is destroyed with its whole subtree, so pointers kept to it go stale.
    cl_vChildren[label] = std::move(child);
    return made;
}

_cl_pagermItem *_cl_pagermItem::cl_fChild(const QString &label) const
{
    const auto it = cl_vChildren.find(label);
    return it == cl_vChildren.end() ? nullptr : it->second.get();
}

} // namespace lumera
