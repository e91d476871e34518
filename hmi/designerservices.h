#pragma once

#include "hmi/fontlibrary.h"
#include "hmi/hmidialogs.h"
#include "hmi/imagelibrary.h"
#include "hmi/languagelibrary.h"

namespace lumera {

// What every element and property of one screen designer shares: the
// designer's font, language and image libraries and the dialogs it asks.
// One per designer (one per project), never one per process.
class DesignerServices
{
public:
    DesignerServices() = default;
    DesignerServices(const DesignerServices &) = delete;
    DesignerServices &operator=(const DesignerServices &) = delete;

    FontLibrary fonts;
    LanguageLibrary languages;
    ImageLibrary images;

    HmiDialogs &dialogs() { return cl_oDialogs ? *cl_oDialogs : cl_oDefaultDialogs; }
    // Replaces the dialogs (not owned); null restores the real ones.
    void setDialogs(HmiDialogs *dialogs) { cl_oDialogs = dialogs; }

private:
    HmiDialogs cl_oDefaultDialogs;
    HmiDialogs *cl_oDialogs = nullptr;
};

} // namespace lumera
