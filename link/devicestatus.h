#pragma once

#include <QMetaType>

namespace lumera {

// What one controller's device object tells its card and its editor: every
// outcome of the link and of the controller procedures is one of these codes,
// carried by value in _cl_DeviceObject::cl_fDeviceStatus. The values are the
// wire of that signal and are compared numerically by the receivers, so they
// keep their numbers and their gaps; codes above 57 do not occur.
enum DeviceStatus {
    cl_eLinkClosed = 0,
    cl_eConnected = 1,
    cl_eWrongPassword = 2,
    cl_eWrongMacAddress = 3,
    cl_eLoggingIn = 4,
    cl_eStopped = 5,
    cl_eStopRefused = 6,
    cl_eRunning = 7,
    cl_eCannotRun = 8,
    cl_eLogicLoaded = 9,
    cl_eProgramNotLoaded = 10,
    cl_eProjectAreaErased = 11,
    cl_eProgramLoaded = 12,
    cl_eErasing = 13,
    cl_eWriting = 14,
    cl_eProjectFileNotLoaded = 15,
    cl_eUploadFailed = 16,
    cl_eUploadFinished = 17,
    cl_eUploadTargetNotWritable = 18,
    cl_eUploadNotDecompressible = 19,
    cl_eUploadStarted = 20,
    cl_eUploadProgress = 21,
    cl_eClockRead = 22,
    cl_eClockNotRead = 23,
    cl_eClockSet = 24,
    cl_eClockNotSet = 25,
    cl_eNetSettingsRead = 26,
    cl_eNetSettingsWritten = 27,
    cl_eNetSettingsNotWritten = 28,
    cl_eLinkStepDone = 29,
    cl_ePasswordChanged = 30,
    cl_ePasswordNotChanged = 31,
    cl_eDownloadFinished = 32,
    cl_eFirmwareLoaded = 33,
    cl_eFirmwareNotLoaded = 34,
    cl_eBootloaderLoaded = 35,
    cl_eNameWritten = 36,
    cl_eNameNotWritten = 37,
    cl_eBootloaderNotLoaded = 38,
    cl_eLogicLoading = 39,
    cl_ePanelProgramLoaded = 40,
    cl_ePanelProgramNotLoaded = 41,
    cl_ePanelProgramLoading = 42,
    cl_eHardwareMismatch = 43,
    cl_eMemoryReset = 44,
    cl_eMemoryNotReset = 45,
    cl_eProjectStampChanged = 46,
    cl_eRestorePasswordWrong = 47,
    cl_eSendProgress = 48,
    cl_eRemoteServerNotFound = 49,
    cl_eRemoteLinkNotSupported = 51,
    cl_eCompiling = 52,
    cl_eSerialPortNotOpened = 53,
    cl_eRefresh = 54,
    cl_eFirmwareUpdateNeeded = 55,
    cl_ePackageForOtherModel = 56,
    cl_ePackageFileMissing = 57,
};

} // namespace lumera

Q_DECLARE_METATYPE(lumera::DeviceStatus)
