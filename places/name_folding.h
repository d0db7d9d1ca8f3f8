#pragma once

#include <QString>

namespace orvanta {

// A name as world.db writes its names, for comparing what a user types with
// them: accents dropped (Unicode decomposition), the letters that do not
// decompose spelt out (ß as ss, ı as i, ø as o, ...), Cyrillic
// transliterated, typographic quotes and dashes made plain, blanks
// simplified, all in lower case. "İstanbul" and "ZÜRICH" give "istanbul" and
// "zurich". The same rules as fold() in data/generate_world_db.py, which
// writes the table Names with them; a change here needs the same change
// there.
QString foldedName(const QString& text);

} // namespace orvanta
