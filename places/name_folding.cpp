/*
 * Reduces a name to a lower-case key, so that spellings differing in accents, typographic marks,
 * Cyrillic or Latin script, case or blanks can compare equal. Plain ASCII takes a short path;
 * other text is composed, has its Cyrillic spelled out, is decomposed and stripped of its accents,
 * and then has the remaining special letters replaced. The two constant arrays become hashes on
 * first use. Characters that no step covers stay in the key.
 */
#include "places/name_folding.h"

#include <QHash>
#include <algorithm>
#include <iterator>

namespace orvanta {

namespace {

struct Spelling {
    // A single UTF-16 unit, so characters outside the Basic Multilingual Plane cannot be listed.
    char16_t letter;
    // Zero-terminated, and may be empty: the letter is then dropped.
    const char16_t* latin;
};

// Letters that Unicode decomposition leaves alone, and typographic marks:
// LETTERS in data/generate_world_db.py.
constexpr Spelling letters[] = {
    {u'\u00DF', u"ss"}, {u'\u1E9E', u"SS"}, {u'\u00E6', u"ae"}, {u'\u00C6', u"AE"},
    {u'\u0153', u"oe"}, {u'\u0152', u"OE"}, {u'\u00F8', u"o"},  {u'\u00D8', u"O"},
    {u'\u0142', u"l"},  {u'\u0141', u"L"},  {u'\u0111', u"d"},  {u'\u0110', u"D"},
    {u'\u00F0', u"d"},  {u'\u00D0', u"D"},  {u'\u00FE', u"th"}, {u'\u00DE', u"Th"},
    {u'\u0131', u"i"},  {u'\u0127', u"h"},  {u'\u0126', u"H"},  {u'\u0259', u"e"},
    {u'\u018F', u"E"},  {u'\u01DD', u"e"},  {u'\u018E', u"E"},  {u'\u014B', u"ng"},
    {u'\u014A', u"Ng"}, {u'\u0192', u"f"},  {u'\u0138', u"k"},  {u'\u2019', u"'"},
    {u'\u2018', u"'"},  {u'\u02BB', u"'"},  {u'\u02BC', u"'"},  {u'\u02BF', u"'"},
    {u'\u02BE', u"'"},  {u'`', u"'"},       {u'\u00B4', u"'"},  {u'\u2032', u"'"},
    {u'\u201C', u"\""}, {u'\u201D', u"\""}, {u'\u2013', u"-"},  {u'\u2014', u"-"},
    {u'\u2010', u"-"},  {u'\u2011', u"-"},  {u'\u2212', u"-"},
};

// Cyrillic in lower case: CYRILLIC in data/generate_world_db.py. An upper-case
// letter takes its lower-case letter's spelling, capitalised.
constexpr Spelling cyrillic[] = {
    {u'\u0430', u"a"},  {u'\u0431', u"b"},  {u'\u0432', u"v"},    {u'\u0433', u"g"},
    {u'\u0434', u"d"},  {u'\u0435', u"e"},  {u'\u0451', u"e"},    {u'\u0436', u"zh"},
    {u'\u0437', u"z"},  {u'\u0438', u"i"},  {u'\u0439', u"y"},    {u'\u043A', u"k"},
    {u'\u043B', u"l"},  {u'\u043C', u"m"},  {u'\u043D', u"n"},    {u'\u043E', u"o"},
    {u'\u043F', u"p"},  {u'\u0440', u"r"},  {u'\u0441', u"s"},    {u'\u0442', u"t"},
    {u'\u0443', u"u"},  {u'\u0444', u"f"},  {u'\u0445', u"kh"},   {u'\u0446', u"ts"},
    {u'\u0447', u"ch"}, {u'\u0448', u"sh"}, {u'\u0449', u"shch"}, {u'\u044A', u""},
    {u'\u044B', u"y"},  {u'\u044C', u""},   {u'\u044D', u"e"},    {u'\u044E', u"yu"},
    {u'\u044F', u"ya"}, {u'\u0456', u"i"},  {u'\u0457', u"yi"},   {u'\u0454', u"ye"},
    {u'\u0491', u"g"},  {u'\u045E', u"u"},  {u'\u0458', u"j"},    {u'\u0459', u"lj"},
    {u'\u045A', u"nj"}, {u'\u045B', u"c"},  {u'\u0452', u"dj"},   {u'\u045F', u"dz"},
    {u'\u0453', u"gj"}, {u'\u045C', u"kj"}, {u'\u0455', u"dz"},
};

QHash<char16_t, QString> table(const Spelling* begin, const Spelling* end) {
    QHash<char16_t, QString> built;
    for (const Spelling* s = begin; s != end; ++s) {
        built.insert(s->letter, QString::fromUtf16(s->latin));
    }
    return built;
}

// Returned by reference to one static hash, because callers compare an iterator from one call with
// constEnd() from another.
const QHash<char16_t, QString>& letterTable() {
    static const QHash<char16_t, QString> t = table(std::begin(letters), std::end(letters));
    return t;
}

const QHash<char16_t, QString>& cyrillicTable() {
    static const QHash<char16_t, QString> t = table(std::begin(cyrillic), std::end(cyrillic));
    return t;
}

} // namespace

QString foldedName(const QString& text) {
    // world.db's own names are ASCII, and the searches fold each of them.
    const bool ascii = std::all_of(text.cbegin(), text.cend(),
                                   [](QChar ch) { return ch.unicode() < 0x80 && ch != u'`'; });
    // The backtick is ASCII too, but the letter table turns it into an apostrophe, so it has to
    // take the long way.
    if (ascii) {
        return text.simplified().toLower();
    }
    // Cyrillic before decomposition, which would turn й into и and a breve.
    const QString composed = text.normalized(QString::NormalizationForm_C);
    QString latin;
    latin.reserve(composed.size());
    for (const QChar ch : composed) {
        const QChar lower = ch.toLower();
        const auto it = cyrillicTable().constFind(lower.unicode());
        if (it == cyrillicTable().constEnd()) {
            latin += ch;
        } else if (lower != ch && !it->isEmpty()) {
            // A capital Щ gives "Shch", not "SHCH".
            latin += it->at(0).toUpper() + it->mid(1);
        } else {
            latin += *it;
        }
    }
    QString plain;
    plain.reserve(latin.size());
    // Decomposition splits "é" into "e" and a combining accent, which the class test drops. It
    // comes before the letter lookup so that "ǿ" is first reduced to "ø", which the table knows.
    for (const QChar ch : latin.normalized(QString::NormalizationForm_KD)) {
        if (ch.combiningClass() != 0) {
            continue;
        }
        const auto it = letterTable().constFind(ch.unicode());
        if (it == letterTable().constEnd()) {
            plain += ch;
        } else {
            plain += *it;
        }
    }
    // Lower-casing comes last because the tables yield capitals as well: "Łódź" is "Lodz" up to
    // here and leaves as "lodz".
    return plain.simplified().toLower();
}

} // namespace orvanta
