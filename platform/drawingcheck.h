#pragma once

#include "platform/boundedpicture.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <functional>

namespace lumera {

// Reads an SVG drawing's text as the SVG renderer will read it, before the
// renderer sees it: what it names outside itself, the pictures it holds, the
// length it says it has, and the work drawing it takes. The renderer draws a
// <use> by drawing what it names, and that may use more in turn: four uses of
// the level below, ten levels deep, are a million shapes in a kilobyte, and
// the renderer measures an unsized drawing by walking all of them. So the
// drawing's elements are counted as the renderer would meet them, every use
// expanded, a path by its points and a text by its characters; a drawing that
// uses itself is refused, as is one beyond the bounds below. An entity of a
// few thousand letters used a hundred thousand times is gigabytes of text to
// any reader, so what the drawing's entities expand to is counted from their
// declarations and uses before anything reads it whole.
class DrawingCheck
{
    Q_DECLARE_TR_FUNCTIONS(lumera::DrawingCheck)

public:
    // The most elements a drawing's text may hold: each costs the renderer
    // far more to read than its bytes.
    static constexpr int cl_cMaxElements = 20000;
    // The most elements, points of paths and characters of texts it may
    // draw, its uses expanded and the drawings it holds with it.
    static constexpr qint64 cl_cMaxWork = 200000;
    // The most letters its entities may expand to where it uses them, all
    // together: far above what a drawing naming its namespaces or styles by
    // entities holds.
    static constexpr qint64 cl_cMaxEntityLetters = 4000000;

    struct Result
    {
        BoundedPicture::Refusal cl_vRefusal = BoundedPicture::Refusal::None;
        QString cl_vReason;
        // The pixels of the pictures it holds, and its work as counted above.
        qint64 cl_vInsidePixels = 0;
        qint64 cl_vWork = 0;
    };

    // Reads the drawing's text; a picture it holds (a data: address) goes
    // to `inside`, whose verdict counts with the drawing's.
    static Result cl_fRead(const QByteArray &bytes,
                           const std::function<BoundedPicture::Verdict(const QByteArray &)> &inside);

    // Counts what the entities an XML text declares expand to where it uses
    // them, without expanding them: refused beyond cl_cMaxEntityLetters.
    static Result cl_fCheckEntities(const QByteArray &bytes);
};

} // namespace lumera
