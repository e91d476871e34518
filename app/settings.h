#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;

namespace lumera {

// The settings panel of the start page: the user-interface language and the
// colour theme, chosen from what the global environment knows. The panel
// fills itself each time it is about to open (cl_fFormShow) and, once closed,
// writes the choices into the environment (cl_fUidenDegerlerSet), noting in
// cl_vChanged whether they differ from what it showed. Telling the user and
// storing the choices is the main window's business.
class _cl_settings : public QWidget
{
    Q_OBJECT

public:
    explicit _cl_settings(QWidget *parent = nullptr);

    // True when, at the last closing, the chosen language or theme differed
    // from the one shown at the opening; cleared by every showing.
    bool cl_vChanged = false;
    QString cl_vShownLanguage;
    QString cl_vShownTheme;

    QComboBox *cl_fLanguageCombo() const { return comboBox; }
    QComboBox *cl_fThemeCombo() const { return comboBox_2; }
    QPushButton *cl_fCloseButton() const { return pushButton; }

signals:
    void cl_sFormKapat();

public slots:
    void cl_fFormShow();
    void cl_fUidenDegerlerSet();
    void on_pushButton_clicked();

private:
    QPushButton *pushButton = nullptr;
    QComboBox *comboBox = nullptr;
    QComboBox *comboBox_2 = nullptr;
};

} // namespace lumera
