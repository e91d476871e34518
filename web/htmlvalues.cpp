// The writers of the elements that show a controller value: numeric edit,
// numeric display, the radial and linear gauges, knob and slider. An element
// whose value cannot be read (no device of the list chosen) is reported and
// written not at all: its lines would leave statements such as "x=;" that
// stop the whole page script.
#include "web/htmlcomposer.h"

#include "core/numbertext.h"
#include "core/objeproperties.h"
#include "core/operandvalue.h"
#include "ladder/scene/object.h"
#include "web/webtemplates.h"
#include "web/webtext.h"

#include <cmath>

namespace lumera {

namespace {

const QString kValues = QStringLiteral("values.in");

// A number of decimals outside 0 to 5 is not cut to the nearest limit but dropped: 7 gives 0, not
// 5.
int decimalsOf(const _cl_ObjeProperties *bag)
{
    const int decimals = bag->cl_fGetInt(QStringLiteral("Format_ondalık format"));
    return decimals < 0 || decimals > 5 ? 0 : decimals;
}

bool isReal(const _cl_ObjeProperties *bag)
{
    return bag->cl_fGetValue(QStringLiteral("Adres_tipi")) == QLatin1String("Real");
}

// The shown value of a read reference: a Real value with its decimals.
QString shownValue(const _cl_ObjeProperties *bag, const QString &reference)
{
    // With two decimals a Real reference R becomes "Number(R).toFixed(2)", which the browser works
    // out at each refresh. References of other types go through unchanged.
    if (!isReal(bag))
        return reference;
    return QStringLiteral("Number(%1).toFixed(%2)").arg(reference).arg(decimalsOf(bag));
}

} // namespace

// Builds the entry from the inside out: the write statement goes into a write line, the refusals
// into a limits line, and these finished lines are values of the outer templates.
void _cl_html_composer::cl_fWriteNumericEdit(QStringList *errors)
{
    _cl_ObjeProperties *bag = cl_oObject->cl_vProperties;
    const QString n = QString::number(cl_oObject->cl_vItemNo);
    // The names carry the item number so that several entries can share a page: item 4 gets
    // editbox_4, cssedit_4 and valeditbox_4.
    const QString e = QStringLiteral("editbox_") + n;
    const QString cls = QStringLiteral("cssedit_") + n;
    const QString v = QStringLiteral("val") + e;
    const QString step = webtext::number(bag->cl_fGetReal(QStringLiteral("Değişim_miktar")));
    // The limits a typed value is held to, each as the float it is, in the
    // digits the program shows a Real in: a limit of the largest float takes
    // the 3.4028235e+38 a user types for it, where 3.40282e+38 would not.
    const QString min = _cl_numberText::cl_fRealText(bag->cl_fGetReal(QStringLiteral("Değişim_minimum")));
    const QString max = _cl_numberText::cl_fRealText(bag->cl_fGetReal(QStringLiteral("Değişim_maximum")));
    // This must come before the references are built: without a device there is nothing to read,
    // and no line may have been added yet.
    if (cl_fCheckedDevice(errors, QStringLiteral("Adres_cihaz")) < 0)
        return;
    const QString reference = cl_fReadReference(QStringLiteral("Adres_modbus adres"));
    const QString prefix = cl_fWritePrefix();
    // The prefix is the left part of a script expression. The entry's variable is joined to it in
    // the browser, so the value written is the one typed, not one known now.
    const QString write = prefix + QLatin1Char('+') + v + QLatin1Char(';');
    // The statement goes in as WRITE here, and the resulting line is again called WRITE in the
    // outer values below; the two must not be mixed up.
    const QString writeLine =
        bag->cl_fGetBool(QStringLiteral("Değişim_onaylı değişim"))
            ? webtemplates::line(kValues, QStringLiteral("edit_write_asked"),
                                 {{QStringLiteral("QUESTION"), webtext::js(tr("Değer set edilsin mi?"))},
                                  {QStringLiteral("WRITE"), write}})
            : webtemplates::line(kValues, QStringLiteral("edit_write"), {{QStringLiteral("WRITE"), write}});
    // The entry's own limits refuse what lies beyond them, as the value
    // writes of the windows do; a minimum above the maximum sets none, nor
    // does a limit beyond what the number property holds (it reads as
    // infinite, which the script cannot write).
    const auto refusal = [](const QString &why) {
        // One form for both refusals, out of limits and not a number. The message is escaped
        // because it ends up in a script string.
        return webtemplates::line(kValues, QStringLiteral("edit_refuse"),
                                  {{QStringLiteral("WHY"), webtext::js(why)}});
    };
    const double low = bag->cl_fGetReal(QStringLiteral("Değişim_minimum"));
    const double high = bag->cl_fGetReal(QStringLiteral("Değişim_maximum"));
    // An empty text means that no limits line is written. The pair 10 and 5 gives none, while 5
    // and 5 is kept and allows only 5. A value that is not a number fails isfinite as well.
    const QString limits =
        std::isfinite(low) && std::isfinite(high) && low <= high
            ? webtemplates::line(kValues, QStringLiteral("edit_limits"),
                                 {{QStringLiteral("MIN"), min},
                                  {QStringLiteral("MAX"), max},
                                  {QStringLiteral("REFUSE_LIMITS"),
                                   refusal(_cl_operandValue::cl_fOutOfFieldMessage(low, high))}})
            : QString();

    QHash<QString, QString> values = cl_fGeometry();
    // Here a font that is not bold or italic says "normal" outright, where the writers that draw
    // text pass an empty string.
    const QHash<QString, QString> font = cl_fFontValues(QStringLiteral("bold "), QStringLiteral("normal"),
                                                        QStringLiteral("italic "), QStringLiteral("normal"));
    // Inserting replaces, so a font value would win over a geometry value of the same key.
    for (auto it = font.cbegin(); it != font.cend(); ++it)
        values.insert(it.key(), it.value());
    // The family is escaped for the style sheet here; the knob puts it into the script and uses
    // the script escape.
    values.insert(QStringLiteral("FAMILY"),
                  webtext::css(bag->cl_fGetFont(QStringLiteral("Font_tip")).family()));
    values.insert(QStringLiteral("E"), e);
    values.insert(QStringLiteral("CLS"), cls);
    values.insert(QStringLiteral("V"), v);
    values.insert(QStringLiteral("STEP"), step);
    values.insert(QStringLiteral("MIN"), min);
    values.insert(QStringLiteral("MAX"), max);
    values.insert(QStringLiteral("COLOUR"), bag->cl_fGetColor(QStringLiteral("Font_renk")).name());
    values.insert(QStringLiteral("PRE"), webtext::js(bag->cl_fGetValue(QStringLiteral("Format_ön takı"))));
    values.insert(QStringLiteral("SUF"), webtext::js(bag->cl_fGetValue(QStringLiteral("Format_arka takı"))));
    values.insert(QStringLiteral("WRITE"), writeLine);
    values.insert(QStringLiteral("LIMITS"), limits);
    values.insert(QStringLiteral("REFUSE_NUMBER"), refusal(_cl_operandValue::cl_fNotNumericMessage()));
    // Only the shown value gets its decimals; what is written back is the variable V.
    values.insert(QStringLiteral("VAL"), shownValue(bag, reference));

    cl_fAddTemplate(cl_vScriptLines, kValues, QStringLiteral("edit_script"), values);
    cl_fAddTemplate(cl_vBodyLines, kValues, QStringLiteral("edit_body"), values);
    cl_fAddTemplate(cl_vStyleLines, kValues, QStringLiteral("edit_style"), values);
    cl_fAddTemplate(cl_vRefreshLines, kValues, QStringLiteral("edit_refresh"), values);
}

// Adds nothing to the body: the value exists only as text drawn anew by the refresh lines.
void _cl_html_composer::cl_fWriteNumericDisplay(QStringList *errors)
{
    _cl_ObjeProperties *bag = cl_oObject->cl_vProperties;
    const QPointF pos = bag->cl_fPos();
    const QSizeF size = bag->cl_fSize();
    if (cl_fCheckedDevice(errors, QStringLiteral("Adres_cihaz")) < 0)
        return;
    const QString reference = cl_fReadReference(QStringLiteral("Adres_modbus adres"));
    QHash<QString, QString> values =
        cl_fFontValues(QStringLiteral("bold "), QString(), QStringLiteral("italic "), QString());
    // Builds a script expression. With "T=" before, " C" after and one decimal, a Real reference R
    // gives "T=" + Number(R).toFixed(1)+ " C". The fixed parts are escaped since they stand in
    // quotes, and the single arg call leaves percent signs in them alone.
    values.insert(QStringLiteral("TXT"),
                  QStringLiteral("\"%1\" + %2+ \"%3\"")
                      .arg(webtext::js(bag->cl_fGetValue(QStringLiteral("Format_ön takı"))),
                           shownValue(bag, reference),
                           webtext::js(bag->cl_fGetValue(QStringLiteral("Format_arka takı")))));
    values.insert(QStringLiteral("COLOUR"), bag->cl_fGetColor(QStringLiteral("Font_renk")).name());
    // The middle of the element: at x = 10 with a width of 60, CX is 40. No offset is added,
    // unlike the caption of the image button.
    values.insert(QStringLiteral("CX"), webtext::number(pos.x() + size.width() * 0.5));
    values.insert(QStringLiteral("CY"), webtext::number(pos.y() + size.height() * 0.5));
    cl_fAddTemplate(cl_vRefreshLines, kValues, QStringLiteral("display_refresh"), values);
}

void _cl_html_composer::cl_fWriteRadialGauge(QStringList *errors)
{
    cl_fWriteGauge(QStringLiteral("RadialGauge"), errors);
}

void _cl_html_composer::cl_fWriteLinearGauge(QStringList *errors)
{
    cl_fWriteGauge(QStringLiteral("LinearGauge"), errors);
}

// Serves both gauges, which differ only in the class name put into the script. The limits and
// divisions are first brought to usable values, then the ticks are written out as a list.
void _cl_html_composer::cl_fWriteGauge(const QString &gaugeClass, QStringList *errors)
{
    _cl_ObjeProperties *bag = cl_oObject->cl_vProperties;
    const QString n = QString::number(cl_oObject->cl_vItemNo);
    const double lo = bag->cl_fGetReal(QStringLiteral("Display_minimum"));
    double hi = bag->cl_fGetReal(QStringLiteral("Display_maximum"));
    double divisions = bag->cl_fGetReal(QStringLiteral("Display_bölüntü"));
    if (cl_fCheckedDevice(errors, QStringLiteral("Adres_cihaz")) < 0)
        return;
    const QString reference = cl_fReadReference(QStringLiteral("Adres_modbus adres"));
    // A maximum below the minimum is replaced: 20 and 5 become 20 and 30. Equal limits pass and
    // are dealt with at the step.
    if (hi < lo)
        hi = lo + 10;
    // Zero is not caught here. The step is then infinite or not a number, and for finite limits
    // the loop writes the single tick at the minimum.
    if (divisions < 0)
        divisions = 2;
    // The limit is checked before the step is worked out, so that the ticks, the step and the
    // reported number of divisions agree.
    if (divisions > cl_cMaxGaugeDivisions) {
        // The page still shows the gauge, with the most ticks it takes.
        cl_fObjectFinding(errors, QStringLiteral("Display_bölüntü"),
                          tr("bölüntü en fazla %1 olabilir; %1 bölüntü yazıldı.").arg(cl_cMaxGaugeDivisions),
                          false);
        divisions = cl_cMaxGaugeDivisions;
    }
    // From 0 to 100 with 5 divisions the step is 20, which gives the six ticks 0,20,40,60,80,100.
    // Divisions may be a fraction: 2.5 gives a step of 40 and the ticks 0,40,80.
    double step = (hi - lo) / divisions;
    // Equal limits give a step of 0, which would repeat the same tick up to the bound. With 1
    // there is a single tick.
    if (step == 0)
        step = 1;
    // The additions decide whether the last tick is reached, as they do in
    // the browser; the count is bounded for values that are not finite.
    QString ticks;
    double t = lo;
    // The bound is "<=" because a scale has one tick more than it has divisions.
    for (int i = 0; t <= hi && i <= cl_cMaxGaugeDivisions; ++i) {
        ticks += webtext::number(t);
        // This is the same sum the loop tests next, so the comma is written when a further tick
        // lies within the maximum.
        if (t + step <= hi)
            ticks += QLatin1Char(',');
        t += step;
    }

    QHash<QString, QString> values = cl_fGeometry();
    values.insert(QStringLiteral("G"), QStringLiteral("gauge_") + n);
    values.insert(QStringLiteral("CV"), QStringLiteral("canvas_") + n);
    values.insert(QStringLiteral("CLASS"), gaugeClass);
    values.insert(QStringLiteral("LO"), webtext::number(lo));
    // The corrected maximum goes out, not the property, so the scale ends where the ticks were
    // reckoned to.
    values.insert(QStringLiteral("HI"), webtext::number(hi));
    values.insert(QStringLiteral("SUF"), webtext::js(bag->cl_fGetValue(QStringLiteral("Format_arka takı"))));
    values.insert(QStringLiteral("TICKS"), ticks);
    // The gauge gets the value with its decimals, where knob and slider take the bare reference.
    values.insert(QStringLiteral("REF"), shownValue(bag, reference));
    cl_fAddTemplate(cl_vBodyLines, kValues, QStringLiteral("gauge_body"), values);
    cl_fAddTemplate(cl_vScriptLines, kValues, QStringLiteral("gauge_script"), values);
    cl_fAddTemplate(cl_vRefreshLines, kValues, QStringLiteral("gauge_refresh"), values);
}

// A control that both shows and writes: it needs the read reference and the write prefix. Its
// value lines go to cl_vLoadValueLines, not to cl_vRefreshLines as for the display and the gauges.
void _cl_html_composer::cl_fWriteKnob(QStringList *errors)
{
    _cl_ObjeProperties *bag = cl_oObject->cl_vProperties;
    const QString n = QString::number(cl_oObject->cl_vItemNo);
    if (cl_fCheckedDevice(errors, QStringLiteral("Adres_cihaz")) < 0)
        return;
    const QString prefix = cl_fWritePrefix();
    const QString reference = cl_fReadReference(QStringLiteral("Adres_modbus adres"));
    const QFont font = bag->cl_fGetFont(QStringLiteral("Font_tip"));
    QHash<QString, QString> values = cl_fGeometry();
    // These three are names in the page script and carry the item number, so two knobs do not
    // share their state: item 3 has knob_3, knobpass_3 and knobheld_3.
    values.insert(QStringLiteral("K"), QStringLiteral("knob_") + n);
    values.insert(QStringLiteral("P"), QStringLiteral("knobpass_") + n);
    values.insert(QStringLiteral("HELD"), QStringLiteral("knobheld_") + n);
    values.insert(QStringLiteral("MIN"),
                  webtext::number(bag->cl_fGetReal(QStringLiteral("Değişim_minimum"))));
    values.insert(QStringLiteral("MAX"),
                  webtext::number(bag->cl_fGetReal(QStringLiteral("Değişim_maximum"))));
    values.insert(QStringLiteral("STEP"),
                  webtext::number(bag->cl_fGetReal(QStringLiteral("Değişim_miktar"))));
    values.insert(QStringLiteral("TH"), webtext::number(bag->cl_fGetReal(QStringLiteral("Kalınlık_miktar"))));
    values.insert(QStringLiteral("FILL"), bag->cl_fGetColor(QStringLiteral("Doldurma_renk")).name());
    values.insert(QStringLiteral("COLOUR"), bag->cl_fGetColor(QStringLiteral("Font_renk")).name());
    values.insert(QStringLiteral("FAMILY"), webtext::js(font.family()));
    values.insert(QStringLiteral("FW"),
                  font.weight() > 57 ? QStringLiteral("Bold ") : QStringLiteral("Normal"));
    // The bare prefix is handed over, and the template has to join the value to it; the numeric
    // edit completes the statement itself.
    values.insert(QStringLiteral("WP"), prefix);
    values.insert(QStringLiteral("REF"), reference);
    cl_fAddTemplate(cl_vBodyLines, kValues, QStringLiteral("knob_body"), values);
    cl_fAddTemplate(cl_vScriptLines, kValues, QStringLiteral("knob_script"), values);
    cl_fAddTemplate(cl_vLoadValueLines, kValues, QStringLiteral("knob_load"), values);
}

// Works like the knob, reading and writing through the same two texts, and adds style lines for
// its length and colours.
void _cl_html_composer::cl_fWriteSlider(QStringList *errors)
{
    _cl_ObjeProperties *bag = cl_oObject->cl_vProperties;
    const QString n = QString::number(cl_oObject->cl_vItemNo);
    if (cl_fCheckedDevice(errors, QStringLiteral("Adres_cihaz")) < 0)
        return;
    const QString prefix = cl_fWritePrefix();
    const QString reference = cl_fReadReference(QStringLiteral("Adres_modbus adres"));
    // The library keeps direction and sense in Turkish in every language.
    const QString direction = bag->cl_fGetText(QStringLiteral("Görünüm_doğrultu"));
    // Both the Turkish word and its translation are accepted, so a project reads the same in every
    // language. Any other text, an empty one included, means horizontal.
    const bool vertical = direction == QStringLiteral("Düşey") || direction == tr("Düşey");
    const QString sense = bag->cl_fGetText(QStringLiteral("Değişim_yön"));
    // The same double test; a text that is neither word gives the descending sense, "rtl".
    const bool ascending = sense == QLatin1String("Artan") || sense == tr("Artan");
    const QSizeF size = bag->cl_fSize();
    QHash<QString, QString> values = cl_fGeometry();
    values.insert(QStringLiteral("S"), QStringLiteral("sliderdiv_") + n);
    values.insert(QStringLiteral("SV"), QStringLiteral("sliderVar_") + n);
    values.insert(QStringLiteral("MIN"),
                  webtext::number(bag->cl_fGetReal(QStringLiteral("Değişim_minimum"))));
    values.insert(QStringLiteral("MAX"),
                  webtext::number(bag->cl_fGetReal(QStringLiteral("Değişim_maximum"))));
    values.insert(QStringLiteral("STEP"),
                  webtext::number(bag->cl_fGetReal(QStringLiteral("Değişim_miktar"))));
    values.insert(QStringLiteral("OR"), vertical ? QStringLiteral("vertical") : QStringLiteral("horizontal"));
    values.insert(QStringLiteral("DIR"), ascending ? QStringLiteral("ltr") : QStringLiteral("rtl"));
    // Written as words because the script needs its own true and false.
    values.insert(QStringLiteral("TIP"), bag->cl_fGetBool(QStringLiteral("Görünüm_numerik gösterge görünür"))
                                             ? QStringLiteral("true")
                                             : QStringLiteral("false"));
    // DIM and LEN must follow the same direction: a vertical slider of 30 x 200 gets height 200, a
    // horizontal one of 200 x 30 gets width 200.
    values.insert(QStringLiteral("DIM"), vertical ? QStringLiteral("height") : QStringLiteral("width"));
    values.insert(QStringLiteral("LEN"), webtext::number(vertical ? size.height() : size.width()));
    values.insert(QStringLiteral("FULL"),
                  bag->cl_fGetColor(QStringLiteral("Görünüm_dolu kısım renk")).name());
    values.insert(QStringLiteral("EMPTY"),
                  bag->cl_fGetColor(QStringLiteral("Görünüm_boş kısım renk")).name());
    values.insert(QStringLiteral("WP"), prefix);
    values.insert(QStringLiteral("REF"), reference);
    cl_fAddTemplate(cl_vBodyLines, kValues, QStringLiteral("slider_body"), values);
    cl_fAddTemplate(cl_vScriptLines, kValues, QStringLiteral("slider_script"), values);
    cl_fAddTemplate(cl_vStyleLines, kValues, QStringLiteral("slider_style"), values);
    cl_fAddTemplate(cl_vLoadValueLines, kValues, QStringLiteral("slider_load"), values);
}

} // namespace lumera
