#pragma once

#include <QString>

#include <atomic>
#include <utility>

namespace lumera {

// The name of an operand record. In every use it is its text; what it adds is
// a count of the writes to any operand name, so that the operand manager's
// name index can tell in one comparison whether some name may have changed
// since it was built, instead of reading all 15000 records at every look-up.
// A name is written by assignment only: QString's changes in place are not
// offered here, as they would go uncounted (change a copy and assign it).
class _cl_operandName : public QString
{
public:
    _cl_operandName() = default;
    _cl_operandName(const QString &text) : QString(text) {}
    _cl_operandName(QString &&text) : QString(std::move(text)) {}
    _cl_operandName(const _cl_operandName &other) = default;
    _cl_operandName(_cl_operandName &&other) = default;
    ~_cl_operandName() = default;

    _cl_operandName &operator=(const _cl_operandName &other)
    {
        QString::operator=(other);
        cl_fCountWrite();
        return *this;
    }
    _cl_operandName &operator=(_cl_operandName &&other)
    {
        QString::operator=(std::move(other));
        cl_fCountWrite();
        return *this;
    }
    _cl_operandName &operator=(const QString &text)
    {
        QString::operator=(text);
        cl_fCountWrite();
        return *this;
    }
    _cl_operandName &operator=(QString &&text)
    {
        QString::operator=(std::move(text));
        cl_fCountWrite();
        return *this;
    }
    _cl_operandName &operator=(QLatin1String text)
    {
        QString::operator=(text);
        cl_fCountWrite();
        return *this;
    }

    // Reading stays as QString offers it.
    const QChar operator[](int i) const { return at(i); }
    const QChar *data() const { return constData(); }
    const_iterator begin() const { return QString::begin(); }
    const_iterator end() const { return QString::end(); }

    // Writes to any operand name so far, counted from the start of the program.
    static quint64 cl_fWriteCount() { return cl_fCounter().load(std::memory_order_relaxed); }
    // Counts a write made around the assignments above, as a stream read into
    // the text does.
    static void cl_fCountWrite() { cl_fCounter().fetch_add(1, std::memory_order_relaxed); }

private:
    static std::atomic<quint64> &cl_fCounter()
    {
        static std::atomic<quint64> counter{0};
        return counter;
    }

    using QString::append;
    using QString::chop;
    using QString::clear;
    using QString::detach;
    using QString::fill;
    using QString::insert;
    using QString::prepend;
    using QString::push_back;
    using QString::push_front;
    using QString::remove;
    using QString::replace;
    using QString::resize;
    using QString::setNum;
    using QString::setRawData;
    using QString::setUnicode;
    using QString::setUtf16;
    using QString::squeeze;
    using QString::swap;
    using QString::truncate;
    using QString::operator+=;
};

} // namespace lumera
