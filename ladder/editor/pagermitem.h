#pragma once

#include <QIcon>
#include <QString>

#include <map>
#include <memory>

namespace lumera {

// One node of the paged command keyboard's menu tree: a page of children
// (the root and the categories) or a leaf that reports its number when
// chosen. Children are kept by their label, so a page lists them in the
// order of their labels compared code unit by code unit ("10>..." before
// "2>...").
class _cl_pagermItem
{
public:
    _cl_pagermItem(const QString &text, int number, _cl_pagermItem *parent);
    _cl_pagermItem(const _cl_pagermItem &) = delete;
    _cl_pagermItem &operator=(const _cl_pagermItem &) = delete;

    // Adds a child: number -1 for a node without a number, whose label is
    // the text itself; a numbered node is labelled "<number>><text>". A child
    // of the same label is replaced. Returns the new child.
    _cl_pagermItem *cl_fAddChild(const QString &text, int number, const QIcon &icon = QIcon());
    // The child of that label, null when none.
    _cl_pagermItem *cl_fChild(const QString &label) const;

    QString cl_vText;
    int cl_vNumber;
    _cl_pagermItem *cl_vParent;
    std::map<QString, std::unique_ptr<_cl_pagermItem>> cl_vChildren; // by label, the page order
    int cl_vRememberedRow = 0;
    std::unique_ptr<QIcon> cl_vIcon;
};

} // namespace lumera
