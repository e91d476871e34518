#pragma once

#include "platform/pageopener.h"
#include "tests/web/webfixture.h"

#include <QStringList>
#include <QUrl>

class QToolButton;

namespace lumera {
class _cl_layer;
class _cl_object;
class _cl_operandDataDeger;
} // namespace lumera

namespace lumera::test {

// Records the pages the export would have opened in the browser.
class RecordingOpener : public PageOpener
{
public:
    QStringList cl_vOpened;

protected:
    bool cl_fOpenUrl(const QUrl &url) override
    {
        cl_vOpened << url.toLocalFile();
        return true;
    }
};

// A boiler room project of an RLQ-164R whose ladder program moves 42 into
// the Word operand Seviye (Modbus address 40001), and whose main web page
// shows Seviye in a number entry, a knob and a round gauge of the device Kazan, and
// the Word operand Hedef (40002), which the program leaves alone, in a second
// number entry and a slider from 0 to 100; the configuration page names this computer and the editor's
// value server.
// The editor is shown as its project tab shows it; the steps are taken with
// the editor's toolbar buttons, as the user takes them.
class LiveProject
{
public:
    LiveProject();
    ~LiveProject();

    // Opens the web page and clicks "HTML": true when the page was written.
    bool exportPages();
    // Opens the main ladder page and clicks "Çevrimdışı simülasyon": true
    // when the PC simulator was built and runs.
    bool startSimulation();

    // The exported main page.
    QString page() const;
    // The toolbar button with that tool tip, when shown.
    QToolButton *button(const QString &tooltip) const;
    // The warnings the editor gave and the lines of its find list.
    QStringList problems() const;

    WebProject cl_vProject;
    RecordingOpener cl_vOpener;
    _cl_editor *cl_oEditor = nullptr;
    _cl_layer *cl_oLadder = nullptr;
    _cl_layer *cl_oWeb = nullptr;
    _cl_layer *cl_oConfig = nullptr;
    _cl_operandDataDeger *cl_oSeviye = nullptr;
    _cl_operandDataDeger *cl_oHedef = nullptr;
    _cl_object *cl_oHedefEntry = nullptr;
    _cl_object *cl_oHedefSlider = nullptr;
    _cl_object *cl_oSeviyeKnob = nullptr;
    bool cl_vReady = false;
};

} // namespace lumera::test
