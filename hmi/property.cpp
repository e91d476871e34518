#include "hmi/property.h"

#include "hmi/hmiresources.h"

#include <QDataStream>
#include <QEvent>
#include <QFile>
#include <QUiLoader>

namespace lumera {

Property::Property(Element *owner, int kind, DesignerServices *services)
    : owner(owner), kind(kind), services(services)
{}

Property::Property(const Property &other)
    : QObject(other.parent()), kind(other.kind), services(other.services)
{}

Property::~Property()
{
    delete editor.data();
}

void Property::paint(QPainter *) {}

void Property::apply() {}

QStringList Property::cFragments() const
{
    return QStringList();
}

QString Property::cDataType() const
{
    return QString();
}

QString Property::svg() const
{
    return QString();
}

void Property::createEditor() {}

QWidget *Property::editorPage()
{
    if (!editor && hasEditorPage)
        createEditor();
    return editor;
}

void Property::write(QDataStream &) const {}

void Property::read(QDataStream &) {}

void Property::syncEditor() {}

void Property::loadForm(const QString &resourcePath)
{
    cl_fInitHmiResources();
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Form %s cannot be opened", qPrintable(resourcePath));
        editor = new QWidget;
        return;
    }
    QUiLoader loader;
    editor = loader.load(&file, nullptr);
    file.close();
    if (!editor) {
        qWarning("Form %s cannot be loaded: %s", qPrintable(resourcePath), qPrintable(loader.errorString()));
        editor = new QWidget;
    }
}

bool Property::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == editor && event->type() == QEvent::Show)
        syncEditor();
    return QObject::eventFilter(watched, event);
}

QString Property::svgAttribute(const QString &name, const QString &value)
{
    return name + QStringLiteral(" = \"") + value + QStringLiteral("\" ");
}

QString Property::svgNumber(double value)
{
    return QString::asprintf("%g", value);
}

QString Property::cStringLiteral(const QString &text)
{
    QString result = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            result += QLatin1Char('\\') + QString(c);
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            result += QString::asprintf("\\%03o", c.unicode());
        else
            result += c;
    }
    return result + QLatin1Char('"');
}

} // namespace lumera

QDataStream &operator<<(QDataStream &stream, const lumera::Property *property)
{
    property->write(stream);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, lumera::Property *property)
{
    property->read(stream);
    return stream;
}
