#pragma once

#include <QWidget>

#include <memory>

namespace lumera {

class _cl_lastprojelist;

// The start page's window of recent projects: a heading with a "Kapat"
// button over the list of the projects used last.
class _cl_lastprojeler : public QWidget
{
    Q_OBJECT

public:
    explicit _cl_lastprojeler(QWidget *parent = nullptr);
    ~_cl_lastprojeler() override;

    _cl_lastprojelist *cl_fListe() const { return cl_oListe.get(); }

signals:
    void cl_sPencereKapat();

private:
    std::unique_ptr<_cl_lastprojelist> cl_oListe;
};

} // namespace lumera
