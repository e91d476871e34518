#pragma once

#include "app/generalsettings.h"
#include "app/ladderprojetabitem.h"
#include "app/lastprojeler.h"
#include "app/lastprojelist.h"
#include "app/mainwindow.h"
#include "app/widgets/botonformitem.h"
#include "app/widgets/frmtaban.h"
#include "core/globalenv.h"
#include "core/shippeddata.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/scene/layer.h"
#include "tests/app/apptestsupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <optional>

namespace lumera::test {

// The command library and the rest of the shipped data in the test's data
// folder, as the program lays them out at start.
inline void installShippedData()
{
    ShippedData::cl_fInstallMissing(ShippedData::cl_fShippedFolder(),
                                    cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData"));
    cl_oGlobalEnv->cl_vIdCounter = 100;
}

// The shipped colour themes in the test's data folder and the one named
// chosen as the settings panel chooses it: a main window made afterwards
// shows it. Returns whether the choice was written.
inline bool chooseShippedTheme(const QString &theme)
{
    ShippedData::cl_fInstallMissing(QCoreApplication::applicationDirPath() + QStringLiteral("/styles"),
                                    cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("styles"));
    const QString settings = _cl_generalSettings::cl_fPath();
    QString workPath;
    return _cl_generalSettings::cl_fRead(settings, &workPath) &&
           _cl_generalSettings::cl_fWrite(settings, workPath, cl_oGlobalEnv->cl_vLanguageName, theme);
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A new panel screen of the editor's panel group, chosen as the user does in
// the project tree; null when none was made.
inline _cl_layer *addPanelScreen(_cl_editor *editor)
{
    QComboBox *groups = editor->cl_oAltProgramCombo;
    groups->setCurrentIndex(groups->findData(3));
    editor->cl_fAltProgramSecildi(groups->currentIndex());
    editor->cl_oDetayCombo->setCurrentIndex(editor->cl_oDetayCombo->findData(1));
    _cl_projeOgesi *item = editor->cl_fAddLayer(QStringLiteral("Ekran"), QString());
    return item ? item->cl_oLayer : nullptr;
}

// A shown main window of a fixed size whose quit step is recorded, with a
// folder for its projects.
struct MainWindowFixture
{
    QTemporaryDir projects;
    std::unique_ptr<MainWindow> window;
    int quits = 0;
    using Choice = _cl_recoveryCopies::Choice;
    // The projects of the recovery copies the start offered (a copy's own
    // path where its project is not known), and the answer given for each.
    QStringList leftCopiesOffered;
    Choice leftCopyAnswer = Choice::Later;
    // The copies offered as a project opened, by that project, and the
    // answer given for each; unset: the real window asks (a test drives it
    // with RecoveryWindowUser).
    QStringList openingOffered;
    QList<QList<_cl_recoveryCopies::CopyInfo>> openingCopies;
    std::optional<Choice> openingAnswer;

    // `fileArgument`: the project the program was started with (opened when
    // the test runs the start-up step, cl_fStartupDosyaAc).
    explicit MainWindowFixture(QSize size = QSize(1000, 700), const QString &fileArgument = QString())
    {
        window = std::make_unique<MainWindow>(fileArgument);
        window->cl_vQuit = [this] { ++quits; };
        // The start-up step (the file argument opened, the copies an earlier
        // window left offered) runs when a test asks for it
        // (cl_fStartupDosyaAc), never at a moment of the event loop's
        // choosing. The start's offer of copies is recorded and answered
        // here with leftCopyAnswer; a project's copies, offered as it
        // opens, by the real window unless openingAnswer is set.
        window->cl_fStartupTimer()->stop();
        window->cl_vCopiesQuestion = [this](const QList<_cl_recoveryCopies::CopyInfo> &copies,
                                            const QString &project) {
            if (!project.isEmpty() && !openingAnswer)
                return MainWindow::cl_fAskCopies(copies, project);
            if (!project.isEmpty()) {
                openingOffered << project;
                openingCopies << copies;
            }
            QList<Choice> answers;
            for (const _cl_recoveryCopies::CopyInfo &info : copies) {
                if (project.isEmpty())
                    leftCopiesOffered << (info.project.isEmpty() ? info.copy : info.project);
                answers << (project.isEmpty() ? leftCopyAnswer : *openingAnswer);
            }
            return answers;
        };
        window->resize(size);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("main window not exposed");
    }

    QString projectPath(const QString &name) const
    {
        return projects.path() + QLatin1Char('/') + name + QLatin1Char('/') + name + QStringLiteral(".zpr");
    }

    // A new project in a new tab (made as the new-project command makes it).
    _cl_LadderProjeTabItem *newProject(const QString &name)
    {
        const QString path = projectPath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        window->cl_fProjeAc(path, 0);
        return window->cl_fTabItems().isEmpty() ? nullptr : window->cl_fTabItems().last();
    }

    // A new project whose configuration window does not come by itself: it
    // comes half a second after a project without a CPU opens, locks the side
    // menu again and marks the project changed, which on a busy machine would
    // land anywhere in a test.
    _cl_LadderProjeTabItem *newQuietProject(const QString &name)
    {
        _cl_LadderProjeTabItem *tab = newProject(name);
        if (tab)
            tab->cl_fKonfigTimer()->stop();
        return tab;
    }

    // Runs the banners' slides (the warnings banner's and the question's) to
    // their ends.
    void finishBanner()
    {
        finishAnimation(window->cl_fBannerAnimation());
        finishAnimation(window->cl_fQuestionAnimation());
        flushDeletes();
    }

    // Opens a project through the start page's "Aç" with the file dialog
    // answered; the project's tab, or null.
    _cl_LadderProjeTabItem *openThroughStartPage(const QString &path)
    {
        window->cl_vOpenDialog = [path](const QString &, const QStringList &) { return QStringList{path}; };
        window->cl_fTabs()->setCurrentIndex(0);
        click(window->cl_fStartPage()->cl_fItems().at(1)->cl_oButon);
        return window->cl_fTabItems().isEmpty() ? nullptr : window->cl_fTabItems().last();
    }

    // A copy of the shipped sample project with a panel, opened through the
    // start page's "Aç"; null when the copy or the opening fails.
    _cl_LadderProjeTabItem *openSampleProject()
    {
        const QString path = projects.path() + QStringLiteral("/PanelOrnegi.zpr");
        if (!QFile::copy(QCoreApplication::applicationDirPath() + "/sample_projects/PanelOrnegi.zpr", path))
            return nullptr;
        return openThroughStartPage(path);
    }

    // "Son Projeler" clicked on the start page: the list's label as it shows,
    // or null.
    QLabel *showRecentProjects()
    {
        window->cl_fTabs()->setCurrentIndex(0);
        _cl_frmTaban *start = window->cl_fStartPage();
        if (start->cl_fItems().size() < 3)
            return nullptr;
        QTest::mouseClick(start->cl_fItems().at(2)->cl_oButon, Qt::LeftButton);
        finishAnimation(start->cl_fAnimation());
        flushDeletes();
        QLabel *list = window->cl_fRecentProjects()->cl_fListe()->cl_fLabel();
        return list && list->isVisible() ? list : nullptr;
    }

    QStringList tabTexts() const
    {
        QStringList texts;
        for (int i = 0; i < window->cl_fTabs()->count(); ++i)
            texts << window->cl_fTabs()->tabText(i);
        return texts;
    }
};

} // namespace lumera::test
