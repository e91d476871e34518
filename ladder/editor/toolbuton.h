#pragma once

#include <QPointer>
#include <QPushButton>

class QLabel;

namespace lumera {

// One favourite command of the command palette: a 34 x 34 icon button that
// reports its command number when clicked and shows its description in the
// palette's label while the mouse is over it.
class _cl_toolButon : public QPushButton
{
    Q_OBJECT

public:
    _cl_toolButon(const QString &commandKey, const QString &iconPath, int commandNumber,
                  const QString &description, const QString &toolTip, QLabel *descriptionLabel,
                  QWidget *parent = nullptr);
    ~_cl_toolButon() override;

    QString cl_vKomutAnahtari;
    QString cl_vIkonYolu;
    qint32 cl_vKomutNo;
    QString cl_vIpucu;
    QString cl_vAciklama;
    QPointer<QLabel> cl_oAciklamaEtiketi;

protected:
    bool event(QEvent *event) override;

private:
    bool cl_vOverrideCursor = false;
};

} // namespace lumera
