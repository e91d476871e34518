#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace lumera {

// A kind of page that can be added to a project ("Detay" element): the page
// type code it creates and its names.
class _cl_pageKind
{
public:
    QString cl_vName;
    QString cl_vLangName;
    int cl_vPageType = 0;
    QString cl_vTag;
    QStringList cl_vNames; // per language
};

// A group of page kinds ("AltProgram" element), as the add-page dialog offers
// them: first the groups, then the kinds of the chosen group.
class _cl_pageKindGroup
{
public:
    QString cl_vName;
    QString cl_vLangName;
    QList<_cl_pageKind> cl_vKinds;
    QStringList cl_vNames; // per language
};

} // namespace lumera
