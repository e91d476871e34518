#pragma once

#include <QString>

namespace lumera {

// A block of memory shared by name with other processes of the same user: the
// named mapping the program shares with its PC simulator. The first user
// creates it zero-filled, later ones (other editors, the simulator) open the
// same bytes. The memory is readable and writable by its owner only. The
// mapping stays in the system when this object goes (another editor or the
// simulator may still use it); cl_fRemove takes it away.
class SharedMemory
{
public:
    SharedMemory() = default;
    ~SharedMemory();
    SharedMemory(const SharedMemory &) = delete;
    SharedMemory &operator=(const SharedMemory &) = delete;

    // Creates the mapping or opens the existing one and maps `size` bytes of
    // it; false (with cl_fError) when that fails. An earlier view of this
    // object is let go first.
    bool cl_fAttach(const QString &name, int size);
    void cl_fDetach();

    unsigned char *cl_fData() const { return cl_vData; }
    int cl_fSize() const { return cl_vSize; }
    QString cl_fError() const { return cl_vError; }

    // The system's name of a mapping name (see platform/shmname.h); empty when
    // the name cannot be formed.
    static QString cl_fSystemName(const QString &name);
    // Takes the mapping away; processes that have it mapped keep their view.
    static bool cl_fRemove(const QString &name);

private:
    unsigned char *cl_vData = nullptr;
    int cl_vSize = 0;
    QString cl_vError;
};

} // namespace lumera
