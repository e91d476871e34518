/*
 * Writes and reads the designer's part of the project stream: a version, a presence flag and, if
 * the flag is set, the designer's own record, in an order that both functions must keep.
 */
#include "hmi/designersection.h"

#include "hmi/scenewidget.h"

#include <QDataStream>

namespace lumera::DesignerSection {

void write(QDataStream &stream, const SceneWidget *designer)
{
    stream << version << bool(designer);
    if (designer)
        designer->save(stream);
}

ReadResult read(QDataStream &stream, const std::function<SceneWidget *()> &createDesigner, QString *message)
{
    const auto refuse = [message](const QString &text) {
        if (message)
            *message = text;
        return ReadResult::Refused;
    };
    qint32 storedVersion = 0;
    stream >> storedVersion;
    if (stream.status() != QDataStream::Ok)
        return refuse(SceneWidget::damagedMessage());
    // With version 1 current, a stored 2 gives the newer-version message and a stored 0 the
    // damaged one.
    if (storedVersion != version)
        return refuse(storedVersion > version ? SceneWidget::newerVersionMessage()
                                              : SceneWidget::damagedMessage());
    bool present = false;
    stream >> present;
    // A failed read leaves present false, which without this check would pass for a project that
    // has no designer.
    if (stream.status() != QDataStream::Ok)
        return refuse(SceneWidget::damagedMessage());
    if (!present)
        return ReadResult::NoDesigner;
    SceneWidget *designer = createDesigner ? createDesigner() : nullptr;
    if (!designer)
        return refuse(SceneWidget::damagedMessage());
    QString loadMessage;
    // On failure the designer from createDesigner() is left as it is for the caller to deal with.
    if (!designer->load(stream, &loadMessage))
        return refuse(loadMessage);
    return ReadResult::Loaded;
}

} // namespace lumera::DesignerSection
