#include "core/messageboxguard.h"

#include "core/shownastext.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

namespace lumera {

namespace {

// Boxes of Qt whose text is Qt's own markup around a name: the context and
// source text of each, "%1" standing for the name.
struct QtMarkupText
{
    const char *context;
    const char *source;
};
const QtMarkupText kQtMarkupTexts[] = {
    {"QFileSystemModel", "<b>The name \"%1\" cannot be used.</b><p>Try using another name, with fewer "
                         "characters or no punctuation marks."},
};

// The words of such a box with the name as it stands; empty when the text is
// none of them.
QString wordsAroundName(const QString &text)
{
    for (const QtMarkupText &known : kQtMarkupTexts) {
        const QString form = QCoreApplication::translate(known.context, known.source);
        const int at = form.indexOf(QLatin1String("%1"));
        if (at < 0)
            continue;
        const QString before = form.left(at);
        const QString after = form.mid(at + 2);
        if (text.size() < before.size() + after.size() || !text.startsWith(before) || !text.endsWith(after))
            continue;
        const QString name = text.mid(before.size(), text.size() - before.size() - after.size());
        // Qt's markup read for its words alone; the name goes in after.
        QString words = cl_fTextOfMarkup(form);
        const int place = words.indexOf(QLatin1String("%1"));
        if (place < 0)
            continue;
        return words.replace(place, 2, name);
    }
    return QString();
}

} // namespace

void _cl_messageBoxGuard::cl_fInstall()
{
    static _cl_messageBoxGuard *guard = nullptr;
    if (guard || !qApp)
        return;
    guard = new _cl_messageBoxGuard(qApp);
    qApp->installEventFilter(guard);
}

bool _cl_messageBoxGuard::eventFilter(QObject *watched, QEvent *event)
{
    // A box is polished as it is first shown, before its layout asks its
    // label how much room the text takes: the label has parsed nothing yet.
    if (event->type() != QEvent::Polish || !watched->isWidgetType())
        return false;
    auto *box = qobject_cast<QMessageBox *>(watched);
    if (!box || box->textFormat() == Qt::RichText)
        return false;
    const QString words = wordsAroundName(box->text());
    box->setTextFormat(Qt::PlainText);
    if (!words.isEmpty())
        box->setText(words);
    cl_fShowAsText(box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")));
    return false;
}

} // namespace lumera
