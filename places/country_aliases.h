#pragma once

#include <QString>

namespace orvanta {

// The ISO 3166 code of a country by a name people commonly write for it
// where world.db names it otherwise ("United Kingdom", "USA", "Russia"),
// regardless of case and of blanks around and between the words; the empty
// text for a name the table does not hold. The database's own names need no
// entry: the lookups match them already.
QString countryCodeForAlias(const QString& name);

} // namespace orvanta
