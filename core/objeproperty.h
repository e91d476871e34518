#pragma once

#include <QColor>
#include <QFont>
#include <QMap>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

namespace lumera {

// One typed setting of a property bag. Every value is held as text; the kind
// decides how the text is read, shown and stored. The command library builds
// template properties from its "Property" and "Comboitem" elements, and every
// placed object gets clones of them.
class _cl_objeProperty
{
public:
    // Kind codes, from the kind texts of the library.
    enum Kind {
        KindKume = 0,
        KindInt = 1,
        KindReal = 2,
        KindText = 3,
        KindFont = 4,
        KindColor = 5,
        KindBool = 6,
        KindCombo = 7,
        KindOperand = 8,
        KindImage = 9,
        KindPage = 10,
        KindImageFile = 11,
        KindCpu = 12,
        KindCheck = 13,
    };

    _cl_objeProperty(const QString &kindText, const QString &value, const QString &shortName,
                     const QString &tooltip);
    _cl_objeProperty(const _cl_objeProperty &) = delete;
    _cl_objeProperty &operator=(const _cl_objeProperty &) = delete;

    // Kind code of a kind text; -1 for a text the library does not use.
    static int cl_fKindCode(const QString &kindText);

    QString cl_fValue() const { return cl_vValue; }
    int cl_fValueInt() const;
    double cl_fValueReal() const;
    QColor cl_fColor() const;
    QFont cl_fFont() const;
    void cl_fSetValue(const QString &value) { cl_vValue = value; }
    void cl_fSetInt(int value);
    void cl_fSetReal(double value);
    void cl_fSetBool(bool value);
    void cl_fSetColor(const QColor &color);
    void cl_fSetFont(const QFont &font);

    // The value text in the current language of the item whose display text
    // in the current language is the value; the value itself otherwise.
    QString cl_fComboText() const;
    // Index of the first item whose display text in the current language is the
    // value, or of the first item whose value text in the current language is
    // `valueText` (for cl_fItemByCode); -1 when none.
    int cl_fItemByText(const QString &displayText) const;
    int cl_fItemByCode(const QString &valueText) const;
    // The item a kept text names: its value text or its display text in any
    // language (a project keeps the key, an earlier version the value text
    // of the language then shown); -1 when none.
    int cl_fItemByStored(const QString &text) const;
    // The key a project keeps for the chosen item: its value text in the
    // first language, whatever language is shown; the value itself when it
    // is no item.
    QString cl_fComboKey() const;
    // Takes a kept text: the value becomes the display text, in the language
    // shown, of the item it names; a text that names none is kept as it is.
    void cl_fTakeStored(const QString &text);
    QString cl_fItemText(int item) const; // display text in the current language
    int cl_fAddComboItem(const QString &name, const QString &valueText);
    QStringList cl_fComboItems() const { return cl_vLangDefaults; }

    QString cl_fLangTextA() const; // hint
    QString cl_fLangTextB() const; // caption
    QString cl_fLangTextC() const; // name

    // Stores an image path with the project and data folders folded into
    // "<PROJEPATH>" / "<DATAPATH>/" and names the picture it stands for; the
    // project is the one whose file is given (none when empty).
    void cl_fSetImageFile(const QString &path, const QString &projectFile);
    // Names the file of the picture the value stands for (the program's own
    // copy of a shipped file that could not be laid; none for an empty path
    // or a folder). Nothing is read here: a page reads the picture beside the
    // window, at the size it shows it, when it first draws it.
    void cl_fNamePicture(const QString &file);

    // Copies every member of `other` but the name, kind, value and the
    // font/image objects (those follow from construction).
    void cl_fCopyDefinitionFrom(const _cl_objeProperty &other);

    qint32 cl_vMinVersion = 0;
    qint32 cl_vKind = -1;
    QString cl_vKindText;
    QString cl_vHiddenText;
    QString cl_vValue;
    QString cl_vRawValue;
    std::unique_ptr<QFont> cl_vFont;
    // The file of the picture the value names; empty when it names none.
    QString cl_vPictureFile;
    // The picture as the page last drew it (at the size last asked, or an
    // earlier one while that one is coming); null until one came.
    std::unique_ptr<QPixmap> cl_vPixmap;
    // Why the picture the value names could not be shown at the size last
    // asked; empty when it is shown, coming or none is named.
    QString cl_vPictureReason;
    // The size the page last asked the picture at, and whether it is still
    // coming.
    QSize cl_vPictureAsked;
    bool cl_vPictureComing = false;
    QString cl_vPropName;
    QString cl_vGroupHeading;
    QString cl_vShortName;
    QString cl_vExtraText1;
    QString cl_vExtraText2;
    QString cl_vTooltip;
    QStringList cl_vItemNames;
    QStringList cl_vItemValues;
    QMap<int, QStringList> cl_vItemTexts;
    QMap<int, QStringList> cl_vItemCodes;
    QStringList cl_vLangDefaults;
    QStringList cl_vLangNames;
    QStringList cl_vLangCaptions;
    QStringList cl_vLangHints;
    // The operand types an operand property takes (what its object reads
    // the operand as); empty where it takes any.
    QStringList cl_vOperandTypes;
    // Whether a text of this property may hold several lines: a text an
    // object shows as its content (the library's "cokSatir"). Any other text
    // (a name, an address, a port, a password, a title) holds one line.
    bool cl_vHoldsLines = false;
};

// The image of a file, or null when the file is missing, is no image, or no
// GUI application exists to hold images; then *reason tells why, where there
// is a file named and a GUI application. A picture that is not the program's
// own is read beside the window: null, with *pending set, until it has come
// (_cl_pictureCache::cl_fArrivals() tells when).
std::unique_ptr<QPixmap> cl_fLoadPixmap(const QString &file, QString *reason = nullptr,
                                        bool *pending = nullptr);

} // namespace lumera
