#pragma once

#include <QString>

#include <functional>

class QDataStream;

namespace lumera {

class SceneWidget;

// The screen designer's section of the project stream: its own version, a
// flag telling whether the project has a designer, and then the designer's
// record. The project writer and reader call these; the stream stays theirs
// (its version and float precision are never touched here, so the
// designer's float fields travel as 8-byte doubles).
namespace DesignerSection {

constexpr qint32 version = 1;

void write(QDataStream &stream, const SceneWidget *designer);

enum class ReadResult { NoDesigner, Loaded, Refused };

// Reads the section. createDesigner is asked for the designer when the
// section has one (the project tab makes it); a section of another version,
// an unknown element kind or a damaged record is refused, with the message
// for the user in message, and nothing is read past it.
ReadResult read(QDataStream &stream, const std::function<SceneWidget *()> &createDesigner, QString *message);

} // namespace DesignerSection

} // namespace lumera
