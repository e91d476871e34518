#pragma once

#include "hmi/property.h"

namespace lumera {

// The outline of a screen element: whether it is drawn, its pen style,
// colour, width, cap and join. Not stored in the project: a project read
// back gives every outline its defaults.
class BorderProperty : public Property
{
    Q_OBJECT

public:
    explicit BorderProperty(Element *owner);
    BorderProperty(const BorderProperty &other);

    void paint(QPainter *painter) override;
    void apply() override;
    QString svg() const override;

    bool enabled = true;
    qint32 style = 1;
    QString color = QStringLiteral("black");
    float width = 1.0f;
    qint32 capStyle = 0;
    qint32 joinStyle = 0;

public slots:
    void colorButtonClicked();

protected:
    void createEditor() override;
    void syncEditor() override;

private:
    QPainterPath outlinePath() const;
};

} // namespace lumera
