/*
 * Writes a web page of the project as QML text by filling named sections of the qml.in template. A
 * call opens the document with the page's box, gathers the web objects from the page's table,
 * sorts them by stacking value, writes a child section for each kind it supports and closes the
 * document. The lines build up in cl_vLines, which is cleared when a call starts, so one composer
 * serves one page at a time.
 */
#include "web/qmlcomposer.h"

#include "core/objeproperties.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "web/htmlcomposer.h"
#include "web/webtemplates.h"
#include "web/webtext.h"

#include <QPair>

#include <algorithm>

namespace lumera {

namespace {

const QString kQml = QStringLiteral("qml.in");

QHash<QString, QString> boxOf(const _cl_ObjeProperties *bag)
{
    const QPointF pos = bag->cl_fPos();
    const QSizeF size = bag->cl_fSize();
    return {{QStringLiteral("X"), webtext::number(pos.x())},
            {QStringLiteral("Y"), webtext::number(pos.y())},
            {QStringLiteral("W"), webtext::number(size.width())},
            {QStringLiteral("H"), webtext::number(size.height())},
            {QStringLiteral("FILL"), bag->cl_fGetColor(QStringLiteral("Doldurma_renk")).name()}};
}

} // namespace

_cl_qmlcomposer::_cl_qmlcomposer(_cl_operandManager *manager, QObject *parent)
    : QObject(parent), cl_oManager(manager)
{}

QStringList _cl_qmlcomposer::cl_fComposePages(_cl_layer *page, bool *out, bool, QStringList *,
                                              const QString &, bool, const QString &)
{
    cl_oPage = page;
    cl_vLines.clear();
    if (out)
        *out = false;
    const auto add = [this](const QString &name, const QHash<QString, QString> &values) {
        for (const QString &line : webtemplates::lines(kQml, name, values))
            cl_vLines.append(line + QLatin1Char('\n'));
    };
    // A page without a property bag still gets a root: 0 by 0 and white, with no X or Y value.
    if (page->cl_vPageProperties)
        add(QStringLiteral("document_open"), boxOf(page->cl_vPageProperties));
    else
        add(QStringLiteral("document_open"), {{QStringLiteral("W"), QStringLiteral("0")},
                                              {QStringLiteral("H"), QStringLiteral("0")},
                                              {QStringLiteral("FILL"), QStringLiteral("#ffffff")}});

    QList<QPair<int, _cl_object *>> objects;
    for (int n = 0; n < _cl_layer::cl_cTableSize; ++n) {
        _cl_object *object = page->cl_fObject(n);
        if (!_cl_html_composer::cl_fIsWebObject(object))
            continue;
        if (out)
            *out = true;
        objects.append(qMakePair(int(object->cl_vProperties->cl_vBagInt2), object));
    }
    // Stable, so objects of equal value keep their table order: values 2, 0, 2 at places 3, 5, 9
    // come out as 5, 3, 9. QML paints later siblings over earlier ones.
    std::stable_sort(objects.begin(), objects.end(),
                     [](const QPair<int, _cl_object *> &a, const QPair<int, _cl_object *> &b) {
                         return a.first < b.first;
                     });
    for (const auto &entry : qAsConst(objects)) {
        cl_oObject = entry.second;
        const _cl_ObjeProperties *bag = cl_oObject->cl_vProperties;
        const int kind = bag->cl_vBagInt;
        // This check comes after out was set: a page holding only other kinds returns a root
        // without children and still reports web objects.
        if (kind != 0 && kind != 5 && kind != 6 && kind != 18)
            continue;
        add(QStringLiteral("child"), boxOf(bag));
        // The frame belongs between child and child_close; any other edge type gets none.
        if (bag->cl_fGetText(QStringLiteral("Kenar_tip")) == QLatin1String("Tam"))
            add(QStringLiteral("child_border"),
                {{QStringLiteral("EDGE"), bag->cl_fGetColor(QStringLiteral("Kenar_renk")).name()},
                 {QStringLiteral("T"), QString::number(bag->cl_fGetInt(QStringLiteral("Kenar_kalınlık")))}});
        add(QStringLiteral("child_close"), {});
    }
    cl_oObject = nullptr;
    add(QStringLiteral("document_close"), {});
    return cl_vLines;
}

} // namespace lumera
