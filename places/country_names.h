#pragma once

#include <QStringList>

namespace orvanta {

// The items of the settings window's country list: 230 names in ascending
// code-unit order, then one empty item. The same names fill the Country column
// of world.db.
const QStringList& countryItems();

}  // namespace orvanta
