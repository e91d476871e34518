#pragma once

#include "core/lastprojectsitem.h"

#include <QFrame>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QPointer>

class QGridLayout;

namespace lumera {

// The recent-projects list: the five projects used last, kept in the file
// "kybf.dat" of its folder (a 16-bit count, then the header records, oldest
// first) and shown as a rich-text list of links, newest first. A click on an
// existing project announces its path; a project whose file is gone is shown
// in red and its link does nothing. Recovery copies are no projects: they
// are never listed, and entries an earlier version made of them are passed
// over as the file is read.
//
// The list file holds no passwords: the restore and portal passwords of every
// record are written empty there (the project file keeps its own).
class _cl_lastprojelist : public QObject
{
    Q_OBJECT

public:
    static constexpr int cl_cMaxEntries = 5;

    explicit _cl_lastprojelist(QObject *parent = nullptr);

    // Gives the host frame a grid with the label that shows the list.
    void cl_fEtiketKur(QFrame *host);
    // Loads the file (appending to what the list holds) and renders; false
    // when the file cannot be opened or is no file to read (a device, a pipe,
    // a folder, a file far beyond any list). Reading stops at the first
    // record that is damaged or of an unknown version; the records before it
    // are kept. `reason` receives why the list was not read whole (refused,
    // empty, without its count, cut short); it stays empty when it was, or
    // when there is no list yet.
    bool cl_fListeOku(QString *reason = nullptr);
    // Writes the file whole or not at all; false, with the reason in `error`
    // and told by cl_sListNotSaved, when it cannot be written (the previous
    // list then stays as it was).
    bool cl_fListeYaz(QString *error = nullptr);
    // Records a used project (an entry of the same file moves to the end,
    // taking the record given: its latest name, revision and date), renders
    // and saves. A recovery copy is never listed. One file is one entry: a
    // project renamed, or opened under its file's name (an uploaded copy),
    // is listed under the name it has now, not also under its old one.
    void cl_fListeyeEkle(const _clLastProjectsitem &item);
    static bool cl_fIsRecoveryCopy(const QString &path);
    void cl_fListeCiz();
    // The rich text cl_fListeCiz() sets on the label.
    QString cl_fListeMetni() const;

    QString cl_fFileName() const; // folder + "kybf.dat"
    // The colours of the list, readable on the label's theme: the details
    // under each name, a project's name, the name of one whose file is gone.
    QString cl_fDetayRengi() const;
    QString cl_fAdRengi() const;
    QString cl_fKayipRengi() const;
    bool cl_fLightText() const; // the label's theme writes light text
    QLabel *cl_fLabel() const { return cl_oLabel; }

    QString cl_vFolder; // ends with a separator
    bool cl_vEnvironmentFlag = false;
    QList<_clLastProjectsitem> cl_vItems; // oldest first

signals:
    void dosyaclicked(QString path);
    void cl_sListNotSaved(const QString &error);

public slots:
    void etiketclick(QString link);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QLabel> cl_oLabel;
    QPointer<QFrame> cl_oHost;
    QGridLayout *cl_oGrid = nullptr;
};

} // namespace lumera
