// What the CPU module tests share to check drawings and the program's use
// of operands: a drawing record as text, id ranges, the shapes of an SVG
// template, and an answer to the editor's question whether an operand is used.
#pragma once

#include "core/elektrikcizim.h"
#include "core/operandmanager.h"

#include <QFile>
#include <QMap>
#include <QRect>
#include <QStringList>
#include <QXmlStreamReader>

namespace lumera::test {

// A drawing record as "id=text/shown" entries in id order.
inline QStringList entries(const _cl_elektrikcizim *drawing)
{
    QStringList list;
    for (auto it = drawing->cl_vLayers.cbegin(); it != drawing->cl_vLayers.cend(); ++it)
        list << QStringLiteral("%1=%2/%3")
                    .arg(it.key(), it.value()->cl_vLayerText)
                    .arg(it.value()->cl_vLayerVisible);
    return list;
}

inline QStringList range(const QString &prefix, int first, int last)
{
    QStringList ids;
    for (int i = first; i <= last; ++i)
        ids << prefix + QString::number(i);
    return ids;
}

// The ids of the elements of a template and the names of its elements.
struct Template
{
    QStringList ids;
    QStringList elements;
    QString firstElementAfterRoot;
    QMap<QString, QRect> boxes; // the outline of each group's shapes
};

inline Template readTemplate(const QString &path)
{
    Template t;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return t;
    QXmlStreamReader reader(&file);
    QString group;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const QString name = reader.name().toString();
        const QXmlStreamAttributes a = reader.attributes();
        if (name != QLatin1String("svg") && t.firstElementAfterRoot.isEmpty())
            t.firstElementAfterRoot = name;
        t.elements << name;
        if (a.hasAttribute(QLatin1String("id")))
            t.ids << a.value(QLatin1String("id")).toString();
        if (name == QLatin1String("g")) {
            group = a.value(QLatin1String("id")).toString();
            continue;
        }
        QRect box;
        if (name == QLatin1String("rect"))
            box = QRect(a.value("x").toInt(), a.value("y").toInt(), a.value("width").toInt(),
                        a.value("height").toInt());
        else if (name == QLatin1String("line"))
            box = QRect(QPoint(a.value("x1").toInt(), a.value("y1").toInt()),
                        QPoint(a.value("x2").toInt(), a.value("y2").toInt()))
                      .normalized();
        else if (name == QLatin1String("circle"))
            box = QRect(a.value("cx").toInt() - a.value("r").toInt(),
                        a.value("cy").toInt() - a.value("r").toInt(), 2 * a.value("r").toInt(),
                        2 * a.value("r").toInt());
        if (!group.isEmpty() && !box.isNull())
            t.boxes[group] = t.boxes.value(group).united(box);
    }
    return t;
}

// Answers the editor's question whether the program uses an operand.
struct UsedOperands
{
    explicit UsedOperands(_cl_operandManager &manager, const QStringList &names)
    {
        QObject::connect(&manager, &_cl_operandManager::cl_fisOperandUsedinProject, &manager,
                         [&manager, names](const QString &name) {
                             if (names.contains(name))
                                 manager.cl_vProjedeVar = 1;
                         });
    }
};

} // namespace lumera::test
