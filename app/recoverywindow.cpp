/*
 * Asks the user, in one modal dialog, what shall become of each recovery copy found, and hands
 * back one choice per copy in the order of the list it was given. cl_fAsk builds the window, runs
 * it and reads the choices; no copy is opened, moved or deleted here, that is left to whoever acts
 * on the answer. The constructor makes a row per copy and then applies the preselection. The radio
 * buttons themselves hold the state: cl_fChoose sets them and keeps at most one copy per project
 * on Recover, and cl_fChoiceOf reads them back. Rows, copies and choices share one index
 * throughout.
 */
#include "app/recoverywindow.h"

#include "core/layoutmarks.h"
#include "core/shownastext.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lumera {

namespace {

// A path shown whole where it fits, else cut in its middle (its file name
// stays), with the whole of it in the tooltip.
class PathLabel : public QLabel
{
public:
    PathLabel(const QString &path, const QString &tip, QWidget *parent) : QLabel(parent), cl_vPath(path)
    {
        setToolTip(tip);
        // A path is outside text: shown as it stands, never as markup.
        cl_fShowAsText(this);
        cl_fMarkElides(this);
        // With the width policy Ignored the layout takes no width from the text, so a long path is
        // squeezed and elided instead of widening the row. The minimum below still leaves room for
        // about eight characters.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setMinimumWidth(fontMetrics().averageCharWidth() * 8);
        setText(path);
    }

    // Measured from the whole path, not from text(), which may hold the shortened form by now.
    QSize sizeHint() const override
    {
        return QSize(fontMetrics().horizontalAdvance(cl_vPath) + 4, QLabel::sizeHint().height());
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        // Elides from the stored path each time, so a label that grows wider gets back what was
        // cut earlier. The text is set only when it differs, as setText can ask for a new layout
        // and with it another resize.
        const QString shown = fontMetrics().elidedText(cl_vPath, Qt::ElideMiddle, contentsRect().width());
        if (shown != text())
            setText(shown);
    }

private:
    QString cl_vPath;
};

} // namespace

// `project` only selects the wording: a path when the copies of one project are offered, empty for
// copies left by earlier runs. The rows come from `copies` alone, and the list is kept because
// cl_fChooseAll needs the times and standings again.
_cl_recoveryWindow::_cl_recoveryWindow(const QList<CopyInfo> &copies, const QString &project, QWidget *parent)
    : QDialog(parent), cl_vCopies(copies)
{
    const int count = copies.size();
    setObjectName(QStringLiteral("recoveryWindow"));
    setWindowTitle(count == 1 ? tr("Kurtarma Dosyası Bulundu") : tr("Kurtarma Dosyaları Bulundu"));
    auto *layout = new QVBoxLayout(this);

    QString heading;
    QString explanation;
    if (!project.isEmpty()) {
        heading = count == 1 ? tr("Bu proje için bir kurtarma dosyası bulundu.\nProgram son kullanımda "
                                  "beklenmedik şekilde kapanmış olabilir.")
                             : tr("Bu proje için %1 kurtarma dosyası bulundu.\nProgram son kullanımda "
                                  "beklenmedik şekilde kapanmış olabilir.")
                                   .arg(count);
        explanation = tr("\"Kurtar\": kopya projenin sekmesinde açılır; \"Kaydet\" onu projenin dosyasına "
                         "kaydeder. \"Sonra\": kopya kalır, proje kendi dosyasından açılır. \"Sil\": kopya "
                         "silinir.");
    } else {
        // The count goes in through tr's number argument, which replaces %n and lets a translation
        // pick its plural form.
        heading = tr("Önceki çalışmalardan kalan %n kurtarma dosyası bulundu.\nProgram son kullanımda "
                     "beklenmedik şekilde kapanmış olabilir.",
                     nullptr, count);
        explanation = tr("\"Kurtar\": kopya projesinin sekmesinde açılır; \"Kaydet\" onu projenin dosyasına "
                         "kaydeder. \"Sonra\": kopya kalır ve yeniden sorulur. \"Sil\": kopya silinir.");
    }
    explanation +=
        QLatin1Char(' ') + tr("Açılamayan bozuk bir kopya \"Kenara al\" ile yeni bir adla saklanır.");
    QLabel *headingLabel = cl_fTextLabel(heading, this);
    headingLabel->setObjectName(QStringLiteral("recoveryHeading"));
    headingLabel->setWordWrap(true);
    QFont bold = headingLabel->font();
    bold.setBold(true);
    headingLabel->setFont(bold);
    layout->addWidget(headingLabel);
    QLabel *explanationLabel = cl_fTextLabel(explanation, this);
    explanationLabel->setObjectName(QStringLiteral("recoveryExplanation"));
    explanationLabel->setWordWrap(true);
    layout->addWidget(explanationLabel);

    auto *rows = new QWidget;
    auto *rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    // The rows must be made in list order: cl_fMakeRow appends its controls to cl_vRows, and `i`
    // is the index its button handler keeps.
    for (int i = 0; i < count; ++i)
        rowsLayout->addWidget(cl_fMakeRow(copies.at(i), i));
    rowsLayout->addStretch(1);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("recoveryCopies"));
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    scroll->setWidget(rows);
    layout->addWidget(scroll, 1);

    auto *buttons = new QHBoxLayout;
    const auto addButton = [this, buttons](const QString &text, const char *name) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        // A QDialog makes an auto-default button the default one while it has the focus, so Enter
        // could press one of the buttons for all copies. Only "Tamam" gets this back below.
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    };
    // For every copy at once: they set the choices, "Tamam" carries them out.
    if (count > 1) {
        connect(addButton(tr("Tümünü kurtar"), "allRecover"), &QPushButton::clicked, this,
                [this] { cl_fChooseAll(Choice::Recover); });
        connect(addButton(tr("Tümü sonra"), "allLater"), &QPushButton::clicked, this,
                [this] { cl_fChooseAll(Choice::Later); });
        connect(addButton(tr("Tümünü sil"), "allDelete"), &QPushButton::clicked, this,
                [this] { cl_fChooseAll(Choice::Delete); });
    }
    buttons->addStretch(1);
    QPushButton *ok = addButton(tr("Tamam"), "ok");
    ok->setAutoDefault(true);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addLayout(buttons);

    // Applied once every row exists, since choosing Recover for one row looks through all the
    // others.
    const QList<Choice> preselected = cl_fPreselected(copies);
    for (int i = 0; i < count; ++i)
        cl_fChoose(i, preselected.at(i));

    // Room for a few copies at once on the smallest screen the program
    // is made for (1024 x 700), the others a scroll away.
    const QRect screen = (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    // At most 820 wide, with 40 pixels left free on a narrow screen: an available width of 800
    // gives 760.
    const int width = qMin(820, screen.width() - 40);
    // The width is set and the layout activated before the height is asked for, because the
    // wrapped labels need more lines the narrower the window is. The height is then capped at 600,
    // or at 60 less than the available height: 640 available gives at most 580.
    resize(width, height());
    layout->activate();
    const int wanted = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : sizeHint().height();
    resize(width, qMin(wanted, qMin(600, screen.height() - 60)));
}

// Builds the widgets of one copy and appends its controls to cl_vRows, so `index` must equal the
// number of rows made before it. The row is made without a parent; the layout it is added to gives
// it one.
QWidget *_cl_recoveryWindow::cl_fMakeRow(const CopyInfo &info, int index)
{
    auto *row = new QFrame;
    row->setObjectName(QStringLiteral("recoveryCopy"));
    row->setProperty("copy", info.copy);
    row->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(row);

    // A copy whose project is not known is shown by its own path and name instead.
    const QString shownPath = QDir::toNativeSeparators(info.project.isEmpty() ? info.copy : info.project);
    const QString name = QFileInfo(info.project.isEmpty() ? info.copy : info.project).fileName();
    auto *title = cl_fTextLabel(name, row);
    title->setObjectName(QStringLiteral("copyProject"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    grid->addWidget(title, 0, 0);
    auto *path = new PathLabel(
        shownPath, shownPath + QLatin1Char('\n') + tr("Kopya: %1").arg(QDir::toNativeSeparators(info.copy)),
        row);
    path->setObjectName(QStringLiteral("copyPath"));
    grid->addWidget(path, 0, 1, 1, 3);

    const QString written = info.writtenAt.isEmpty() ? tr("bilinmiyor") : info.writtenAt;
    auto *when = cl_fTextLabel(tr("Yazıldığı an: %1").arg(written) + QStringLiteral(" · ") +
                                   (info.inFolder ? tr("veri klasöründe") : tr("projenin yanında")),
                               row);
    when->setObjectName(QStringLiteral("copyWritten"));
    grid->addWidget(when, 1, 0, 1, 4);
    auto *standing = cl_fTextLabel(cl_fStandingText(info), row);
    standing->setObjectName(QStringLiteral("copyStanding"));
    standing->setWordWrap(true);
    // Bold for every standing but Builds, the one case where the project's file is still at the
    // save the copy started from.
    if (info.standing != CopyInfo::Standing::Builds) {
        QFont marked = standing->font();
        marked.setBold(true);
        standing->setFont(marked);
    }
    grid->addWidget(standing, 2, 0, 1, 4);

    Row controls;
    controls.takeable = info.cl_fTakeable();
    // The key, not the path as written, is compared between rows, so two spellings of one existing
    // file count as one project. It stays empty for an unknown project, which keeps such a row out
    // of the one-per-project rule.
    controls.projectKey = info.project.isEmpty() ? QString() : _cl_recoveryCopies::cl_fFileKey(info.project);
    controls.group = new QButtonGroup(row);
    // The first button has two meanings: Recover for a copy that can be taken, SetAside for a
    // damaged one. Whatever reads or sets it has to look at `takeable` as well.
    controls.first = new QRadioButton(controls.takeable ? tr("Kurtar") : tr("Kenara al"), row);
    controls.first->setObjectName(controls.takeable ? QStringLiteral("recover") : QStringLiteral("setAside"));
    controls.later = new QRadioButton(tr("Sonra"), row);
    controls.later->setObjectName(QStringLiteral("later"));
    controls.remove = new QRadioButton(tr("Sil"), row);
    controls.remove->setObjectName(QStringLiteral("delete"));
    auto *choices = new QHBoxLayout;
    for (QRadioButton *button : {controls.first, controls.later, controls.remove}) {
        controls.group->addButton(button);
        choices->addWidget(button);
    }
    choices->addStretch(1);
    grid->addLayout(choices, 3, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    // Only the first button needs a handler, as Later and Delete change no other row. The handler
    // does nothing while cl_vSetting is on, since setChecked in cl_fChoose emits toggled at once
    // and would call back into it. The index is captured rather than a reference to the row, which
    // is not in the list yet.
    connect(controls.first, &QRadioButton::toggled, this, [this, index](bool on) {
        if (on && !cl_vSetting)
            cl_fChoose(index, cl_vRows.at(index).takeable ? Choice::Recover : Choice::SetAside);
    });
    cl_vRows.append(controls);
    return row;
}

// Sets one row's choice and keeps the rule of one Recover per project. It serves both the code's
// own choices and the user's click; after a click the button is already checked, and what remains
// is to move the other rows.
void _cl_recoveryWindow::cl_fChoose(int index, Choice choice)
{
    const Row &row = cl_vRows.at(index);
    // A choice the row does not offer becomes Later, the one that leaves the copy alone. Without
    // these two checks Recover on a damaged copy would check its set-aside button.
    if (choice == Choice::Recover && !row.takeable)
        choice = Choice::Later;
    if (choice == Choice::SetAside && row.takeable)
        choice = Choice::Later;
    cl_vSetting = true;
    QRadioButton *button = choice == Choice::Recover || choice == Choice::SetAside ? row.first
                           : choice == Choice::Delete                              ? row.remove
                                                                                   : row.later;
    button->setChecked(true);
    // Two copies of one project cannot both be opened as it. With rows 0 and 2 of the same project
    // and row 0 on Recover, choosing Recover for row 2 moves row 0 to Later; a row of that project
    // set to Delete keeps its choice.
    if (choice == Choice::Recover && !row.projectKey.isEmpty()) {
        for (int other = 0; other < cl_vRows.size(); ++other) {
            if (other != index && cl_vRows.at(other).projectKey == row.projectKey &&
                cl_fChoiceOf(other) == Choice::Recover)
                cl_vRows.at(other).later->setChecked(true);
        }
    }
    cl_vSetting = false;
}

void _cl_recoveryWindow::cl_fChooseAll(Choice choice)
{
    // Later and Delete do not depend on the other rows, so they go to every row, damaged copies
    // included.
    if (choice != Choice::Recover) {
        for (int i = 0; i < cl_vRows.size(); ++i)
            cl_fChoose(i, choice);
        return;
    }
    // One copy of each project, its newest; the others of that project
    // wait, and a damaged copy stays as it was chosen. A copy of no known
    // project is its own.
    const QList<int> newest =
        cl_fNewestOfEachProject(cl_vCopies, [](const CopyInfo &info) { return info.cl_fTakeable(); });
    for (int i = 0; i < cl_vRows.size(); ++i) {
        const Row &row = cl_vRows.at(i);
        if (!row.takeable)
            continue;
        cl_fChoose(i, row.projectKey.isEmpty() || newest.contains(i) ? Choice::Recover : Choice::Later);
    }
}

// Derived from the buttons on each call, so there is no second record to keep in step. A row with
// nothing checked reads as Later.
_cl_recoveryWindow::Choice _cl_recoveryWindow::cl_fChoiceOf(int index) const
{
    const Row &row = cl_vRows.at(index);
    if (row.first->isChecked())
        return row.takeable ? Choice::Recover : Choice::SetAside;
    if (row.remove->isChecked())
        return Choice::Delete;
    return Choice::Later;
}

QList<_cl_recoveryWindow::Choice> _cl_recoveryWindow::cl_fChoices() const
{
    QList<Choice> choices;
    // Only an accepted dialog counts. Closed with Escape or the title bar it gives Later for every
    // copy, whatever the buttons show, so a Delete that was marked but not confirmed is dropped.
    for (int i = 0; i < cl_vRows.size(); ++i)
        choices << (result() == QDialog::Accepted ? cl_fChoiceOf(i) : Choice::Later);
    return choices;
}

// Gives the indexes of the chosen copies, one for each project with a copy that `counts` accepts,
// in the order the projects first appear. The filter runs before the times are compared, so a
// newer copy it rejects does not hide an older one it accepts. Copies without a project are left
// out, and callers treat them separately.
QList<int> _cl_recoveryWindow::cl_fNewestOfEachProject(const QList<CopyInfo> &copies,
                                                       const std::function<bool(const CopyInfo &)> &counts)
{
    // The copies are listed as they were found (the one beside the project
    // first), not by their age: the time each was written tells. Of copies
    // written at one time, the first listed.
    QHash<QString, int> newest;
    // A QHash has no dependable order, so the keys are also listed as they first turn up.
    QStringList order;
    for (int i = 0; i < copies.size(); ++i) {
        const CopyInfo &info = copies.at(i);
        if (info.project.isEmpty() || !counts(info))
            continue;
        const QString key = _cl_recoveryCopies::cl_fFileKey(info.project);
        const auto known = newest.constFind(key);
        if (known == newest.constEnd()) {
            newest.insert(key, i);
            // A copy with a valid time replaces one without, and otherwise only a strictly later
            // time wins. Copies written at an unknown time, 10:00 and 09:00 leave the second
            // chosen; two at 10:00 leave the first.
            order << key;
        } else if (info.written.isValid() &&
                   (!copies.at(*known).written.isValid() || info.written > copies.at(*known).written)) {
            newest.insert(key, i);
        }
    }
    QList<int> chosen;
    for (const QString &key : qAsConst(order))
        chosen << newest.value(key);
    return chosen;
}

// Starts every copy at Later and raises to Recover only the newest of each project whose recovery
// meets no later save: the file is at the copy's base, or there is no file. Copies with a newer
// file, an unknown base, damage or no known project wait for the user's own choice.
QList<_cl_recoveryWindow::Choice> _cl_recoveryWindow::cl_fPreselected(const QList<CopyInfo> &copies)
{
    QList<Choice> choices;
    for (int i = 0; i < copies.size(); ++i)
        choices << Choice::Later;
    const QList<int> newest = cl_fNewestOfEachProject(copies, [](const CopyInfo &info) {
        return info.standing == CopyInfo::Standing::Builds || info.standing == CopyInfo::Standing::NoFile;
    });
    for (const int i : newest)
        choices[i] = Choice::Recover;
    return choices;
}

QString _cl_recoveryWindow::cl_fStandingText(const CopyInfo &info)
{
    using S = CopyInfo::Standing;
    switch (info.standing) {
    case S::Builds:
        return tr("Proje dosyası bu kopyanın yapıldığı kayıtta; kopya ondan sonraki değişiklikleri tutar.");
    // Both values go into one arg call, which fills the places in a single pass, so a percent sign
    // in the first value is not taken for the second place.
    case S::FileNewer:
        // After the save the copy's work builds on, which may be long
        // before the copy was written.
        return tr("Proje dosyası, bu kopyanın dayandığı kayıttan (%2) sonra yeniden kaydedildi: %1. "
                  "Kurtarılırsa ilk kayıt dosyanın yerine geçmeden önce sorar ve dosyanın şimdiki halini "
                  "saklar.")
            .arg(info.fileSavedAt, info.baseSavedAt.isEmpty() ? tr("yok") : info.baseSavedAt);
    // The order of the tests matters: without a project there is no file to speak of, and a reason
    // means the file could not be read, so the last text, which names the file's save time, comes
    // only after both.
    case S::BaseUnknown:
        if (info.project.isEmpty())
            return tr("Bu kopyanın projesi bilinmiyor; kurtarılırsa nereye kaydedileceği sorulur.");
        if (!info.reason.isEmpty())
            return tr("Proje dosyası okunamıyor (%1).").arg(info.reason);
        return tr("Bu kopyanın projenin hangi kaydından yapıldığı bilinmiyor; proje dosyasının son kaydı: "
                  "%1. "
                  "Kurtarılırsa ilk kayıt dosyanın yerine geçmeden önce sorar.")
            .arg(info.fileSavedAt);
    case S::NoFile:
        return tr("Projenin dosyası yok; kurtarılırsa ilk kayıtta yazılır.");
    // Leaves the switch for the shared return below, which also gives the function a result for a
    // value outside the enumeration. With no default label, a compiler can warn when a new
    // standing has no text here.
    case S::Damaged:
        break;
    }
    return tr("Bozuk kopya, açılamaz: %1.").arg(info.reason);
}

QList<_cl_recoveryWindow::Choice> _cl_recoveryWindow::cl_fAsk(const QList<CopyInfo> &copies,
                                                              const QString &project)
{
    // The active window may be null; the constructor then measures the primary screen. exec
    // returns once the dialog is closed, and the choices are read while the window and its buttons
    // still exist.
    _cl_recoveryWindow window(copies, project, QApplication::activeWindow());
    window.exec();
    return window.cl_fChoices();
}

} // namespace lumera
