#pragma once

#include <QString>
#include <QVector>

namespace lumera {

// How a line edit with an input mask takes a text put in at one of its
// places, read as the line edit reads it: each character goes to the next
// place that takes it, a fixed character of the mask ("." of an address)
// moves on to where the mask has it, a character no place takes is dropped,
// and what is left once the places run out is dropped too. The line edit says
// none of that: a paste of "192.168.1.1005" shows "192.168.1.100", another
// address. The judge of a paste asks here what would be dropped.
class _cl_maskedInput
{
public:
    // One place of the mask: one that takes input (its mask character) or a
    // fixed character the field shows there.
    struct Place
    {
        bool input = false;
        QChar character;
        QChar caseMode; // '>' upper, '<' lower, none
    };

    // What putting a text in did.
    struct Outcome
    {
        int dropped = -1;  // the first character of the text no place takes, -1 if none
        int leftOver = -1; // the first character past the last place, -1 if none
        int lastPlace = 0; // the place the walk stood at when it stopped
        QString shown;     // what the field shows afterwards
    };

    explicit _cl_maskedInput(const QString &mask);

    const QVector<Place> &cl_fPlaces() const { return cl_vPlaces; }
    QChar cl_fBlank() const { return cl_vBlank; }
    // How many places take input.
    int cl_fInputPlaces() const;
    // Whether a place of that mask character takes the character.
    bool cl_fTakes(QChar maskCharacter, QChar c) const;
    // Whether a place at or after `from` takes the character (the field
    // moves on to the next place that takes it, or to the fixed character
    // typed).
    bool cl_fTakenFrom(int from, QChar c) const;
    // The text put in at place `from` of a field showing `shown` (its blanks
    // included, a selection already blanked).
    Outcome cl_fPut(const QString &text, int from, const QString &shown) const;

private:
    int findFixed(int from, QChar c) const;
    int findTaking(int from, QChar c) const;
    QChar cased(const Place &place, QChar c) const;

    QVector<Place> cl_vPlaces;
    QChar cl_vBlank = QLatin1Char(' ');
};

} // namespace lumera
