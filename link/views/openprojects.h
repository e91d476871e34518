#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace lumera {

// What a device card asks of the window that keeps the program's open
// projects before an upload writes a project file: whether that file is open
// in it, and to close it there so that the uploaded project can take its
// place. A project with unsaved changes is closed only after the window's own
// question; `done` learns whether the project was closed (false: the user
// kept it open, and the upload must not write over it). An upload that then
// fails gives the project back.
class _cl_openProjects
{
public:
    virtual ~_cl_openProjects() = default;
    virtual bool cl_fIsProjectOpen(const QString &path) const = 0;
    virtual void cl_fCloseProject(const QString &path, std::function<void(bool closed)> done) = 0;
    // An upload onto the file has failed and left it as it was: a project
    // closed for it opens again where its tab was.
    virtual void cl_fUploadFailed(const QString &path) = 0;
    // Keeps a project file's state (its path and bytes) as a recovery copy,
    // as the editor's saves keep a state they replace, before an upload
    // writes over it: true with the copy's path in `keptAt`, false with the
    // reason in `error`.
    virtual bool cl_fKeepReplaced(const QString &path, const QByteArray &bytes, QString *keptAt,
                                  QString *error) = 0;
    // The folder the window's file choosers start in ("Aç", "Yeni"): a
    // card's choosers open there, and a name typed into a card's path field
    // is taken in it. Empty when the window keeps none.
    virtual QString cl_fProjectsFolder() const { return QString(); }
};

} // namespace lumera
