/*
 * Turns everyday country names and abbreviations into two-letter codes. The lookup brings the
 * caller's text into the form the keys are written in, then searches a hash filled from a constant
 * array on the first call and shared by later ones. Matching is exact after that: accents and full
 * stops count, so some countries are listed under several spellings.
 */
#include "places/country_aliases.h"

#include <QHash>

namespace orvanta {

namespace {

struct Alias {
    // Has to be in the form the lookup reduces its input to: a key with a capital or a double
    // blank would never be found.
    const char* name; // lower case, single blanks
    const char* code;
};

// Names in everyday English, and the short forms seen in addresses, for the
// countries whose database name differs from them. world.db files its
// countries by the code column, so an alias names a code, not a spelling.
constexpr Alias aliases[] = {
    {"united kingdom", "GB"},
    {"uk", "GB"},
    {"u.k.", "GB"},
    {"britain", "GB"},
    {"great britain", "GB"},
    {"england", "GB"},
    {"scotland", "GB"},
    {"wales", "GB"},
    {"northern ireland", "GB"},
    {"united states", "US"},
    {"usa", "US"},
    {"u.s.a.", "US"},
    {"u.s.", "US"},
    {"america", "US"},
    {"united states of america", "US"},
    {"russia", "RU"},
    {"south korea", "KR"},
    {"korea", "KR"},
    {"republic of korea", "KR"},
    {"north korea", "KP"},
    {"czechia", "CZ"},
    {"vietnam", "VN"},
    {"turkiye", "TR"},
    {"ivory coast", "CI"},
    {"cote d'ivoire", "CI"},
    {"côte d'ivoire", "CI"},
    {"dr congo", "CD"},
    {"drc", "CD"},
    {"congo-kinshasa", "CD"},
    {"congo-brazzaville", "CG"},
    {"republic of the congo", "CG"},
    {"eswatini", "SZ"},
    {"burma", "MM"},
    {"north macedonia", "MK"},
    {"holland", "NL"},
    {"the netherlands", "NL"},
    {"uae", "AE"},
    {"emirates", "AE"},
    {"cabo verde", "CV"},
    {"micronesia", "FM"},
    {"vatican", "VA"},
    {"vatican city", "VA"},
    {"palestine", "PS"},
    {"east timor", "TL"},
    {"brunei", "BN"},
    {"croatia", "HR"},
    {"new zealand", "NZ"},
    {"aotearoa", "NZ"},
    {"falkland islands", "FK"},
    {"macau", "MO"},
    {"türkiye", "TR"},
    {"turkiye", "TR"},
    {"the gambia", "GM"},
    {"the bahamas", "BS"},
    {"south georgia", "GS"},
    {"saint martin", "MF"},
    {"curacao", "CW"},
    {"curaçao", "CW"},
    {"sint maarten", "SX"},
    {"bonaire", "BQ"},
    {"guernsey", "GG"},
    {"jersey", "JE"},
    {"isle of man", "IM"},
    {"reunion island", "RE"},
    {"réunion", "RE"},
    {"são tomé and príncipe", "ST"},
    {"saint barthélemy", "BL"},
    {"åland islands", "AX"},
    {"british virgin islands", "VG"},
    {"us virgin islands", "VI"},
    {"u.s. virgin islands", "VI"},
    {"keeling islands", "CC"},
    {"cocos islands", "CC"},
};

} // namespace

QString countryCodeForAlias(const QString& name) {
    // Filled once, on the first call, and only read afterwards. A name listed twice keeps the code
    // inserted last, so repeated entries have to agree, as the two for "turkiye" do.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        for (const Alias& a : aliases) {
            t.insert(QString::fromUtf8(a.name), QString::fromLatin1(a.code));
        }
        return t;
    }();
    // "  Great   BRITAIN " becomes "great britain" and gives "GB"; an unlisted name gives the
    // hash's default value, a null QString.
    return table.value(name.simplified().toLower());
}

} // namespace orvanta
