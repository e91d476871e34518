/*
 * Lays out a page with a heading row, holding a picture and a close button, above a body frame.
 * The frame is handed to a _cl_lastprojelist for its content, and the button is connected to
 * cl_sPencereKapat.
 */
#include "app/lastprojeler.h"

#include "app/lastprojelist.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumera {

_cl_lastprojeler::_cl_lastprojeler(QWidget *parent) : QWidget(parent), cl_oListe(new _cl_lastprojelist())
{
    resize(668, 608);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Also takes the border off the heading and body, whose StyledPanel shape would otherwise draw
    // one.
    setStyleSheet(QStringLiteral("QFrame {\nborder :0px;\n\n}"));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto *heading = new QFrame(this);
    heading->setObjectName(QStringLiteral("frame_baslik"));
    heading->setFrameShape(QFrame::StyledPanel);
    heading->setMaximumHeight(100);
    auto *row = new QHBoxLayout(heading);
    auto *picture = new QLabel(heading);
    picture->setPixmap(QPixmap(QStringLiteral(":/hmieditortools/images/projects.png")));
    row->addWidget(picture);
    // The expanding spacer pushes the close button to the right edge.
    row->addSpacerItem(new QSpacerItem(546, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *close = new QPushButton(tr("Kapat"), heading);
    close->setObjectName(QStringLiteral("pushButton_kapat"));
    close->setMinimumSize(75, 25);
    row->addWidget(close);
    column->addWidget(heading);

    auto *body = new QFrame(this);
    body->setObjectName(QStringLiteral("frame_liste"));
    body->setFrameShape(QFrame::StyledPanel);
    // The stretch gives the body the height beyond the heading's limit of 100.
    column->addWidget(body, 1);
    cl_oListe->cl_fEtiketKur(body);

    connect(close, &QPushButton::clicked, this, &_cl_lastprojeler::cl_sPencereKapat);
}

_cl_lastprojeler::~_cl_lastprojeler() = default;

} // namespace lumera
