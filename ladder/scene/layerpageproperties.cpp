// The page property bag of web SCADA pages and panel screens: built from the
// library's page template for current records, from the fixed lists that
// older records were written against, and applied to the scene.
#include "core/commanddef.h"
#include "core/commandindex.h"
#include "core/logcategories.h"
#include "core/objeproperties.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/layerhost.h"

#include <QDebug>

namespace lumera {

namespace {

// One row of the fixed lists, with its fields in the order cl_fAddProperty takes them. The strings
// are UTF-8 because some names and captions hold letters outside Latin-1, such as the ı and ş in
// Kenar_kalınlık and Sayfa_başlık.
struct FixedProperty
{
    // The key a property is looked up by, so it is never translated.
    const char *name;
    const char *kind;
    const char *value;
    const char *caption;
    const char *flag;
    bool translated; // caption (and the page name value) pass through tr()
};

// clang-format off
const FixedProperty kWebProperties[] = {
    {"Sayfa_Ad", "text", QT_TRANSLATE_NOOP("lumera::_cl_layer", "Sayfa_x"), QT_TRANSLATE_NOOP("lumera::_cl_layer", "ad"), "0", true},
    {"Boyut_en", "real", "500", QT_TRANSLATE_NOOP("lumera::_cl_layer", "en"), "0", true},
    {"Boyut_boy", "real", "500", QT_TRANSLATE_NOOP("lumera::_cl_layer", "boy"), "0", true},
    {"Doldurma_tip", "combo", "Tam", "tip", "1", false},
    {"Doldurma_renk", "color", "#e7e0bb", QT_TRANSLATE_NOOP("lumera::_cl_layer", "renk"), "0", true},
    {"Kenar_tip", "combo", "Tam", "tip", "1", false},
    {"Kenar_renk", "color", "#000000", QT_TRANSLATE_NOOP("lumera::_cl_layer", "renk"), "0", true},
    {"Kenar_kalınlık", "int", "2", QT_TRANSLATE_NOOP("lumera::_cl_layer", "kalınlık"), "0", true},
};
const FixedProperty kPanelProperties[] = {
    {"Sayfa_Ad", "text", QT_TRANSLATE_NOOP("lumera::_cl_layer", "Sayfa_x"), QT_TRANSLATE_NOOP("lumera::_cl_layer", "Sayfa ad"), "0", true},
    {"Doldurma_renk", "color", "#ffffff", QT_TRANSLATE_NOOP("lumera::_cl_layer", "renk"), "0", true},
    {"Sayfa_başlık", "text", "", QT_TRANSLATE_NOOP("lumera::_cl_layer", "Sayfa başlık"), "0", true},
    {"Doldurma_tip", "combo", "Tam", "tip", "1", false},
    {"Boyut_en", "real", "128", QT_TRANSLATE_NOOP("lumera::_cl_layer", "en"), "1", true},
    {"Boyut_boy", "real", "160", QT_TRANSLATE_NOOP("lumera::_cl_layer", "boy"), "1", true},
    {"Sayfa_başlık görünür", "check", "0", QT_TRANSLATE_NOOP("lumera::_cl_layer", "başlık görünür"), "0", true},
};
// clang-format on

bool isWebPage(int pageType)
{
    // Every other page type counts as a panel screen, so callers have to rule out ladder layers
    // first.
    return pageType == _cl_layer::PageWeb || pageType == _cl_layer::PageWebConfig;
}

} // namespace

// Appends to the bag in cl_vPageProperties, which must already exist. Below version 4 the texts
// stay as the lists spell them.
void _cl_layer::cl_fAddFixedPageProperties(int version)
{
    // Records before version 4 were written before the page texts were translated.
    const bool translate = version >= 4;
    const auto add = [&](const FixedProperty &p) {
        const QString caption = p.translated && translate ? tr(p.caption) : QString::fromUtf8(p.caption);
        QString value = QString::fromUtf8(p.value);
        // Only the page name has a translatable value. A choice such as "Tam" is a code that
        // cl_fSetLAyerProperties compares literally, so translating it would stop the background
        // from being set.
        if (translate && QLatin1String(p.name) == QLatin1String("Sayfa_Ad"))
            value = tr(p.value);
        cl_vPageProperties->cl_fAddProperty(QString::fromUtf8(p.name), QString::fromUtf8(p.kind), value,
                                            caption, QString::fromUtf8(p.flag), QString());
    };
    if (isWebPage(cl_vPageType)) {
        for (const FixedProperty &p : kWebProperties)
            add(p);
        // A version 3 web page gets the eight listed rows, a version 4 or 5 page this ninth one as
        // well.
        if (version >= 4)
            cl_vPageProperties->cl_fAddProperty(QStringLiteral("Ana_sayfa"), QStringLiteral("check"),
                                                QStringLiteral("0"), tr("Anasayfa"), QStringLiteral("0"),
                                                QString());
        // Set after the rows, whose own width and height say 500 by 500.
        cl_vPageProperties->cl_fSetSize(QSizeF(800, 600));
    } else {
        for (const FixedProperty &p : kPanelProperties)
            add(p);
        cl_vPageProperties->cl_fSetSize(QSizeF(128, 160));
    }
}

void _cl_layer::cl_fCreatePageProperties(int version)
{
    // An existing bag is kept, so repeated calls neither lose edited values nor connect the change
    // signal twice.
    if (cl_vPageProperties || !cl_fIsPageLayer())
        return;
    const bool web = isWebPage(cl_vPageType);
    if (version >= 1 && version <= 3 && !web)
        return; // panel screens of the first records had no page properties

    // Stored before it is filled, since cl_fAddFixedPageProperties writes through the member.
    cl_vPageProperties = new _cl_ObjeProperties;
    // Version -1 is handled like 6 and later, from the library template; 4 and 5, for example,
    // take the fixed lists.
    if (version == -1 || version >= 6) {
        const _cl_commandDef *entry = cl_fCommandDef(web ? cl_cWebPageTemplate : cl_cPanelScreenTemplate);
        if (entry && entry->cl_vPropertyTemplate) {
            cl_vPageProperties->cl_fCreateFromDefinition(entry->cl_vPropertyTemplate->cl_vPropertyMap);
            if (web)
                cl_vPageProperties->cl_fSetSize(QSizeF(800, 600));
        } else {
            // Without the library's page template the page still gets its
            // size and fill, from the list the older records use.
            qCDebug(cl_vSceneLog).noquote() << QStringLiteral("İç hata sayfa özellik şablonu yok!") << cl_vPageType;
            // Passing 5 selects the translated texts and, on a web page, the Ana_sayfa row.
            cl_fAddFixedPageProperties(5);
        }
        // Reached with or without a template, but not for panel records of version 4 or 5. An
        // existing function key ends the call without adding more.
        if (!web)
            cl_fEnsureFunctionKeyBar();
    } else {
        cl_fAddFixedPageProperties(version);
    }
    // Connected only once the bag is filled, so filling it does not report the page as changed.
    connect(cl_vPageProperties, &_cl_ObjeProperties::cl_sDegerDegisti, this, [this] {
        if (cl_vHost)
            cl_vHost->cl_fDegisikikOldu();
        // The bag exists by now, so this only applies size and fill again.
        cl_fSetLAyerProperties();
    });
}

// The version matters only on the call that creates the bag; later calls just apply what it holds.
void _cl_layer::cl_fSetLAyerProperties(int ver)
{
    cl_fCreatePageProperties(ver);
    // The bag is still null here for panel records of versions 1 to 3, which keep their scene as
    // it is.
    if (!cl_fIsPageLayer() || !cl_vPageProperties)
        return;
    const QSizeF size = cl_vPageProperties->cl_fSize();
    cl_vPageProperties->cl_fSetSize(size);
    // The page's top left is the scene origin, so object positions are page coordinates.
    setSceneRect(0, 0, size.width(), size.height());
    // With any other fill type the present background brush stays.
    if (cl_vPageProperties->cl_fGetText(QStringLiteral("Doldurma_tip")) == QLatin1String("Tam"))
        setBackgroundBrush(cl_vPageProperties->cl_fGetColor(QStringLiteral("Doldurma_renk")));
}

} // namespace lumera
