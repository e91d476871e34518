/*
 * Sets up a project with its editor on a clock that tests move by hand, and finds or drives the
 * editor's controls. The constructor ties editor, operands and clock together and collects
 * warnings, which the query methods search. Delays asked of the clock wait in a list until
 * advance() runs them by due time.
 */
#include "tests/ladder/editor/editorfixture.h"

#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtoppanel.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "tests/support/testenvironment.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPropertyAnimation>
#include <QToolButton>

#include <algorithm>

namespace lumera::test {

// Nothing runs here: even a delay of 0 ms waits for the next advance(), be it advance(0).
void ManualClock::cl_fAfter(int ms, QObject *context, std::function<void()> done)
{
    Timer timer;
    timer.cl_vStarted = cl_vElapsed;
    timer.cl_vMs = ms;
    timer.cl_vContext = context;
    timer.cl_vDone = std::move(done);
    cl_vTimers.append(timer);
}

void ManualClock::advance(int ms)
{
    const qint64 target = cl_vElapsed + ms;
    // The search restarts after each callback, which may itself start timers: in advance(1000)
    // from 0, a 200 ms timer that starts one of 500 ms has that one fire too, at 700. On equal due
    // times the one started first goes first.
    for (;;) {
        int next = -1;
        for (int i = 0; i < cl_vTimers.size(); ++i) {
            const Timer &timer = cl_vTimers.at(i);
            const qint64 due = timer.cl_vStarted + timer.cl_vMs;
            if (timer.cl_vFired < 0 && due <= target &&
                (next < 0 || due < cl_vTimers.at(next).cl_vStarted + cl_vTimers.at(next).cl_vMs))
                next = i;
        }
        if (next < 0)
            break;
        Timer &timer = cl_vTimers[next];
        cl_vElapsed = std::max(cl_vElapsed, timer.cl_vStarted + timer.cl_vMs);
        timer.cl_vFired = cl_vElapsed;
        // Copied, because the callback may append to cl_vTimers and so move the entry `timer`
        // refers to.
        const std::function<void()> done = timer.cl_vDone;
        // A timer whose context is gone, or was null from the start, counts as fired but is not
        // called.
        if (timer.cl_vContext)
            done();
    }
    cl_vElapsed = std::max(cl_vElapsed, target);
}

namespace {

void writePicture(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(68, 58, QImage::Format_ARGB32);
    image.fill(Qt::white);
    image.save(path);
}

} // namespace

void EditorProject::installLibrary()
{
    const QString data = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData/");
    // A library already there is kept, and the pictures are not drawn again.
    if (QFile::exists(data + QStringLiteral("clib_genel.xml")))
        return;
    QDir().mkpath(data);
    QFile::copy(fixturePath(QStringLiteral("ladder/editor/clib_editor.xml")),
                data + QStringLiteral("clib_genel.xml"));
    writePicture(data + QStringLiteral("tr/commandimages/kontak.png"));
    writePicture(data + QStringLiteral("tr/commandimages/bobin.png"));
}

EditorProject::EditorProject(bool cpuConfigured, const QString &library)
    : cl_vSlots(cl_vOperandSlotCount, nullptr)
{
    installLibrary();
    // The manager gets the vector's raw storage, so cl_vSlots must not be resized while it lives.
    cl_vOperands = new _cl_operandManager(cl_vSlots.data());
    cl_vEditor = new _cl_editor(13, cl_vOperands);
    cl_vEditor->cl_vLibraryPath = library;
    cl_vEditor->cl_fSetClock(&cl_vClock);
    // Connected before the layers are cleared and the commands loaded, so warnings from those
    // steps are collected too.
    QObject::connect(cl_vEditor, &_cl_editor::cl_fUyar,
                     [this](const QString &text, int level) { cl_vWarnings.append(qMakePair(text, level)); });
    cl_vEditor->cl_fClearLayers();
    if (cpuConfigured) {
        cl_vOperands->cl_vCpuConfigured = 1;
        cl_vEditor->cl_fKonfigKomutlarYukle();
    }
}

EditorProject::~EditorProject()
{
    // Null if a window has deleted the editor already; otherwise it goes before the operands it
    // was built on.
    delete cl_vEditor;
    delete cl_vOperands;
}

bool EditorProject::warned(const QString &text, int level) const
{
    for (const auto &warning : cl_vWarnings) {
        if (warning.first == text && (level < 0 || warning.second == level))
            return true;
    }
    return false;
}

QString EditorProject::warnedFirst(const QString &firstLine, int level) const
{
    for (const auto &warning : cl_vWarnings) {
        // Only the first line is compared, but the whole text is returned.
        if (warning.first.section(QLatin1Char('\n'), 0, 0) == firstLine &&
            (level < 0 || warning.second == level))
            return warning.first;
    }
    return QString();
}

} // namespace lumera::test

namespace lumera::test {

void EditorProject::choose(int group, int kind)
{
    QComboBox *groups = cl_vEditor->cl_oAltProgramCombo;
    groups->setCurrentIndex(groups->findData(group));
    // setCurrentIndex() does not emit activated(), so the handler is called directly, before the
    // kind is looked up.
    cl_vEditor->cl_fAltProgramSecildi(groups->currentIndex());
    cl_vEditor->cl_oDetayCombo->setCurrentIndex(cl_vEditor->cl_oDetayCombo->findData(kind));
}

_cl_projeOgesi *EditorProject::add(int group, int kind, const QString &name)
{
    // cl_fAddLayer() is passed no kind, so the combos must be set first.
    choose(group, kind);
    return cl_vEditor->cl_fAddLayer(name, QString());
}

QToolButton *toolButton(_cl_editor *editor, const QString &tooltip)
{
    for (_butonformitem *item : editor->cl_oUstPanel->cl_fItems())
        if (item->cl_oButon && item->cl_oButon->toolTip() == tooltip)
            return item->cl_oButon;
    return nullptr;
}

QToolButton *windowButton(QWidget *window, const QString &tooltip)
{
    if (!window)
        return nullptr;
    for (QToolButton *button : window->findChildren<QToolButton *>())
        if (button->toolTip() == tooltip)
            return button;
    return nullptr;
}

void finishSlide(_cl_editor *editor)
{
    // Jumping to the full duration applies the end value without waiting for the event loop.
    if (QPropertyAnimation *animation = editor->cl_oUstPanel->cl_fAnimation())
        animation->setCurrentTime(animation->duration());
    if (QPropertyAnimation *animation = editor->cl_oSlideAnimation)
        animation->setCurrentTime(animation->duration());
}

} // namespace lumera::test
