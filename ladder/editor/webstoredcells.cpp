/*
 * Runs the stored properties of web pages and web configuration pages through the property check
 * and turns each refusal into a text that says where it stands. One lambda serves both kinds of
 * owner, the page itself and the web objects on it. A page's own refusals come before those of its
 * objects, which follow in table order.
 */
#include "ladder/editor/webstoredcells.h"

#include "core/commanddef.h"
#include "core/objeproperties.h"
#include "core/objeproperty.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "tables/propertychecks.h"
#include "web/htmlcomposer.h"

namespace lumera {

namespace {

// The property as the grid names it: its group and its name.
QString cellName(const _cl_objeProperty &property)
{
    const QString group = property.cl_fLangTextB();
    // Where cl_fLangTextC() is empty, the property's own name stands in, so the text still names a
    // cell.
    const QString name =
        property.cl_fLangTextC().isEmpty() ? property.cl_vPropName : property.cl_fLangTextC();
    return group.isEmpty() ? name : group + QStringLiteral(" / ") + name;
}

} // namespace

QList<_cl_webStoredCells::Refusal> _cl_webStoredCells::cl_fRefusals(const QList<_cl_layer *> &pages,
                                                                    const _cl_operandManager *manager)
{
    QList<Refusal> refusals;
    const auto check = [&](const _cl_layer *page, const _cl_ObjeProperties *bag, const _cl_object *object) {
        for (const _cl_objeProperty *property : qAsConst(bag->cl_vPropertyMap)) {
            const QString reason = _cl_propertyChecks::cl_fStoredRefusal(*property, false, manager);
            if (reason.isEmpty())
                continue;
            const QString shown = _cl_propertyChecks::cl_fStoredValueShown(*property);
            Refusal refusal;
            refusal.cl_vPage = page->cl_vPageNumber;
            // A null object marks the page's own settings, which are told apart by -1.
            refusal.cl_vItem = object ? object->cl_vItemNo : -1;
            refusal.cl_vProperty = property->cl_vPropName;
            if (object) {
                // The object's own definition comes first, then the one the page finds by index;
                // with neither, the name in the text is left empty.
                const _cl_commandDef *def = object->cl_vCommandDef
                                                ? object->cl_vCommandDef
                                                : page->cl_fCommandDef(object->cl_vCommandIndex);
                // One arg() call with all the texts fills the places in a single pass, so a "%1"
                // inside a page name or a stored value is not taken for a place.
                refusal.cl_vText = tr("Sayfa \"%1\", \"%2\" nesnesi, \"%3\" özelliği: %4%5")
                                       .arg(page->cl_vName, def ? def->cl_fNameText() : QString(),
                                            cellName(*property), reason, shown);
            } else {
                refusal.cl_vText = tr("Sayfa \"%1\", sayfa ayarı \"%2\": %3%4")
                                       .arg(page->cl_vName, cellName(*property), reason, shown);
            }
            refusals.append(refusal);
        }
    };
    for (const _cl_layer *page : pages) {
        if (page->cl_vPageType != _cl_layer::PageWeb && page->cl_vPageType != _cl_layer::PageWebConfig)
            continue;
        // The lambda reads the bag at once, so a page without properties must be passed over here.
        if (page->cl_vPageProperties)
            check(page, page->cl_vPageProperties, nullptr);
        const int extent = page->cl_fTableExtent();
        for (int n = 0; n < extent; ++n) {
            const _cl_object *object = page->cl_fObject(n);
            if (_cl_html_composer::cl_fIsWebObject(object))
                check(page, object->cl_vProperties, object);
        }
    }
    return refusals;
}

} // namespace lumera
