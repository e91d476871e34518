#pragma once

#include "tests/peers/moduleemulator/moduleemulator.h"

#include <QByteArray>
#include <QString>

namespace lumera::test {

// A controller image (compiler/ladder.bin) run in the module emulator as the
// firmware runs it, with its input and output drivers served as the firmware
// serves them: before each cycle as many of the controller's input points as
// the module opened the input driver with are copied into the input image it
// handed over, after the cycle as many output points as it opened the output
// driver with are read from its output image. A point the module did not
// open never reaches or leaves the program. Every cycle stands for a whole
// period of each oscillator: their system bits all change, so the program's
// start-up delay (four changes of the one-second bit) passes in four cycles.
class ControllerRun
{
public:
    // Loads the image, runs app_main and app_init; false with the reason.
    bool start(const QByteArray &image, QString *failure);

    // One cycle with the controller's input points (one byte each, from
    // input 0 on); the controller's output points after it, `outputs` of
    // them (those the module never opened stay 0). False with the reason.
    bool cycle(const QByteArray &inputs, int outputs, QByteArray *result, QString *failure);

    // What the module opened the drivers with (-1 before app_init).
    int inputCount() const { return cl_vInputCount; }
    int outputCount() const { return cl_vOutputCount; }

private:
    qint32 serve(const _cl_firmwareCall &call);

    _cl_moduleEmulator cl_oEmulator;
    quint32 cl_vAppProc = 0;
    quint32 cl_vSystemBits = 0;
    char cl_vOscillators = 0;
    quint32 cl_vInputImage = 0, cl_vOutputImage = 0;
    int cl_vInputCount = -1, cl_vOutputCount = -1;
};

} // namespace lumera::test
