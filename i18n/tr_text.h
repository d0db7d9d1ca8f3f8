#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <array>
#include <utility>

namespace orvanta {

// A text of the program, written in English and read in the language of the
// moment: it is looked up each time it is read, so a language chosen while the
// program runs shows at the next reading, and a constant of a header can never
// hold a translation made before the translators were installed. With no
// translation installed (English) it reads as its English text.
class TrText {
public:
    constexpr TrText(const char* context, const char* source)
        : context_(context), source_(source) {}

    QString toString() const { return QCoreApplication::translate(context_, source_); }
    operator QString() const { return toString(); }

    template <typename... Args> QString arg(Args&&... args) const {
        return toString().arg(std::forward<Args>(args)...);
    }

    // The text for a count of `n`, in the form the language gives that count
    // (Arabic has six: 3 to 10 minutes are not said as 11 are). Only for a
    // text made with ORVANTA_TR_N.
    QString count(int n) const {
        return QCoreApplication::translate(context_, source_, nullptr, n);
    }

    // The text as written, whatever the language: for what programs read.
    QString english() const { return QString::fromUtf8(source_); }
    const char* context() const { return context_; }
    const char* source() const { return source_; }

    friend bool operator==(const TrText& a, const QString& b) { return a.toString() == b; }
    friend bool operator==(const QString& a, const TrText& b) { return a == b.toString(); }
    friend QString operator+(const TrText& a, const QString& b) { return a.toString() + b; }
    friend QString operator+(const QString& a, const TrText& b) { return a + b.toString(); }
    friend QString operator+(const TrText& a, const TrText& b) {
        return a.toString() + b.toString();
    }
    friend QString operator+(const TrText& a, const char* b) {
        return a.toString() + QString::fromUtf8(b);
    }
    friend QString operator+(const char* a, const TrText& b) {
        return QString::fromUtf8(a) + b.toString();
    }
    friend QString operator+(const TrText& a, QChar b) { return a.toString() + b; }
    friend QString operator+(QChar a, const TrText& b) { return a + b.toString(); }

private:
    const char* context_;
    const char* source_;
};

template <std::size_t N> QStringList englishTexts(const std::array<TrText, N>& texts) {
    QStringList list;
    for (const TrText& t : texts) {
        list << t.english();
    }
    return list;
}

template <std::size_t N> QStringList translatedTexts(const std::array<TrText, N>& texts) {
    QStringList list;
    for (const TrText& t : texts) {
        list << t.toString();
    }
    return list;
}

} // namespace orvanta

// A translatable text: the translation tools read it as a text of `context`
// (their option -tr-function-alias QT_TRANSLATE_NOOP+=ORVANTA_TR).
#define ORVANTA_TR(context, text) ::orvanta::TrText(context, text)
// One whose translation depends on a count, read with TrText::count (the
// tools' QT_TRANSLATE_N_NOOP+=ORVANTA_TR_N).
#define ORVANTA_TR_N(context, text) ::orvanta::TrText(context, text)
