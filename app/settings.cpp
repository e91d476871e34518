/*
 * Builds the settings panel in code and carries the language and theme names between its two combo
 * boxes and cl_oGlobalEnv. cl_fFormShow() fills the combos and remembers the names in force;
 * cl_fUidenDegerlerSet() compares the combos with those remembered names and writes the choices
 * back, so a showing has to come before each closing. The close button stores nothing itself: it
 * only emits cl_sFormKapat() and leaves the rest to the receiver.
 */
#include "app/settings.h"

#include "core/globalenv.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>

namespace lumera {

namespace {

QLabel *iconLabel(const QString &name, const QString &picture, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(QPixmap(picture));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMargin(10);
    label->setIndent(10);
    return label;
}

} // namespace

_cl_settings::_cl_settings(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("_cl_settings"));
    setWindowTitle(tr("Form"));
    resize(449, 445);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_2"));

    auto *top = new QFrame(this);
    top->setObjectName(QStringLiteral("frame_2"));
    top->setFrameShape(QFrame::StyledPanel);
    top->setFrameShadow(QFrame::Raised);
    top->setFixedHeight(45);
    auto *row = new QHBoxLayout(top);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    // The expanding spacer takes the spare width, which keeps the close button at the right edge.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pushButton = new QPushButton(tr("Kapat"), top);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setMinimumSize(75, 25);
    row->addWidget(pushButton);
    grid->addWidget(top, 0, 0);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto *inner = new QGridLayout(frame);
    inner->setObjectName(QStringLiteral("gridLayout"));
    inner->addWidget(
        iconLabel(QStringLiteral("label"), QStringLiteral(":/hmieditortools/images/language.png"), frame), 0,
        0);
    comboBox = new QComboBox(frame);
    comboBox->setObjectName(QStringLiteral("comboBox"));
    comboBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    inner->addWidget(comboBox, 0, 1);
    inner->addWidget(
        iconLabel(QStringLiteral("label_2"), QStringLiteral(":/hmieditortools/images/theme.png"), frame), 1,
        0);
    comboBox_2 = new QComboBox(frame);
    comboBox_2->setObjectName(QStringLiteral("comboBox_2"));
    comboBox_2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    inner->addWidget(comboBox_2, 1, 1);
    // Row 2 takes the spare height, so the two combo rows stay together at the top.
    inner->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    grid->addWidget(frame, 1, 0);

    // The slot's name also fits Qt's connection by name: a connectSlotsByName() call added here
    // would connect it twice and emit cl_sFormKapat() twice for one click.
    connect(pushButton, &QPushButton::clicked, this, &_cl_settings::on_pushButton_clicked);
}

void _cl_settings::cl_fFormShow()
{
    cl_vChanged = false;
    comboBox->clear();
    for (const QString &language : cl_oGlobalEnv->cl_vLanguages.keys())
        comboBox->addItem(QIcon(), language);
    comboBox_2->clear();
    for (const QString &theme : cl_oGlobalEnv->cl_vThemes.keys())
        comboBox_2->addItem(QIcon(), theme);
    // A name the combo does not hold leaves it on its first entry.
    const int language = comboBox->findText(cl_oGlobalEnv->cl_vLanguageName);
    comboBox->setCurrentIndex(language >= 0 ? language : 0);
    const int theme = comboBox_2->findText(cl_oGlobalEnv->cl_vThemeName);
    comboBox_2->setCurrentIndex(theme >= 0 ? theme : 0);
    // Taken from the environment, not from the combos: when the stored theme is not in the list,
    // the first entry is shown and closing the panel untouched counts as a change.
    cl_vShownLanguage = cl_oGlobalEnv->cl_vLanguageName;
    cl_vShownTheme = cl_oGlobalEnv->cl_vThemeName;
}

void _cl_settings::cl_fUidenDegerlerSet()
{
    // Only the final selection counts: picking another theme and going back to the shown one
    // before closing leaves the flag as it was.
    if (comboBox->currentText() != cl_vShownLanguage || comboBox_2->currentText() != cl_vShownTheme)
        cl_vChanged = true;
    cl_oGlobalEnv->cl_vLanguageName = comboBox->currentText();
    cl_oGlobalEnv->cl_vThemeName = comboBox_2->currentText();
}

void _cl_settings::on_pushButton_clicked()
{
    emit cl_sFormKapat();
}

} // namespace lumera
