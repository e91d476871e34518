#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace lumera {

// Tells whether a file picked for a controller's firmware or bootloader
// update is an update image for that controller, before any of it is sent: a
// wrong image can leave a controller that no longer starts. Update images are
// the sealed files of the cipher tool, named with their version
// ("RLQ_164core_V453.bin"): a 64-byte header (mark, payload length, version,
// image kind, the checksum of the sealed payload) before the payload. The
// header is held against the file's size, the payload's checksum, the kind
// of update asked for and the version in the file name; the file name is held
// against the controller's model.
class FirmwareImageCheck
{
    Q_DECLARE_TR_FUNCTIONS(FirmwareImageCheck)

public:
    // The model code a file name is tested against: the USB scan's model code
    // when it found one, else the firmware family of the model the controller
    // reported; 0 when neither names a model that has a mark.
    static int cl_fModelCode(int usbModel, int plcModel);
    // What the file name of an image for the model carries ("164" for code 1,
    // "2118", "2108", "286", "244", "276" for codes 2 to 6); empty otherwise.
    static QString cl_fModelMark(int code);
    // What is wrong with the file's bytes, in words for the user; empty when
    // they are a whole sealed image of the kind asked for whose version is
    // `nameVersion`.
    static QString cl_fImageProblem(const QByteArray &bytes, bool firmware, int nameVersion);
};

} // namespace lumera
