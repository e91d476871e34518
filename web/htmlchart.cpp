// The writer of the chart element: a line chart of up to four values over the
// page canvas, sampled by the page's one-second function.
#include "web/htmlcomposer.h"

#include "core/objeproperties.h"
#include "core/operandmanager.h"
#include "ladder/scene/object.h"
#include "web/webtemplates.h"
#include "web/webtext.h"

namespace lumera {

namespace {

const QString kChart = QStringLiteral("chart.in");

} // namespace

// Writes one chart in template order: canvas body, opening, a block for each active series,
// options, background, border, then its part of the one-second function. N, the object's item
// number, goes into the body, script and timer templates alike. Expects cl_oObject to have a bag,
// which cl_fComposeObject checks before it calls.
void _cl_html_composer::cl_fWriteChart(QStringList *errors)
{
    _cl_ObjeProperties *bag = cl_oObject->cl_vProperties;
    const QString n = QString::number(cl_oObject->cl_vItemNo);
    const QString window = webtext::number(bag->cl_fGetInt(QStringLiteral("Data_pencere data adet")));
    const QString period = webtext::number(bag->cl_fGetInt(QStringLiteral("Data_periyot (sn)")));
    cl_fAddTemplate(cl_vBodyLines, kChart, QStringLiteral("chart_body"), {{QStringLiteral("N"), n}});
    cl_fAddTemplate(cl_vScriptLines, kChart, QStringLiteral("chart_open"), {{QStringLiteral("N"), n}});

    // Builds the statement the timer runs, one entry for each active series. With a single series
    // that is the first read on device 0 it becomes "enterdata = [cihazlar[0].rcvbuffer[1],];",
    // where JavaScript ignores the last comma.
    QString sample = QStringLiteral("enterdata = [");
    bool any = false;
    for (int k = 1; k <= 4; ++k) {
        const QString series = QStringLiteral("Seri %1_").arg(k);
        // An inactive series gets neither an entry nor a block, so entries follow the order of
        // active series and not the number k.
        if (!bag->cl_fGetBool(series + QStringLiteral("aktif")))
            continue;
        any = true;
        // A series without a value would stay empty for good: its device and
        // address are reported (the address by the reference).
        QString reference;
        if (cl_fCheckedDevice(errors, series + QStringLiteral("cihaz")) >= 0)
            reference = cl_fDeviceReadReference(series + QStringLiteral("cihaz"),
                                                series + QStringLiteral("cihaz modbus adres"));
        // The comma is added even when the reference is empty: the hole in the array keeps the
        // values of later series at their own places.
        sample += reference + QLatin1Char(',');
        // The closing text depends on k, not on which active series comes last: with only series 1
        // and 2 active, both end in "},".
        cl_fAddTemplate(
            cl_vScriptLines, kChart, QStringLiteral("chart_series"),
            {{QStringLiteral("MARKER"),
              webtext::number(bag->cl_fGetInt(series + QStringLiteral("marka çapı")))},
             {QStringLiteral("TENSION"),
              webtext::number(bag->cl_fGetInt(series + QStringLiteral("interpolasyon çarpanı")))},
             {QStringLiteral("LABEL"), webtext::js(bag->cl_fGetValue(series + QStringLiteral("başlık")))},
             {QStringLiteral("COLOUR"), bag->cl_fGetColor(series + QStringLiteral("çizgi rengi")).name()},
             {QStringLiteral("WIDTH"),
              webtext::number(bag->cl_fGetInt(series + QStringLiteral("çizgi kalınlık")))},
             {QStringLiteral("END"), k == 4 ? QStringLiteral("}") : QStringLiteral("},")}});
    }
    // The finding is tied to the first series' check box, as no single series is at fault.
    // Returning here leaves out the options and the timer part.
    if (!any) {
        cl_fObjectError(
            errors, QStringLiteral("Seri 1_aktif"),
            tr("En az bir adet tanımlı eksen olmalıdır; bir serinin \"aktif\" kutusu işaretlenmeli!"));
        return;
    }
    sample += QStringLiteral("];");

    const QString title = bag->cl_fGetValue(QStringLiteral("Grafik_başlık"));
    QHash<QString, QString> values = cl_fGeometry();
    values.insert(QStringLiteral("N"), n);
    values.insert(QStringLiteral("SHOWN"),
                  title.isEmpty() ? QStringLiteral("false") : QStringLiteral("true"));
    values.insert(QStringLiteral("TITLE"), webtext::js(title));
    cl_fAddTemplate(cl_vScriptLines, kChart, QStringLiteral("chart_options"), values);
    if (bag->cl_fGetText(QStringLiteral("Doldurma_tip")) != QLatin1String("Yok"))
        cl_fAddTemplate(
            cl_vScriptLines, kChart, QStringLiteral("chart_background"),
            {{QStringLiteral("FILL"), bag->cl_fGetColor(QStringLiteral("Doldurma_renk")).name()}});
    // A border needs both a type other than "Yok" and a width other than 0; the width is compared
    // as the text that goes into the script.
    const QString borderWidth = webtext::number(bag->cl_fGetInt(QStringLiteral("Kenar_kalınlık")));
    if (bag->cl_fGetText(QStringLiteral("Kenar_tip")) != QLatin1String("Yok") &&
        borderWidth != QLatin1String("0"))
        cl_fAddTemplate(cl_vScriptLines, kChart, QStringLiteral("chart_border"),
                        {{QStringLiteral("BW"), borderWidth},
                         {QStringLiteral("EDGE"), bag->cl_fGetColor(QStringLiteral("Kenar_renk")).name()}});
    // The helper is shared by the charts of a page, so only the first chart writes it, ahead of
    // its own counter and timer lines. cl_fStartPage clears the flag for the next page.
    if (!cl_vChartHelperDone) {
        cl_vChartHelperDone = true;
        cl_fAddTemplate(cl_vScriptLines, kChart, QStringLiteral("chart_helper"));
        cl_fAddTemplateBare(cl_vOneSecondLines, kChart, QStringLiteral("chart_helper_second"));
    }
    cl_fAddTemplate(cl_vScriptLines, kChart, QStringLiteral("chart_counter"), {{QStringLiteral("N"), n}});
    // Each chart adds its own block to the shared one-second lines, which cl_fAssemble later puts
    // inside the function.
    cl_fAddTemplateBare(cl_vOneSecondLines, kChart, QStringLiteral("chart_second"),
                        {{QStringLiteral("N"), n},
                         {QStringLiteral("PER"), period},
                         {QStringLiteral("WIN"), window},
                         {QStringLiteral("SAMPLE"), sample}});
}

} // namespace lumera
