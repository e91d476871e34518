#pragma once

#include "core/commanddef.h"
#include "core/commandsection.h"
#include "core/globalenv.h"
#include "core/pagekindgroup.h"

#include <QList>
#include <QMap>

#include <memory>
#include <vector>

namespace lumera {

// What the command library file defines, as one editor holds it: the entries
// by command index, the sections of the command list, the page kinds and the
// library's own settings.
// Every entry ever read stays alive with the library, because command objects
// on pages keep pointers to the entry they were made from even after a reload
// or a later entry of the same index took its place in the map.
class _cl_commandLibrary
{
public:
    _cl_commandLibrary() = default;
    _cl_commandLibrary(const _cl_commandLibrary &) = delete;
    _cl_commandLibrary &operator=(const _cl_commandLibrary &) = delete;

    // Enters an entry under its command index (replacing one of that index in
    // the map) and keeps it for the life of the library.
    void cl_fInsert(std::unique_ptr<_cl_commandDef> entry);
    // The entry of a command index, or null.
    _cl_commandDef *cl_fEntry(int commandIndex) const { return cl_vKomutMap.value(commandIndex, nullptr); }

    QMap<int, _cl_commandDef *> cl_vKomutMap;
    QList<_cl_commandSection> cl_vBolumListesi;
    QList<_cl_pageKindGroup> cl_vAltProgramListesi;
    // "SuiteAyar", as this library was read: whether the online link and
    // the verify compare the controller's program with the project's
    // ("onlinechksumkontrol"), and how many languages every per-language
    // series holds ("lngpacketcount"). Another project reading the file
    // later (changed meanwhile) changes nothing here.
    bool cl_vOnlineChksumKontrol = true;
    int cl_vLngPacketCount = _cl_globalEnv::cl_cDefaultLngPacketCount;

private:
    std::vector<std::unique_ptr<_cl_commandDef>> cl_vEntries;
};

} // namespace lumera
